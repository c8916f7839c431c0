// The model definition file: which radio models the program supports, their
// product line, frequency range and capability flags.  All numbers in the
// file are low byte first.
#pragma once
#include "platform/types.h"

inline constexpr int MDF_HEADER_SIZE = 8;
inline constexpr int MDF_RECORD_SIZE = 53;
// The check value (two's complement of the byte sum, modulo 256) that the
// file's bytes must give; the file generator appends a byte to reach it.
inline constexpr int MDF_CHECK_CONSTANT = 0x41;

// Capability flag bits.  Only MDF_FLAG_OTHER_BAND is interpreted by the
// program; the others describe the model for the codeplug tool.
inline constexpr UINT16 MDF_FLAG_KEYPAD = 0x0001;
inline constexpr UINT16 MDF_FLAG_TRUNKED = 0x0002;
inline constexpr UINT16 MDF_FLAG_CONVENTIONAL = 0x0004;
inline constexpr UINT16 MDF_FLAG_OTHER_BAND = 0x0010;  // trunking blocks in other-band form

// The model's kind as its flags give it, in words: "conventional",
// "trunked" or "conventional and trunked", then "keypad" or "no keypad",
// then "800 MHz band" or "other band" (for example "trunked, keypad, other
// band").
void MDF_KIND_WORDS(UINT16 flag, char *out, int size);

struct header_record {
  SINT32 offset;  // file position of the first model record
  SINT16 size;    // bytes per record: must be MDF_RECORD_SIZE
  SINT16 count;   // number of records
};

struct new_model_record {
  char product_line[17];  // first 16 characters shown in the screen header
  char model[17];         // compared on its first 16 characters
  double min_freq;        // MHz
  double max_freq;        // MHz
  UINT8 power;
  UINT16 flag;
};

// The record found by the last successful FIND_MODEL.
extern new_model_record MODELS;

// File name handling.  INSTALL_FILENAMES sets ROOT_FILENAME, SET_RADIO_NAME
// sets RADIO_NAME (both "ZPK415").
void INSTALL_FILENAMES();
void SET_RADIO_NAME();
// The model file's path: MDF_SET_PATH(path) fixes it (tests, tools); with
// none fixed, ROOT_FILENAME ".MDF" in the current directory or beside the
// executable.  MDF_SET_PATH(nullptr) returns to the default.
void MDF_SET_PATH(const char *path);
void MDF_PATH(char *out, int size);

// -1: file cannot be opened; 0: check value right; 1: check value wrong.
int CHECK_MDF();
// 1 found (record in MODELS), 0 not found, -1 file error or bad header.
int FIND_MODEL(const char *model_no);
// Empties MODEL_NO, looks the model up and on success sets MODEL_NO, MODEL,
// MIN_FREQ, MAX_FREQ and RADIO_FEATURE.  Returns FIND_MODEL's result.
int DECODE_MODEL_NO_BYTES(const char *model_no);

// The file's byte form, shared with the generator.
void MDF_PUT_HEADER(const header_record &h, UINT8 out[MDF_HEADER_SIZE]);
void MDF_GET_HEADER(const UINT8 in[MDF_HEADER_SIZE], header_record &h);
void MDF_PUT_RECORD(const new_model_record &r, UINT8 out[MDF_RECORD_SIZE]);
void MDF_GET_RECORD(const UINT8 in[MDF_RECORD_SIZE], new_model_record &r);
// Reads record number `index` (0-based) of the file; 1 read, 0 no such
// record, -1 file error.  For listing the models.
int MDF_READ_RECORD(int index, new_model_record &r);
