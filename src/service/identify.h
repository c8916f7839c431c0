// The check that runs before every service screen, and the refusal of what
// may not be done while the transmitter is keyed.
#pragma once

// Identifies the radio; "stop" is KEYIN = F10, after the verdict's pop-up.
// IDENTIFY_RADIO is the same and hands back the verdict (1 for a blank
// board that passed with its warning, else 0).
void TEST_RADIO(int menu, int warn);
int IDENTIFY_RADIO(int menu, int warn);

// 1 when `keyed` is 0; otherwise "Function Not Available While Keyed." for
// two seconds, with the alert, and 0.
int FUNCTION_OK(int keyed);
