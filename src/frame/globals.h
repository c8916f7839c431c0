// The program entry: start-up, the main menu and shutdown.
#pragma once

void MAIN_MENU();
int MAIN();
