/*
 * Runs the `BUNDLES` target under libFuzzer, whose two entry points the macro defines.
 */
#include "fuzzer.h"

JADE_FUZZER(BUNDLES)
