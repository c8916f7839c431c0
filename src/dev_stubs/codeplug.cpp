// Placeholders until the owners' definitions land; theirs win at link time.
#include <cstdlib>

#include "frame/globals.h"
#include "ui/messages.h"
#include "ui/screen.h"

__attribute__((weak)) RDB_status_type RDB_STATUS = RDB_none;
__attribute__((weak)) char ROOT_FILENAME[10];
__attribute__((weak)) char RADIO_NAME[51];
__attribute__((weak)) void POPWARN(int, int, int) { std::abort(); }
__attribute__((weak)) void POPWARNING(const char *, const char *, const char *, const char *, int, int) { std::abort(); }
__attribute__((weak)) void WRITEMODEL() {}
