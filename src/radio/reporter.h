// How the radio commands tell the user what happened: the program installs
// a reporter that shows it on the screen; without one they stay quiet and
// only leave their codes (ERRCODE and the return values).
#pragma once

struct radio_reporter {
  // After every exchange: 0 clears the status lines, else bus error `code`.
  void (*bus_outcome)(int code);
  // The transmitter was keyed (on = 1) or released, shown on work-area row `row`.
  void (*transmitter)(int on, int row);
  // The radio answered a memory write with a refusal.
  void (*write_refused)();
  // After a failed exchange on a port that cannot be used: the device and
  // the reason, and a second line of advice (may be "").
  void (*port_unusable)(const char *reason, const char *hint);
  // The port just opened is a USB adapter whose latency timer (`ms`) is
  // above SLOW_ADAPTER_MS: `device` as named, `adapter` its name among the
  // USB serial devices.  Told once for each device.
  void (*slow_adapter)(const char *device, const char *adapter, int ms);
};
extern radio_reporter RADIO_REPORTER;
