"""Where the main screen's chat strip cannot draw an emoticon it writes its name: the face must be the one named."""

import re
import unittest
from pathlib import Path

from pack.records import parse_records

ROOT = Path(__file__).resolve().parents[2]

# A word in a name, and what the face must then show.
CUES = {
    "笑": ("mouth", {"smile", "laugh"}),
    "吻": ("mouth", {"round"}),
    "吃": ("mouth", {"tongue"}),
    "惊": ("mouth", {"round", "laugh"}),
    "泪": ("eyes", {"tears"}),
    "晕": ("eyes", {"dizzy"}),
    "困": ("eyes", {"shut"}),
    "怒": ("eyes", {"angry"}),
    "狂": ("eyes", {"angry"}),
    "痴": ("eyes", {"hearts"}),
    "大叔": ("eyes", {"shades"}),
    "老板": ("eyes", {"shades"}),
}


def names():
    """The strip's names by emoticon number, as the client writes them."""
    header = (ROOT / "src/social/chat/chat_strings.h").read_text(encoding="utf-8")
    table = re.search(r"EMOJI_TEXT\{(.*?)\};", header, re.DOTALL).group(1)
    return re.findall(r'"([^"]*)"', table)


def faces():
    art = ROOT / "content/theme/art/shared.txt"
    records = parse_records(art.read_text(encoding="utf-8"), str(art))
    return {int(record.words[0][len("emoji_"):]): record.options
            for record in records if record.words and re.fullmatch(r"emoji_\d+", record.words[0])}


class EmoticonContent(unittest.TestCase):
    def test_each_named_emoticon_shows_what_its_name_says(self):
        # The strip read "[飞吻]" for a laughing face with its eyes shut, and "[晕]" for one in tears.
        drawn, named = faces(), names()
        self.assertEqual(len(named), 38)
        for number, name in enumerate(named[1:], 1):
            self.assertIn(number, drawn, name)
            for cue, (feature, allowed) in CUES.items():
                if cue in name:
                    with self.subTest(number=number, name=name, cue=cue):
                        self.assertIn(drawn[number].get(feature), allowed)


if __name__ == "__main__":
    unittest.main()
