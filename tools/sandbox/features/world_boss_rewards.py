"""What a world boss's fall pays each fighter of its arena: a box by the place in the damage ranking and the hero's
level class, and beside it a share of fragments, larger for the first entries of the day."""

# The kill's reward, as its panel shows it: by place (the first, the second to the tenth, any other) and level class
# (below 60, then one every 20 levels up to 120 and above).
PLACE_AWARDS = ((95020283, 95020286, 95020289, 95020292, 95020295), (95020282, 95020285, 95020288, 95020291, 95020294),
                (95020281, 95020284, 95020287, 95020290, 95020293))
# Every fighter's share beside the box, as the arena's reward list shows it: more for the first entries of the day.
SHARE_ITEM, FIRST_SHARE, SHARE, FIRST_ENTRIES = 95001373, 5, 1, 6


def share_of(entries):
    return FIRST_SHARE if entries <= FIRST_ENTRIES else SHARE


def award_of(position, level):
    place = 0 if position == 1 else 1 if position <= 10 else 2
    return PLACE_AWARDS[place][0 if level < 60 else min(4, 1 + (level - 60) // 20)]
