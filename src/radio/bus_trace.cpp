/*
 * Sent and received bytes gather in two static line buffers until BUS_TRACE_FLUSH formats them as
 * text, writes them and empties them for the next step. Whichever direction gets a byte while both
 * are empty is written first. The first byte also settles whether tracing is on, unless
 * BUS_TRACE_SET already did.
 */
#include "radio/bus_trace.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/serial.h"

static bool Trace_Decided = false;
static int Trace_Fd = -1;

// One line per direction of the exchange step in progress.
struct trace_line_record {
  UINT64 first_us;
  int count;
  UINT8 bytes[320];
};
static trace_line_record Sent_Line, Received_Line;
static bool Received_First = false;  // a reply step: the received line comes first

void BUS_TRACE_SET(const char *path) {
  if (Trace_Fd >= 0) close(Trace_Fd);
  Trace_Fd = -1;
  // Set even for an empty path, so the environment cannot undo an explicit stop.
  Trace_Decided = true;
  Sent_Line.count = Received_Line.count = 0;
  if (path == nullptr || path[0] == '\0') return;
  Trace_Fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

static bool Tracing() {
  if (!Trace_Decided) BUS_TRACE_SET(std::getenv("ZPK415_BUS_TRACE"));
  return Trace_Fd >= 0;
}

static void Add(trace_line_record &line, UINT8 byte) {
  if (line.count == 0) line.first_us = SERIAL_NOW_US();
  // Bytes past 320 are dropped; the line keeps its start.
  if (line.count < static_cast<int>(sizeof line.bytes)) line.bytes[line.count++] = byte;
}

void BUS_TRACE_SENT(UINT8 byte) {
  if (!Tracing()) return;
  if (Sent_Line.count == 0 && Received_Line.count == 0) Received_First = false;
  Add(Sent_Line, byte);
}

void BUS_TRACE_RECEIVED(UINT8 byte) {
  if (!Tracing()) return;
  if (Sent_Line.count == 0 && Received_Line.count == 0) Received_First = true;
  Add(Received_Line, byte);
}

static void Write_Line(trace_line_record &line, char direction) {
  if (line.count == 0) return;
  // The prefix needs at most 23 characters (17 digits, point, 3 digits, space, direction), so 32
  // leaves room for the newline.
  char text[32 + 3 * sizeof line.bytes];
  // 1234567 us prints as 1234.567.
  int len = std::snprintf(text, sizeof text, "%llu.%03u %c", static_cast<unsigned long long>(line.first_us / 1000u),
                          static_cast<unsigned>(line.first_us % 1000u), direction);
  for (int i = 0; i < line.count; ++i) len += std::snprintf(text + len, sizeof text - static_cast<size_t>(len), " %02X", line.bytes[i]);
  text[len++] = '\n';
  ssize_t put = write(Trace_Fd, text, static_cast<size_t>(len));
  (void)put;  // a trace that cannot be written must not disturb the bus
  line.count = 0;
}

void BUS_TRACE_FLUSH() {
  // Tests Trace_Fd directly, so a flush never opens the trace.
  if (Trace_Fd < 0) return;
  if (Received_First) {
    Write_Line(Received_Line, '<');
    Write_Line(Sent_Line, '>');
  } else {
    Write_Line(Sent_Line, '>');
    Write_Line(Received_Line, '<');
  }
}
