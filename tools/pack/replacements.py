"""Ready-made files: content/files/URL.EXT takes the place of the generated bundle URL, or adds one."""

from .content import Recipe

SPRITE_FOLDER = "sprites"  # files/sprites/ATLAS/NAME.png belongs to the atlases
LOOSE_FOLDER = "loose"  # files/loose/NAME is the file NAME itself, in no bundle


def plan(content):
    for path in content.files("files/**/*"):
        name = path.relative_to(content.root / "files")
        if name.parts[0] == LOOSE_FOLDER:
            yield Recipe("/".join(name.parts[1:]), _read, (path,), (path, 0))
        elif name.parts[0] != SPRITE_FOLDER:
            yield Recipe(name.with_suffix("").as_posix(), _wrap, (path,), (path, 0))


def _read(path):
    return path.read_bytes()


def _wrap(path):
    return {path.name: path.read_bytes()}
