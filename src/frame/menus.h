// The application's menus: the main menu and the menus that only dispatch.
// `bar` is the caller's bar to restore on exit.
#pragma once

void MAIN_MENU_LOOP();
void OTHER(int bar);
void ARCHIVE_MENU(int bar);
void SERVICE(int bar);
void EDITRADIO(int bar);
void PRINT(int bar);
