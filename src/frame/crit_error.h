// The critical-error box: shown when a file or printer request fails through
// a fault of the device or the medium, it explains the fault, waits for F10
// and then lets the request fail to its caller.
#pragma once
#include "platform/files.h"
#include "platform/types.h"

struct err_block_type {
  UINT16 code;
  UINT8 cls, action, locus;
};
extern err_block_type ERRBLOCK;
extern SINT16 ERROR_CODE, ERROR_CLASS, ACTION, LOCUS;
extern SINT16 F10_flag, F2_flag, F8_flag, F4_flag, System_Fail;

// Runs inside the failing request (the file layer's hook).
void CRITICAL_ERROR_HANDLER(const crit_error_info &info);
void GET_EXTENDED_ERROR(const crit_error_info &info);
void MAKE_LINE(int row, char *buffer, const char *text);
