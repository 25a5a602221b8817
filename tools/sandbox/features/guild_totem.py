"""The guild node of a member's strength, as the client's counts it: the god animal of his guild's level adds attack,
defence and life, and each guild skill he has learned its fight power and, for a skill that stands as a state, the
attributes of its row."""

import re
from collections import Counter

from .. import hooks, pack, saved
from . import combat, equipment, guild, skills, world
from .actors import Player

TOTEMS, EFFECTS, BONUSES = "client_xianmengtotem", "client_zr_base_magictypeeffect", "client_zr_base_otherattrib"
STATE_SORT = 8  # a skill that lends its row's attributes for as long as it is learned
BONUS_TYPE = re.compile(r"attrib(\d+)type")


@saved("guild_totem")
class Totem:
    level: int = 0  # of the hero's guild; 0 outside one


@guild.standing
def follow(sandbox, character):
    own = guild.guild_of(character, sandbox)
    was_member = character[Totem].level > 0
    character[Totem].level = own.level if own else 0
    if session := sandbox.session_of(character):
        equipment.refit_hero(session)
    else:  # one whom the sandbox plays, where he strolls
        for stage in sandbox[world.World].stages.values():
            if isinstance(player := stage.actors.get(character.id), Player):
                equipment.refit(player)
    if own and was_member:  # a joiner's record goes out with his joining
        _tell_strength(sandbox, own, character)


def _tell_strength(sandbox, own, character):
    """The member lists open on the mates' screens show the fight power that this node changed: a new level of the
    guild lends every member more at once, online or not, and the client asks for the list only when it opens."""
    for each in guild._sessions(own, sandbox):
        record = guild._member_record(each, character, own.members[character.id])
        each.send(guild.MSG_GANGMEMBERLIST, pack("u8 u8", guild.MEMBERS_UPDATE, 1), record)


@hooks.start(order=1)  # after the members whose characters are gone have left
def settle(sandbox):
    for character in sandbox.characters:
        follow(sandbox, character)


@combat.grants
def gains(character, db):
    grants = Counter()
    if (level := character[Totem].level) and (totem := db.row(TOTEMS, id=level)):
        grants.update({combat.PROPERTY_ATTACK: totem["atk"], combat.PROPERTY_DEFENCE: totem["def"],
                       combat.PROPERTY_LIFE: totem["life"]})
    for kind, level in character[skills.Book].levels.items():
        if kind not in guild.GUILD_SKILLS or not (row := skills.row_of(db, kind, level)):
            continue
        grants[combat.FIGHTPOWER_ONLY] += row["fightpower"] or 0
        effect, bonus = db.row(EFFECTS, type=kind), db.row(BONUSES, id=row["power"] or 0)
        if effect and effect["sort"] == STATE_SORT and bonus:
            for column in bonus.keys():
                if (match := BONUS_TYPE.fullmatch(column)) and bonus[column]:
                    grants[bonus[column]] += bonus[f"attrib{match[1]}value"] or 0
    return dict(grants)
