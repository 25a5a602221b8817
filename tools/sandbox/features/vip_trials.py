"""The VIP trials (dungeons 20 to 25): a cleared trial pays its boss row's award of the tier that it was fought at."""

from . import dungeons, items
from .bosses import BOSSES

TRIALS = 5  # the sort of the trials' boss rows
FIRST_TRIAL = 20  # the dungeon of the first trials boss; the others follow in the table's order


def trial_cleared(session, step):
    """A cleared VIP trial pays the award of its difficulty's tier that its boss row lists, as the trials tab shows."""
    rows = session.db.query(f"select itemType from {BOSSES} where sort = ? order by id", TRIALS)
    place = step["duplicateid"] - FIRST_TRIAL
    if not 0 <= place < len(rows):
        return None
    tiers = str(rows[place]["itemType"] or "").split(",")
    pairs = items.parse_goods(tiers[step["difficulty"] - 1]) if 0 < step["difficulty"] <= len(tiers) else []
    items.give_all(session, pairs, force=True)
    return pairs


dungeons.finished.append(trial_cleared)
