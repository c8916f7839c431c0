// Numbered messages, status texts and pop-up warnings; their numbers are
// named in message_texts.h.
#pragma once
#include "platform/types.h"
#include "ui/message_texts.h"

// Two lines of 40 characters (39 and a terminator).  The status and message
// windows show 38 columns of them (columns 42 to 79).
inline constexpr int HALF_LINE_COLUMNS = 38;
typedef char BlockOfhalfLines[2][40];
extern BlockOfhalfLines MESSAGELINE;
extern BlockOfhalfLines STATUSLINE;
// What the program knows of the cause of the last bus error (a port that
// cannot be used), or empty lines: shown on the status lines while the bus
// error's box is open.
extern BlockOfhalfLines BUS_CAUSE;
// Number of the status last shown, and of the message last shown by form
// editing; ENTERMENU sets them to ST_NONE_SHOWN and MSG_NONE_SHOWN so the
// next ones are drawn.
extern SINT16 PREV_STATUS, PREV_MSG;

void WRITEMESSAGE(int n);
// `text` into a line of `size` (its terminator included): whole when it
// fits, otherwise "..." and its tail, so the end of a message naming a long
// path stays in sight.
void FIT_TAIL(const char *text, char *line, int size);
// A notice of the program's own on the message lines (two lines of at most
// 39 characters), kept there until the next key is read: every message
// shown meanwhile is drawn as the notice, so the screen that opens next (a
// menu drawing its "Select Function Key" line) does not hide it at once.
void WRITENOTICE(const char *line1, const char *line2);
// The key that the notice waited for was read: by a menu or screen
// (READKEYIN), a field or the help viewer; not the title screen's, which
// hides the message lines.
void NOTICE_SEEN();
void WRITESTATUS(int blink, int delay, int n);
// A text of the program's own on the first status line (the second
// cleared), shown as WRITESTATUS(blink, delay, -1) shows it.
void WRITESTATUS_TEXT(int blink, int delay, const char *text);
void GET_MESSAGE(int n, char *line1, char *line2);
void GET_STATUS(int n, char *line1, char *line2);
// Button sets of a pop-up warning, the `buttons` of POPWARN and POPWARNING
// (BUTTON_SETS in messages.cpp): the labels, and the keys that answer.
enum button_set_no : int {
  BUTTONS_CONTINUE_QUIT = -1,  // F2 CONTINUE, F10 QUIT
  BUTTONS_CONTINUE = 0,        // F2 CONTINUE (F10 answers too)
  BUTTONS_CONTINUE_ABORT = 1,  // F2 CONTINUE, F10 ABORT
  BUTTONS_RETRY_ABORT = 2,     // F2 RETRY, F10 ABORT
  BUTTONS_ABORT = 3,           // F10 ABORT
  BUTTONS_ABORT_OPSEL = 4,     // labelled as BUTTONS_ABORT; F2, F10 and OpSel answer
  BUTTONS_DELETE_CANCEL = 5,   // F2 DELETE, F10 CANCEL
  BUTTONS_OK = 6,              // F2 OK (F10 answers too)
  BUTTONS_NEXT_DONE = 7,       // F2 NEXT RADIO, F10 DONE
  BUTTONS_KEEP_WRITE = 8,      // F2 KEEP RADIO'S, F10 WRITE CODEPLUG'S
};

void POPWARN(int n, int buttons, int bar);
void POPWARNING(const char *l1, const char *l2, const char *l3, const char *l4, int buttons, int bar);
void ASSIGN_POPWARNING_STRINGS(int n, char *l1, char *l2, char *l3, char *l4);
void POPERROR(int code, int bar);
int POPMDF();
void MEMORY_ERROR(int bar);
