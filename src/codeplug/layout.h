// Field tables of the blocks whose layout is fixed: where each field lies in
// the image block and in the database record.  The codec decodes and encodes
// with them; the codeplug tool prints with them.
#pragma once
#include <cstddef>

#include "codeplug/blocks.h"

enum field_kind : UINT8 { K_BYTE, K_WORD, K_TEXT, K_BITS };

// A named part of a bit byte or bit word: `width` bits from bit `shift`.
struct bit_name {
  const char *name;
  UINT8 shift, width;
};

struct field_row {
  const char *name;
  UINT16 at;              // offset in the image block
  field_kind kind;
  UINT8 count;            // elements (characters for K_TEXT)
  UINT8 image_stride;     // bytes between elements in the image
  UINT16 member;          // offset in the record
  UINT8 record_stride;    // bytes between elements in the record
  const bit_name *bits;   // K_BITS, or a K_WORD of bit parts: names, ended by a null name
};

struct block_layout {
  const char *name;
  const field_row *rows;
  int row_count;
};

// Fixed blocks at the start of the image, in image order.
struct fixed_block {
  block_layout layout;
  UINT8 type;
  int at;          // image offset
  int length;      // bytes including size, type and checksum
  size_t member;   // offset of the record in adb_record_type
};
extern const fixed_block FIXED_BLOCKS[6];

// Blocks of fixed form reached through vectors.  The personality and system
// blocks have a header and a floating part placed by their float offset.
extern const block_layout LAYOUT_CONV_PERS, LAYOUT_TRUNK_PERS_HEAD, LAYOUT_TRUNK_PERS_FLOAT,
    LAYOUT_TRUNK_SYS_HEAD, LAYOUT_TRUNK_SYS_FLOAT, LAYOUT_DYN_TRUNK_SYS, LAYOUT_DYN_RADIO,
    LAYOUT_SCRATCH, LAYOUT_SCAN_RADIO, LAYOUT_SCAN_MEMBER;

// Bytes of the image block the layout covers: rows' highest end.
int LAYOUT_EXTENT(const block_layout &l);
void LAYOUT_GET(const block_layout &l, const UINT8 *block, void *record);
void LAYOUT_PUT(const block_layout &l, const void *record, UINT8 *block);
// Element i of a row, read from a record (bytes and bits widen to int).
unsigned LAYOUT_VALUE(const field_row &r, const void *record, int i);
