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

// Microseconds of `ticks` bus ticks, with or without the adapter allowance.
UINT32 TICKS_US(int ticks);
UINT32 BUS_WAIT_US(int ticks);

// The device behind COM1 or COM2: ZPK415_COM1 / ZPK415_COM2, or /dev/ttyS0
// and /dev/ttyS1.  `port` is RIB_PORT: 2 is COM2, anything else COM1.
const char *SERIAL_DEVICE_NAME(int port);
