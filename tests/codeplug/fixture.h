// Codeplug fixtures: fresh databases and images for the models of the built
// model file, a richer database with every list filled, and byte patching.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/factory.h"
#include "codeplug/mdf.h"
#include "codeplug/codec.h"
#include "support/files.h"

// Models of the built file: an other-band (VHF, keypad) and an 800 MHz one.
inline constexpr const char *VHF_MODEL = "Z415VH2T4K0AA001";
inline constexpr const char *M800_MODEL = "Z415EH1T3N0AA001";

new_model_record MODEL_RECORD(const char *model_no);

// Answers the checksum warning without a screen.
extern int CHECKSUM_ANSWER;
extern int CHECKSUM_ASKED;

class Codeplug : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  prom_array_type image{};
};

// Fills the database with the factory codeplug of `model_no`, then adds:
// conventional personalities 2, personality vector [0x62, 0xF7, 0x62] with
// talkgroups and failsoft lists, two trunking systems (control channels and,
// on other-band models, one channel assignment), zones of 3 and 0 channels,
// two calls, one phone number and two menu items each.
void RICH_DATABASE(const char *model_no);
void FRESH_DATABASE(const char *model_no);
// Packs the database into `image` (erased first); expects success.
void PACK_INTO(prom_array_type image);
// Sets byte `index` of the block at `off` and puts its checksum right again.
void PATCH(prom_array_type image, int off, int index, UINT8 value);
void RESEAL(prom_array_type image, int off);
int UNPACK_CODE(prom_array_type image);
std::vector<UINT8> BYTES(const prom_array_type image, int from, int to);
