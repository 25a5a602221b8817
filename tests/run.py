"""Runs the unittest cases of one file: `python3 tests/run.py tests/journeys/login.py [CASE...]`."""

import sys
import types
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "tests")]


def main():
    path = Path(sys.argv[1])
    module = sys.modules[f"cases_{path.stem}"] = types.ModuleType(f"cases_{path.stem}")
    module.__file__ = str(path.resolve())
    exec(compile(path.read_text(encoding="utf-8"), module.__file__, "exec"), module.__dict__)
    result = unittest.main(module, argv=[path.name, *sys.argv[2:]], exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() and result.testsRun else 1


if __name__ == "__main__":
    sys.exit(main())
