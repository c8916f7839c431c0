// The alignment screens: one loop for all nine (point and value stepping,
// keying, the meter, typed values and the double F8), each screen a
// definition that says only what differs.
#pragma once
#include "platform/types.h"
#include "ui/runner.h"

// Where a screen's start values come from.
enum align_source_type {
  FROM_SOFTPOT,   // ZP_READ_SOFTPOT of the live value at point 3
  FROM_RADIO_HW,  // the stored bytes of the seven points in the radio_hw block
};

// Which alignment points a multi-point screen shows.
enum align_points_type {
  POINTS_ALL,        // 0 to 6; point 6 only when obt is set
  POINTS_SQUELCH,    // 0 to 6 when obt is set, else 3 to 5
};

// One column of editable per-point fields (rows 7 to 13, one per point).
struct align_column_def {
  int new_first;      // field of point 0
  int current_first;  // its current-value field
  int hw_values;      // radio_hw offset of the seven stored values
  int hw_level;       // radio_hw offset of the level byte sent with the power commands; -1 none
  UINT8 test_level;   // test-mode level while the cursor is in this column
  bool needs_obt;     // shown only when obt is set
};

struct align_def {
  screen_def screen;
  UINT8 softpot;       // softpot index
  int max;             // range 0 to max
  bool transmit;       // keys the transmitter (F6); else a receiver screen
  bool key_on_success; // keyed becomes 1 only when the key command succeeded
  UINT8 modes[2];      // test-mode requests at the start, in order
  int mode_count;
  align_source_type source;
  bool limit_start;          // start values above max are taken as max
  const char *start_format;  // of the start values
  int help_page;             // F1 opens this page; 0: the current field's
  bool next_alerts;          // Next sounds the alert instead of doing nothing
  bool start_status;         // "Use UP / DOWN Arrows To Change Value." once started
  // Single-value screens (point 3).
  int freq_field = 0, current_field = 0, value_field = 0;
  // Multi-point screens (columns[0].new_first != 0).
  int freq_first = 0;
  align_points_type points = POINTS_ALL;
  align_column_def columns[2] = {};
  int column_count = 0;
  bool power = false;        // two-value power commands with the column's level byte
  bool tune_before_program = false;  // F8 tunes the point again first (and power: its test mode)
  // What the band plan changes beyond the rows shown (titles, labels); may be null.
  void (*fit_band)(screen_state &s, bool obt) = nullptr;
};

// Runs the alignment screen; `bar` is the caller's.
void RUN_ALIGNMENT(const align_def &def, int bar);

// The bar meter: a 61-character ruler at (column, row) with min and max
// beside it, and a marker at value x 60 / max; only the marker moves
// unless redraw is set.  DRAW_METER draws it at column 10, row 15.
void SCREEN_METER(int redraw, int column, int row, int min, int max, int value);
void DRAW_METER(int redraw, int min, int max, int value);
extern UINT16 LAST_POINTER;
