// Report lines by the printer's column rules (the same as PRINTSTR and
// PRINTTAB on the printer).
#include "reports/report_text.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>

// Appends report text while t.col follows the print column, which tells a tab how many blanks it
// needs. The RT_ calls that place a value all come down to RT_TAB and RT_STR, and both write the
// margin first. RT_LINE starts the count again.
static void Margin(report_text &t) {
  while (t.col < 3) {
    t.text.push_back(' ');
    t.col++;
  }
}

void RT_LINE(report_text &t, int count) {
  for (int k = 0; k < count; ++k) t.text.push_back('\n');
  t.col = 1;
}

void RT_TAB(report_text &t, int col) {
  int count = col - t.col;
  Margin(t);
  // A column already passed adds no blanks, so the text simply follows on.
  if (count <= 0) return;
  t.text.append(static_cast<size_t>(count), ' ');
  t.col += count;
}

void RT_STR(report_text &t, const char *s) {
  Margin(t);
  std::string_view v(s != nullptr ? s : "");
  t.text.append(v);
  t.col += static_cast<int>(v.size());
}

void RT_AT(report_text &t, int col, const char *s) {
  RT_TAB(t, col);
  RT_STR(t, s);
}

void RT_ITEM(report_text &t, int label_col, const char *label, int value_col, const char *value) {
  RT_AT(t, label_col, label);
  RT_AT(t, value_col, value);
}

void RT_FMT(report_text &t, int col, const char *format, ...) {
  char buf[160];
  va_list args;
  va_start(args, format);
  // Text beyond 159 characters is cut off.
  std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  RT_AT(t, col, buf);
}

void RT_FLAG(report_text &t, int col, int bit) { RT_AT(t, col, bit ? " Enabled" : "Disabled"); }
