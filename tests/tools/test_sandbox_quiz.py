"""The quiz, as bare connections see it: a sitting of ten questions, one ranking for all in it, and its way out."""

import unittest
from datetime import datetime
from unittest import mock

from sandbox import pack, wire
from sandbox.features import dungeons, maps, quiz, world
from sandbox.testing import HeroInTown

TEN_QUESTIONS = 10  # the quiz panel's count of a run's questions
A_QUESTION = quiz.QUESTION_SECONDS + quiz.MARK_SECONDS  # its time, then its judgement's mark


class SandboxQuiz(HeroInTown, unittest.TestCase):
    def setUp(self):
        super().setUp()
        with self.sandbox.lock:  # within the noon sitting, where a test names no time of its own
            self.sandbox.clock.set(datetime(2026, 12, 1, 12, 5))

    def test_a_quiz_sitting_is_answered_through_once(self):
        def act(kind):
            quiz.answer(self.session, wire.Reader(pack("u8 i64 i64 i64 i64", kind, 0, 0, 0, 0)))
        whole = quiz.SCORE_A_RIGHT * len(quiz.QUESTIONS)
        with self.sandbox.lock:
            # At the start of an hour: begun in its last minutes, the ten questions would end in the next sitting.
            self.sandbox.clock.set(datetime(2026, 12, 1, 21, 0))
            act(quiz.ENTER)
            run = self.session[quiz.Run]
            for _, _, _, right in quiz.QUESTIONS:
                self.session[quiz.Run].choice = right
                self.sandbox.clock.advance(A_QUESTION)
            record = self.session.character[quiz.Record]
            self.assertEqual(record.score, whole)
            self.assertEqual((run.question, run.state), (TEN_QUESTIONS, quiz.ENDING), "the ten that the panel counts")
            act(quiz.EXIT)
            act(quiz.ENTER)
            self.assertEqual((self.session[quiz.Run].state, record.score), (quiz.NONE, whole), "a second run")
            self.sandbox.clock.set(datetime(2026, 12, 2, 12, 0))
            act(quiz.ENTER)
            self.assertEqual(self.session[quiz.Run].state, quiz.ANSWERING, "the next sitting")

    def test_a_run_left_part_way_goes_on_from_its_next_question(self):
        """A hero who lost his connection at the fourth question was asked the first again, with its experience."""
        def act(kind):
            quiz.answer(self.session, wire.Reader(pack("u8 i64 i64 i64 i64", kind, 0, 0, 0, 0)))

        def answer(questions):
            for _, _, _, right in questions:
                self.session[quiz.Run].choice = right
                self.sandbox.clock.advance(A_QUESTION)
        with self.sandbox.lock, mock.patch.object(quiz.levels, "gain_experience") as paid:
            self.sandbox.clock.set(datetime(2026, 12, 1, 21, 0))
            act(quiz.ENTER)
            answer(quiz.QUESTIONS[:3])
            act(quiz.EXIT)
            act(quiz.ENTER)
            record = self.session.character[quiz.Record]
            self.assertEqual((self.session[quiz.Run].question, record.score), (4, 3 * quiz.SCORE_A_RIGHT))
            answer(quiz.QUESTIONS[3:])
            self.assertEqual((self.session[quiz.Run].state, record.wins), (quiz.ENDING, len(quiz.QUESTIONS)))
            self.assertEqual(paid.call_count, len(quiz.QUESTIONS), "each question pays once")
            act(quiz.EXIT)
            self.sandbox.clock.set(datetime(2026, 12, 2, 12, 0))
            act(quiz.ENTER)
            self.assertEqual((self.session[quiz.Run].question, record.score), (1, 0), "the next sitting anew")

    def test_the_next_question_waits_for_the_mark_of_the_judged_one(self):
        """The game shows a judgement's mark over the answer chosen, three seconds, with the answers closed: a next
        question that came with the judgement put the mark over its own answer and left it two seconds' less time."""
        heard = []

        def listen(command, *parts):
            body = wire.Reader(b"".join(parts))
            if command == wire.MSG_STRING and body.read("u32") == quiz.STRING_QUESTION:
                heard.append(("question", int(body.read("text").split("#")[0])))
            elif command == quiz.MSG_ANSWER and body.read("u8") == quiz.ANSWER:
                heard.append(("judged", body.read("i32")))

        with self.sandbox.lock, mock.patch.object(self.session, "send", side_effect=listen):
            quiz.answer(self.session, wire.Reader(pack("u8 i64 i64 i64 i64", quiz.ENTER, 0, 0, 0, 0)))
            self.session[quiz.Run].choice = quiz.QUESTIONS[0][3]
            self.sandbox.clock.advance(quiz.QUESTION_SECONDS)
            right = quiz.QUESTIONS[0][3]
            self.assertEqual(heard, [("question", 1), ("judged", right * 10 + right)])
            self.sandbox.clock.advance(quiz.MARK_SECONDS - 0.5)
            self.assertEqual(heard[-1], ("judged", right * 10 + right), "the mark still shows")
            self.sandbox.clock.advance(0.5)
            self.assertEqual(heard[-1], ("question", 2))
            run = self.session[quiz.Run]
            self.assertEqual(round(run.ends - self.sandbox.clock.now()), quiz.QUESTION_SECONDS, "its whole time")
            quiz.answer(self.session, wire.Reader(pack("u8 i64 i64 i64 i64", quiz.EXIT, 0, 0, 0, 0)))
            self.sandbox.clock.advance(quiz.QUESTION_SECONDS + quiz.MARK_SECONDS)
            self.assertEqual(heard[-1], ("question", 2), "nothing after leaving")

    def test_every_judged_answer_shows_all_in_the_quiz_the_same_ranking_of_this_sitting(self):
        """Each run is judged on its own clock: a hero whose run began first must still learn of later scores."""
        with self.sandbox.lock:  # the sitting's hour holds both runs whole
            self.sandbox.clock.set(datetime(2026, 12, 1, 12, 5))
        bob, _ = self.second_player()
        self.sandbox.create_character("cy", "湘君")[quiz.Record].score = 90  # made in an earlier sitting
        rankings, places = [], []

        def heard(command, *parts):
            body = wire.Reader(b"".join(parts))
            if command == wire.MSG_STRING and body.read("u32") == quiz.STRING_RANK:
                pieces = body.read("text").split("=")
                rankings.append([(pieces[k + 2], int(pieces[k + 3])) for k in range(0, len(pieces) - 1, 5)])
            elif command == quiz.MSG_ANSWER and body.read("u8") == quiz.MYINFO:
                places.append(body.read("i32 i32"))

        def enter(session):
            quiz.answer(session, wire.Reader(pack("u8 i64 i64 i64 i64", quiz.ENTER, 0, 0, 0, 0)))

        with self.sandbox.lock:
            bobs = self.sandbox.session_of(bob)
            with mock.patch.object(bobs, "send", side_effect=heard):
                enter(bobs)  # bob's run is judged a second before the hero's
                self.sandbox.clock.advance(1)
                enter(self.session)
                for _, _, _, right in quiz.QUESTIONS:
                    self.session[quiz.Run].choice = right
                    self.sandbox.clock.advance(A_QUESTION)
        self.assertEqual(rankings[-1], [("云中君", quiz.SCORE_A_RIGHT * len(quiz.QUESTIONS)), ("山鬼", 0)])
        self.assertEqual(places[-1:], [(2, 0)])

    def test_the_ranking_lists_only_the_heros_own_server(self):
        """A hero of the other server who answers in the same sitting takes part in his own server's quiz."""
        elsewhere = self.sandbox.create_character("dan", "东君", server=2)
        with self.sandbox.lock:
            elsewhere[quiz.Record].sitting = self.sandbox.clock.local().strftime(quiz.SITTING)
            elsewhere[quiz.Record].score = 90
        self.client.send(quiz.MSG_ANSWER, pack("u8 i64 i64 i64 i64", quiz.RANK, 0, 0, 0, 0))
        while (told := self.client.expect(wire.MSG_STRING).read("u32 text"))[0] != quiz.STRING_RANK:
            pass
        self.assertEqual(told[1].split("=")[2::5], ["云中君"])

    def test_a_client_told_that_a_sitting_ended_hears_when_the_next_one_begins(self):
        """The game refuses its own way in once told of an end, until another state comes: a hero who answered the
        noon sitting through and stayed logged in found the evening's closed with 答题已结束，请下次再来！."""
        def act(kind):
            self.client.send(quiz.MSG_ANSWER, pack("u8 i64 i64 i64 i64", kind, 0, 0, 0, 0))
            self.client.expect_action(maps.ACTION_CHANGEMAP)

        def next_state():
            while True:
                reply = self.client.expect(quiz.MSG_ANSWER)
                if reply.read("u8") == quiz.STATE:
                    return reply.read("i32")

        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 12, 5))
        act(quiz.ENTER)
        self.assertEqual(next_state(), quiz.ANSWERING)
        self.sandbox.clock.advance(A_QUESTION * len(quiz.QUESTIONS))
        self.assertEqual(next_state(), quiz.ENDING)
        act(quiz.EXIT)
        self.sandbox.clock.advance(60)  # the same sitting: nothing new
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 21, 0))
        self.sandbox.clock.advance(1)
        self.assertEqual(next_state(), quiz.NONE, "the evening's sitting")
        act(quiz.ENTER)
        self.assertEqual(next_state(), quiz.ANSWERING)

    def test_the_dungeons_exit_button_on_the_quiz_map_takes_the_hero_back(self):
        """The client shows a dungeon map's exit button on the quiz map too: it takes the hero out of the quiz."""
        self.client.send(quiz.MSG_ANSWER, pack("u8 i64 i64 i64 i64", quiz.ENTER, 0, 0, 0, 0))
        self.client.expect_action(maps.ACTION_CHANGEMAP)
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.LEAVE))
        self.client.expect_action(maps.ACTION_CHANGEMAP)
        with self.sandbox.lock:
            self.assertEqual(world.player_of(self.session).stage.map, maps.TOWN)
            self.assertEqual(self.session[quiz.Run].state, quiz.NONE)

    def test_an_entry_asked_on_the_way_into_the_world_on_the_quiz_map_keeps_the_way_out(self):
        """A client back on the quiz map after the server came up again asked to take part before its hero stood in
        the world: the way out that the run kept was the quiz map itself, and the hero could never leave it."""
        def act(kind):
            quiz.answer(self.session, wire.Reader(pack("u8 i64 i64 i64 i64", kind, 0, 0, 0, 0)))
        with self.sandbox.lock:
            act(quiz.ENTER)
            maps.leave_world(self.session)
            act(quiz.ENTER)
            self.session.enter()
            self.assertEqual(world.player_of(self.session).stage.map, quiz.MAP)
            act(quiz.EXIT)
            self.assertEqual(world.player_of(self.session).stage.map, maps.TOWN)

    def test_a_hero_back_on_the_quiz_map_with_his_run_answered_through_is_taken_out(self):
        """A hero who answered this hour's sitting through and logged in again on the quiz map stood there before an
        empty quiz window, with nothing to answer and its close the only way out."""
        def act(kind):
            quiz.answer(self.session, wire.Reader(pack("u8 i64 i64 i64 i64", kind, 0, 0, 0, 0)))
        for on_the_way_in in False, True:
            with self.subTest(on_the_way_in=on_the_way_in), self.sandbox.lock:
                self.sandbox.clock.set(datetime(2026, 12, 2 if on_the_way_in else 1, 21, 0))
                act(quiz.ENTER)
                self.sandbox.clock.advance(A_QUESTION * len(quiz.QUESTIONS))
                self.assertEqual(self.session[quiz.Run].state, quiz.ENDING)
                if on_the_way_in:  # the entry comes before the hero stands in the world
                    maps.leave_world(self.session)
                    act(quiz.ENTER)
                    self.session.enter()
                else:
                    act(quiz.ENTER)
                self.assertEqual(world.player_of(self.session).stage.map, maps.TOWN)
                self.assertEqual(self.session[quiz.Run].state, quiz.NONE)

    def test_no_run_begins_outside_the_quizs_hours(self):
        """The game lets a tap in from the rank of gods within the last minute of the quiz's hours, and a hero who
        logged in on the quiz map hours later was asked its questions again, with their experience."""
        def act(kind):
            quiz.answer(self.session, wire.Reader(pack("u8 i64 i64 i64 i64", kind, 0, 0, 0, 0)))
        for moment, on_the_map in (datetime(2026, 12, 1, 12, 15, 10), False), (datetime(2026, 12, 4, 18, 58), True):
            with self.subTest(moment=moment), self.sandbox.lock, \
                    mock.patch.object(quiz.messages, "tell") as told:
                self.sandbox.clock.set(moment)
                if on_the_map:
                    maps.teleport(self.session, quiz.MAP)
                act(quiz.ENTER)
                self.assertEqual((self.session[quiz.Run].state, self.session[quiz.Run].question), (quiz.NONE, 0))
                told.assert_called_once_with(self.session, quiz.ENDED)
                self.assertEqual(world.player_of(self.session).stage.map, maps.TOWN)
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 4, 21, 14, 50))
            act(quiz.ENTER)
            self.assertEqual(self.session[quiz.Run].state, quiz.ANSWERING, "within them")
