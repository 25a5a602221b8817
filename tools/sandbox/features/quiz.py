"""The quiz (command 1062, strings 1 and 32): questions on a map of their own, two answers each, judged when each
question's time is up from the last choice the client sent for it.

Entering moves the hero to the quiz map and starts a run of its own questions; each right answer scores, and the ranking
lists those of his server who took part in this hour's sitting, best first, and each judged answer sends it again to
everyone on the quiz map, so that all of them see the same places. A sitting of the quiz is answered through once: a
hero who finished the run of this hour's sitting is refused until the next. No run begins outside the hours that the
rank of gods gives the quiz. The game keeps the end it was told of and lets no one in until it hears another state, so
a client told of a sitting's end hears of the next sitting when it begins."""

from dataclasses import dataclass, field

from .. import command, hooks, pack, saved
from . import dungeons, hero, levels, maps, messages, rank_gods, world

MSG_ANSWER = 1062
STRING_QUESTION, STRING_RANK = 1, 32
INFO, QUEST, ANSWER, ENTER, STATE, EXIT, RANK, MYINFO = 1, 2, 3, 5, 6, 7, 8, 9
NONE, PREPARE, ANSWERING, REWARD, ENDING = 0, 1, 2, 3, 4
MAP = 25001
QUESTION_SECONDS = 15
# The game marks a judged answer right or wrong and closes the answers for three seconds: the next question waits for
# the mark to go, so that the mark stands over the question it judges.
MARK_SECONDS = 3
SCORE_A_RIGHT = 10
EXPERIENCE_A_RIGHT = 2000
SITTING = "%Y%m%d%H"  # a sitting lies within one hour
ENDED = "答题已结束，请下次再来！"
QUESTIONS = (  # as many as the quiz panel counts ("/10题")
    ("哪吒的法宝中，脚下所踏的是？", "风火轮", "筋斗云", 1),
    ("月宫中捣药的是？", "吴刚", "玉兔", 2),
    ("女娲炼什么补天？", "五色石", "七彩玉", 1),
    ("孙悟空的兵器是？", "如意金箍棒", "九齿钉耙", 1),
    ("精卫衔什么填海？", "泥沙", "木石", 2),
    ("夸父追赶的是？", "月亮", "太阳", 2),
    ("后羿射下了几个太阳？", "九个", "十个", 1),
    ("盘古开天辟地所用的是？", "巨斧", "长剑", 1),
    ("嫦娥奔向了哪里？", "蓬莱", "月宫", 2),
    ("大禹治水靠的是？", "疏导", "围堵", 1),
)


@saved("quiz")
class Record:
    score: int = 0
    wins: int = 0
    back: list[int] = field(default_factory=list)
    finished: str = ""  # the sitting whose run the hero answered through
    sitting: str = ""  # the sitting that `score` was made in
    judged: int = 0  # the questions of `sitting` judged: a run left part way goes on from the next


@dataclass
class Run:
    """This connection's quiz: the question shown, its last choice, and the timer that judges it."""
    question: int = 0  # 1 to len(QUESTIONS); 0 before the first
    choice: int = 0
    state: int = NONE
    combo: int = 0
    ends: float = 0
    timer: object = None
    ended: str = ""  # the sitting whose end this connection was told of


def _send(session, kind, p1=0, p2=0, p3=0, p4=0):
    session.send(MSG_ANSWER, pack("u8 i32 i32 i32 i32", kind, p1, p2, p3, p4))


def _left(session):
    run = session[Run]
    return max(0, round(run.ends - session.clock.now())) if run.state == ANSWERING else 0


def _send_question(session):
    run = session[Run]
    if not run.question:
        return
    text, first, second, _ = QUESTIONS[run.question - 1]
    session.send_string(STRING_QUESTION, f"{run.question}#{text}#{first}#{second}#{QUESTION_SECONDS}")


def _sitting(session):
    return session.clock.local().strftime(SITTING)


def _ranking(session):
    """Everyone of the hero's server who took part in this sitting, best first, the hero among them: each server holds
    its own quiz."""
    sitting, server = _sitting(session), session.character.server
    players = [character for character in session.sandbox.characters if character is session.character
               or (character.server == server and character[Record].sitting == sitting)]
    return sorted(players, key=lambda character: (-character[Record].score, character.id))


def _send_rank(session):
    records = [f"{c.id}={n}={c.name}={c[Record].score}={c[hero.Hero].level}="
               for n, c in enumerate(_ranking(session), start=1)]
    session.send_string(STRING_RANK, "".join(records))


def _send_standing(session):
    """The ranking, then the hero's own place and the experience that his right answers gave."""
    _send_rank(session)
    _send(session, MYINFO, _ranking(session).index(session.character) + 1,
          session.character[Record].wins * EXPERIENCE_A_RIGHT)


def _answering(sandbox):
    return [session for server in sandbox.servers.values() for session in server.players() if _on_map(session)]


def _set_state(session, state):
    session[Run].state = state
    _send(session, STATE, state, 0, session.character[Record].score)


def _ask(session, number):
    run = session[Run]
    run.question, run.choice = number, 0
    run.ends = session.clock.now() + QUESTION_SECONDS
    _send_question(session)
    _send(session, INFO, session.character[Record].score, session.character[Record].wins, run.combo, _left(session))
    run.timer = session.after(QUESTION_SECONDS, lambda: _judge(session))


def _judge(session):
    run, record = session[Run], session.character[Record]
    right = QUESTIONS[run.question - 1][3]
    if run.choice == right:
        record.score += SCORE_A_RIGHT
        record.wins += 1
        run.combo += 1
        levels.gain_experience(session, EXPERIENCE_A_RIGHT)
    else:
        run.combo = 0
    record.judged = run.question
    _send(session, ANSWER, right * 10 + run.choice)
    _send_rank(session)
    for other in _answering(session.sandbox):
        if other is not session:
            _send_standing(other)
    if run.question < len(QUESTIONS):
        run.timer = session.after(MARK_SECONDS, lambda: _ask(session, run.question + 1))
        return
    run.timer = None
    record.finished = run.ended = _sitting(session)
    _set_state(session, ENDING)
    rank_gods.complete(session, rank_gods.QUIZ)


def _start(session):
    run = session[Run]
    if run.state not in (NONE, ENDING):
        return
    record = session.character[Record]
    # A new login or the way out ends a run, not the sitting: asked again, its questions would pay twice.
    if record.sitting != _sitting(session):
        record.score = record.wins = record.judged = 0
        record.sitting = _sitting(session)
    run.combo = 0
    _set_state(session, ANSWERING)
    _ask(session, record.judged + 1)


def _on_map(session):
    player = world.player_of(session)
    return bool(player and player.stage and player.stage.map == MAP)


@command(MSG_ANSWER)
def answer(session, reader):
    act, data1, data2, _, _ = reader.read("u8 i64 i64 i64 i64")
    run, record = session[Run], session.character[Record]
    if act == INFO:
        _send(session, INFO, record.score, record.wins, run.combo, _left(session))
    elif act == QUEST:
        _send(session, QUEST)
        _send_question(session)
    elif act == ANSWER:
        if run.state == ANSWERING and data2 == run.question and data1 in (1, 2):
            run.choice = data1
    elif act == ENTER:
        # A sitting answered through, or the quiz's hours over: the game lets a tap in within their last minute, and
        # a hero who logs in on the quiz map afterwards asks on his arrival.
        if record.finished == _sitting(session) or rank_gods.closing(session, rank_gods.QUIZ) is None:
            run.ended = _sitting(session)
            _send(session, STATE, ENDING, 0, record.score)
            messages.tell(session, ENDED)
            # Back on the quiz map with nothing left to answer (a new login there), he is taken back.
            if session.character[maps.Position].map == MAP:
                _leave(session)
            return
        if not _on_map(session):
            at = session.character[maps.Position]
            # A client that comes back to the quiz map may ask before its hero stands in the world there: the way
            # out stays the one he came by, or the quiz map itself would be the only way out of it.
            if at.map != MAP:
                record.back = [at.map, at.x, at.y]
            maps.teleport(session, MAP)
        _start(session)
    elif act == EXIT:
        _leave(session)
    elif act == RANK:
        _send_rank(session)
    elif act == MYINFO:
        _send(session, MYINFO, _ranking(session).index(session.character) + 1, record.wins * EXPERIENCE_A_RIGHT)


@hooks.tick
def next_sitting(session):
    """A client told of a sitting's end refuses to ask for entry until it hears another state."""
    run = session[Run]
    if run.ended and run.ended != _sitting(session):
        run.ended = ""
        _send(session, STATE, NONE)


@dungeons.left_shared
def exit_button(session):
    """The client counts the quiz map among the dungeons and shows their exit button there: it leaves the quiz as the
    quiz window's own close does."""
    _leave(session)


def _leave(session):
    run = session[Run]
    if run.timer:
        run.timer.cancel()
    run.timer, run.question, run.state = None, 0, NONE
    back = session.character[Record].back or [maps.TOWN, 0, 0]
    if _on_map(session):
        maps.teleport(session, back[0], tuple(back[1:]) if back[1] else None)
    elif (at := session.character[maps.Position]).map == MAP:  # on his way into the world there
        at.map, at.x, at.y = back
