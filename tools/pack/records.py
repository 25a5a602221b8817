"""The line format that tables, art, models, effects, sounds and maps share.

A record is one line of words and name=value options; indented lines continue it. "Quoted" or 'quoted' text keeps its
blanks, and between double quotes \\n, \\" and \\\\ are escapes. A word that starts with # begins a comment.
`for n=1..3 glyph=金,木,水: RECORD` repeats a record, with $(expression) replaced in each copy.
"""

import ast
import operator
import re

from .errors import ContentError, Origin

_TOKEN = re.compile(r"""\s*(?:(\#.*)|(?:([A-Za-z_]\w*)=)?(?:"((?:[^"\\]|\\.)*)"|'([^']*)'|([^\s"']\S*))(?=\s|$))""",
                    re.ASCII)
_LOOP = re.compile(r"for((?:\s+\w+=\S+?)+):\s+(.*)", re.DOTALL)
_EXPRESSION = re.compile(r"\$\(((?:[^()]|\([^()]*\))*)\)")
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")
_OPERATORS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
              ast.FloorDiv: operator.floordiv, ast.Mod: operator.mod}
REQUIRED = object()


class Record:
    """One record. The typed getters note what was asked for, so that `finish` can refuse a misspelt option."""

    def __init__(self, path, line, words, options):
        self.path, self.line, self.words, self.options = path, line, words, options
        self._asked = set()

    def fingerprint(self):
        """Where a record stands does not change what is made from it."""
        return self.words, self.options

    @property
    def origin(self):
        return Origin(self.path, self.line)

    def error(self, message):
        return ContentError(self.path, self.line, message)

    def word(self, index, what, default=REQUIRED):
        if index < len(self.words):
            return self.words[index]
        if default is REQUIRED:
            raise self.error(f"{what} is missing")
        return default

    def pick(self, name, choices, what):
        """`choices[name]`, or an error that lists the choices."""
        if name not in choices:
            raise self.error(f'unknown {what} "{name}" (known: {", ".join(sorted(choices))})')
        return choices[name]

    def text(self, name, default=REQUIRED):
        self._asked.add(name)
        if name not in self.options and default is REQUIRED:
            raise self.error(f"{name}= is missing")
        return self.options.get(name, default)

    def value(self, name, convert, default=REQUIRED):
        """The option passed through `convert`, which refuses it by raising ValueError."""
        text = self.text(name, default)
        return self.convert(text, convert, name) if name in self.options else default

    def convert(self, text, convert, what):
        try:
            return convert(text)
        except ValueError:
            raise self.error(f'bad {what} "{text}"') from None

    def integer(self, name, default=REQUIRED):
        return self.value(name, int, default)

    def number(self, name, default=REQUIRED):
        return self.value(name, float, default)

    def numbers(self, name, count, default=REQUIRED):
        """`count` numbers separated by commas or x, as in at=3,4 and size=200x60."""
        return self.value(name, lambda text: numbers(text, count), default)

    def flag(self, name, default=False):
        return self.choice(name, {"yes": True, "no": False}, "yes" if default else "no")

    def choice(self, name, choices, default=REQUIRED):
        return self.pick(self.text(name, default), choices, name)

    def finish(self):
        for name in self.options:
            if name not in self._asked:
                raise self.error(f"unknown option {name}= (known here: {', '.join(sorted(self._asked))})")


def numbers(text, count):
    values = tuple(float(part) for part in re.split("[,x]", text))
    if len(values) != count:
        raise ValueError(text)
    return tuple(int(value) if value.is_integer() else value for value in values)


def read_text(path):
    try:
        return path.read_text(encoding="utf-8-sig")
    except UnicodeDecodeError as error:
        raise ContentError(path, error.object.count(b"\n", 0, error.start) + 1, "not UTF-8") from None


def read_records(path):
    return parse_records(read_text(path), path)


def parse_records(text, path):
    records = []
    for line, source in _logical_lines(text):
        for copy in _expand(source, path, line):
            words, options = _split(copy, path, line)
            records.append(Record(path, line, words, options))
    return records


def _logical_lines(text):
    joined = []
    for number, line in enumerate(text.split("\n"), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line[0] in " \t" and joined:
            joined[-1][1] += "\n" + line.rstrip()
        else:
            joined.append([number, line.strip()])
    return joined


def _split(source, path, line):
    words, options, position = [], {}, 0
    while position < len(source):
        token = _TOKEN.match(source, position)
        if not token:
            raise ContentError(path, line, f"unbalanced quote at {source[position:].strip()[:30]}")
        position = token.end()
        comment, name, escaped, literal, bare = token.groups()
        if comment is not None:
            continue
        if escaped is not None:
            literal = re.sub(r"\\(.)", lambda escape: "\n" if escape[1] == "n" else escape[1], escaped)
        value = bare if literal is None else literal
        if name is None:
            words.append(value)
        elif name in options:
            raise ContentError(path, line, f"{name}= is given twice")
        else:
            options[name] = value
    return words, options


def _expand(source, path, line, outer=None):
    """`outer` holds the variables of the loops around `source`."""
    loop = _LOOP.fullmatch(source)
    if not loop:
        try:
            return [_substitute(source, outer) if outer else source]
        except (SyntaxError, KeyError, TypeError, ValueError, ZeroDivisionError) as error:
            raise ContentError(path, line, f"bad $(expression): {error}") from None
    lists = {name: _loop_values(text) for name, text in (item.split("=", 1) for item in loop[1].split())}
    if len({len(values) for values in lists.values()}) != 1:
        raise ContentError(path, line, "the lists of a for differ in length")
    return [copy for values in zip(*lists.values())
            for copy in _expand(loop[2], path, line, (outer or {}) | dict(zip(lists, values)))]


def _loop_values(text):
    values = []
    for item in text.split(","):
        if span := _RANGE.fullmatch(item):
            values += range(int(span[1]), int(span[2]) + 1)
        else:
            values.append(int(item) if re.fullmatch(r"-?[1-9]\d*|0", item) else item)
    return values


def _substitute(source, variables):
    def replace(match):
        expression, _, form = match[1].partition(":")
        value = _evaluate(ast.parse(expression.strip(), mode="eval").body, variables)
        return format(value, form or ("g" if isinstance(value, float) else ""))

    return _EXPRESSION.sub(replace, source)


def _evaluate(node, variables):
    if isinstance(node, ast.Constant):
        return node.value
    if isinstance(node, ast.Name):
        return variables[node.id]
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
        return -_evaluate(node.operand, variables)
    if isinstance(node, ast.BinOp) and type(node.op) in _OPERATORS:
        return _OPERATORS[type(node.op)](_evaluate(node.left, variables), _evaluate(node.right, variables))
    raise ValueError("only + - * / // % are known")
