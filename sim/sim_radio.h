// Between the simulator's bus (sim_bus.cpp) and its radio (sim_radio.cpp).
#pragma once
#include "sim/sim_core.h"

// Run the command of a checked frame (body without its checksum) that ended
// at at_us; replies go out through SIM_SEND_REPLY.
void SIM_EXECUTE(const UINT8 *body, int length, UINT64 at_us);

void SIM_SEND_ACK(UINT8 ack, UINT64 at_us);
void SIM_SEND_REPLY(const UINT8 *body, int body_length, UINT64 at_us);
bool SIM_FAULT_NOW(sim_fault_kind kind);
void SIM_LOG_NOTE(const char *text);
void SIM_LOG_BYTES(char direction, const UINT8 *bytes, int count);
