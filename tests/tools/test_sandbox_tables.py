"""The game's tables as the sandbox reads them: each question once, however often its rules ask it again."""

import os
import sqlite3
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from sandbox import Sandbox
from sandbox.features import combat

CONTENT = Path(os.environ["JADEWAY_BUILD"]) / "content"


class SandboxTables(unittest.TestCase):
    def test_a_question_asked_again_reads_no_table(self):
        statements, connect = [], sqlite3.connect

        def traced(*arguments, **options):
            connection = connect(*arguments, **options)
            connection.set_trace_callback(statements.append)
            return connection

        data = self.enterContext(tempfile.TemporaryDirectory())
        self.enterContext(mock.patch("sqlite3.connect", traced))
        with Sandbox(CONTENT, data, manual_clock=True) as sandbox, sandbox.lock:
            veteran = sandbox.create_character("veteran", "青莲", veteran=True)
            power = combat.fight_power(veteran, sandbox.db)
            read = len(statements)
            self.assertGreater(read, 0)
            self.assertEqual(combat.fight_power(veteran, sandbox.db), power)
            self.assertEqual(len(statements), read, "every blow weighs the hero: the tables are read once")

            rows = sandbox.db.rows("client_equipcollect")
            rows.clear()
            self.assertTrue(sandbox.db.rows("client_equipcollect"), "a caller's list is his own")


if __name__ == "__main__":
    unittest.main()
