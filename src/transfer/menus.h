// Entry points of the transfer and archive screens reached from other menus.
#pragma once

void LOAD_SAVE(int bar);
void ARCHIVE_MAKE_PATH(int bar);
void ARCHIVE_MAINTENANCE(int bar, int mode, const char *index_file);
