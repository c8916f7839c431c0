// The bus trace for support: with ZPK415_BUS_TRACE naming a file, every byte
// sent and received is appended to it, a frame a line, with the time in
// milliseconds and the direction ("> " sent by the PC, "< " received: the
// echoes, the acknowledgement, a reply).  Bytes are collected during an
// exchange and written after it, so the trace costs a healthy exchange no
// time on the wire.
#pragma once
#include "platform/types.h"

// Trace into `path` from now on (nullptr or "" stops); the environment
// setting is taken at the first exchange unless this was called before.
void BUS_TRACE_SET(const char *path);

void BUS_TRACE_SENT(UINT8 byte);
void BUS_TRACE_RECEIVED(UINT8 byte);
// End of an exchange step: write the collected lines.
void BUS_TRACE_FLUSH();
