// The codeplug image and the two ways between it and the radio database.
#pragma once
#include "platform/types.h"

// Who owns the radio database: empty at start-up and at the start of every
// unpack, loaded after one, changed by the editors that say so, none after a
// pack (until the next unpack).
enum RDB_status_type : SINT16 { RDB_none = 0, RDB_empty = 1, RDB_loaded = 2, RDB_changed = 3 };
extern RDB_status_type RDB_STATUS;

inline constexpr int PROM_SIZE = 3188;
typedef UINT8 prom_array_type[PROM_SIZE];  // image offset x is radio address 0x0D80 + x

// Both return the code they leave in *error (0 on success).  PACK fails
// only with CP_TOO_LARGE, before it writes anything.
int UNPACK(prom_array_type image, int *error);
int PACK(prom_array_type image, int *error);
// Bytes of the codeplug the last PACK wrote: from image offset 0 to the end
// of its last external block, so the size a radio's codeplug memory must
// have to hold it (0 after a refusal).
extern int PACKED_SIZE;

// The radio database is set up once at start-up and released at shutdown.
int MAKE_GLOBAL_POINTERS();
void RELEASE_GLOBAL_POINTERS();

// 1 when the database's feature block has the other-band trunking bit set
// (the key bars label the squelch key by it).
int ADB_OBT_SET();

// Result codes of UNPACK and PACK.
inline constexpr int CP_OK = 0;
inline constexpr int CP_NO_MEMORY = 0x5000;       // a table could not be allocated
inline constexpr int CP_NO_MODEL = 0x5100;        // model not in the model file (or no file)
inline constexpr int CP_BAD_VERSION = 0x5600;     // codeplug version not 0x0001 or 0x0100
inline constexpr int CP_FORM_MISMATCH = 0x5700;   // model's other-band flag and the feature block's obt bit disagree
inline constexpr int CP_CHECKSUM = 0x5800;        // at least one block failed its checksum
inline constexpr int CP_WRONG_TYPE = 0x5900;      // | expected type code
inline constexpr int CP_TOO_LARGE = 0x5A00;       // the database does not fit the codeplug areas

// What the codec asks and tells the user, through the caller: the program
// shows pop-ups, the command-line tool writes to standard error.  A null
// entry refuses a codeplug with a bad checksum and says nothing.
struct codec_reporter {
  // Blocks failed their checksum: 1 uses the codeplug anyway, 0 refuses it.
  int (*accept_bad_checksum)();
  // PACK refused a database that does not fit the codeplug memory.
  void (*pack_refused)();
  // UNPACK loaded a codeplug: MODEL and MODEL_NO are its model's.
  void (*model_changed)();
};
extern codec_reporter CODEC_REPORTER;

// A short English meaning of a result code, for the codeplug tool.
const char *CP_CODE_TEXT(int code);
// 1 when the database can be packed: every table its counts promise is
// held and the blocks fit their memory areas.
int PACK_FITS();
