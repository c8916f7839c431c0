// The CHANGE/VIEW entries; each takes the calling menu's bar.
#pragma once

void RADIO_CONFIGURATION(int bar);
void TRUNK_CONFIGURATION(int bar);
void CONV_CONFIGURATION(int bar);
void ZONECHAN_ASSIGN(int bar);
