"""The free flight to a layer of the heavens."""

from .. import action
from . import hero, maps

ACTION_FREE_FLY = 3099


@action(ACTION_FREE_FLY)
def fly(session, request):
    layer = session.db.row("client_outofsky", mapid=request.p1)
    if layer and layer["level"] <= session.character[hero.Hero].level:
        maps.teleport(session, layer["mapid"], (request.p2, request.p3))
