// The FLXP exchange: sending a frame with the echo check of every byte and
// the radio's acknowledgement, receiving a reply frame, and showing a bus
// error.  The only code that waits on the port.
#pragma once
#include "platform/types.h"
#include "radio/frame.h"

extern UINT8 TXBUFF[FLXP_BUFF_SIZE];  // frame to send, without its checksum
extern UINT8 RXBUFF[FLXP_BUFF_SIZE];  // last frame received, without its checksum
extern UINT8 ERRCODE;                 // 0, or a bus error code 0x1 to 0x9
extern UINT8 COLCTR;                  // echo time-outs since start; never reset
// Every byte of the last frame sent, its checksum included, went onto the
// wire: the radio may have carried it out even when the exchange failed.
extern bool FLXP_FRAME_OUT;

void FLXP_TX();
void REC_BYTE();
void ZP_SCIERRORPRINT(int code);

// The text of bus error `code` (1 to 9), or nullptr.
const char *BUS_ERROR_TEXT(int code);
