// Serial port set-up, the port of the interface box and the bus tick.
#pragma once
#include "platform/types.h"

void SETBAUD(int baud, int line_control);
void CHANGEBAUD(int baud, int line_control);
void RESETBAUD();

// The serial port of the interface box and of the modem: 1 is COM1, 2 COM2.
extern UINT16 RIB_PORT;
extern SINT16 MODEM_PORT;

// The rate last programmed.
extern UINT16 TM_BAUD;

// The bus tick, in counts of the 1.193182 MHz interval timer: half a bit time.
extern UINT16 TM2_COUNT;
void CAL_TIMER2_COUNTS();

// What a USB serial adapter may add to every wait for a received byte
// (ZPK415_BUS_LATENCY_MS, read by SETBAUD; default 20).
extern UINT16 BUS_LATENCY_MS;

// The setting ZPK415_BUS_LATENCY_MS: 0 with *ms set, 1 when not set, -1
// when it is not a whole number from 0 to 1000 (refused at start-up).
int BUS_LATENCY_SETTING(UINT16 *ms);

// Why the interface box's port cannot be used, when it cannot: the device
// and the reason ("/dev/ttyUSB9: no such device") into `reason`, a second
// line of advice (or "") in *hint, valid until the next call (for a port
// another program holds, "(held by pid N)" where its lock tells), and the
// system's error number returned;
// 0 when the port is open.
int PORT_PROBLEM(char *reason, int size, const char **hint);

// The pause before retry `attempt` (1, 2, ...) of an exchange that failed: a
// little longer each time (100, 200, 400 ms, ...), so that a radio or box
// busy for a moment is given the time to recover.
UINT32 RETRY_WAIT_MS(int attempt);
void RETRY_PAUSE(int attempt);

// A USB adapter's latency timer above this many milliseconds is told to the
// user: each byte the PC sends waits up to that long for its echo.
inline constexpr int SLOW_ADAPTER_MS = 2;
// After the port was (or may have been) opened: a slow adapter is told
// through RADIO_REPORTER.slow_adapter, the first time its device is seen with
// a reporter installed.
void PORT_TELL_SLOW_ADAPTER();

// Microseconds of `ticks` bus ticks, with or without the adapter allowance.
UINT32 TICKS_US(int ticks);
UINT32 BUS_WAIT_US(int ticks);

// The device behind COM1 or COM2: ZPK415_COM1 / ZPK415_COM2, or /dev/ttyS0
// and /dev/ttyS1.  `port` is RIB_PORT: 2 is COM2, anything else COM1.
const char *SERIAL_DEVICE_NAME(int port);
