// The codeplug image and the two ways between it and the radio database.
#pragma once
#include "platform/types.h"

inline constexpr int PROM_SIZE = 3188;
typedef UINT8 prom_array_type[PROM_SIZE];  // image offset x is radio address 0x0D80 + x

// Both return the code they leave in *error (0 on success).
int UNPACK(prom_array_type image, int *error);
int PACK(prom_array_type image, int *error);

// The radio database is set up once at start-up and released at shutdown.
int MAKE_GLOBAL_POINTERS();
void RELEASE_GLOBAL_POINTERS();

// 1 when the database's feature block has the other-band trunking bit set
// (the key bars label the squelch key by it).
int ADB_OBT_SET();
