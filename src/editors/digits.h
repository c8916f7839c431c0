// Numbers kept as four-bit digit codes, two to a byte, the high half
// first: the phone numbers and the trunking call IDs.
#pragma once
#include "platform/types.h"

// The text of `count` codes: code c shows as symbols[c] (16 characters).
void DIGITS_TEXT(const UINT8 *bytes, int count, const char *symbols, char *out);
// Code k (0-based) of the bytes; and code k set.
int DIGIT_CODE(const UINT8 *bytes, int k);
void PUT_DIGIT_CODE(UINT8 *bytes, int k, int code);
