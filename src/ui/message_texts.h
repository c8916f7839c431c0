// The tables of numbered texts behind WRITEMESSAGE, WRITESTATUS and POPWARN.
#pragma once

inline constexpr int MESSAGE_COUNT = 65;
inline constexpr int STATUS_COUNT = 69;
inline constexpr int POP_COUNT = 84;

struct half_line_pair {
  const char *line1, *line2;
};
struct pop_lines {
  const char *line[4];
};

extern const half_line_pair MESSAGE_TEXTS[MESSAGE_COUNT + 1];
extern const half_line_pair STATUS_TEXTS[STATUS_COUNT + 1];
extern const pop_lines POP_TEXTS[POP_COUNT];
