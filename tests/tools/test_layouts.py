"""The layout compiler."""

import tempfile
import unittest
from pathlib import Path

from pack.errors import ContentError
from pack.layouts import LayoutCompiler

THEME = """<theme>
  <style name="body" font-size="28" color="ice"/>
  <style name="big" style="body" font-size="40"/>
  <style name="plaque" for="sprite" sprite="plate" text=""><label name="Label" style="body" text="$text"/></style>
  <component name="pair" title="?"><label name="a" text="${title}x"/><label name="b" text="/emoji_1$ $other" /></component>
  <component name="badge"><sprite name="badge" sprite="plate"><label name="count"/></sprite></component>
  <component name="endless"><use component="endless"/></component>
</theme>"""
SPRITES = {"common": {"plate": (60, 20), "star": (8, 8)}, "Test": {"star": (9, 9)}}


class LayoutCompilerTest(unittest.TestCase):
    def compile(self, elements):
        with tempfile.TemporaryDirectory() as folder:
            theme, layout = Path(folder, "theme.xml"), Path(folder, "Test.xml")
            theme.write_text(THEME, encoding="utf-8")
            layout.write_text(f'<layout name="Test">\n{elements}</layout>', encoding="utf-8")
            packed = LayoutCompiler([theme], SPRITES, {"ice": "bdd6ea"}).compile(layout).decode()
        return "".join(packed.splitlines()[1:-1])

    def test_expands_to_plain_elements(self):
        cases = {
            '<label style="big"/>': '<label font-size="40" color="bdd6ea"/>',
            '<label style="big body" font-size="9"/>': '<label font-size="9" color="bdd6ea"/>',
            '<sprite sprite="star"/>': '<sprite sprite="star" size="9 9" atlas="Test-res"/>',
            '<sprite style="plaque" text="a&#10;$1" size="1 2"/>':
                '<sprite sprite="plate" size="1 2" atlas="common-res">'
                '<label font-size="28" color="bdd6ea" name="Label" text="a&#10;$1"/></sprite>',
            '<use component="pair" title="T"/>': '<label name="a" text="Tx"/><label name="b" text="/emoji_1$ $other"/>',
            '<use component="badge" name="mine" at="top"><node name="count"/></use>':
                '<sprite name="mine" sprite="plate" at="top" size="60 20" atlas="common-res">'
                '<node name="count"/></sprite>',
            '<node repeat="r=1..2" name="r$r"><node repeat="0..0" name="c${r}_$i"/></node>':
                '<node name="r1"><node name="c1_0"/></node><node name="r2"><node name="c2_0"/></node>',
        }
        for written, packed in cases.items():
            with self.subTest(written):
                self.assertEqual(self.compile(written), packed)

    def test_refuses_with_file_and_line(self):
        cases = {
            "<dial/>": "Test.xml:2: unknown widget <dial>",
            '<label txet="a"/>': 'Test.xml:2: <label> has no attribute "txet"',
            '<label style="huge"/>': 'Test.xml:2: unknown style "huge"',
            '<label style="plaque"/>': 'Test.xml:2: style "plaque" is not for <label>',
            '<sprite sprite="moon"/>': 'Test.xml:2: unknown sprite "moon"',
            '<sprite sprite="plate" atlas="Test"/>': 'Test.xml:2: unknown sprite "plate" in atlas "Test"',
            '<label color="ff0000"/>': 'Test.xml:2: "color" belongs in a style',
            '<widget size="10"/>': 'Test.xml:2: size="10" should be',
            '<use component="pair" at="top"/>': 'Test.xml:2: component "pair" has no parameter "at"',
            '<use component="endless"/>': "theme.xml:7: a component or style contains itself",
            "<label>": "Test.xml:2: mismatched tag",
        }
        for written, message in cases.items():
            with self.subTest(written):
                with self.assertRaises(ContentError) as raised:
                    self.compile(written)
                self.assertIn(message, str(raised.exception))
