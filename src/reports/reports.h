// The PRINT entries; each takes the calling menu's bar.
#pragma once

void PRINT_RAD_CONFIG_MENU(int bar);
void PRINT_TRUNK_MENU(int bar);
void PRINT_CONV_MENU(int bar);
void PRINT_ZONECHAN(int bar);
