// Numbered messages, status texts and pop-up warnings.
#pragma once
#include "platform/types.h"

// Two lines of 40 characters (39 and a terminator).
typedef char BlockOfhalfLines[2][40];
extern BlockOfhalfLines MESSAGELINE;
extern BlockOfhalfLines STATUSLINE;
// Number of the status last shown, and of the message last shown by form
// editing; ENTERMENU sets both to -9999 so the next ones are drawn.
extern SINT16 PREV_STATUS, PREV_MSG;

void WRITEMESSAGE(int n);
void WRITESTATUS(int blink, int delay, int n);
// A text of the program's own on the first status line (the second
// cleared), shown as WRITESTATUS(blink, delay, -1) shows it.
void WRITESTATUS_TEXT(int blink, int delay, const char *text);
void GET_MESSAGE(int n, char *line1, char *line2);
void GET_STATUS(int n, char *line1, char *line2);
void POPWARN(int n, int buttons, int bar);
void POPWARNING(const char *l1, const char *l2, const char *l3, const char *l4, int buttons, int bar);
void ASSIGN_POPWARNING_STRINGS(int n, char *l1, char *l2, char *l3, char *l4);
void POPERROR(int code, int bar);
int POPMDF();
void MEMORY_ERROR(int bar);
