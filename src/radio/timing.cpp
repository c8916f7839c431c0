// The interface box's port, the bus tick and the coarse delay.
#include "radio/timing.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/serial.h"
#include "radio/reporter.h"

UINT16 RIB_PORT = 1;
SINT16 MODEM_PORT = 2;
UINT16 TM_BAUD = 9600;
UINT16 TM2_COUNT = 62;
UINT16 BUS_LATENCY_MS = 20;

// Set by the first SETBAUD and never cleared, so the restore hook is added once even when the port
// is closed and set up again.
static bool Port_State_Saved = false;

static inline constexpr UINT32 TIMER_HZ = 1193182;

UINT32 TICKS_US(int ticks) {
  if (ticks <= 0) return 0;
  // 64 bits are needed: 80 ticks of 62 counts, times a million, already exceed 32 bits. The
  // division rounds up so that a wait is never shorter than its ticks: 16 ticks are 992 counts, or
  // 832 microseconds.
  const UINT64 counts = static_cast<UINT64>(ticks) * TM2_COUNT;
  return static_cast<UINT32>((counts * 1000000u + TIMER_HZ - 1) / TIMER_HZ);
}

UINT32 BUS_WAIT_US(int ticks) { return TICKS_US(ticks) + static_cast<UINT32>(BUS_LATENCY_MS) * 1000u; }

const char *SERIAL_DEVICE_NAME(int port) {
  const bool com2 = port == 2;
  const char *named = std::getenv(com2 ? "ZPK415_COM2" : "ZPK415_COM1");
  // A variable that is set but empty counts as not set.
  if (named != nullptr && named[0] != '\0') return named;
  return com2 ? "/dev/ttyS1" : "/dev/ttyS0";
}

UINT32 RETRY_WAIT_MS(int attempt) {
  if (attempt < 1) return 0;
  return 100u << (attempt > 5 ? 4 : attempt - 1);  // at most 1.6 s
}

void RETRY_PAUSE(int attempt) { DELAY(static_cast<SINT16>(RETRY_WAIT_MS(attempt))); }

void CAL_TIMER2_COUNTS() {
  // A rate of 0 would divide by zero, so the previous tick stays.
  if (TM_BAUD == 0) return;
  // At 9600 baud this gives 1000000000 / 16108800, cut to 62 counts, about 52 microseconds.
  TM2_COUNT = static_cast<UINT16>(1000000000u / (static_cast<UINT32>(TM_BAUD) * 1678u));
}

// ZPK415_BUS_LATENCY_MS: whole milliseconds, 0 to 1000.
int BUS_LATENCY_SETTING(UINT16 *ms) {
  const char *text = std::getenv("ZPK415_BUS_LATENCY_MS");
  if (text == nullptr || text[0] == '\0') return 1;
  char *end = nullptr;
  // strtol reports overflow through errno but does not clear it on success, so an older error
  // would look like a bad setting.
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  // Text without digits and text with anything after them, such as "20ms", are both refused.
  if (end == text || *end != '\0' || errno != 0 || value < 0 || value > 1000) return -1;
  if (ms != nullptr) *ms = static_cast<UINT16>(value);
  return 0;
}

// The return value can be dropped because BUS_LATENCY_MS changes only when the setting is valid.
static void Read_Latency_Setting() { BUS_LATENCY_SETTING(&BUS_LATENCY_MS); }

struct port_reason_row {
  int error;
  const char *reason;
  const char *hint;  // a second line, or ""
};
// What a technician can do something about, in the program's words.
static const port_reason_row Port_Reasons[] = {
    {ENOENT, "no such device", ""},
    {ENXIO, "no such device", ""},
    {ENODEV, "no such device", ""},
    {EACCES, "permission denied", "(is the user in the dialout group?)"},
    {EPERM, "permission denied", "(is the user in the dialout group?)"},
    {EBUSY, "in use by another program", ""},
    {ENOTTY, "not a serial port", ""},
    {EINVAL, "not a serial port", ""},
    {EIO, "device went away", "(plugged back in? try again)"},
    {ENOTDIR, "no such device", ""},
};

int PORT_PROBLEM(char *reason, int size, const char **hint) {
  const char *path = nullptr;
  const int error = SERIAL_PROBLEM(&path);
  if (error == 0) return 0;
  const char *words = nullptr;
  const char *second = "";
  for (const port_reason_row &row : Port_Reasons)
    if (row.error == error) {
      words = row.reason;
      second = row.hint;
      break;
    }
  char fallback[64];
  if (words == nullptr) {
    // Anything else in the system's own words.
    SYSTEM_REASON(error, fallback, sizeof fallback);
    words = fallback;
  }
  std::snprintf(reason, static_cast<size_t>(size), "%s: %s", path, words);
  // A port held by another program names that program where its lock tells.
  static char Holder_Hint[40];
  const int holder = error == EBUSY ? SERIAL_HOLDER() : 0;
  if (holder > 0) {
    std::snprintf(Holder_Hint, sizeof Holder_Hint, "(held by pid %d)", holder);
    second = Holder_Hint;
  }
  if (hint != nullptr) *hint = second;
  return error;
}

// The devices already told of their slow adapter, so each is told once (of
// more than eight in one run, the earliest may be told again).
static char Told_Slow[8][256];
static int Told_Count = 0;

void PORT_TELL_SLOW_ADAPTER() {
  if (RADIO_REPORTER.slow_adapter == nullptr) return;
  const char *path = nullptr, *adapter = nullptr;
  const int ms = SERIAL_ADAPTER_LATENCY(&path, &adapter);
  if (ms <= SLOW_ADAPTER_MS) return;
  for (const char *told : Told_Slow)
    if (std::strcmp(told, path) == 0) return;
  std::snprintf(Told_Slow[Told_Count++ % 8], sizeof Told_Slow[0], "%s", path);
  RADIO_REPORTER.slow_adapter(path, adapter, ms);
}

void CHANGEBAUD(int baud, int line_control) {
  const int slot = RIB_PORT == 2 ? 1 : 0;
  SERIAL_SELECT(slot, SERIAL_DEVICE_NAME(RIB_PORT));
  TM_BAUD = static_cast<UINT16>(baud);
  SERIAL_SET_LINE(baud, line_control);
  CAL_TIMER2_COUNTS();
  PORT_TELL_SLOW_ADAPTER();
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

void RESETBAUD() {
  // A transmitter the radio never confirmed released gets its de-key once
  // more before the port is let go.
  SERIAL_SEND_SAFETY_FRAME();
  SERIAL_DISARM_SAFETY_FRAME();
  SERIAL_CLOSE_ALL();
}
