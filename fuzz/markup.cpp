/*
 * Runs the `MARKUP` target, where any fault it returns aborts the process.
 */
#include "fuzzer.h"

JADE_FUZZER(MARKUP)
