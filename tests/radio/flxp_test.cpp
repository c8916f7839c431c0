// The exchange, byte by byte, against a scripted wire: echoes, the
// acknowledgement, reception and the error codes.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "radio/bus_trace.h"
#include "support/files.h"
#include "support/radio_bench.h"
#include "support/scratch_dir.h"
#include "ui/messages.h"

namespace {

// The far end: echoes each byte (unless told not to) and, once a whole frame
// is in, sends the scripted answer, every byte due `gap_us` after the last.
struct scripted_wire {
  bool echo = true;
  // What the far end sends once a frame is complete: the acknowledgement first, then any reply.
  std::vector<UINT8> answer;
  UINT32 gap_us = 100;
  std::vector<UINT8> frame;
  std::deque<std::pair<UINT64, UINT8>> out;
};
scripted_wire WIRE;

// The echo is queued before any answer, so the queue stays in order of due time. With the default
// gap the answer to F1 10 FE starts 100 us after FE and follows at 100 us steps.
void Script_From_Pc(void *, UINT8 byte, UINT64 at) {
  if (WIRE.echo) WIRE.out.emplace_back(at, byte);
  WIRE.frame.push_back(byte);
  // Gives 0 while the header is incomplete, so the answer waits until the header is in and the
  // byte count matches: 3 bytes for F1 10 FE.
  const int want = FLXP_WIRE_LENGTH(WIRE.frame.data(), static_cast<int>(WIRE.frame.size()));
  if (want > 0 && static_cast<int>(WIRE.frame.size()) == want) {
    UINT64 t = at;
    for (UINT8 b : WIRE.answer) WIRE.out.emplace_back(t += WIRE.gap_us, b);
    // The next exchange on the same wire must count its frame from the first byte again.
    WIRE.frame.clear();
  }
}

// Hands over one byte if it is due by `until`, else returns 0 and leaves both outputs alone. Only
// the front is looked at, which relies on the queue being in order of time.
int Script_To_Pc(void *, UINT64 until, UINT8 *byte, UINT64 *due) {
  if (WIRE.out.empty() || WIRE.out.front().first > until) return 0;
  *due = WIRE.out.front().first;
  *byte = WIRE.out.front().second;
  WIRE.out.pop_front();
  return 1;
}

class Flxp : public ::testing::Test {
 protected:
  serial_peer peer{nullptr, 0, Script_From_Pc, Script_To_Pc};
  void SetUp() override {
    HEADLESS_OPEN();
    INSTALL_SCREEN_REPORTERS();
    // The wire is a global shared by the tests, so queued bytes and answers of the one before must
    // go.
    WIRE = scripted_wire{};
    BUS_LATENCY_MS = 0;  // the tick counts alone
    // The count for 9600 baud; TICKS_US depends on it, so it is set before a test works out its
    // limits.
    TM2_COUNT = 62;
    SERIAL_ATTACH_PEER(&peer);
  }
  void TearDown() override { SERIAL_ATTACH_PEER(nullptr); }
  // Takes the frame without its checksum, which FLXP_TX adds. The body must fit TXBUFF, and its
  // first byte must agree with its size, since no length is passed on.
  void Send(std::vector<UINT8> body) {
    std::memcpy(TXBUFF, body.data(), body.size());
    FLXP_TX();
  }
};

// FLXP_TX consumes the first 0x50 of each answer and REC_BYTE gets the rest. In the plain reply F3
// 20 0B 7F sums to 0x19D, so the checksum is FF - 9D = 62. In the long reply the length 00 03
// counts AA, BB and the checksum. F0 99 sums to 0x189, which would fail a check, yet the code is
// 0.
TEST_F(Flxp, ReceptionCases) {
  struct row {
    const char *what;
    std::vector<UINT8> answer;  // after the request F1 10
    UINT8 code;
    std::vector<UINT8> rxbuff;  // leading bytes of RXBUFF afterwards
  };
  const row rows[] = {
      {"plain short reply", {0x50, 0xF3, 0x20, 0x0B, 0x7F, 0x62}, 0, {0xF3, 0x20, 0x0B, 0x7F}},
      {"acknowledgements before it are skipped", {0x50, 0x50, 0x50, 0xF2, 0x17, 0x00, 0xF6}, 0, {0xF2, 0x17, 0x00}},
      {"0xF0 ends after one byte, unverified", {0x50, 0xF0, 0x99, 0x12}, 0, {0xF0, 0x99}},
      {"long reply", {0x50, 0xFF, 0x11, 0x00, 0x03, 0xAA, 0xBB, 0x87}, 0, {0xFF, 0x11, 0x00, 0x03, 0xAA, 0xBB}},
      {"wrong checksum keeps the bytes", {0x50, 0xF3, 0x20, 0x0B, 0x7F, 0x00}, 0x7, {0xF3, 0x20, 0x0B, 0x7F}},
      {"a byte missing", {0x50, 0xF3, 0x20, 0x0B}, 0x1, {0xF3, 0x20, 0x0B}},
      {"nothing at all", {0x50}, 0x1, {}},
      {"longer than RXBUFF", {0x50, 0xFF, 0x11, 0x00, 0x97, 0x01}, 0x7, {0xFF, 0x11, 0x00, 0x97}},
      {"long form without a checksum", {0x50, 0xFF, 0x11, 0x00, 0x00}, 0x7, {0xFF, 0x11, 0x00, 0x00}},
      {"no frame start", {0x50, 0x00, 0x01}, 0x7, {0x00}},
  };
  for (const row &r : rows) {
    WIRE = scripted_wire{};
    WIRE.answer = r.answer;
    // A filler that differs from the expected bytes, so that what an earlier row left cannot pass
    // for this row's reception.
    std::memset(RXBUFF, 0xEE, sizeof RXBUFF);
    Send({0xF1, 0x10});
    // Reception means something only after a good transmission; a failure here would leave the
    // acknowledgement unread or missing.
    ASSERT_EQ(ERRCODE, 0) << r.what;
    REC_BYTE();
    EXPECT_EQ(ERRCODE, r.code) << r.what;
    // Only the listed leading bytes are compared; the row that receives nothing therefore rests on
    // its code alone.
    EXPECT_EQ(HEX(std::vector<UINT8>(RXBUFF, RXBUFF + r.rxbuff.size())), HEX(r.rxbuff)) << r.what;
  }
}

TEST_F(Flxp, OversizedFrameIsNotWrittenPastRxbuff) {
  // 0xFF 0x11 0x01 0x00: 255 more bytes announced; the radio sends them all.
  WIRE.answer = {0x50, 0xFF, 0x11, 0x01, 0x00};
  // The length 0x0100 is 256 and includes the checksum, so 256 bytes follow the four of the
  // header.
  WIRE.answer.insert(WIRE.answer.end(), 256, 0xAB);
  std::memset(RXBUFF, 0xEE, sizeof RXBUFF);
  Send({0xF1, 0x10});
  REC_BYTE();
  EXPECT_EQ(ERRCODE, 0x7);
  EXPECT_EQ(RXBUFF[3], 0x00);
  EXPECT_EQ(RXBUFF[4], 0xEE);  // refused on its header: nothing stored after it
}

TEST_F(Flxp, AcknowledgementCases) {
  struct row {
    const char *what;
    bool echo;
    std::vector<UINT8> answer;
    UINT8 code;
    // Zero sets no lower limit; the time-out row must last at least the whole wait.
    UINT32 min_us;  // virtual time the exchange at least took
  };
  // At 62 counts this is 4157 us, the least time FLXP_TX must wait before it reports a missing
  // acknowledgement.
  const UINT32 tick80 = TICKS_US(80);
  const row rows[] = {
      {"acknowledged", true, {0x50}, 0, 0},
      {"echo but no acknowledgement", true, {}, 0x2, tick80},
      {"negative acknowledgement", true, {0x60}, 0x3, 0},
  };
  for (const row &r : rows) {
    WIRE = scripted_wire{};
    WIRE.echo = r.echo;
    WIRE.answer = r.answer;
    const UINT64 start = SERIAL_NOW_US();
    Send({0xF1, 0x10});
    EXPECT_EQ(ERRCODE, r.code) << r.what;
    EXPECT_GE(SERIAL_NOW_US() - start, r.min_us) << r.what;
  }
}

// The scripted wire echoes the wrong byte.
void Bad_Echo_From_Pc(void *, UINT8 byte, UINT64 at) { WIRE.out.emplace_back(at, static_cast<UINT8>(byte ^ 0x80)); }

// The first byte F1 comes back as 71, so the exchange ends with code 4. This peer never gathers a
// frame and so never answers.
TEST_F(Flxp, EchoThatDiffersIsACollision) {
  serial_peer bad{nullptr, 0, Bad_Echo_From_Pc, Script_To_Pc};
  SERIAL_ATTACH_PEER(&bad);
  Send({0xF1, 0x10});
  EXPECT_EQ(ERRCODE, 0x4);
}

// Each echo time-out raises COLCTR. The seventh reports 5 in place of 1, and the eighth is an
// ordinary time-out again.
TEST_F(Flxp, SeventhEchoTimeOutOfTheRunIsCode5) {
  WIRE.echo = false;
  // SetUp leaves this counter alone, so the run has to be started here or earlier tests would
  // shift the place of the 5.
  COLCTR = 0;
  std::vector<int> codes;
  for (int i = 1; i <= 8; ++i) {
    Send({0xF1, 0x10});
    codes.push_back(ERRCODE);
  }
  EXPECT_EQ(codes, (std::vector<int>{1, 1, 1, 1, 1, 1, 5, 1}));
  COLCTR = 255;
  Send({0xF1, 0x10});  // wraps to 0
  EXPECT_EQ(COLCTR, 0);
  EXPECT_EQ(ERRCODE, 1);
}

TEST_F(Flxp, StaleBytesAreDroppedWhenAnExchangeBegins) {
  // Due at time 0, it is readable before the first echo. Were it not dropped, 60 would be compared
  // with the sent F1 and give a collision.
  WIRE.out.emplace_back(0, 0x60);  // left over from before
  WIRE.answer = {0x50};
  Send({0xF1, 0x10});
  EXPECT_EQ(ERRCODE, 0);
}

TEST_F(Flxp, AdapterLatencyStretchesOnlyTheWaits) {
  // An echo 5 ms late is a time-out on the ticks alone, fine with the allowance.
  WIRE.echo = false;
  WIRE.answer = {};
  struct late_echo {
    // 5000 us is longer than even the 80 tick wait of 4157 us, but well within the 20 ms allowed
    // below.
    static void From_Pc(void *, UINT8 byte, UINT64 at) { WIRE.out.emplace_back(at + 5000, byte); }
  };
  serial_peer late{nullptr, 0, late_echo::From_Pc, Script_To_Pc};
  SERIAL_ATTACH_PEER(&late);
  COLCTR = 0;
  Send({0xF1, 0x10});
  EXPECT_EQ(ERRCODE, 0x1);
  BUS_LATENCY_MS = 20;
  // The late echo of the first attempt is still queued; left there, it could be taken for an echo
  // of the second.
  WIRE = scripted_wire{};
  Send({0xF1, 0x10});
  EXPECT_EQ(ERRCODE, 0x2);  // echoes good; this wire never acknowledges
}

TEST_F(Flxp, ErrorPrintShowsTheCodeText) {
  struct row {
    int code;
    const char *line2;
  };
  const row rows[] = {
      {1, " 0x1 - Time out on receive"},   {2, " 0x2 - Time out on transmit"},
      {3, " 0x3 - Negative Acknowledge"},  {4, " 0x4 - Data collision"},
      {5, " 0x5 - Echo data not received"}, {6, " 0x6 - Radio Acknowledge Failure"},
      {7, " 0x7 - CRC error"},             {8, " 0x8 - "},
      {9, " 0x9 - No Acknowledge reply"},
  };
  for (const row &r : rows) {
    ZP_SCIERRORPRINT(r.code);
    EXPECT_STREQ(STATUSLINE[0], "Serial Bus Error:");
    EXPECT_STREQ(STATUSLINE[1], r.line2);
    // The second status line is shown from row 5, column 42, and the first from row 4.
    EXPECT_EQ(SCREEN_AT(5, 42, static_cast<int>(std::strlen(r.line2))), r.line2);
  }
  // A marker to show that a code without a text of its own rewrites the heading but leaves the
  // second line as it was.
  std::strcpy(STATUSLINE[1], "kept");
  ZP_SCIERRORPRINT(0x23);
  EXPECT_STREQ(STATUSLINE[0], "Serial Bus Error:");
  EXPECT_STREQ(STATUSLINE[1], "kept");
  ZP_SCIERRORPRINT(0);
  // Code 0 blanks the heading on the screen; 17 is the length of "Serial Bus Error:".
  EXPECT_EQ(SCREEN_AT(4, 42, 17), std::string(17, ' '));
}

TEST_F(Flxp, TraceWritesAFrameALine) {
  const scratch_dir dir;
  const std::string path = dir.Path() + "/trace.txt";
  BUS_TRACE_SET(path.c_str());
  WIRE.answer = {0x50, 0xF2, 0x17, 0x00, 0xF6};
  Send({0xF1, 0x10});
  REC_BYTE();
  // Ends the trace before the file is read, and keeps later tests from writing to this path.
  BUS_TRACE_SET(nullptr);
  std::istringstream in(READ_TEXT(path));
  std::vector<std::string> lines;
  // Drops everything up to the first space, leaving the direction mark and the bytes.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(' ') + 1));
  // The echo and the acknowledgement share one received line, as both arrive during FLXP_TX; the
  // reply read by REC_BYTE has its own.
  EXPECT_EQ(lines, (std::vector<std::string>{"> F1 10 FE", "< F1 10 FE 50", "< F2 17 00 F6"}));
}

}  // namespace
