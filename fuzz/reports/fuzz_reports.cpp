// libFuzzer target for the reports: the first 3188 bytes are a codeplug
// image; when it unpacks, the next four bytes (if any) are the editors'
// positions, and every page of every report is built.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "reports/reports.h"

static int Accept_Checksum() { return 1; }
static void No_Notice() {}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  MDF_SET_PATH(ZPK_MDF_PATH);
  MAKE_GLOBAL_POINTERS();
  CODEC_REPORTER = codec_reporter{Accept_Checksum, No_Notice, nullptr};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static prom_array_type image;
  std::memset(image, 0xFF, sizeof image);
  std::memcpy(image, data, size < sizeof image ? size : sizeof image);
  int error;
  if (UNPACK(image, &error) != 0) return 0;
  int *const positions[] = {&CONV_PERS_INDEX, &TRUNK_PERS_INDEX, &SYSTEM_INDEX, &ZONE_INDEX};
  for (size_t k = 0; k < 4 && sizeof image + k < size; ++k) *positions[k] = data[sizeof image + k];
  for (const report_def *r : {&RADIO_WIDE_REPORT, &CONV_WIDE_REPORT, &PHONE_REPORT, &SCAN_REPORT, &ZONECHAN_REPORT,
                              &CONV_PERS_REPORT, &TRUNK_PERS_REPORT, &TRUNK_SYSTEM_REPORT, &CALL_LIST_REPORT}) {
    for (const report_page &page : REPORT_PAGES(*r))
      if (page.text.size() > 64 * 1024) __builtin_trap();  // a page has a bounded number of lines
  }
  return 0;
}
