// The headless console as the tests drive it: key scripts in, and out the
// screen as the user saw it while the program waited.
//
// Keys are typed as HEADLESS_KEYS describes: a polling program gets the next
// key only once its screen has settled, so a script is typed, not drained.
//
// Every wait (for a key, in a delay, on the bus) hands the screen over.  From
// TEST_CONSOLE_OPEN on, two things are kept:
//  - KEY_WAITS: the screen as the program took each key of the script, in
//    order (the screen it showed while it waited for that key);
//  - LAST_WAIT: the latest screen handed over, or with WATCH_WHEN the latest
//    one at which a condition held (a pop-up closed again by the time the
//    call returns, a progress line in the middle of a transfer).  Not once
//    the script has run out: the program is then asked to end and no longer
//    waits.
#pragma once
#include <string>
#include <vector>

#include "support/screen.h"

// HEADLESS_OPEN, with the watch above; HEADLESS_OPEN alone ends the watch.
void TEST_CONSOLE_OPEN();

const std::vector<screen_shot> &KEY_WAITS();
// KEY_WAITS()[k]; from the end when k < 0; an untaken shot when there is
// none.  The reference lasts until the program takes another key.
const screen_shot &KEY_WAIT(int k);
void FORGET_WAITS();  // count the keys afresh from here

const screen_shot &LAST_WAIT();
// From now on LAST_WAIT keeps only screens at which `condition` holds
// (nullptr: every one); forgets the one kept.
void WATCH_WHEN(bool (*condition)());
// A condition: the script's last key is still to come.
bool WAITING_FOR_LAST_KEY();

// Calls `action` once, as the program waits for key k (counted as in
// KEY_WAITS): a change the program finds when it takes that key.
void AT_KEY_WAIT(int k, void (*action)());

// Script text that types `text` exactly: quoted, with '"' and '\' escaped.
std::string TYPED(const std::string &text);
// Blanks: a long print reads the keyboard at every character and drops what
// it reads, and a silent keyboard would make the console end the program.
void PRESS_BLANKS(int count);
