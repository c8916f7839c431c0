#include "frame/globals.h"

int main() { return MAIN(); }
