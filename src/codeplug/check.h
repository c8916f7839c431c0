// The check of a radio database against the radio it is for, before it is
// programmed: every value the radio cannot use, listed with its record,
// field, value and reason (every one, not only the first).  The band is
// the model's of the codeplug in memory (UNPACK sets it); the rules are
// those of codeplug/rules.h.
#pragma once
#include "platform/types.h"

struct check_problem {
  char record[32];  // "conventional personality 3", "zone 2 channel 4", "codeplug"
  char field[24];   // "receive frequency", "alignment point 4"
  char value[24];   // as the screens show it: "175.00000 MHz", "0x1F"
  int code;         // the rule's answer (RULE_*)
  char why[64];     // the rule's reason, with the range where there is one
};

// The problems of the last check; more than CHECK_MAX are counted in
// `count` but not kept.
inline constexpr int CHECK_MAX = 100;
struct check_result {
  int count;
  check_problem problem[CHECK_MAX];
};
extern check_result CHECK_RESULT;

// Checks the database in memory; returns the number of problems (0: the
// radio can use every value).  Without `alignment` the radio_hw block is
// left out: for a programming that keeps the radio's own alignment.
int CHECK_CODEPLUG(bool alignment = true);
// Problem i (0-based, below CHECK_MAX) as one line: "record: field = value:
// why", cut to `size` - 1 characters.
void CHECK_LINE(int i, char *out, int size);
