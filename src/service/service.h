// The SERVICE entries; each takes the calling menu's bar.
#pragma once

void TX_ALIGN(int bar);
void RX_ALIGN(int bar);
void SIG_ALIGN(int bar);
