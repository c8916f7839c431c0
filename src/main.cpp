/*
 * Handles the command line, then hands over to MAIN, whose result becomes the exit status. A lone
 * --help or --version prints to standard output and returns 0. Other arguments, or a bus latency
 * setting that is refused, return 2 before MAIN runs.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/globals.h"
#include "radio/timing.h"

static const char USAGE[] =
    "usage: zpk415 [--help | --version]\n"
    "\n"
    "The service and programming program for the ZPK415 radios, full screen in\n"
    "this terminal (80 x 25 or larger).  Settings come from the environment:\n"
    "ZPK415_COM1, ZPK415_COM2, ZPK415_BUS_LATENCY_MS, ZPK415_BUS_TRACE,\n"
    "ZPK415_VERIFY, ZPK415_PRINTER and NO_COLOR: see zpk415(1) and the README\n"
    "(installed as /usr/share/doc/zpk415/README.md).\n";

int main(int argc, char **argv) {
  if (argc > 1) {
    // With a further argument, as in "--help x", argc is 3, so the option is not honoured and the
    // error below names --help.
    if (std::strcmp(argv[1], "--help") == 0 && argc == 2) {
      std::fputs(USAGE, stdout);
      return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0 && argc == 2) {
      std::printf("zpk415 %s\n", PROGRAM_VERSION());
      return 0;
    }
    std::fprintf(stderr, "zpk415: unexpected argument \"%s\"\n%s", argv[1], USAGE);
    return 2;
  }
  // Refused before the screen is taken, so the message is seen.
  if (BUS_LATENCY_SETTING(nullptr) < 0) {
    std::fprintf(stderr,
                 "zpk415: ZPK415_BUS_LATENCY_MS must be a whole number of milliseconds from 0 to 1000, not \"%s\"\n",
                 std::getenv("ZPK415_BUS_LATENCY_MS"));
    return 2;
  }
  return MAIN();
}
