/*
 * Makes a codeplug image for a model, unpacks it into the global database and runs editor screens
 * over it with scripted keys. SetUp has to come before a load, since it sets the model file path.
 * At reads the screen left by the latest Run.
 */
#include "editor_fixture.h"

#include "codeplug/factory.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "frame/reporters.h"
#include "platform/headless.h"
#include "support/files.h"
#include "ui/menu.h"
#include "ui/keybars.h"

void EditorTest::SetUp() {
  UiTest::SetUp();
  MDF_SET_PATH(BUILT_MDF().c_str());
  INSTALL_SCREEN_REPORTERS();
  MAKE_GLOBAL_POINTERS();
  ASSIGN_F4_KEYS();
}

void EditorTest::TearDown() {
  RELEASE_GLOBAL_POINTERS();
  MDF_SET_PATH(nullptr);
  RDB_STATUS = RDB_empty;
}

// The image a factory function makes for the model, read back.
static void Load_Image(const char *model, int (*make)(const new_model_record &, const char *, int, prom_array_type)) {
  // A failed assertion returns from this helper only, so the calling test still runs on.
  ASSERT_EQ(FIND_MODEL(model), 1) << model;
  prom_array_type image;
  ASSERT_EQ(make(MODELS, "415T000001", 2688, image), 0);
  int error;
  ASSERT_EQ(UNPACK(image, &error), 0);
  ASSERT_EQ(RDB_STATUS, RDB_loaded);
}

void EditorTest::Load(const char *model) { Load_Image(model, FACTORY_IMAGE); }

void EditorTest::Load_Sample(const char *model) { Load_Image(model, FACTORY_SAMPLE_IMAGE); }

void EditorTest::Run(void (*entry)(int), const char *keys, bool (*watch)()) {
  HEADLESS_KEYS(keys);
  WATCH_WHEN(watch != nullptr ? watch : WAITING_FOR_LAST_KEY);
  entry(BAR_CHANGE_PRINT);
}

// Work-area column 40, row 5 is read at screen row 11, column 41.
std::string EditorTest::At(int x, int y, int len) { return LAST_WAIT().At(y + 6, x + 1, len); }

void EditorTest::Personalities(int count) {
  conv_pers_vect &v = ADBARRAY.conv_v;
  void *vector = v.conv_pers, *table = ADBARRAY.conv_pers;
  // The resize may move a table, so both pointers are written back below.
  ASSERT_EQ(ADB_RESIZE(&vector, v.no_conv, count, 2), 1);
  ASSERT_EQ(ADB_RESIZE(&table, v.no_conv, count, sizeof(conv_pers_block)), 1);
  v.conv_pers = static_cast<UINT16 *>(vector);
  ADBARRAY.conv_pers = static_cast<conv_pers_block *>(table);
  // Starts at the old count, so no_conv is updated last; entry 0 must exist as the pattern.
  for (int i = v.no_conv; i < count; ++i) {
    ADBARRAY.conv_pers[i] = ADBARRAY.conv_pers[0];
    ADBARRAY.conv_pers[i].rx_chan = static_cast<UINT16>(ADBARRAY.conv_pers[0].rx_chan + 8 * i);
  }
  v.no_conv = static_cast<UINT8>(count);
}

std::string TABS(int n, const std::string &then) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "Tab ";
  return keys + then;
}
