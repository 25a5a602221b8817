/*
 * Runs the `WEB_REPLIES` target through the entry points that the macro defines.
 */
#include "fuzzer.h"

JADE_FUZZER(WEB_REPLIES)
