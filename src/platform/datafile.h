// Where the program's own data files (model definitions, help) are found.
#pragma once

// Looks for `name` in the current directory, beside the running executable,
// then in ../share/zpk415 from it (the installed layout).  Writes the path found into `out` (at most size-1 characters)
// and returns 1; returns 0 (with the bare name in `out`) when neither exists.
int FIND_DATA_FILE(const char *name, char *out, int size);
