// The program entry: start-up, the main menu and shutdown.
#pragma once

void MAIN_MENU();
int MAIN();
// The release's identity (disk serial, version, date, radio name) as the
// title screen and the printed headings show it.
void SET_RELEASE_IDENTITY();
// The release as the title screen shows it ("R01.00.01, 22-Nov-96").
const char *PROGRAM_VERSION();
