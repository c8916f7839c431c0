// Fixed option texts that screens show as field values.  Leading and
// trailing blanks belong to the texts: they align the values on screen.
#include <cstdio>

#include "ui/form.h"

// Maps an option number to the fixed text a screen shows for it. CHOICE_TXT reads the table by
// position, so the order of the entries is what callers' numbers refer to: a line put in or taken
// out in the middle shifts every number after it. The entries have to match CHOICE_COUNT; with too
// few, the remaining pointers would be null and still pass the range check.
static const char *const CHOICES[CHOICE_COUNT] = {
    "Monitor     ",  // 0
    "Vol Set     ",  // 1
    "Nuisance Del",  // 2
    " All On",  // 3
    "All Off",  // 4
    "        None",  // 5
    "Lights   ",  // 6
    "Tones    ",  // 7
    "Lght/Tone",  // 8
    "      Off",  // 9
    "On ",  // 10
    "Off",  // 11
    "Conventional",  // 12
    "     Trunked",  // 13
    "        Scan",  // 14
    "CTC ",  // 15
    "DCS ",  // 16
    "CSQ ",  // 17
    "IDCS",  // 18
    " Enhanced PC",  // 19
    "       A/G",  // 20
    "",  // 21
    "",  // 22
    "Disabled",  // 23
    " Enabled",  // 24
    "Not Avail",  // 25
    "Blank",  // 26
    "    Blank",  // 27
    "   Off",  // 28
    " Short",  // 29
    "Medium",  // 30
    "Long  ",  // 31
    "Low ",  // 32
    "Med ",  // 33
    "High",  // 34
    "Auto Reset  ",  // 35
    "Manual Reset",  // 36
    "Automatic",  // 37
    "Manual   ",  // 38
    "None",  // 39
    "Voice Selcall   ",  // 40
    "      Call Alert",  // 41
    "Call Alert/Voice",  // 42
    "No  ",  // 43
    "Post",  // 44
    "Pre ",  // 45
    "",  // 46
    "Y",  // 47
    "N",  // 48
    "II",  // 49
    "TTSQ",  // 50
    "DTMF",  // 51
    "DTMF/PHONE",  // 52
    "Fast",  // 53
    "Slow",  // 54
    "UNKNOWN",  // 55
    "Mixed",  // 56
    "No",  // 57
    "      ",  // 58
    " N Pri",  // 59
    "  N/A ",  // 60
    "CONV",  // 61
    "TRNK",  // 62
    "SCAN",  // 63
    "COM1",  // 64
    "COM2",  // 65
    "    Immediate Live",  // 66
    "Immediate Buffered",  // 67
    "       Phone",  // 68
    "      Memory",  // 69
    "-3 db",  // 70
    " 0 db",  // 71
    "+3 db",  // 72
    "+6 db",  // 73
    "    Disabled",  // 74
    "Respond Only",  // 75
    " Answer Only",  // 76
    "Call &Answer",  // 77
    "Infinite",  // 78
    "Auto Sense      ",  // 79
    "Headset Only    ",  // 80
    "5.0 KHz",  // 81
    "2.5 KHz",  // 82
    "Speaker Mic Only",  // 83
    "Exit Phone  ",  // 84
    "      None",  // 85
    "Local ASEL",  // 86
    "  WAC ASEL",  // 87
    "     Message",  // 88
    "Transmission",  // 89
    "      PTT-ID",  // 90
    "       Standard",  // 91
    "Unmute,Std Mute",  // 92
    "Unmute, Or Mute",  // 93
    " De-emphasis",  // 94
    "Pre-Emphasis",  // 95
    "   Unlimited",  // 96
    "             Disabled",  // 97
    "              On Busy",  // 98
    "On Busy For Carr Only",  // 99
    "Auto",  // 100
    " PTT",  // 101
    "International",  // 102
    "     Domestic",  // 103
    "       PC II",  // 104
    "        TG",  // 105
    "      Pers",  // 106
};

void CHOICE_TXT(int n, char *dest) {
  // A null destination ends the call with nothing written and no sign to the caller.
  if (dest == nullptr) return;
  // The limit of 32 is the room dest must have, since its real size is not known here. The longest
  // entries, such as number 99, have 21 characters; a text of more than 31 would be cut. Numbers
  // outside the table, for example -1 or 107, give an empty string instead of a read past its end.
  std::snprintf(dest, 32, "%s", (n >= 0 && n < CHOICE_COUNT) ? CHOICES[n] : "");
}
