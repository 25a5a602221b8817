"""What the scripts can reach of the running game."""

import re
from pathlib import Path

from journey import Journey

SOURCES = Path(__file__).resolve().parents[2] / "src"
SCRIPTS = SOURCES.parent / "content/scripts"
LOGIC_LIST = SOURCES / "app/logic_list.cpp"
WITHOUT_OPERATIONS = {"ItemActionLogic", "StoryLogic"}
# Helpers over the client's own containers, which scripts get as tables to index.
NOT_FOR_SCRIPTS = {"ItemLogic": {"find"}, "SystemSetLogic": {"keepSwitch"}}
ACCESS = re.compile(r"\b(public|protected|private)\s*:(?!:)")
NOT_AN_OPERATION = re.compile(r"^(using|friend|template|enum|struct|class|static_assert)\b|\boverride\b|=\s*delete|\(\*|"
                              r"\boperator\b|~")


def class_body(name):
    """The header that defines a class, whether it is a struct, and what stands between its braces."""
    start = re.compile(rf"^(class|struct) {name}\b[^;{{]*\{{", re.MULTILINE)
    for header in sorted(SOURCES.rglob("*.h")):
        text = header.read_text(encoding="utf-8")
        if match := start.search(text):
            depth, end = 1, match.end()
            while depth:
                depth += {"{": 1, "}": -1}.get(text[end], 0)
                end += 1
            return header, match.group(1) == "struct", text[match.end():end - 1]
    raise AssertionError(f"no header defines {name}")


def declarations(body):
    """The class's own declarations with their access, leaving out comments, bodies and template arguments."""
    body = re.sub(r"//[^\n]*", "", body)
    outer, depth = [], 0
    for character in body:
        depth += character == "{"
        if depth == 0:
            outer.append(character)
        elif depth == 1 and character == "{":
            outer.append(";")
        depth -= character == "}"
    text = "".join(outer)
    while (stripped := re.sub(r"<[^<>]*>", "", text)) != text:
        text = stripped
    for part in re.split(r"(\b(?:public|protected|private)\s*:(?!:)|;)", text):
        yield " ".join(part.split())


def public_operations(name):
    """The names of the public functions that a class declares itself, but for the hooks that it overrides."""
    header, public, body = class_body(name)
    names = set()
    for declaration in declarations(body):
        if access := ACCESS.fullmatch(declaration):
            public = access.group(1) == "public"
        elif public and declaration and not NOT_AN_OPERATION.search(declaration):
            function = re.search(r"(\w+)\s*\(", declaration)
            if function and function.group(1) != name and not declaration.startswith(f"{name}("):
                names.add(function.group(1))
    return header, names


def defined_functions():
    """The functions that the scripts define by a global name, by the file that defines them."""
    found = {}
    for script in sorted(SCRIPTS.rglob("*.lua")):
        text = script.read_text(encoding="utf-8")
        local = set(re.findall(r"^local (\w+)", text, re.MULTILINE))
        for name in re.findall(r"^function ([\w.:]+)", text, re.MULTILINE):
            # A local table reaches the client under the global names that it is given.
            if re.split(r"[.:]", name)[0] not in local:
                found[name.replace(":", ".")] = script
    return found


class Scripts(Journey):
    def test_every_function_the_scripts_define_is_called(self):
        """By its whole name from the client, by a panel of the scripts, or by another function of the scripts."""
        client = {text for source in SOURCES.rglob("*.[ch]*") for text in
                  re.findall(r'"([\w.]+)"', source.read_text(encoding="utf-8"))}
        scripts = "\n".join(re.sub(r"^function [\w.:]+", "", script.read_text(encoding="utf-8"), flags=re.MULTILINE)
                             for script in SCRIPTS.rglob("*.lua"))
        defined = defined_functions()
        self.assertIn("processMsgAction", defined)
        uncalled = [f"{name} ({script.relative_to(SCRIPTS)})" for name, script in defined.items()
                    if name not in client and not name.startswith("luaui") and
                    not re.search(rf"[.:]?\b{re.escape(name.rpartition('.')[2])}\b", scripts)]
        self.assertEqual(uncalled, [])

    def setUp(self):
        super().setUp()
        self.logics = set(re.findall(r"^\s*create<(\w+)>", LOGIC_LIST.read_text(), re.MULTILINE)) - WITHOUT_OPERATIONS

    def test_every_logic_is_bound(self):
        game = self.play("ann")
        self.assertIn("MapLogic", self.logics)
        self.assertEqual([name for name in sorted(self.logics) if not game.eval(f"jade.{name} ~= nil")], [])

    def test_every_public_operation_of_a_logic_is_bound(self):
        game = self.launch("ann")
        self.assertIn("ReadEmail", public_operations("EmailLogic")[1])
        unbound = []
        for logic in sorted(self.logics):
            header, operations = public_operations(logic)
            if missing := sorted(operations - NOT_FOR_SCRIPTS.get(logic, set()) - set(game.ask("members", name=logic))):
                unbound.append(f"{logic} ({header.relative_to(SOURCES)}): {' '.join(missing)}")
        self.assertFalse(unbound, "\n".join(unbound))

    def test_a_script_asks_the_map_and_the_server(self):
        game = self.play("ann", cell=(122, 108))
        self.assertTrue(game.eval("jade.MapLogic.instance:IsBlocked(0, 0)"))
        self.assertFalse(game.eval("jade.MapLogic.instance:IsBlocked(122, 108)"))
        self.assertTrue(game.eval("jade.MapLogic.instance:IsCanFly()"))
        game.lua("jade.MapEffectMgr.instance:SetScreenEffectOnDialogClose()")
        game.lua("jade.MsgEmail.sendEmailAction(jade.MsgEmail.MAILACT_QUERY)")
        game.advance(1)
