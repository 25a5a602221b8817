"""Compiles a layout: expands repeats, components and styles, finds each sprite's atlas and checks all the rest."""

import re
from dataclasses import replace
from pathlib import Path

from . import layout_schema as schema
from .layout_source import read_elements

_ATLAS_SUFFIX = "-res"
_MAX_NESTING = 64
_REPEAT = re.compile(r"(?:(\w+)=)?(\d+)\.\.(\d+)")


class Theme:
    """The styles and components of the theme's files."""

    def __init__(self, files):
        self.definitions = {"style": {}, "component": {}}
        for path in files:
            for element in read_elements(path).children:
                self._define(element)

    def _define(self, element):
        name = element.attributes.get("name")
        if element.tag not in self.definitions or not name:
            raise element.error("a theme holds only named styles and components")
        if earlier := self.definitions[element.tag].get(name):
            raise element.error(f'{element.tag} "{name}" is already defined at {earlier.path}:{earlier.line}')
        self.definitions[element.tag][name] = element

    def find(self, kind, name, user):
        if name not in self.definitions[kind]:
            raise user.error(f'unknown {kind} "{name}"')
        return self.definitions[kind][name]

    def styles_of(self, element, tag, within=()):
        """The styles that an element names, each after those that it builds on."""
        for name in element.attributes.get("style", "").split():
            style = self.find("style", name, element)
            if name in within:
                raise style.error(f'style "{name}" builds on itself')
            if tag not in style.attributes.get("for", tag).split():
                raise element.error(f'style "{name}" is not for <{tag}>')
            yield from self.styles_of(style, tag, (*within, name))
            yield style


class LayoutCompiler:
    """`theme` is a folder or a list of files, `sprites` is {atlas: {sprite: (width, height)}}, and `colors` gives the
    "rrggbb" of the names that the theme may write in place of digits."""

    def __init__(self, theme, sprites, colors=None):
        self.theme = Theme(sorted(theme.glob("**/*.xml")) if isinstance(theme, Path) else theme)
        self.atlases = {name.removesuffix(_ATLAS_SUFFIX): sizes for name, sizes in sprites.items()}
        self.colors = colors or {}

    def compile(self, path):
        root = read_elements(path)
        if root.tag != "layout" or root.attributes.get("name") != path.stem:
            raise root.error(f'the root must be <layout name="{path.stem}">')
        for element in root.walk():
            if element.tag != "use" and (colors := schema.COLORS & element.attributes.keys()):
                raise element.error(f'"{min(colors)}" belongs in a style of the theme')
        [expanded] = self._expand(root, 0)
        for element in expanded.walk():
            if element.tag == "layout" and element is not expanded:
                raise element.error("only the root may be a <layout>")
            self._resolve_colors(element)
            self._check_values(element)
            self._resolve_sprites(element, path.stem)
        return expanded.to_xml().encode()

    def _expand(self, element, nesting):
        """The plain elements that one written element stands for."""
        if nesting > _MAX_NESTING:
            raise element.error("a component or style contains itself")
        if "repeat" in element.attributes:
            return self._expand_all(_repeated(element), nesting)
        if element.tag == "use":
            return self._expand_all(self._component(element), nesting)
        if element.tag not in schema.ELEMENTS:
            raise element.error(f"unknown widget <{element.tag}>")
        styled = self._styled(element)
        return [replace(styled, children=self._expand_all(styled.children, nesting))]

    def _expand_all(self, elements, nesting):
        return [plain for element in elements for plain in self._expand(element, nesting + 1)]

    def _component(self, use):
        component = self.theme.find("component", use.attributes.get("component"), use)
        given = _without(use.attributes, "component")
        defaults = _without(component.attributes, "name")
        parameters = component.parameters() | defaults.keys()
        body = component.filled({name: "" for name in parameters & schema.PLACEMENT} | defaults | given).children
        passed_on = _without(given, *parameters)
        if not passed_on and not use.children:
            return body
        if len(body) != 1:
            what = f'parameter "{min(passed_on)}"' if passed_on else "room for children"
            raise use.error(f'component "{use.attributes["component"]}" has no {what}')
        # A component that is one element takes further attributes and children as that element would.
        return [replace(body[0], attributes=body[0].attributes | passed_on, path=use.path, line=use.line,
                        children=_merged(body[0].children, use.children))]

    def _styled(self, element):
        attributes, brought, parameters = {}, [], set()
        for style in self.theme.styles_of(element, element.tag):
            attributes |= _without(style.attributes, "name", "for", "style")
            brought = _merged(brought, style.children)
            parameters.update(*(child.parameters() for child in style.children))
        attributes |= _without(element.attributes, "style")
        allowed = schema.ELEMENTS[element.tag]
        if unknown := attributes.keys() - allowed - parameters:
            raise element.error(f'<{element.tag}> has no attribute "{min(unknown)}"')
        children = _merged([child.filled(attributes) for child in brought], element.children)
        return replace(element, attributes={k: v for k, v in attributes.items() if k in allowed}, children=children)

    def _resolve_colors(self, element):
        for name in schema.COLORS & element.attributes.keys():
            words = element.attributes[name].split()
            element.attributes[name] = " ".join(self.colors.get(word, word).removeprefix("#") for word in words)

    @staticmethod
    def _check_values(element):
        for name, value in element.attributes.items():
            pattern, expected = schema.VALUES.get((element.tag, name)) or schema.VALUES.get(name) or (None, None)
            if pattern and not pattern.fullmatch(value):
                raise element.error(f'{name}="{value}" should be {expected}')

    def _resolve_sprites(self, element, layout_name):
        attributes = element.attributes
        named = attributes.get("atlas", "").removesuffix(_ATLAS_SUFFIX)
        if named and named not in self.atlases:
            raise element.error(f'unknown atlas "{named}"')
        candidates = [named] if named else [layout_name, *sorted(self.atlases)]
        for attribute in filter(attributes.get, schema.SPRITES):
            sprite = attributes[attribute]
            atlas = next((name for name in candidates if sprite in self.atlases.get(name, ())), None)
            if not atlas:
                raise element.error(f'unknown sprite "{sprite}"' + (f' in atlas "{named}"' if named else ""))
            named = named or atlas
            if attribute == "sprite":
                attributes.setdefault("size", "{} {}".format(*self.atlases[atlas][sprite]))
        if named:
            attributes["atlas"] = named + _ATLAS_SUFFIX


def _without(attributes, *names):
    return {name: value for name, value in attributes.items() if name not in names}


def _merged(children, overrides):
    """`children` and then `overrides`, of which each takes the place of a child of the same name."""
    merged = list(children)
    places = {child.attributes["name"]: index for index, child in enumerate(children) if "name" in child.attributes}
    for override in overrides:
        place = places.pop(override.attributes.get("name"), None)
        if place is None:
            merged.append(override)
        else:
            merged[place] = override
    return merged


def _repeated(element):
    match = _REPEAT.fullmatch(element.attributes["repeat"])
    if not match:
        raise element.error('repeat should be "FIRST..LAST" or "NAME=FIRST..LAST"')
    once = replace(element, attributes=_without(element.attributes, "repeat"))
    return [once.filled({match[1] or "i": str(number)}) for number in range(int(match[2]), int(match[3]) + 1)]
