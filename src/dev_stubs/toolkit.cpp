// Placeholders until the owners' definitions land; theirs win at link time.
#include <cstdlib>

#include "codeplug/codec.h"
#include "frame/config.h"
#include "platform/console.h"
#include "radio/commands.h"
#include "radio/timing.h"
#include "transfer/menus.h"
#include "ui/help.h"

__attribute__((weak)) int ADB_OBT_SET() { return 0; }
__attribute__((weak)) void INSTALL_CRITICAL_ERR_HANDLER() {}
__attribute__((weak)) void HELPREAD(int, int) {}
__attribute__((weak)) void LOAD_SAVE(int) { std::abort(); }
__attribute__((weak)) void ARCHIVE_MAKE_PATH(int) { std::abort(); }
__attribute__((weak)) void ARCHIVE_MAINTENANCE(int, int, const char *) { std::abort(); }
__attribute__((weak)) void PROGRAMMER_CONFIGURE(int) { std::abort(); }
__attribute__((weak)) void SCREEN_COLORS_CONFIGURE(int) { std::abort(); }
__attribute__((weak)) void DEFAULTINSTALL(int) {}
__attribute__((weak)) int READINSTALLDATA() { return 0; }
__attribute__((weak)) void SETBAUD(int, int) {}
__attribute__((weak)) void RESETBAUD() {}
__attribute__((weak)) void DELAY(SINT16 ms) { CLOCK_SLEEP_MS(static_cast<UINT32>(ms)); }
__attribute__((weak)) int MAKE_GLOBAL_POINTERS() { return 1; }
__attribute__((weak)) void RELEASE_GLOBAL_POINTERS() {}
__attribute__((weak)) void TEST_RADIO(int, int) { std::abort(); }
__attribute__((weak)) void ZP_RESET_RADIO() { std::abort(); }
