// The serial port of the interface box: a terminal device opened raw, or the
// virtual wire of a test with a simulated radio on the other end.
//
// Input is buffered here (a USB adapter hands over several bytes at once), so
// a byte read is the oldest one not yet taken.  Times are microseconds on
// SERIAL_NOW_US: the monotonic clock for a device, virtual time on the wire.
#pragma once
#include "platform/types.h"

// The far end of the virtual wire.  Its bytes for the PC are handed over by
// time: the wire asks for the earliest byte due by a given moment and moves
// virtual time (and the virtual clock) on to it.
struct serial_peer {
  void *ctx;
  UINT32 char_us;  // time a byte takes to leave the port; 0 for none
  // A byte from the PC, completely on the wire at `at_us`.
  void (*from_pc)(void *ctx, UINT8 byte, UINT64 at_us);
  // The earliest byte for the PC due at or before `until_us`: returns 1 with
  // *byte and *due_us set (and the byte taken), or 0 when none is due.
  int (*to_pc)(void *ctx, UINT64 until_us, UINT8 *byte, UINT64 *due_us);
};

// Attach the virtual wire (the devices are closed first); nullptr detaches.
void SERIAL_ATTACH_PEER(const serial_peer *peer);

// Use the device at `path` for port `slot` (0 for COM1, 1 for COM2): the port
// in use before is given back as found and closed.  The device is taken for
// this program alone (see port_lock.h): one another program holds is
// refused (EBUSY) before a byte is sent.  The device's settings
// are saved the first time the slot is opened.  Returns 1 when the device is
// open, 0 when it is missing or refuses (every exchange then times out).
int SERIAL_SELECT(int slot, const char *path);

// Before an exchange: a port whose device hung up is closed, and a port
// closed because its device went away or could not be opened is opened
// again, with the line settings last programmed.
// Returns 1 when the port is open (or the virtual wire attached).
int SERIAL_OPEN_AGAIN();

// Why the port in use cannot be used: the system's error number, with *path
// set to its device; 0 when it is open (or no port is in use).
int SERIAL_PROBLEM(const char **path);
// With EBUSY from SERIAL_PROBLEM (the port is held by another program, which
// keeps it until it closes it or ends): that program's process id, or 0
// when the lock does not tell.
int SERIAL_HOLDER();

// The latency timer in milliseconds of the USB adapter that the open port
// in use is, as found when it was opened, with *path set to its device and
// *adapter to the adapter's name ("ttyUSB0"); -1 when the port is not open
// or no USB adapter with such a timer.
int SERIAL_ADAPTER_LATENCY(const char **path, const char **adapter);

// Program baud rate and line control (the UART's bits: word length in bits
// 0-1, two stop bits in bit 2, parity in bits 3-4) on the port in use.
void SERIAL_SET_LINE(int baud, int line_control);

// Give every port back as found and close it (the program's way out).
void SERIAL_CLOSE_ALL();
// The same without closing, safe inside a signal handler; the safety frame
// goes out first when one is armed.
void SERIAL_RESTORE_SIGNAL_SAFE();

// The frame that makes the radio safe (its de-key) while a command that
// needs it is unconfirmed, at most 16 bytes on the wire, checksum included.
// SERIAL_SEND_SAFETY_FRAME sends it with async-signal-safe calls only and a
// bounded wait for its echo and acknowledgement (a frame broken off by the
// signal is waited out first); nothing when none is armed or no port is open.
void SERIAL_ARM_SAFETY_FRAME(const UINT8 *wire, int count);
void SERIAL_DISARM_SAFETY_FRAME();
bool SERIAL_SAFETY_FRAME_ARMED();
void SERIAL_SEND_SAFETY_FRAME();
// A frame exchange is under way (set and cleared by the exchange).
void SERIAL_FRAME_OPEN(bool open);

// Drop bytes that arrived before now.
void SERIAL_DISCARD_INPUT();

// Send one byte.  Returns 1, or 0 when the transmitter did not take it
// within timeout_us of the bytes before it having left.  A hang-up or error
// of the device closes it (SERIAL_OPEN_AGAIN opens it again).
int SERIAL_PUT(UINT8 byte, UINT32 timeout_us);

// Wait for a received byte up to timeout_us after the bytes sent have left.
// Returns 1 with *byte set, or 0.
int SERIAL_GET(UINT8 *byte, UINT32 timeout_us);

UINT64 SERIAL_NOW_US();
