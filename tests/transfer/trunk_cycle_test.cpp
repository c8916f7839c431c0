// The whole job on trunking radios of both kinds: read, a system and a
// trunked personality with a talkgroup added and edited on their screens,
// programmed into the simulated radio and read back with the edits.
#include <gtest/gtest.h>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "codeplug/factory.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "editors/editors.h"
#include "platform/headless.h"
#include "radio_fixture.h"
#include "sim/sim_core.h"
#include "support/console.h"
#include "ui/keybars.h"
#include "ui/menu.h"

namespace {

class TrunkCycle : public TransferRadioFixture {};

TEST_F(TrunkCycle, EditedSystemsAndPersonalitiesAreProgrammedAndReadBack) {
  struct row {
    const char *model;
    void (*personality)(int);
  };
  const row rows[] = {
      {"Z415EH1T3N0AA001", TRUNK_PERSONALITY_800},  // 800 MHz
      {"Z415VH2T4K0AA001", TRUNK_PERSONALITY},      // other band, keypad
  };
  for (const row &r : rows) {
    ASSERT_EQ(FIND_MODEL(r.model), 1);
    prom_array_type factory;
    ASSERT_EQ(FACTORY_IMAGE(MODELS, "415A000001", 2688, factory), 0);
    MAKE_GLOBAL_POINTERS();
    SIM_LOAD_BYTES(factory, PROM_SIZE);
    Read();
    ASSERT_EQ(RDB_STATUS, RDB_loaded) << r.model;
    ASSIGN_F4_KEYS();
    // Two systems; the second's ID typed and its coverage to Local ASEL.
    HEADLESS_KEYS("F2 F2 Tab \"0BEE\" Tab Tab Tab Tab Down F10");
    WATCH_WHEN(WAITING_FOR_LAST_KEY);
    TRUNK_SYSTEMS(BAR_TRUNK_PRINT);
    // A personality on system 2, announcement group 123, the radio's
    // individual ID 1000 (a factory radio has none yet), a second talkgroup 2AB.
    HEADLESS_KEYS("F2 Tab \" 2\" Enter \"123 \" Enter \" 1000\" Enter F7 F2 \"2ab\" F10 F10");
    r.personality(BAR_TRUNK_PRINT);
    ASSERT_EQ(RDB_STATUS, RDB_changed);

    Program("F2");
    ASSERT_EQ(RDB_STATUS, RDB_loaded) << r.model << LAST_WAIT().Text();
    MAKE_GLOBAL_POINTERS();  // nothing of the edit left in memory
    Read();
    ASSERT_EQ(RDB_STATUS, RDB_loaded) << r.model;
    const adb_record_type &a = ADBARRAY;
    ASSERT_EQ(a.system_v.no_trunk, 2) << r.model;
    EXPECT_EQ(a.trunk_id.system_id[a.trunk_sys[1].sys_blk.sys_id_ind - 1], 0x0BEE);
    EXPECT_EQ(a.trunk_sys[1].sys_blk.Byte2 >> 6, 1);  // Local ASEL
    ASSERT_EQ(a.no_trunk_pers, 1);
    const trunk_pers_grp &p = a.trunk_pers[0];
    EXPECT_EQ(p.pers_blk.trunk_sys, 2);
    EXPECT_EQ(p.talkgrp_blk.Word3 >> 4, 0x123);
    EXPECT_EQ(a.trunk_id.individual_id[p.talkgrp_blk.ind_id_index - 1].id, 1000);
    ASSERT_EQ(p.talkgrp_blk.no_talkgrp, 2);
    EXPECT_EQ(p.talkgrp_blk.tg_struct[1], 0x2AB0);
    EXPECT_EQ(a.pers_v.no_pers_vec, 2);
  }
}

}  // namespace
