// Screen primitives: windows, attributes, fast writes, pop-up regions, the
// main screen frame and the keyboard/speaker helpers.  Positions given to the
// drawing calls are 1-based and relative to the current window.
#pragma once
#include "platform/types.h"

// Colour roles, each a colour number 0..31 (set by the configuration).
extern SINT16 TEXT_COLOR, BACK_COLOR, HIGH_COLOR, STATUS_COLOR, MESSAGE_COLOR,
    HEADER_COLOR, ERROR_COLOR, OUTLINE_COLOR;

// Current window (0-based absolute, inclusive) and attribute.
extern UINT16 X1, Y1, X2, Y2;
extern UINT8 ATTR;

void WINDOW(int n);
void DEF_WINDOW(int x1, int y1, int x2, int y2);
void GOTOXY(int x, int y);
int WHERECURSOR();
void CLRSCR();
void BORDER();
void CURSORONOFF(int on);
int MONOCHROME();
void COLOR(int fg, int bg);
void NORMALVIDEO();
void HIGHVIDEO();
void INVERSEVIDEO();

void WRITEFAST(const char *s);
void WRITEFASTLN(const char *s);
// Console-style output: the characters of s at the cursor, wrapping like
// WRITEFAST, keeping the attributes already in the cells.
void WRITECONSOLE(const char *s);

// A region (0-based absolute x1..x2-1, y1..y2-1) for a box over the screen:
// POP_UP keeps what it covers and makes it the window; POP_DOWN puts back
// the last region kept.  Boxes nest up to POP_DEPTH deep.
inline constexpr int POP_DEPTH = 8;
void POP_UP(int x1, int y1, int x2, int y2);
void POP_DOWN();
int POP_LEVEL();  // regions open
void POP_WINDOW(int x1, int y1, int x2, int y2);

void OUTLINE();
// The model line of the header: the product line and the model number of
// the codeplug in memory, texts the program points these at.
extern const char *HEADER_MODEL;
extern const char *HEADER_MODEL_NO;
void WRITEMODEL();

void GET_ATTR();
void REST_ATTR();

int KEYPRESSED();
void READKEY(char *c);
UINT16 BUFFERCHECK();
void BUFFERCLEAR();
void INVALIDALERT();
