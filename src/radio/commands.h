// The radio command set: memory, identity, reset, test mode, transmitter,
// test frequencies and softpots.  Each command fills TXBUFF, runs the FLXP
// exchange and reads RXBUFF; the outcome is left in ERRCODE (0 success).
#pragma once
#include "platform/types.h"

extern UINT8 ERRCODE;
extern UINT8 INOUTARRAY[250];  // transfer buffer of the block and identity operations
extern double Vris_Base;       // MHz, set by TEST_RADIO
extern UINT16 freq_point[7];   // alignment points above Vris_Base, 5 kHz steps

inline constexpr UINT16 CODEPLUG_BASE = 0x0D80;  // radio address of image offset 0

// Single frames.
void ZP_RESET_RADIO();
void ZP_KEY_DEKEY(int transmit, int unused, int row);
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
int FUNCTION_OK(int keyed);

// Identify the radio before a service screen; "stop" is KEYIN = F10.
// IDENTIFY_RADIO is the same and hands back the verdict (1 for a blank
// board that passed with its warning, else 0).
void TEST_RADIO(int menu, int warn);
int IDENTIFY_RADIO(int menu, int warn);
