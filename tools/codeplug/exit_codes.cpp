// The exit status table of zpk415-codeplug, in words.
#include "exit_codes.h"

// Gives each exit status its wording for the help output. PRINT_EXIT_CODES writes the rows in
// table order, taking the numbers from the enum, so text and code cannot drift apart in number.
// Nothing checks that the table is complete: an enumerator without a row here is simply not
// listed.
struct tool_exit_row {
  tool_exit_code code;
  const char *meaning;
};
static const tool_exit_row EXIT_TABLE[] = {
    {EXIT_OK, "success (diff: the codeplugs are the same)"},
    {EXIT_DIFFER, "diff: the codeplugs differ; check (and program without --force): problems found"},
    {EXIT_USAGE, "usage error"},
    {EXIT_FILE, "a file cannot be read, written or decoded (no radio was changed)"},
    {EXIT_PORT, "the serial port cannot be used (no such device, permission, in use): radio not changed"},
    {EXIT_RADIO_NOT_CHANGED, "the radio did not answer, refused or does not fit: it was not changed"},
    {EXIT_PARTLY_WRITTEN, "the programming stopped part way: program the radio again before use"},
    {EXIT_VERIFY_FAILED, "the radio was written, but its read back differs or failed"},
    {EXIT_STOPPED, "stopped by a signal; read wrote no file, program had not written (else 6)"},
};

void PRINT_EXIT_CODES(std::FILE *out) {
  std::fprintf(out, "\nExit status, the same for every command:\n");
  // The cast gives %d the plain int it expects.
  for (const tool_exit_row &row : EXIT_TABLE) std::fprintf(out, "  %d  %s\n", static_cast<int>(row.code), row.meaning);
}
