"""Command line of the content packer: python3 tools/pack --out DIR [--content DIR]."""

import argparse
import os
import sys
from pathlib import Path

# Run as a folder, this package's own modules would be top-level ones and shadow the standard library's.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from pack.cache import Cache, default_folder
from pack.errors import PackFailed
from pack.packer import pack


def main():
    parser = argparse.ArgumentParser(prog="tools/pack", description="Packs the game's content.")
    parser.add_argument("--out", type=Path, required=True, help="receives plain/, served/ and packaged/")
    parser.add_argument("--content", type=Path, default=Path(__file__).resolve().parents[2] / "content")
    parser.add_argument("--cache", type=Path, default=default_folder(), help="shared by all checkouts")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    if not options.content.is_dir():
        parser.error(f"{options.content} is not a folder")
    try:
        report = pack(options.content, options.out, Cache(options.cache), options.jobs)
    except PackFailed as failure:
        print(failure, file=sys.stderr)
        return 1
    print(f"pack: {report.total} files, {report.built} built, {report.reused} from the cache")
    return 0


if __name__ == "__main__":
    sys.exit(main())
