"""The fighting pet's casts: its owner's client casts the pet's skills with caster 0, and everyone who sees the owner
sees the pet strike."""

from .. import pack
from . import casting, combat, skills, world
from .pets import OTHERS_IDS, _learned, fighter, is_skill

def _show_cast(player, pet_type, pet, skill, target_id, aim, hits):
    """Its owner sees the pet by its own id, everyone else by the one that the player record gives it."""
    others_id = player.id * OTHERS_IDS + pet_type
    for session in world.watchers(player):
        caster = pet.id if session is player.session else others_id
        session.send(combat.MSG_MAGICEFFECT,
                     pack(combat.EFFECT, caster, target_id, *aim, skill["type"], skill["level"], 0, len(hits)),
                     *(pack(combat.DAMAGE, hit.flags, hit.victim.id, hit.amount, combat.packed(hit.victim.cell))
                       for hit in hits))


@skills.used
def cast(session, request):
    if not is_skill(request.type):
        return
    pet_type, pet = fighter(session.character)
    player = world.player_of(session)
    learned = [skill for skill in _learned(session.db, pet_type, pet)] if pet else []
    skill_id = next((skill for skill in learned if skill // 1000 == request.type), 0)
    skill = skills.row_of(session.db, request.type, skill_id % 1000) if skill_id else None
    if not (skill and player and player.stage) or player.life <= 0:
        return
    if skills.cooling(session, request.type) > casting.COOLDOWN_SLACK:
        skills.abort(session, request, skills.ABORT_COOLDOWN)
        return
    target = player.stage.actors.get(request.target)
    skills.start_cooling(session, skill)
    skills.spend_anger(session, skill)
    # The pet stands near its owner, where only the client knows: the owner's place stands in for it.
    centre = target.cell if target else (request.x, request.y)
    hits = [combat.roll(player, victim, skill["power"], skill["constdamage"])
            for victim in casting.victims(player, skill, target, centre)]
    _show_cast(player, pet_type, pet, skill, target.id if target else 0, (request.x, request.y), hits)
    combat.land(player, hits)
