"""The sandbox's time and timers: real, or manual so that a journey can move it in step with the client."""

import heapq
import itertools
import threading
import time
from datetime import datetime, timedelta, timezone

ZONE_HOURS = 8
ZONE = timezone(timedelta(hours=ZONE_HOURS))
_POLL_SECONDS = 0.01
_SLACK_SECONDS = 1e-4  # a sum of steps that should land on a timer may fall short by rounding


class Timer:
    def __init__(self, function, period):
        self.function = function
        self.period = period

    def cancel(self):
        self.function = None


class Clock:
    """Seconds since 1970. Timers count elapsed time, so `set` moves the calendar without firing or delaying any."""

    def __init__(self, lock, run, manual=False, start=None):
        self._lock = lock
        self._run = run
        self._manual = manual
        self._advanced = 0.0
        self._timers = []
        self._serial = itertools.count()
        self._stopped = threading.Event()
        self._thread = threading.Thread(target=self._follow_real_time, name="clock", daemon=True)
        self.set(time.time() if start is None else start)

    def now(self):
        return self._origin + self._elapsed()

    def local(self):
        """The date and time in the servers' zone."""
        return datetime.fromtimestamp(self.now(), ZONE)

    def set(self, moment):
        """Sets the calendar to a number of seconds or a datetime (in the servers' zone when it names none)."""
        if isinstance(moment, datetime):
            moment = moment.replace(tzinfo=moment.tzinfo or ZONE).timestamp()
        self._origin = moment - self._elapsed()

    def after(self, seconds, function):
        return self._schedule(self._elapsed() + seconds, Timer(function, None))

    def every(self, seconds, function):
        return self._schedule(self._elapsed() + seconds, Timer(function, seconds))

    def until_next_timer(self):
        """How far the clock can advance before anything happens."""
        with self._lock:
            return max(0.0, self._timers[0][0] - self._elapsed()) if self._timers else float("inf")

    def advance(self, seconds):
        """Lets time pass, running each timer at its own moment."""
        with self._lock:
            while (step := self.until_next_timer()) <= seconds + _SLACK_SECONDS:
                self._advanced += step
                seconds -= step
                self._fire_first()
            self._advanced += seconds

    def start(self):
        if not self._manual:
            self._thread.start()

    def stop(self):
        self._stopped.set()
        if self._thread.is_alive():
            self._thread.join()

    def _elapsed(self):
        return self._advanced + (0.0 if self._manual else time.monotonic())

    def _schedule(self, due, timer):
        with self._lock:
            heapq.heappush(self._timers, (due, next(self._serial), timer))
        return timer

    def _fire_first(self):
        _, _, timer = heapq.heappop(self._timers)
        if timer.function:
            if timer.period:
                self._schedule(self._elapsed() + timer.period, timer)
            self._run("timer", timer.function)

    def _follow_real_time(self):
        while not self._stopped.wait(_POLL_SECONDS):
            with self._lock:
                while self.until_next_timer() == 0:
                    self._fire_first()
