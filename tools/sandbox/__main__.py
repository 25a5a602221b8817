"""Runs the sandbox until it is interrupted: python3 tools/sandbox --content build/dev/content"""

import argparse
import contextlib
import json
import logging
import signal
import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parents[1])

from sandbox import Sandbox  # noqa: E402
from sandbox.features import inhabitants  # noqa: E402
from sandbox.features.resources import Resources  # noqa: E402

STOP_SIGNALS = {signal.SIGINT, signal.SIGTERM, signal.SIGHUP}


def _last_port(settings):
    """The web service's port that the client settings of the last run name, or 0."""
    with contextlib.suppress(OSError, ValueError, KeyError, TypeError, AttributeError):
        return int(json.loads(settings.read_text(encoding="utf-8"))["apiHost"].rpartition(":")[2])
    return 0


def _sandbox(options, settings):
    """Started again on its data, the sandbox serves where the last run did, as a real server keeps its address: a
    game still playing reconnects there. Unless another has taken the port meanwhile; then any free one."""
    if not options.web_port and (port := _last_port(settings)):
        with contextlib.suppress(OSError):
            return Sandbox(options.content, options.data, web_port=port)
    return Sandbox(options.content, options.data, web_port=options.web_port)


def main():
    parser = argparse.ArgumentParser(prog="sandbox", description="Local stand-ins for the game's servers.")
    parser.add_argument("--content", type=Path, default=Path("build/dev/content"), help="the packed content")
    parser.add_argument("--data", type=Path, default=Path("build/sandbox"), help="where characters are kept")
    parser.add_argument("--settings", type=Path, help="the client settings file to write (DATA/settings.json)")
    parser.add_argument("--web-port", type=int, default=0,
                        help="the web service's port (the last run's, if free; else any free one)")
    parser.add_argument("--developer", action="store_true", help="serve plain files, for a developer's client")
    parser.add_argument("--guilds", action="store_true",
                        help="found the guilds that the townsfolk belong to, where none has their names")
    parser.add_argument("--verbose", action="store_true", help="log every request")
    options = parser.parse_args()
    logging.basicConfig(level=logging.DEBUG if options.verbose else logging.INFO, format="sandbox: %(message)s")

    signal.pthread_sigmask(signal.SIG_BLOCK, STOP_SIGNALS)  # before any thread starts, so that all inherit it
    settings = options.settings or options.data / "settings.json"
    with _sandbox(options, settings) as sandbox:
        sandbox[Resources].plain = options.developer
        if options.guilds:
            with sandbox.lock:
                inhabitants.found_guilds(sandbox)
        sandbox.write_settings(settings)
        logging.info("serving at %s; client settings in %s", sandbox.web.url, settings)
        signal.sigwait(STOP_SIGNALS)


main()
