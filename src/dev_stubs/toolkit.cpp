// Placeholders until the owners' definitions land; theirs win at link time.
#include <cstdlib>

#include "frame/config.h"

__attribute__((weak)) void PROGRAMMER_CONFIGURE(int) { std::abort(); }
__attribute__((weak)) void SCREEN_COLORS_CONFIGURE(int) { std::abort(); }
