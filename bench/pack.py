"""How long the packer takes when nothing, or one script, has changed: the sample content and 3,000 more files."""

import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
EXTRA_FILES = 3000


def seconds_to_pack(folder):
    start = time.perf_counter()
    subprocess.run([sys.executable, ROOT / "tools/pack", "--content", folder / "content", "--out", folder / "out"],
                   check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


with tempfile.TemporaryDirectory() as name:
    scripts = shutil.copytree(ROOT / "content", Path(name) / "content") / "scripts"
    for number in range(EXTRA_FILES):
        (scripts / f"extra{number}.lua").write_text(f"-- {number}")
    seconds_to_pack(Path(name))
    print(f"pack_unchanged_s {seconds_to_pack(Path(name)):.2f}")
    (scripts / "extra0.lua").write_text("-- changed")
    print(f"pack_one_change_s {seconds_to_pack(Path(name)):.2f}")
