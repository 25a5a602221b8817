"""Makes the data folder that the journeys' clients start on: `python3 -m journey.install`, as ctest does before them."""

from .journey import installation

if __name__ == "__main__":
    installation()
