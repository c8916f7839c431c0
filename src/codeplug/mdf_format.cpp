// The model definition file's byte form, shared by the program and the
// generator that builds the file (which links nothing else).
#include <cstdint>
#include <cstring>

#include "codeplug/mdf.h"

// Little-endian helpers: the file is the one place where the low byte comes first.
static UINT32 Get_Le(const UINT8 *p, int n) {
  UINT32 v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

static void Put_Le(UINT8 *p, int n, std::uint64_t v) {
  for (int i = 0; i < n; ++i) p[i] = static_cast<UINT8>(v >> (8 * i));
}

static double Get_Double(const UINT8 *p) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

static void Put_Double(UINT8 *p, double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  Put_Le(p, 8, bits);
}

void MDF_PUT_HEADER(const header_record &h, UINT8 out[MDF_HEADER_SIZE]) {
  Put_Le(out, 4, static_cast<UINT32>(h.offset));
  Put_Le(out + 4, 2, static_cast<UINT16>(h.size));
  Put_Le(out + 6, 2, static_cast<UINT16>(h.count));
}

void MDF_GET_HEADER(const UINT8 in[MDF_HEADER_SIZE], header_record &h) {
  h.offset = static_cast<SINT32>(Get_Le(in, 4));
  h.size = static_cast<SINT16>(Get_Le(in + 4, 2));
  h.count = static_cast<SINT16>(Get_Le(in + 6, 2));
}

void MDF_PUT_RECORD(const new_model_record &r, UINT8 out[MDF_RECORD_SIZE]) {
  std::memcpy(out, r.product_line, 17);
  std::memcpy(out + 17, r.model, 17);
  Put_Double(out + 34, r.min_freq);
  Put_Double(out + 42, r.max_freq);
  out[50] = r.power;
  Put_Le(out + 51, 2, r.flag);
}

void MDF_GET_RECORD(const UINT8 in[MDF_RECORD_SIZE], new_model_record &r) {
  std::memcpy(r.product_line, in, 17);
  std::memcpy(r.model, in + 17, 17);
  r.min_freq = Get_Double(in + 34);
  r.max_freq = Get_Double(in + 42);
  r.power = in[50];
  r.flag = static_cast<UINT16>(Get_Le(in + 51, 2));
}

