"""Layout and theme files as trees of elements that remember where they were written."""

import re
from dataclasses import dataclass, field, replace
from xml.parsers import expat
from xml.sax.saxutils import quoteattr

from .errors import ContentError

_PARAMETER = re.compile(r"\$(?:\{([\w-]+)\}|([A-Za-z]\w*))", re.ASCII)


@dataclass
class Element:
    tag: str
    attributes: dict
    path: object
    line: int
    children: list = field(default_factory=list)

    def error(self, message):
        return ContentError(self.path, self.line, message)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def parameters(self):
        """The names that this element and those below it refer to as $name or ${name}."""
        return {match[1] or match[2] for element in self.walk() for value in element.attributes.values()
                for match in _PARAMETER.finditer(value)}

    def filled(self, values):
        """A copy with these parameters filled in. An attribute that comes out empty that way is left out."""
        attributes = {}
        for name, value in self.attributes.items():
            filled = _PARAMETER.sub(lambda match: values.get(match[1] or match[2], match[0]), value)
            if filled or not value:
                attributes[name] = filled
        return replace(self, attributes=attributes, children=[child.filled(values) for child in self.children])

    def to_xml(self):
        """One line an element."""
        head = " ".join([self.tag, *(f"{name}={quoteattr(value)}" for name, value in self.attributes.items())])
        if not self.children:
            return f"<{head}/>\n"
        return f"<{head}>\n{''.join(child.to_xml() for child in self.children)}</{self.tag}>\n"


def read_elements(path):
    """The root element of an XML file."""
    parser = expat.ParserCreate()
    open_elements = [Element("", {}, path, 0)]

    def start(tag, attributes):
        element = Element(tag, attributes, path, parser.CurrentLineNumber)
        open_elements[-1].children.append(element)
        open_elements.append(element)

    def text(data):
        if data.strip():
            raise ContentError(path, parser.CurrentLineNumber, f'stray text "{data.strip()}"')

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: open_elements.pop()
    parser.CharacterDataHandler = text
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise ContentError(path, error.lineno, expat.ErrorString(error.code)) from None
    return open_elements[0].children[0]
