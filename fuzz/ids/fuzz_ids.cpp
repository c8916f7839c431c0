// Feeds arbitrary bytes to the parser of a fleet's individual IDs: it may
// not read outside them, and what it accepts must be what a radio may be
// given (a serial number of letters and digits, valid IDs, no serial twice).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codeplug/fleet_ids.h"
#include "codeplug/identity.h"
#include "codeplug/keep.h"
#include "codeplug/rules.h"

extern "C" int LLVMFuzzerTestOneInput(const UINT8 *data, size_t size) {
  std::vector<char> text(data, data + size);  // exactly the bytes: no terminator to lean on
  std::vector<fleet_ids_record> ids;
  int line = -1;
  const int error = FLEET_IDS_PARSE(text.data(), text.size(), ids, &line);
  if (error != IDS_OK && (!ids.empty() || line < 1)) std::abort();
  for (size_t i = 0; i < ids.size(); ++i) {
    const fleet_ids_record &r = ids[i];
    if (!SERIAL_NUMBER_TEXT(r.serial) || r.count < 1 || r.count > FLEET_IDS_MAX) std::abort();
    for (int k = 0; k < r.count; ++k)
      if (RULE_INDIVIDUAL_ID(r.id[k]) != RULE_OK) std::abort();
    if (FLEET_IDS_FIND(ids, r.serial) != &r) std::abort();
  }
  FLEET_IDS_ERROR_TEXT(error);
  return 0;
}
