// The help viewer.
#pragma once

void HELPREAD(int page, int bar);
