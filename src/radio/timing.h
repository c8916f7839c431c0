// Serial port set-up and the coarse waits on the time of day.
#pragma once
#include "platform/types.h"

void SETBAUD(int baud, int line_control);
void CHANGEBAUD(int baud, int line_control);
void RESETBAUD();
void DELAY(SINT16 ms);
int TICS();
