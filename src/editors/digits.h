// Numbers kept as four-bit digit codes, two to a byte, the high half
// first: the phone numbers and the trunking call IDs.
#pragma once
#include "codeplug/rules.h"
#include "platform/types.h"

// The codes themselves (DIGIT_CODE, PUT_DIGIT_CODE, DIGITS_TEXT, the
// symbols and the phone number's rule) are the codec's (codeplug/rules.h).

// The lists of such numbers (the call and phone lists) are held with a
// spare entry after their `*count` entries of `width` bytes.  Adding
// appends an entry of empty codes (all bits set): 0, or the status text of
// a refusal with the list unchanged.  Removing moves the later entries down.
int DIGIT_LIST_ADD(void **table, UINT8 *count, int width);
void DIGIT_LIST_REMOVE(void *table, UINT8 *count, int width, int record);
