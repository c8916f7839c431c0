// The SERVICE entries (each takes the calling menu's bar) and the alignment
// screens they open (each takes the bar of the menu to return to).
#pragma once

void TX_ALIGN(int bar);
void RX_ALIGN(int bar);
void SIG_ALIGN(int bar);

void ZP_OSCILLATOR_WARP(int bar);
void ZP_NOMINAL_POWER(int bar);
void ZP_DEVIATION_BALANCE(int bar);
void ZP_DEVIATION_LIMIT(int bar);
void ZP_DEVIATION_REFER(int bar);
void ZP_RATED_AUDIO(int bar);
void ZP_SQUELCH_12_5(int bar);
void ZP_DTMF_SIG(int bar);
void ZP_HIGH_SPEED(int bar);
