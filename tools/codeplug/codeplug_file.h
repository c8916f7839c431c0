// What a codeplug file given to zpk415-codeplug is: an archive file (told by
// its header, even when it is cut short or damaged) or an image.  One
// decision for every command, so each says the same of the same file.
#pragma once
#include <vector>

#include "codeplug/codec.h"

enum codeplug_file_verdict : int {
  CODEPLUG_FILE_ARCHIVE,      // an archive, its image taken out
  CODEPLUG_FILE_IMAGE,        // an image, erased beyond its end
  CODEPLUG_FILE_EMPTY,
  CODEPLUG_FILE_CUT_ARCHIVE,  // begins as an archive, cut short
  CODEPLUG_FILE_BAD_ARCHIVE,  // begins as an archive (or must be one) and is not valid
  CODEPLUG_FILE_TOO_LONG,     // neither an archive nor an image
};

// The image the bytes of a file hold into `image`; `images_too` lets an
// image file through, else only an archive is taken.
codeplug_file_verdict DECODE_CODEPLUG_FILE(const std::vector<UINT8> &file, prom_array_type image, bool images_too);
// The verdict in words for an error message; nullptr for the two good ones.
const char *CODEPLUG_FILE_PROBLEM(codeplug_file_verdict verdict);
