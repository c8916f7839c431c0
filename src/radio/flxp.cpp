// FLXP on the interface box's port.  Every wait is bounded by the tick counts
// of the protocol plus the adapter allowance (radio/timing.h).
#include "radio/flxp.h"

#include <cstring>

#include "platform/console.h"
#include "platform/serial.h"
#include "radio/bus_trace.h"
#include "radio/timing.h"
#include "radio/reporter.h"

UINT8 TXBUFF[FLXP_BUFF_SIZE];
UINT8 RXBUFF[FLXP_BUFF_SIZE];
UINT8 ERRCODE = 0;
UINT8 COLCTR = 0;
bool FLXP_FRAME_OUT = false;

static UINT16 NUM_MS = 16;  // ticks of the next wait for a received byte
static UINT8 CRC = 0;
static UINT8 SNTPCKT = 0;

static inline constexpr int SHORT_WAIT = 16;
static inline constexpr int LONG_WAIT = 80;
// A radio that sends nothing but acknowledgements ends the reception.
static inline constexpr int MAX_LEADING_ACKS = 1000;

static const char *const Bus_Error_Text[10] = {
    nullptr,
    " 0x1 - Time out on receive",
    " 0x2 - Time out on transmit",
    " 0x3 - Negative Acknowledge",
    " 0x4 - Data collision",
    " 0x5 - Echo data not received",
    " 0x6 - Radio Acknowledge Failure",
    " 0x7 - CRC error",
    " 0x8 - ",
    " 0x9 - No Acknowledge reply",
};

const char *BUS_ERROR_TEXT(int code) { return code >= 1 && code <= 9 ? Bus_Error_Text[code] : nullptr; }

// DTRDY: 1 with the byte, 0 after NUM_MS ticks without one.
static int Dtrdy(UINT8 *byte) {
  if (SERIAL_GET(byte, BUS_WAIT_US(NUM_MS)) == 0) return 0;
  BUS_TRACE_RECEIVED(*byte);
  return 1;
}

// COLSION: the echo of the byte just sent.
static void Colsion() {
  UINT8 echo = 0;
  if (Dtrdy(&echo) == 0) {
    ++COLCTR;
    ERRCODE = COLCTR == 7 ? 0x5 : 0x1;
    return;
  }
  ERRCODE = echo == SNTPCKT ? 0 : 0x4;
}

// SENT_BYTE with the wait for the transmitter (THDRG) before it.
static void Sent_Byte(UINT8 byte) {
  if (SERIAL_PUT(byte, BUS_WAIT_US(SHORT_WAIT)) == 0) {
    ERRCODE = 0x2;
    return;
  }
  BUS_TRACE_SENT(byte);
  SNTPCKT = byte;
  Colsion();
}

void FLXP_TX() {
  VIDEO_PRESENT();  // texts shown before a long transfer must be seen during it
  // A port closed because its device went away (or could not be opened) is
  // tried again, so a replugged adapter or a restarted box is found.
  SERIAL_OPEN_AGAIN();
  PORT_TELL_SLOW_ADAPTER();
  // Stale bytes are dropped once, here: later in the exchange they are the
  // acknowledgement or the start of the reply.
  SERIAL_DISCARD_INPUT();
  ERRCODE = 0;
  FLXP_FRAME_OUT = false;
  SERIAL_FRAME_OPEN(true);
  int count = FLXP_BODY_LENGTH(TXBUFF);
  if (count > FLXP_BUFF_SIZE) count = FLXP_BUFF_SIZE;
  CRC = 0xFF;
  for (int i = 0; i < count && ERRCODE == 0; ++i) {
    CRC = static_cast<UINT8>(CRC - TXBUFF[i]);
    Sent_Byte(TXBUFF[i]);
  }
  if (ERRCODE == 0) {
    Sent_Byte(CRC);
    // Written, whatever its echo: the radio may have it all.
    FLXP_FRAME_OUT = ERRCODE != 0x2;
  }
  if (ERRCODE == 0) {
    NUM_MS = LONG_WAIT;
    UINT8 ack = 0;
    const int got = Dtrdy(&ack);
    NUM_MS = SHORT_WAIT;
    if (got == 0)
      ERRCODE = 0x2;
    else if (ack != FLXP_ACK)
      ERRCODE = 0x3;
  }
  SERIAL_FRAME_OPEN(false);
  BUS_TRACE_FLUSH();
}

// Bytes RXBUFF[from] to RXBUFF[from + n - 1], each added to CRC.
static bool Receive_Bytes(int from, int n) {
  for (int i = from; i < from + n; ++i) {
    if (Dtrdy(&RXBUFF[i]) == 0) {
      ERRCODE = 0x1;
      return false;
    }
    CRC = static_cast<UINT8>(CRC + RXBUFF[i]);
  }
  return true;
}

static void Receive_Frame() {
  UINT8 first = 0;
  int acks = 0;
  do {
    if (Dtrdy(&first) == 0 || ++acks > MAX_LEADING_ACKS) {
      ERRCODE = 0x1;
      return;
    }
  } while (first == FLXP_ACK);
  RXBUFF[0] = first;
  CRC = first;
  if (first == FLXP_LONG) {
    if (!Receive_Bytes(1, 3)) return;
    const int length = RXBUFF[2] * 256 + RXBUFF[3];
    // A length that does not fit RXBUFF (or announces no checksum) cannot be
    // received whole: the frame is refused as unverifiable, like a bad sum.
    if (length < 1 || 4 + length - 1 > FLXP_BUFF_SIZE) {
      ERRCODE = 0x7;
      return;
    }
    if (!Receive_Bytes(4, length - 1)) return;
  } else {
    const int n = first ^ FLXP_SHORT;
    if (n == 0) {
      // Such a frame's last byte is not verified.
      if (Dtrdy(&RXBUFF[1]) == 0) ERRCODE = 0x1;
      return;
    }
    if (n + 1 > FLXP_BUFF_SIZE) {
      ERRCODE = 0x7;
      return;
    }
    if (!Receive_Bytes(1, n)) return;
  }
  UINT8 checksum = 0;
  if (Dtrdy(&checksum) == 0) {
    ERRCODE = 0x1;
    return;
  }
  ERRCODE = checksum == static_cast<UINT8>(0xFF - CRC) ? 0 : 0x7;
}

void REC_BYTE() {
  ERRCODE = 0;
  NUM_MS = LONG_WAIT;
  SERIAL_FRAME_OPEN(true);  // the radio's reply is on the wire
  Receive_Frame();
  SERIAL_FRAME_OPEN(false);
  NUM_MS = SHORT_WAIT;
  BUS_TRACE_FLUSH();
}

radio_reporter RADIO_REPORTER;

void ZP_SCIERRORPRINT(int code) {
  if (RADIO_REPORTER.bus_outcome != nullptr) RADIO_REPORTER.bus_outcome(code);
  char reason[300];
  const char *hint = "";
  if (code != 0 && RADIO_REPORTER.port_unusable != nullptr && PORT_PROBLEM(reason, sizeof reason, &hint) != 0)
    RADIO_REPORTER.port_unusable(reason, hint);
}
