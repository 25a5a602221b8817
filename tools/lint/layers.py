"""Checks that no layer includes upward, and that third-party headers stay out of the headers that features see."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parents[2] / "src"
LAYERS = ["engine", "widgets", "services", "core", "net", "assets", "scene", "ui"]
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
# Standard headers have neither a dot nor a slash.
ALLOWED_IN_HEADERS = re.compile(r"[a-z_]+$|glm/|fmt/|tsl/")


def rank(folder):
    """Features share one rank above the layers; app/ stands above them."""
    return LAYERS.index(folder) if folder in LAYERS else len(LAYERS) + (folder == "app")


def complaint(file, bracket, target):
    """What is wrong with `file` (relative to src/) including `target`, or None."""
    public_header = file.suffix == ".h" and "detail" not in file.parts
    if bracket == "<":
        if public_header and not ALLOWED_IN_HEADERS.match(target):
            return f"<{target}> belongs in a source file or a detail/ header"
        return None
    folder = target.split("/")[0]
    if not (SRC / folder).is_dir() and rank(folder) == len(LAYERS):
        return f'"{target}" is not a path from src/'
    if rank(folder) > rank(file.parts[0]):
        return f'{file.parts[0]}/ may not include "{target}"'
    if "/detail/" in target and (public_header or folder != file.parts[0]):
        return f'"{target}" is private to the source files of {folder}/'
    return None


def main():
    failed = False
    for path in sorted([*SRC.rglob("*.h"), *SRC.rglob("*.cpp")]):
        file = path.relative_to(SRC)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if (match := INCLUDE.match(line)) and (text := complaint(file, *match.groups())):
                print(f"src/{file}:{number}: {text}")
                failed = True
    return failed


if __name__ == "__main__":
    sys.exit(main())
