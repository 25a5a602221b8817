/*
 * Runs the `FRAMING` target: set up once, then fed input by input.
 */
#include "fuzzer.h"

JADE_FUZZER(FRAMING)
