// Placeholders until the owning subsystems land (removed at the end).
#include <cstdlib>

#include "codeplug/codec.h"

__attribute__((weak)) int UNPACK(prom_array_type, int *) { std::abort(); }
__attribute__((weak)) int PACK(prom_array_type, int *) { std::abort(); }
