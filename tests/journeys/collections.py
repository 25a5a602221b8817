"""Divination and the map travel collections, played by taps against the sandbox."""

from journey import Journey
from sandbox.features import items, map_travel

TOWN, VALLEY_MAP = 1012, 1002
VALLEY = 2
FIRE, EARTH, WOOD = 95300001, 95300002, 95300005
PAGE = "gemdialog/frontpanel/MapTravelPanel"


class Collections(Journey):
    def counts(self, game, collection):
        with self.sandbox.lock:
            return list(game.character[map_travel.MapTravel].counts.get(collection, []))

    def test_map_travel(self):
        game = self.play("veteran", map=TOWN)
        game.advance(1)
        game.tap("btnOpenModuleIcons")
        game.tap("=宝石")
        game.see("gemdialog/frontpanel/SynthesisPanel")
        # The veteran's fire and earth stones fit the valley's collection.
        game.see("gemdialog/tabs/tabMapTravel/redPoint")
        game.tap("tabMapTravel")
        game.see(PAGE)
        game.see("btnMapTravelType_2/notice")
        game.wait("jade.MapTravelLogic.instance:mMapTravelPanel().selected == 2", "the valley chosen")
        game.advance(1)
        game.picture("map_travel")

        # Touching a slot that can take its stone hands in what the whole collection can use.
        game.tap(f"{PAGE}/centerProp/propRender1")
        self.wait(lambda: self.counts(game, VALLEY)[:2] == [2, 1], "the stones handed in")
        progress = f"{PAGE}/centerProp/propRender1/collectProgress/txtProgress"
        self.wait(lambda: game.text(progress) == "2/3", "the slot's progress")
        game.see_gone("btnMapTravelType_2/notice")
        self.assertEqual(items.count(game.character, FIRE), 0)

        with self.sandbox.lock:
            items.give(self.sandbox.session_of(game.character), WOOD, 2)
        game.see("MapTravelPanel/right/btnAuto/imgWaring")
        game.tap("MapTravelPanel/right/btnAuto")
        self.wait(lambda: self.counts(game, VALLEY) == [2, 1, 0, 0, 2], "the wood handed in at once")
        game.see_gone("MapTravelPanel/right/btnAuto/imgWaring")

        # A slot without its stone in the bag tells where the stone comes from.
        game.tap(f"{PAGE}/centerProp/propRender3")
        game.see("MapTravelItemIconTip/tip/=碎片收集进度：0/3")
        game.advance(1)
        game.picture("map_travel_slot_tip")
        game.tap("MapTravelItemIconTip/tip/btnClose")
        game.see_gone("MapTravelItemIconTip")
        game.tap(f"{PAGE}/btnAllProperty")
        game.see("MapTravelPropertyTip/tip/property")
        game.advance(1)
        game.picture("map_travel_total_tip")
        game.tap("MapTravelPropertyTip/tip/btnClose")

        game.tap(f"{PAGE}/btnFly")
        game.wait_for_map(VALLEY_MAP)
        game.see_gone("gemdialog")
