// The three alignment menus of SERVICE.  Each screen is opened only for a
// radio that identified itself: a blank board passes identification with
// its warning but keeps the frequencies of the last radio identified, so
// nothing may be keyed or stored on them.
#include "codeplug/codec.h"
#include "service/identify.h"
#include "service/service.h"
#include "ui/help_pages.h"
#include "ui/menu.h"

static bool Identified(int bar) { return IDENTIFY_RADIO(bar, 1) == 0 && KEYIN != F10; }
static bool Tx_Ready() { return Identified(BAR_TX_ALIGN); }
static bool Rx_Ready() { return Identified(BAR_RX_ALIGN); }
static bool Sig_Ready() { return Identified(BAR_SIG_ALIGN); }

static const menu_def TX_MENU = {
    ":TX ALIGN", "TRANSMITTER ALIGNMENT MENU", BAR_TX_ALIGN, nullptr, HELP_TX_ALIGN_MENU,
    {nullptr, "F1  - HELP", "F2  - Reference Oscillator", "F3  - Tx Power", "F4  - Tx Deviation Balance (Compensation)",
     "F5  - Tx Deviation Limit", "F6  - Tx Deviation Limit: Reference", "F7  -", "F8  -", "F9  -",
     "F10 - Exit, Return to Service Menu"},
    {nullptr, nullptr, ZP_OSCILLATOR_WARP, ZP_NOMINAL_POWER, ZP_DEVIATION_BALANCE, ZP_DEVIATION_LIMIT,
     ZP_DEVIATION_REFER},
    Tx_Ready, false, false, nullptr};

static bool Rx_Lines();

// The F4 line names the channel spacing of the band plan in memory.
static menu_def RX_MENU = {
    ":RX ALIGN", "RECEIVER ALIGNMENT MENU", BAR_RX_ALIGN, nullptr, HELP_RX_ALIGN_MENU,
    {nullptr, "F1  - HELP", "F2  -", "F3  - Rated Audio Calibration", nullptr, "F5  -", "F6  -", "F7  -", "F8  -",
     "F9  -", "F10 - Exit, Return to Service Menu"},
    {nullptr, nullptr, nullptr, ZP_RATED_AUDIO, ZP_SQUELCH_12_5},
    Rx_Ready, false, false, nullptr, Rx_Lines};

static bool Rx_Lines() {
  RX_MENU.lines[4] = ADB_OBT_SET() ? "F4  - Squelch Attenuator (12.5KHz)" : "F4  - Squelch Attenuator (25KHz)";
  return true;
}

static const menu_def SIG_MENU = {
    ":SIG ALIGN", "SIGNALLING ALIGNMENT MENU", BAR_SIG_ALIGN, nullptr, HELP_SIG_ALIGN_MENU,
    {nullptr, "F1  - HELP", "F2  - DTMF", "F3  - High Speed", "F4  -", "F5  -", "F6  -", "F7  -", "F8  -", "F9  -",
     "F10 - Exit, Return to Service Menu"},
    {nullptr, nullptr, ZP_DTMF_SIG, ZP_HIGH_SPEED},
    Sig_Ready, false, false, nullptr};

void TX_ALIGN(int bar) { RUN_MENU(TX_MENU, bar); }
void RX_ALIGN(int bar) { RUN_MENU(RX_MENU, bar); }
void SIG_ALIGN(int bar) { RUN_MENU(SIG_MENU, bar); }
