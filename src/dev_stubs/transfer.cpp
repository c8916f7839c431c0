// Placeholders until the owning subsystems land (removed at the end).
#include <cstdlib>

#include "ui/messages.h"

__attribute__((weak)) void WRITESTATUS(int, int, int) { std::abort(); }
__attribute__((weak)) void POPWARNING(const char *, const char *, const char *, const char *, int, int) { std::abort(); }
__attribute__((weak)) void GET_STATUS(int, char *, char *) { std::abort(); }
#include "codeplug/codec.h"
__attribute__((weak)) int UNPACK(prom_array_type, int *) { std::abort(); }
__attribute__((weak)) int PACK(prom_array_type, int *) { std::abort(); }
__attribute__((weak)) void PAGE_X_OF_N(int, int) { std::abort(); }
