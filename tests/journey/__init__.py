"""Journeys play the real client, through tools/driver, against a sandbox in this process. See docs/journeys.md."""

from .client import Client, Refused
from .journey import Journey

__all__ = ["Client", "Journey", "Refused"]
