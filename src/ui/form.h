// Forms: a data screen is an array of Form records, one per field, drawn by
// DISPLAY_SCREEN and edited one field at a time by EDIT (on EDIT_FIELD).
// Positions are 1-based within the work area (window 9).
#pragma once
#include "platform/types.h"
#include "ui/menu.h"

enum display_type : SINT16 { normal_dis = 0, display_only = 1, hidden_dis = 2 };
enum form_type : SINT16 { horz_dis = 0, vert_dis = 1, vert_line = 2 };

inline constexpr int FORM_TEXT_SIZE = 80;  // label and value texts, terminator included

struct Form {
  char display[FORM_TEXT_SIZE];   // label, normal video
  SINT16 x_val, y_val;            // label position
  char response[FORM_TEXT_SIZE];  // value, highlight video; its length is the field width
  display_type disp_type;
  SINT16 uppercase;    // typed letters become capitals
  SINT16 edit_enable;  // 0: read-only to the editor (still takes the leaving keys)
  SINT16 index1, index2;  // the owning screen's own use
  form_type form;
  SINT16 msgindex;   // message shown while the field is edited
  SINT16 help_page;
};

inline constexpr int FORM_COUNT = 80;
typedef Form Form_array_type[FORM_COUNT];
typedef Form *Form_ptr_type;

// Neutral values for fields 0 to count - 1: empty texts, hidden, upper case,
// horizontal, message 5, read-only.
void CLEAR_FORM(Form *forms, int count);

void DISPLAY_SCREEN(Form *forms, int first, int last, int responses_only);
// The caller copies forms[n].response into buffer (at least FORM_TEXT_SIZE
// bytes) first, and validates and copies it back after.
void EDIT(Form *forms, int n, KeyValue *key, char *buffer);
// buffer holds at least width + 1 bytes; width is at most 79.
void EDIT_FIELD(char *buffer, int show, int uppercase, int edit_enable, int width, int x, int y, KeyValue *key);

// text followed by dots up to width (at most 79); the result is in a buffer
// that the next call overwrites.
const char *PAD_DOTS(const char *text, int width);
void PAD_RESPONSE_DOTS(Form *forms, int first, int last);

void UP_DOWN_STEP(int key, int min, int max, int step, int wrap, int show_status, int *value);
void UP_DOWN(KeyValue key, int min, int max, int *value);
void STATUS_MESSAGE(int blink, int delay, int n);

void NEXT_COL(Form *forms, int *current, int count);
void PREV_COL(Form *forms, int *current, int count);

// Fixed option texts; dest holds at least 32 bytes.
inline constexpr int CHOICE_COUNT = 107;
void CHOICE_TXT(int n, char *dest);
// Texts of the PC configuration screen (defined with that screen).
void DISPLAY_TEXT(int n, char *dest);

char UPCASE(char c);
