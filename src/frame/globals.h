// The program entry: start-up, the main menu and shutdown.
#pragma once

void MAIN_MENU();
int MAIN();
// The release as the title screen shows it ("R01.00.01, 22-Nov-96").
const char *PROGRAM_VERSION();
