"""The colours and the plants of each kind of country."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Land:
    thicket: str  # the ground where nobody walks
    grass: str
    dirt: str
    stone: str
    water: str
    rock: str
    leaves: str
    flowers: tuple
    trees: tuple  # grown in groves, in this order
    deep: str = "2c789c"  # the middle of the water
    sunlight: str = "fff4a8"
    has_lotus: bool = True


LANDS = {
    "spring": Land("3f7a4c", "86b85e", "d8bf8c", "c4c0b2", "3fa8b4", "8e9a9c", "4f9a50", ("fff6e0", "ffd85a", "ffa8c4"),
                   ("bamboo", "bamboo", "oak", "oak", "peach", "peach")),
    "garden": Land("47804e", "82b262", "d4bc90", "c9c3b4", "3c9fb0", "939c9e", "4a9658", ("fff6e0", "ffa8c4", "c8b0ff"),
                   ("pine", "oak", "peach", "oak", "willow", "ginkgo")),
    "autumn": Land("8a8a44", "c2b862", "e6cc9c", "d2c8b8", "4aa8c0", "9a8a84", "a89a3c", ("fff6e0", "f08a30", "d8483a"),
                   ("pine", "maple", "ginkgo", "maple", "ginkgo", "maple")),
    "heaven": Land("3f7480", "74b0a4", "c8cfd4", "ccd2e0", "58b0e0", "7c80a8", "3f9488", ("ffffff", "c8b0ff", "a0f0ff"),
                   ("pine", "pine", "wisteria", "wisteria", "peach", "crystal"), sunlight="d0f8e8"),
    "snow": Land("b4c8dc", "e6eef6", "b8b8c0", "a8b2c4", "6cb8dc", "7c88a0", "c8dce8", ("ffffff", "b8d8f0"),
                 ("pine", "pine", "crystal", "rock"), sunlight="ffffff", has_lotus=False),
    "ember": Land("3c2e34", "6a5450", "8e7462", "7c7278", "e84810", "544650", "6a3c34", ("ff9a40", "3c2e34"),
                  ("maple", "rock", "rock", "rock", "rock"), deep="ffd040", sunlight="ff8040", has_lotus=False),
}
