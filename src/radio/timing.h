// Serial port set-up and the coarse waits on the time of day.
#pragma once
#include "platform/types.h"

void SETBAUD(int baud, int line_control);
void CHANGEBAUD(int baud, int line_control);
void RESETBAUD();
void DELAY(SINT16 ms);
int TICS();

// The port in use (the PC's UART addresses: 0x3F8 for COM1, 0x2F8 for COM2)
// and the rate last programmed.
extern UINT16 TM_BAUD;
extern UINT16 G_RS232_PORT, IODATA, LCR, LSR;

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
