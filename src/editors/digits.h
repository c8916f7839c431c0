// Numbers kept as four-bit digit codes, two to a byte, the high half
// first: the phone numbers and the trunking call IDs.
#pragma once
#include "platform/types.h"

// The text of `count` codes: code c shows as symbols[c] (16 characters).
void DIGITS_TEXT(const UINT8 *bytes, int count, const char *symbols, char *out);
// Code k (0-based) of the bytes; and code k set.
int DIGIT_CODE(const UINT8 *bytes, int k);
void PUT_DIGIT_CODE(UINT8 *bytes, int k, int code);

// The lists of such numbers (the call and phone lists) are held with a
// spare entry after their `*count` entries of `width` bytes.  Adding
// appends an entry of empty codes (all bits set): 0, or the status text of
// a refusal with the list unchanged.  Removing moves the later entries down.
int DIGIT_LIST_ADD(void **table, UINT8 *count, int width);
void DIGIT_LIST_REMOVE(void *table, UINT8 *count, int width, int record);
