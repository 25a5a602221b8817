"""The packer, on small content folders of its own."""

import hashlib
import io
import json
import lzma
import struct
import subprocess
import tempfile
import unittest
import wave
import zipfile
import zlib
from pathlib import Path

from pack import forms
from pack.cache import Cache
from pack.errors import PackFailed
from pack.packer import pack
from pack.reader import PackedContent
from pack.records import parse_records

PALETTE = "\n".join(f"{name} 804020 201008" for name in ("gold", "jade", "lacquer", "azure", "cinnabar"))
VERSIONS = "t_res_version", "reslist_server_client.db"


def pixels(png):
    """{(x, y): (r, g, b, a)} of a small PNG of eight bits a channel."""
    width, height, _, color_type = struct.unpack_from(">2I2B", png, 16)
    step, data, at = 4 if color_type == 6 else 3, b"", 8
    while at < len(png):
        size, kind = struct.unpack_from(">I4s", png, at)
        data += png[at + 8:at + 8 + size] if kind == b"IDAT" else b""
        at += size + 12
    data, above, found = io.BytesIO(zlib.decompress(data)), bytes(width * step + step), {}
    for y in range(height):
        kind, row = data.read(1)[0], bytearray(step) + data.read(width * step)
        for index in range(step, len(row)):
            left, up, corner = row[index - step], above[index], above[index - step]
            nearest = min(left, up, corner, key=lambda value: abs(left + up - corner - value))
            row[index] = (row[index] + (0, left, up, (left + up) // 2, nearest)[kind]) % 256
        found |= {(x, y): (*row[(x + 1) * step:(x + 2) * step], 255)[:4] for x in range(width)}
        above = row
    return found


class PackCase(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def pack(self, files, jobs=1):
        """Writes the files (None removes one) and packs."""
        for name, data in {"theme/palette.txt": PALETTE, **files}.items():
            path = self.folder / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if data is None:
                path.unlink()
            elif name in files or not path.exists():
                path.write_bytes(data if isinstance(data, bytes) else data.encode())
        self.packed = PackedContent(self.out)
        report = pack(self.folder / "content", self.out, Cache(self.folder / "cache"), jobs)
        return report.built, report.reused


class Records(unittest.TestCase):
    def test_forms_of_a_record(self):
        cases = {
            'a "b c" d=1 e="f g" # note': [(["a", "b c"], {"d": "1", "e": "f g"})],
            "a\n\n# note\n  b # note\n  c": [(["a", "b", "c"], {})],
            r'''"x=1" "#1" "" 1=2;3|4 "a\n\"" '\n"' ''': [(["x=1", "#1", "", "1=2;3|4", 'a\n"', '\\n"'], {})],
            "for n=1..2 w=金,木: $(w)$(n*2:02) v=$(n/4)": [(["金02"], {"v": "0.25"}), (["木04"], {"v": "0.5"})],
        }
        for text, expected in cases.items():
            with self.subTest(text):
                self.assertEqual([(record.words, record.options) for record in parse_records(text, "f")], expected)


class Forms(PackCase):
    def test_the_version_list_describes_the_served_files(self):
        self.pack({"delivery.txt": "version 7\npackaged dbs/* luas/a\nstartup luas/b\nshipped luas/d as=first/d",
                   **{f"scripts/{name}.lua": "print('玉')\n" * 40 for name in "abcd"}})
        rows = self.packed.table(*VERSIONS)
        self.assertEqual([(row["id"], row["type2"], row["version"]) for row in rows],
                         [("dbs/game_db.db", 1, 7), ("dbs/game_lua_db.db", 1, 7), ("luas/a", 1, 7), ("luas/b", 2, 7),
                          ("luas/c", 0, 7)])
        for row in rows:
            served, plain = ((self.out / form / row["id"]).read_bytes() for form in ("served", "plain"))
            self.assertEqual((row["size"], row["datamd5"]), (len(served), hashlib.md5(served).hexdigest().upper()))
            self.assertEqual(struct.unpack_from("<q", served, 5), (len(plain),))
            self.assertEqual(lzma.decompress(served[:5] + b"\xff" * 8 + served[13:]), plain)
        self.assertEqual(zipfile.ZipFile(self.out / "packaged/first/d").namelist(), ["d.lua"])
        name, = self.packed.table("t_res_name", "../packaged/res_name")[2:]
        self.assertEqual((self.out / "packaged" / name["name"]).read_bytes(),
                         forms.scramble((self.out / "plain/luas/a").read_bytes()))

    def test_scrambling_counts_blocks_from_the_key_byte(self):
        scrambled = forms.scramble(bytes(200))  # whose key is 251: too long for any block
        self.assertEqual(scrambled, b"\xfb" + bytes(200))
        scrambled = forms.scramble(bytes(256))  # whose key is 52: six blocks
        self.assertEqual([index for index, value in enumerate(scrambled) if value == 52],
                         [0] + [start + at for start in (52, 84, 116, 148, 180, 212) for at in range(4)])


class Increments(PackCase):
    FILES = {"scripts/a.lua": "-- a", "scripts/b.lua": "-- b", "art/a.txt": "textures items\n1 medallion 剑"}

    def snapshot(self):
        return {path.relative_to(self.out): path.read_bytes() for path in self.out.glob("*/**/*") if path.is_file()}

    def test_only_what_changed_is_made_again(self):
        self.assertEqual(self.pack(self.FILES), (5, 0))
        self.assertEqual(self.pack({}), (0, 0))
        self.assertEqual(self.pack({"scripts/a.lua": "-- changed", "art/a.txt": "# moved\n" + self.FILES["art/a.txt"]}),
                         (1, 0))
        self.assertEqual(self.pack({"scripts/a.lua": "-- a"}), (0, 1))
        (self.out / "served/items/1").unlink()
        self.assertEqual(self.pack({}), (0, 1))

    def test_the_output_depends_on_the_content_alone(self):
        self.pack({**self.FILES, "scripts/gone.lua": "", "delivery.txt": "packaged luas/*"})
        with self.assertRaises(PackFailed):
            self.pack({"tables/t.txt": "1", "scripts/b.lua": "-- interim"})
        self.pack({**self.FILES, "tables/t.txt": None, "scripts/gone.lua": None, "delivery.txt": None})
        first = self.snapshot()
        self.setUp()
        self.pack(self.FILES, jobs=3)
        self.assertEqual(self.snapshot(), first)


class Builders(PackCase):
    def test_fragments_share_columns_and_rows(self):
        self.pack({"tables/t.txt": "columns id name:text mark:text=0\n2 007\ndefaults mark=x\n1 狼",
                   "tables/t/more.txt": "columns id speed:real name\n2 1.5\n3 name=狐"})
        self.assertEqual(self.packed.table("t"), [{"id": 2, "name": "007", "mark": "0", "speed": 1.5},
                                                  {"id": 1, "name": "狼", "mark": "x", "speed": 0},
                                                  {"id": 3, "name": "狐", "mark": "0", "speed": 0}])

    def test_scripts_list_themselves(self):
        self.pack({"scripts/base.lua": "-- dialog boxes", "scripts/ui/shop.lua": "-- panel funid=9 layout=Shop\n"})
        rows = self.packed.table("client_luas", "dbs/game_lua_db.db")
        self.assertEqual([(row["luaname"], row["type"], row["funid"], row["uirid"]) for row in rows],
                         [("base", 1, 0, ""), ("shop", 3, 9, "Shop")])

    def test_an_atlas_holds_each_sprite_where_its_index_says(self):
        green = subprocess.run(["rsvg-convert", "-b", "lime"], capture_output=True, check=True,
                               input=b'<svg xmlns="http://www.w3.org/2000/svg" width="5" height="3"/>').stdout
        self.pack({"files/sprites/ui/replaced.png": green, "art/a.txt": """atlas ui
box svg '<rect width="8" height="8" fill="currentColor"/><rect width="2" height="2" fill="#fff"/>' tint=ff0000 size=8
    border=2
same like box
wide like box tint=0000ff size=20x8 flip=x
replaced medallion 剑"""})
        bundle = self.packed.bundle("ui/ui-res")
        sprites, sheet = json.loads(bundle["ui-res.atlas"])["sprites"], pixels(bundle["ui-res.png"])

        def color(name, x, y):
            return bytes(sheet[sprites[name]["rect"][0] + x, sprites[name]["rect"][1] + y]).hex()

        self.assertEqual(sprites["same"], sprites["box"])
        self.assertEqual([sprites[name]["rect"][2:] for name in ("wide", "replaced")], [[20, 8], [5, 3]])
        self.assertEqual([color("box", x, 0) for x in (-2, -1, 1, 2, 8, 9)],
                         ["00000000", "ffffffff", "ffffffff", "ff0000ff", "ff0000ff", "00000000"])
        self.assertEqual([color("wide", 17, 0), color("wide", 18, 0)], ["0000ffff", "ffffffff"])
        self.assertEqual(color("replaced", 4, 2), "00ff00ff")

    def test_a_body_and_its_clips_travel_apart(self):
        self.pack({"models/a.txt": "r/1_mesh human\nr/1_anim like r/1_mesh moves=bow"})

        def tree(name):
            data = self.packed.bundle(f"r/{name}")[f"{name}.glb"]
            return json.loads(data[20:20 + struct.unpack_from("<I", data, 12)[0]])

        body, clips = tree("1_mesh"), tree("1_anim")
        self.assertEqual(("animations" in body, "meshes" in clips), (False, False))
        self.assertEqual(body["nodes"][:-1], clips["nodes"])
        self.assertLessEqual({"root", "headname", "hurt", "right_arms1", "left_arms1", "back_wings", "left_hand"},
                             {node["name"] for node in body["nodes"]})
        self.assertLessEqual({"stand", "stand1", "run", "jump", "die", "ride", "rrun", "magic8", "magic10"},
                             {clip["name"] for clip in clips["animations"]})

    def test_a_ready_made_file_takes_the_place_of_a_generated_one(self):
        self.pack({"sounds/a.txt": "tap whoosh time=0.5\nding chime", "files/sound/ding.ogg": b"OggS"})
        self.assertEqual(self.packed.bundle("sound/ding"), {"ding.ogg": b"OggS"})
        with wave.open(io.BytesIO(self.packed.bundle("sound/tap")["tap.wav"])) as sound:
            self.assertEqual(sound.getnframes() / sound.getframerate(), 0.5)

    def test_a_walk_mask_follows_the_description(self):
        self.pack({"maps/7.txt": """map size=2048x1024 centre=40,40
paving 20,36 60,44
water 34,30 34,50 radius=2
water 48,30 48,50 radius=2
bridge 29,39 39,41
lamp 26,42"""}, jobs=4)
        data = self.packed.bundle("maps/7/map")["map.bytes"]
        columns, rows = struct.unpack_from("<2H", data)
        cells = {(29, 36): 1, (34, 40): 1, (42, 44): 1, (34, 44): 0, (48, 40): 0, (26, 42): 0, (25, 41): 0, (42, 46): 0,
                 (55, 40): 0}  # The last lies in a pocket too small to keep.
        self.assertEqual({(x, y): data[4 + x + y * columns] for x, y in cells}, cells)
        x, y, offset_x, offset_y = struct.unpack("<4H", data[4 + columns * rows:])
        self.assertEqual((x - offset_x, y + 15 * (40 + 40) + 15 - offset_y), (1024, 512))
        self.assertEqual(list(self.packed.bundle("maps/7/c3")), ["3_0.png", "3_1.png"])


class Faults(PackCase):
    def test_a_fault_names_its_file_and_line(self):
        cases = (
            ("tables/t.txt", "columns id\n\n1 2", "3: 2 values for 1 columns"),
            ("tables/t.txt", "columns id\n1\nx", '3: bad value of "id": "x"'),
            ("tables/t.txt", "columns id\n1\n1", "3: id 1 is already taken by"),
            ("tables/t.txt", "columns id\n1 levle=2", '2: unknown column "levle"'),
            ("tables/t.txt", 'columns id a:text\n1 "open', "2: unbalanced quote"),
            ("tables/t.txt", "columns id\nfor n=1..2: $(m)", "2: bad $(expression)"),
            ("tables/t.txt", b"columns id\n\xff", "2: not UTF-8"),
            ("art/a.txt", "atlas a\nx medallion 剑 tnit=jade", "2: unknown option tnit="),
            ("art/a.txt", "atlas a\nx medallion 剑 tint=jaed", '2: bad tint "jaed"'),
            ("art/a.txt", "atlas a\nx like y\ny like x", '3: there is no picture "x" to copy'),
            ("art/a.txt", "atlas a\nx plate\nx lettering 剑", '3: "x" is already drawn differently'),
            ("art/a.txt", "atlas a\nx svg '<rect' size=4", "2: bad SVG"),
            ("art/a.txt", "textures ..\nx plate", '2: "../x" cannot be the name of a file'),
            ("layouts/A.xml", '<layout name="A">\n<sprite sprite="nope"/></layout>', '2: unknown sprite "nope"'),
            ("models/a.txt", "a human\nb human head=fish", '2: unknown head "fish"'),
            ("effects/a.txt", "a sign picture=nope", '1: there is no picture "nope"'),
            ("sounds/a.txt", "a hit\na hit", '2: "sound/a" is already made by'),
            ("maps/1.txt", "map size=512x512 centre=20,20\nhouse 3", '2: bad cell "3"'),
            ("maps/1.txt", "map size=1024x1024 centre=5,5\nmeadow 5,5 radius=12",
             "1: it can be walked on in row or column 0"),
        )
        for name, data, message in cases:
            with self.subTest(message):
                self.setUp()
                with self.assertRaises(PackFailed) as caught:
                    self.pack({name: data})
                self.assertIn(f"{name}:{message}", str(caught.exception))
