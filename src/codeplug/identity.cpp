#include "codeplug/identity.h"

#include <cstddef>

char SERIAL_NO[11];
UINT16 CODEPLUG_VER;
UINT8 PROG_DATE[5];
UINT8 PROG_SRC;
char ARCHIVE_FILENAME[13];
char MODEL_NO[17];
char MODEL[17];
char RADIO_SW_VER[9];
BOOLEAN T800_MODEL;
double MIN_FREQ, MAX_FREQ;
UINT16 RADIO_FEATURE;
int CONV_PERS_INDEX, SYSTEM_INDEX, TRUNK_PERS_INDEX, ZONE_INDEX;

char VERSION_NO[13];
char DISK_SN[19];
char RLSE_DATE[11];
char RADIO_NAME[51];
char ROOT_FILENAME[10];
SINT16 LANGUAGE = 1;

static char Name_Char(char c) {
  const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  return plain ? c : '_';
}

void ARCHIVE_NAME_FROM_SERIAL(const char *serial, char out[13]) {
  out[0] = '\0';
  if (serial[0] == '\0') return;
  char padded[10];
  // Once the end is seen `ended` stays set, so nothing past a short serial's terminator is read.
  // "123AB" is padded with five blanks and gives "123AB___.__".
  bool ended = false;
  for (int i = 0; i < 10; ++i) {
    ended = ended || serial[i] == '\0';
    padded[i] = ended ? ' ' : serial[i];
  }
  for (int i = 0; i < 8; ++i) out[i] = Name_Char(padded[i]);
  out[8] = '.';
  out[9] = Name_Char(padded[8]);
  out[10] = Name_Char(padded[9]);
  out[11] = '\0';
}

int SERIAL_NUMBER_TEXT(const char *serial) {
  size_t n = 0;
  for (; serial[n] != '\0'; ++n) {
    const char c = serial[n];
    if (n >= 10 || !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return 0;
  }
  return n > 0 ? 1 : 0;
}
