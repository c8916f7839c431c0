// A report's lines as text, laid out by the printer's own column rules: every
// line starts in column 3, and a tab to column c is counted before that
// margin, so the first tab of a line lands at c + 2 and a later one at c.
// The reports build their lines here, so the text can be read without a
// printer; the report frame sends it character by character.
#pragma once
#include <string>

struct report_text {
  std::string text;  // '\n' ends a line
  int col = 1;       // print column of the next character, 1 after a line end
};

void RT_LINE(report_text &t, int count = 1);  // line ends
void RT_TAB(report_text &t, int col);
void RT_STR(report_text &t, const char *s);
// A tab to col, then s.
void RT_AT(report_text &t, int col, const char *s);
// A label at one column and its value at another.
void RT_ITEM(report_text &t, int label_col, const char *label, int value_col, const char *value);
// A tab to col, then the formatted text.
void RT_FMT(report_text &t, int col, const char *format, ...) __attribute__((format(printf, 3, 4)));
// " Enabled" for a set bit, "Disabled" for a clear one, at col.
void RT_FLAG(report_text &t, int col, int bit);
