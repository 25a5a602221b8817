"""The books that teach a god weapon a passive skill: each is usable while a weapon that lists the book's skill has a
free passive slot and no skill of that kind."""

from dataclasses import dataclass

from .. import hooks
from . import equipment, item_use, messages
from .god_weapons import SLOTS, Arsenal, _tell_weapon, _unlock, skill_type

NO_LEARNER = "没有可以学习该技能的神兵"


@dataclass
class Taught:
    weapon: int = 0  # the weapon that a book has just taught, told once the book has left the bag


def _book_skills(db):
    """The passive skills that a book teaches, by the book's item type."""
    taught = {}
    for row in db.rows("client_zr_base_godweapon"):
        for part in str(row["passiveskills"] or "").split("|")[:SLOTS]:
            if not part.isdigit():
                break
            skill = db.row("client_zr_base_magictype", id=int(part))
            if skill and skill["needitemtype"]:
                taught.setdefault(skill["needitemtype"], []).append((row["id"], int(part)))
    return taught


def _learn_by_book(session, template, amount):
    arsenal = session.character[Arsenal]
    for weapon_id, skill in _book_skills(session.db).get(template["id"], []):
        weapon = arsenal.weapons.get(weapon_id)
        if weapon and all(skill_type(held) != skill_type(skill) for held in weapon[3:]) and 0 in weapon[3:]:
            _unlock(arsenal, weapon, skill)
            equipment.refit_hero(session)
            session[Taught].weapon = weapon_id
            return True
    # The book stays; without a word the player could not tell a refusal from a use that went astray.
    messages.tell(session, NO_LEARNER)
    return False


@item_use.used
def tell_taught_weapon(session, item_type, amount):
    """After the bag's update, so that the open learning panel counts the spent book."""
    taught = session[Taught]
    if taught.weapon:
        _tell_weapon(session, taught.weapon)
        taught.weapon = 0


@hooks.start
def register_books(sandbox):
    for book in 95020101, 95020102, 95020103, 95020104, 95020105, 95020106, 95020107, 95020108:
        item_use.effect(book)(_learn_by_book)
