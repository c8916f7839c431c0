// The radio command set: memory, identity, reset, test mode, transmitter,
// test frequencies and softpots.  Each command fills TXBUFF, runs the FLXP
// exchange and reads RXBUFF; the outcome is left in ERRCODE (0 success).
#pragma once
#include "platform/types.h"
#include "radio/flxp.h"

extern UINT8 INOUTARRAY[250];  // transfer buffer of the block and identity operations
extern double Vris_Base;       // MHz, set by TEST_RADIO
extern UINT16 freq_point[7];   // alignment points above Vris_Base, 5 kHz steps

inline constexpr UINT16 CODEPLUG_BASE = 0x0D80;  // radio address of image offset 0

// Single frames.
void ZP_RESET_RADIO();
void ZP_KEY_DEKEY(int transmit, int unused, int row);
// A key command went out since the radio last confirmed a de-key or a reset:
// the transmitter may be on, whatever the screen last heard.
bool ZP_KEY_UNCONFIRMED();
void ZP_TESTMODE_REQ(UINT8 mode, UINT8 level);
void ZP_READ_SOFTPOT(UINT8 index, UINT8 *value);
void ZP_UPDATE_SOFTPOT(UINT8 index, UINT8 value);
void ZP_PROG_SOFTPOT(UINT8 index, UINT8 value);
void ZP_UPDATE_PWR_SP(UINT8 index, UINT8 value1, UINT8 value2);
void ZP_PROG_PWR(UINT8 index, UINT8 value1, UINT8 value2);
void ZP_SET_TXFREQ(int point);
void ZP_SET_RXFREQ(int point);
void ZP_READ_ARRAY(UINT8 *buffer, UINT16 count, UINT16 address);
// 1 when the radio answered that it refused the write (shown on the status
// line; ERRCODE stays 0), else 0.
int ZP_WRITE_ARRAY(const UINT8 *buffer, UINT16 count, UINT16 address);
// `text` may be nullptr (no text); at most 12 characters.
void ZP_READ_STATUS(UINT8 *buffer, UINT8 code, const char *text, int n);

// Built on them.
void ZP_READ_BYTE(UINT8 *value, UINT16 address);
double CALCULATE_FREQUENCY(int point);
void READ_CP_BLOCK(UINT16 offset, UINT16 count);
int PROGRAM_CP_BLOCK(UINT16 offset, UINT16 count);  // as ZP_WRITE_ARRAY
const char *GET_SERIAL_NO();  // nullptr on a bus error
const char *GET_MODEL_NO();   // ten blanks when erased, "INVALID" when unknown
UINT16 GET_CP_VERSION();
int BAD_CP_VERSION();
UINT16 GET_CP_SIZE();
UINT16 DETERMINE_EESIZE();
int SERIAL_NOS_MATCH();
void READ_CP_COMPLETE();
void PROGRAM_CP_COMPLETE();
void TEST_COMMUNICATIONS();
void READ_RADIO_SOFTWARE();

// The identity memory of the radio on the bus, for the check before a
// service screen (which shows the verdict).
struct radio_identity_record {
  char model[17];   // GET_MODEL_NO: ten blanks when erased, "INVALID" when unknown
  char serial[11];
};
enum radio_verdict_type {
  RADIO_IDENTIFIED,      // Vris_Base and freq_point taken from the radio
  RADIO_BLANK_BOARD,     // model memory erased, serial number blank
  RADIO_CODEPLUG_ERROR,  // model memory erased, serial number not
  RADIO_NOT_SUPPORTED,   // model not in the model file
  RADIO_BAD_VERSION,     // codeplug version neither 0x0001 nor 0x0100
  RADIO_SILENT,          // the version could not be read (ERRCODE)
};
// Marks the radio database empty and reads the model, serial number and
// frequency block (left in INOUTARRAY); 1 on a bus error.
int READ_RADIO_IDENTITY(radio_identity_record *id);
// Judges what READ_RADIO_IDENTITY read, reading the codeplug version.
radio_verdict_type CHECK_RADIO_IDENTITY(const radio_identity_record &id);
