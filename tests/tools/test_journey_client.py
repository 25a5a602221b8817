"""What the journeys make of a game's last words."""

import unittest

from journey.client import Client

TEARDOWN = "04:36:27.560 I System:Game 销毁\n04:36:27.563 I 客户端-关闭Socket连接\n"
TRACER_CRASH = (
    "Tracer caught signal 11: addr=0x6410 pc=0x7f44490e80f0 sp=0x7f44407ffd10\n"
    "==10407==LeakSanitizer has encountered a fatal error.\n"
    "==10407==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1\n"
)
LEAK = (
    "==10407==ERROR: LeakSanitizer: detected memory leaks\n\n"
    "Direct leak of 64 byte(s) in 1 object(s) allocated from:\n    #0 0x7f4449 in operator new(unsigned long)\n"
)
HEAP_ERROR = "==10407==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010\n"
UNDEFINED = "src/world/path/astar.cpp:88:17: runtime error: signed integer overflow\n"


class LeakCheckerCrash(unittest.TestCase):
    def test_only_a_crash_of_the_checker_alone_goes_unchecked(self):
        cases = [
            ("the tracer crashed after a clean teardown", TEARDOWN + TRACER_CRASH, True),
            ("a clean exit", TEARDOWN, False),
            ("a leak", TEARDOWN + LEAK, False),
            ("a leak found, then the tracer crashed", TEARDOWN + LEAK + TRACER_CRASH, False),
            ("a heap error before it", HEAP_ERROR + TEARDOWN + TRACER_CRASH, False),
            ("undefined behaviour before it", UNDEFINED + TEARDOWN + TRACER_CRASH, False),
            ("the game's own crash", TEARDOWN + "Tracer caught signal 11 in the game's log\n", False),
        ]
        for name, log, unchecked in cases:
            with self.subTest(name):
                self.assertEqual(Client.leak_checker_crashed(log), unchecked)


if __name__ == "__main__":
    unittest.main()
