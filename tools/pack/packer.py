"""One run of the packer: plan every file, make those that changed, write the lists, remove what is stale."""

import fcntl
import hashlib
import importlib
import json
import multiprocessing
import os
import pkgutil
import re
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from . import builders, forms, replacements
from .cache import write_atomically
from .content import Content
from .delivery import Delivery
from .errors import ContentError, PackFailed
from .fingerprint import Fingerprints

_URL = re.compile(r"[\w-][\w.@+-]*(/[\w-][\w.@+-]*)*")
_run = None  # Workers are forked and find their jobs here, so recipes are never pickled.


@dataclass
class Report:
    total: int
    built: int = 0
    reused: int = 0


def pack(content_folder, out, cache, jobs=1):
    """Brings `out` up to date with the content. Raises PackFailed when the content has faults."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        stamp = _stamp(content_folder, Path(__file__).parent)
        state = _read_state(out)
        files = state["files"]
        if state["stamp"] == stamp and _all_exist(out, state["outputs"]):
            return Report(len(files))
        content = Content(content_folder)
        try:
            run = _Run(out, cache, Delivery(content), plan(content))
        except ContentError as error:
            raise PackFailed([error]) from None
        report = run.update(state, jobs)
        _write_state(out, {**state, "stamp": stamp})
        cache.trim()
        return report


def plan(content):
    """The recipes of every module in builders/, by url."""
    recipes, errors = {}, []
    for module in pkgutil.iter_modules(builders.__path__):
        try:
            for recipe in importlib.import_module(f"{builders.__name__}.{module.name}").plan(content):
                _add(recipes, recipe)
        except ContentError as error:
            errors.append(error)
    if errors:
        raise PackFailed(errors)
    return recipes | {recipe.url: recipe for recipe in replacements.plan(content)}


def _add(recipes, recipe):
    if not _URL.fullmatch(recipe.url):
        raise ContentError(*recipe.origin, f'"{recipe.url}" cannot be the name of a file')
    if recipe.url in recipes:
        path, line = recipes[recipe.url].origin
        raise ContentError(*recipe.origin, f'"{recipe.url}" is already made by {path}:{line}')
    recipes[recipe.url] = recipe


class _Run:
    def __init__(self, out, cache, delivery, recipes):
        self.out, self.cache, self.delivery, self.recipes = out, cache, delivery, recipes
        fingerprints = Fingerprints()
        self.keys = {url: fingerprints.key(recipe) for url, recipe in recipes.items()}
        self.outputs = {url: delivery.outputs(url) for url in recipes}

    def update(self, state, jobs):
        """Makes the output folder, and `state` with it, match the recipes."""
        current = {url: entry for url, entry in state["files"].items() if self._is_current(url, entry)}
        wanted = {name for names in self.outputs.values() for name in names}
        for name in set(state["outputs"]) - wanted:
            (self.out / name).unlink(missing_ok=True)
        # Recorded before anything is made, so that an interrupted run leaves no file that counts as current.
        state.update(stamp="", files=current, outputs=sorted(wanted))
        _write_state(self.out, state)

        report, errors = Report(len(self.recipes)), []
        urls = [url for url in self.recipes if url not in current]
        for url, result in zip(urls, self._make_all(urls, jobs)):
            if isinstance(result, ContentError):
                errors.append(result)
                continue
            current[url], was_cached = result
            report.reused += was_cached
            report.built += not was_cached
        if errors:
            _write_state(self.out, state)
            raise PackFailed(errors)
        for name, data in self.delivery.lists({url: entry["facts"] for url, entry in current.items()}).items():
            write_atomically(self.out / name, data)
            state["outputs"].append(name)
        return report

    def _is_current(self, url, entry):
        return (entry["key"] == self.keys.get(url) and entry["outputs"] == self.outputs[url]
                and _all_exist(self.out, entry["outputs"]))

    def _make_all(self, urls, jobs):
        if jobs < 2 or len(urls) < 2:
            return [self.make(url) for url in urls]
        global _run
        _run = self
        with ProcessPoolExecutor(min(jobs, len(urls)), multiprocessing.get_context("fork")) as pool:
            return list(pool.map(_make_in_worker, urls))

    def make(self, url):
        """Writes the outputs of a url. Returns (its entry in the state, whether the cache had it), or the error."""
        recipe, key = self.recipes[url], self.keys[url]
        cached = self.cache.get(key)
        if cached:
            plain, compressed = cached
        else:
            try:
                made = recipe.make(*recipe.args)
            except ContentError as error:
                return error
            plain = made if isinstance(made, bytes) else forms.bundle(made)
            compressed = forms.compress(plain)
            self.cache.put(key, plain, compressed)
        for name, data in zip(self.outputs[url], self.delivery.render(url, plain, compressed)):
            write_atomically(self.out / name, data)
        facts = {"size": len(compressed), "md5": forms.md5(plain), "datamd5": forms.md5(compressed)}
        return {"key": key, "outputs": self.outputs[url], "facts": facts}, bool(cached)


def _make_in_worker(url):
    return _run.make(url)


def _stamp(*folders):
    """Changes when any file below the folders does, without reading one."""
    digest = hashlib.sha256()
    for folder in folders:
        for parent, children, names in os.walk(folder):
            children[:] = sorted(set(children) - {"__pycache__"})
            for name in sorted(names):
                status = os.stat(os.path.join(parent, name))
                digest.update(repr((parent, name, status.st_size, status.st_mtime_ns)).encode())
    return digest.hexdigest()


def _all_exist(out, names):
    return all(os.path.exists(os.path.join(out, name)) for name in names)


def _read_state(out):
    try:
        return json.loads((out / ".state.json").read_bytes())
    except (OSError, ValueError):
        return {"stamp": "", "files": {}, "outputs": []}


def _write_state(out, state):
    write_atomically(out / ".state.json", json.dumps(state).encode())
