"""The blacklist as the sandbox keeps to it for the server, on bare connections: the companion blacklisted."""

import unittest

from sandbox import pack
from sandbox.features import chat, friends, messages
from sandbox.testing import HeroInTown


class SandboxBlacklist(HeroInTown, unittest.TestCase):
    def test_the_companion_blacklisted_answers_no_private_line(self):
        """Her answer to a line sent to her came to the hero who had blacklisted her, as no other sender's would."""
        with self.sandbox.lock:
            self.session.character[friends.Relations].kinds[chat.COMPANION.id] = friends.BLACKLISTED
        self.client.send(messages.MSG_TALK, pack(messages.RECORD, 0, chat.PRIVATE, 0, 0, 0, 0, 0, 0, "",
                                                 chat.COMPANION.name, 0, "在吗"))
        self.sandbox.settle([self.client.link])
        self.sandbox.clock.advance(chat.ANSWER_SECONDS * 2)
        self.sandbox.settle([self.client.link])
        with self.sandbox.lock:
            self.session.character[friends.Relations].kinds.pop(chat.COMPANION.id)
        self.client.send(messages.MSG_TALK, pack(messages.RECORD, 0, chat.PRIVATE, 0, 0, 0, 0, 0, 0, "",
                                                 chat.COMPANION.name, 0, "在吗"))
        self.sandbox.settle([self.client.link])
        self.sandbox.clock.advance(chat.ANSWER_SECONDS)
        speakers = []
        while len(speakers) < 3 or speakers[-1] != chat.COMPANION.name:
            record = self.client.expect(messages.MSG_TALK).read(messages.RECORD)
            if record[1] == chat.PRIVATE:
                speakers.append(record[8])
        self.assertEqual(speakers, [self.session.character.name] * 2 + [chat.COMPANION.name],
                         "only the line sent after she was taken off the blacklist is answered")


if __name__ == "__main__":
    unittest.main()
