"""The processor time that a second start takes to reach the login dialog."""

import os
from pathlib import Path

from journey import Journey

USER_AND_SYSTEM_TICKS = slice(11, 13)  # of /proc/PID/stat, after the name


class WarmStart(Journey):
    def start(self):
        game = self.launch()
        game.locate("btnLogin")
        fields = Path(f"/proc/{game.pid}/stat").read_text().rpartition(")")[2].split()
        game.close()
        return sum(map(int, fields[USER_AND_SYSTEM_TICKS])) / os.sysconf("SC_CLK_TCK")

    def runTest(self):
        self.start()
        print(f"warm_start_cpu_s {self.start():.2f}")


WarmStart().debug()
