// libFuzzer target for UNPACK: any bytes as a codeplug image.  A codeplug
// that unpacks must print every report (the four bytes after the image, if
// any, are the editors' positions the reports print), then pack, unpack and
// pack again to the same image.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/mdf.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "reports/reports.h"

static int Accept_Checksum() { return 1; }  // the technician's F2: go on with more of the codeplug
static void No_Notice() {}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  MDF_SET_PATH(ZPK_MDF_PATH);
  MAKE_GLOBAL_POINTERS();
  CODEC_REPORTER = codec_reporter{Accept_Checksum, No_Notice, nullptr};
  return 0;
}

static void Print_Every_Report(const uint8_t *data, size_t size) {
  int *const positions[] = {&CONV_PERS_INDEX, &TRUNK_PERS_INDEX, &SYSTEM_INDEX, &ZONE_INDEX};
  for (size_t k = 0; k < 4 && PROM_SIZE + k < size; ++k) *positions[k] = data[PROM_SIZE + k];
  for (const report_def *r : {&RADIO_WIDE_REPORT, &CONV_WIDE_REPORT, &PHONE_REPORT, &SCAN_REPORT, &ZONECHAN_REPORT,
                              &CONV_PERS_REPORT, &TRUNK_PERS_REPORT, &TRUNK_SYSTEM_REPORT, &CALL_LIST_REPORT}) {
    for (const report_page &page : REPORT_PAGES(*r))
      if (page.text.size() > 64 * 1024) __builtin_trap();  // a page has a bounded number of lines
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static prom_array_type image, first, second;
  std::memset(image, 0xFF, sizeof image);
  std::memcpy(image, data, size < sizeof image ? size : sizeof image);
  int error;
  if (UNPACK(image, &error) != 0) return 0;
  Print_Every_Report(data, size);
  std::memcpy(first, image, sizeof first);
  if (PACK(first, &error) != 0) return 0;
  std::memcpy(second, first, sizeof second);
  if (UNPACK(second, &error) != 0) __builtin_trap();
  if (PACK(second, &error) != 0 || std::memcmp(first, second, sizeof first) != 0) __builtin_trap();
  return 0;
}
