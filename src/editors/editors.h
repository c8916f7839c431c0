// The CHANGE/VIEW entries and the editing screens; each takes the calling
// menu's bar.
#pragma once

// The CHANGE/VIEW sub-menus and the zone screen.
void RADIO_CONFIGURATION(int bar);
void TRUNK_CONFIGURATION(int bar);
void CONV_CONFIGURATION(int bar);
void ZONECHAN_ASSIGN(int bar);

// Radio-wide screens.
void RADIO_WIDE_CONFIG(int bar);
void PHONE_OPTIONS(int bar);
void PHONE_REP(int bar);
void SCAN_LISTS(int bar);
void SCAN_OPTIONS(int bar);

// Trunking screens.
void TRUNK_SYSTEMS(int bar);
void TRUNK_SYSTEMS_OPTION(int bar);
void CONTROL_CHANNEL(int bar);
void CONTROL_CHANNEL_800(int bar);
void CHAN_ASSIGNMENT(int bar);
void TRUNK_PERSONALITY(int bar);
void TRUNK_PERSONALITY_800(int bar);
void TRUNK_PERSONALITY_OPTION(int bar);
void TRUNK_PERS_TALKGRP(int bar);
void TRUNK_PERS_TALKGRP800(int bar);
void WAC_ASEL_FS(int bar);
void WAC_ASEL_FS800(int bar);
void TRUNK_CALL_LIST(int bar);

// Conventional screens.
void CONV_RADIO_WIDE(int bar);
void CONV_PERSONALITY(int bar);
void CONV_PERSONALITY_OPTION(int bar);
