// Entry screens that the dispatcher menus reach in the editors, the service
// alignment and the reports; each takes the calling menu's bar.
#pragma once

void RADIO_CONFIGURATION(int bar);
void TRUNK_CONFIGURATION(int bar);
void CONV_CONFIGURATION(int bar);
void ZONECHAN_ASSIGN(int bar);

void TX_ALIGN(int bar);
void RX_ALIGN(int bar);
void SIG_ALIGN(int bar);

void PRINT_RAD_CONFIG_MENU(int bar);
void PRINT_TRUNK_MENU(int bar);
void PRINT_CONV_MENU(int bar);
void PRINT_ZONECHAN(int bar);
