/*
 * Runs the `COMMANDS` target; libFuzzer brings its own `main` and calls in.
 */
#include "fuzzer.h"

JADE_FUZZER(COMMANDS)
