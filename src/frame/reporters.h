// The program's wiring of the layers below the screens: what the radio
// commands and the codec report is shown on the screen, and the toolkit is
// handed what it shows of the application.
#pragma once

void INSTALL_SCREEN_REPORTERS();

// The screen's answers to the codec (installed by the above; the tests
// reach them directly).
int UNPACK_ASK_CHECKSUM();   // warning 8: F2 uses the codeplug, F10 refuses it
void PACK_SHOW_REFUSAL();    // the codeplug does not fit the radio's memory
