"""Relays what players say (command 1004), and plays one who answers."""

import itertools
from dataclasses import dataclass, field

from .. import Character, Hook, command, hooks, pack
from . import guild, hero, messages, teams

ALL_TAB, WORLD, CAMP, TEAM, PRIVATE, GUILD = 0, 2000, 2001, 2003, 2004, 2005
STRING_FRIEND_OFFLINE = 11

# She is always online, on every server and on no map.
COMPANION = Character(9_100_001, "", 0, 0, "青鸾仙子", 4)
COMPANION[hero.Hero][hero.Attr.LEVEL] = 99
ANSWER_SECONDS = 2
WORLD_LEVEL = 44  # the client lets a hero speak in the world channel from this level on
VOICE_SETTINGS = 400200  # the settings dialog opened on its page of sound and voice, not on the first page
VOICE_ANSWER = "听到啦，{name}的声音真好听/emoji_37$"
ANSWERS = (
    "{name}，幸会幸会/emoji_3$",
    "我常在@{{主城-0-1012-114-114||FLY}}闲逛，点一下就能飞过来。",
    "出门在外，记得带上@{{0-40001001-0-0-0||ITEM1}}。",
    f"嫌吵的话，可以去@{{{{设置-{VOICE_SETTINGS}-0||DLG}}}}里关掉语音自动播放/emoji_13$",
)

# (session, receiver's character, refusals): whoever appends a text keeps a private message from being delivered.
may_whisper = Hook()


@dataclass
class Conversation:
    answers: object = field(default_factory=lambda: itertools.cycle(ANSWERS))


def say(listeners, speaker, channel, text, receiver=""):
    """A line of a character's, to these sessions."""
    for session in listeners:
        session.send(messages.MSG_TALK, pack(messages.RECORD, 0, channel, 0, int(session.clock.now()), speaker.id, 0, 0,
                                             0, speaker.name, receiver, speaker.profession, text))


def _audience(session, channel):
    players = session.server.players()
    if channel == TEAM:
        return teams.members_online(session)
    if channel == GUILD:
        return guild.members_online(session.character, session.sandbox)
    if channel == WORLD:
        return players
    if channel == CAMP:
        camp = session.character[hero.Hero].country
        return [other for other in players if other.character[hero.Hero].country == camp]
    return [session]


def _answer(session, channel, text):
    answer = VOICE_ANSWER if text.startswith("voice_message[") else next(session[Conversation].answers)
    name = session.character.name
    session.after(ANSWER_SECONDS, lambda: say(_audience(session, channel), COMPANION, channel, answer.format(name=name),
                                              name if channel == PRIVATE else ""))


def _whisper(session, name, text):
    if name == COMPANION.name:
        say([session], session.character, PRIVATE, text, name)
        from . import friends  # it builds on this module
        # She keeps to the rule of any sender: no private line of hers reaches one who has blacklisted her.
        if session.character[friends.Relations].kinds.get(COMPANION.id) != friends.BLACKLISTED:
            _answer(session, PRIVATE, text)
        return
    other = next((other for other in session.server.players() if other.character.name == name), None)
    if not other:
        session.send_string(STRING_FRIEND_OFFLINE, f"{name}|{text}")
        return messages.tell(session, "对方不在线")
    refusals = []
    may_whisper.run(session, other.character, refusals)
    if refusals:
        return messages.tell(session, refusals[0])
    say({session, other}, session.character, PRIVATE, text, name)


@command(messages.MSG_TALK)
def talk(session, reader):
    """Who speaks is taken from the connection, never from the record."""
    _, channel, *_, receiver, _, text = reader.read(messages.RECORD)
    if channel == PRIVATE:
        return _whisper(session, receiver, text)
    if channel not in (ALL_TAB, WORLD, CAMP, TEAM, GUILD):
        return messages.tell(session, "此频道不能发言")
    channel = channel or WORLD
    # A chat window left on the team or guild tab still sends after its hero has left or been expelled.
    if channel == TEAM and not teams.team_of(session):
        return messages.tell(session, "你未加入队伍")
    if channel == GUILD and not guild.guild_of(session.character, session.sandbox):
        return messages.tell(session, "你未加入仙盟")
    audience = _audience(session, channel)
    say(audience, session.character, channel, text)
    if channel == WORLD and (len(audience) == 1 or COMPANION.name in text):
        _answer(session, channel, text)


@hooks.ready
def welcome(session):
    when = "" if session.character[hero.Hero].level >= WORLD_LEVEL else f"到了{WORLD_LEVEL}级，"
    messages.tell(session, f"欢迎来到碧玉仙途。{when}在世界频道说句话，{COMPANION.name}会回答你。",
                  messages.Channel.SYSTEM)
