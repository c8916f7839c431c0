// The interface box's port, the bus tick and the coarse delay.
#include "radio/timing.h"

#include <cstdlib>

#include "platform/console.h"
#include "platform/serial.h"

UINT16 RIB_PORT = 1;
SINT16 MODEM_PORT = 2;
UINT16 TM_BAUD = 9600;
UINT16 TM2_COUNT = 62;
UINT16 BUS_LATENCY_MS = 20;

static bool Port_State_Saved = false;

static inline constexpr UINT32 TIMER_HZ = 1193182;

UINT32 TICKS_US(int ticks) {
  if (ticks <= 0) return 0;
  const UINT64 counts = static_cast<UINT64>(ticks) * TM2_COUNT;
  return static_cast<UINT32>((counts * 1000000u + TIMER_HZ - 1) / TIMER_HZ);
}

UINT32 BUS_WAIT_US(int ticks) { return TICKS_US(ticks) + static_cast<UINT32>(BUS_LATENCY_MS) * 1000u; }

const char *SERIAL_DEVICE_NAME(int port) {
  const bool com2 = port == 2;
  const char *named = std::getenv(com2 ? "ZPK415_COM2" : "ZPK415_COM1");
  if (named != nullptr && named[0] != '\0') return named;
  return com2 ? "/dev/ttyS1" : "/dev/ttyS0";
}

void CAL_TIMER2_COUNTS() {
  if (TM_BAUD == 0) return;
  TM2_COUNT = static_cast<UINT16>(1000000000u / (static_cast<UINT32>(TM_BAUD) * 1678u));
}

// ZPK415_BUS_LATENCY_MS: whole milliseconds, 0 to 1000; anything else keeps
// the default.
static void Read_Latency_Setting() {
  const char *text = std::getenv("ZPK415_BUS_LATENCY_MS");
  if (text == nullptr || text[0] == '\0') return;
  char *end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  if (*end == '\0' && ms >= 0 && ms <= 1000) BUS_LATENCY_MS = static_cast<UINT16>(ms);
}

void CHANGEBAUD(int baud, int line_control) {
  const int slot = RIB_PORT == 2 ? 1 : 0;
  SERIAL_SELECT(slot, SERIAL_DEVICE_NAME(RIB_PORT));
  TM_BAUD = static_cast<UINT16>(baud);
  SERIAL_SET_LINE(baud, line_control);
  CAL_TIMER2_COUNTS();
}

void SETBAUD(int baud, int line_control) {
  if (!Port_State_Saved) {
    // Each device's settings are saved when it is first opened; a fatal
    // signal must give them back too.
    Port_State_Saved = true;
    Read_Latency_Setting();
    PLATFORM_ADD_RESTORE_HOOK(SERIAL_RESTORE_SIGNAL_SAFE);
  }
  CHANGEBAUD(baud, line_control);
}

void RESETBAUD() { SERIAL_CLOSE_ALL(); }
