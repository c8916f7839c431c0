// Radio commands reached from other subsystems (the full set is declared by
// the radio link).
#pragma once
#include "platform/types.h"

extern UINT8 ERRCODE;
void ZP_RESET_RADIO();
void TEST_COMMUNICATIONS();
void TEST_RADIO(int menu, int warn);
