// What a radio says of itself, from a radio that may say anything: the
// input is its memory from 0x0D80 (radio_info, then radio_hw) and, after it,
// its software version.  Every identity command (serial number, model number
// and its lookup, codeplug size and version, the serial check before a
// programming, the identification before a service screen with its
// radio_hw read, the software version) must return with its texts
// terminated and within their fields.
//
// Input: up to 56 bytes of memory from 0x0D80, then up to 8 bytes of the
// software version.
#include <cstddef>
#include <cstring>

#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "platform/headless.h"
#include "platform/serial.h"
#include "radio/bus_trace.h"
#include "radio/commands.h"
#include "radio/timing.h"
#include "sim/sim_core.h"

static inline constexpr size_t MEMORY_BYTES = 0x0DB1 + 20 - SIM_CODEPLUG_BASE;  // radio_info and radio_hw's head

static void Expect(bool holds) {
  if (!holds) __builtin_trap();
}

static void Expect_Text(const char *text, size_t room) { Expect(text == nullptr || strnlen(text, room) < room); }

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  HEADLESS_OPEN();
  BUS_TRACE_SET(nullptr);
  MDF_SET_PATH(ZPK_MDF_PATH);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const UINT8 *data, size_t size) {
  HEADLESS_OPEN();
  SIM_RESET_STATE();
  SIM.fast = true;
  const size_t memory = size < MEMORY_BYTES ? size : MEMORY_BYTES;
  SIM_LOAD_BYTES(data, static_cast<int>(memory));
  if (size > memory) {
    const size_t n = size - memory < 8 ? size - memory : 8;
    std::memcpy(SIM.sw_version, data + memory, n);
    SIM.sw_version[n] = '\0';
  }
  SERIAL_ATTACH_PEER(SIM_PEER());
  BUS_LATENCY_MS = 0;

  Expect_Text(GET_SERIAL_NO(), 11);
  Expect(ERRCODE == 0);
  const char *model = GET_MODEL_NO();
  Expect(ERRCODE == 0);
  Expect_Text(model, 17);
  GET_CP_SIZE();
  Expect(ERRCODE == 0);
  const int bad = BAD_CP_VERSION();
  Expect(bad == 0 || bad == 1);
  std::snprintf(SERIAL_NO, sizeof SERIAL_NO, "%s", "415T000001");
  const int match = SERIAL_NOS_MATCH();
  Expect(match == 0 || match == 1);
  radio_identity_record id{};
  if (READ_RADIO_IDENTITY(&id) == 0) {
    Expect_Text(id.model, sizeof id.model);
    Expect_Text(id.serial, sizeof id.serial);
    const radio_verdict_type verdict = CHECK_RADIO_IDENTITY(id);
    Expect(verdict >= RADIO_IDENTIFIED && verdict <= RADIO_SILENT);
    for (int point = 0; point < 7; ++point) Expect(CALCULATE_FREQUENCY(point) >= 0.0);
  }
  READ_RADIO_SOFTWARE();
  Expect_Text(RADIO_SW_VER, 9);
  SERIAL_ATTACH_PEER(nullptr);
  return 0;
}
