// Factory-fresh codeplugs: what a radio of a given model carries before it
// is first programmed.  Used by the codeplug tool, the simulator's images
// and the tests.
#pragma once
#include "codeplug/codec.h"
#include "codeplug/mdf.h"

inline constexpr int FACTORY_INTERNAL_SIZE = 640;
inline constexpr int FACTORY_DEFAULT_SIZE = 2688;

// Fills the radio database with a fresh codeplug for `model`: radio
// information (serial, model, sizes, version 0x0100), alignment data inside
// the band, options and features by the model's flags, one zone with one
// conventional personality in the band, empty lists.  `total_size` is the
// codeplug size in bytes (internal 640 plus external).
// The frequency base a new radio of the model has (radio_hw, 25 kHz units)
// and its alignment point i (0 to 6, 5 kHz steps above the base).
UINT16 FACTORY_FREQ_BASE(const new_model_record &model);
UINT16 FACTORY_FREQ_POINT(const new_model_record &model, int i);

void FACTORY_DATABASE(const new_model_record &model, const char *serial, int total_size);
// The same, packed into `image` (erased to 0xFF first).  Returns PACK's code.
int FACTORY_IMAGE(const new_model_record &model, const char *serial, int total_size, prom_array_type image);

// A codeplug worth looking at, on the fresh one: conventional personalities
// with tones and digital codes, on trunked models a trunking system with
// control channels and a personality with talkgroups, two zones of
// channels, a scan list, and on keypad models a phone list.
void FACTORY_SAMPLE_DATABASE(const new_model_record &model, const char *serial, int total_size);
int FACTORY_SAMPLE_IMAGE(const new_model_record &model, const char *serial, int total_size, prom_array_type image);
