"""Divination and the map travel collections, played by taps against the sandbox."""

from journey import Journey
from sandbox.features import divination, hero, items, map_travel, rank_gods

TOWN, VALLEY_MAP = 1012, 1002
VALLEY = 2
FIRE, EARTH, WOOD = 95300001, 95300002, 95300005
FILLER = 95300004
PAGE = "gemdialog/frontpanel/MapTravelPanel"
HALL, TAB = "activityIconContainer/70000", "divinationPanel"


class DivinationTravel(Journey):
    def fill_bag(self, game, leave):
        """Fills the bag up to `leave` free slots, and tops up the stacks of the stored kinds: a prize joins a stack
        of its kind that has room, so each one taken then needs a slot."""
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            room = items.free_slots(game.character) - leave
            items.give(session, FILLER, items.stack_limit(items.template(session.db, FILLER)) * room)
            for kind in {prize.type for prize in game.character[items.Inventory].at(divination.STORED)}:
                limit = items.stack_limit(items.template(session.db, kind))
                for bound in (False, True):
                    if top_up := sum(limit - stack.amount for stack in items.stacks_of(game.character, kind)
                                     if stack.bound == bound):
                        items.give(session, kind, top_up, bound=bound)
            fillers = items.count(game.character, FILLER)
        game.wait(f"jade.ItemLogic.instance:CheckItemCountInPackage({FILLER}) == {fillers}", "the bag filled")

    def stored(self, game):
        with self.sandbox.lock:
            return len(game.character[items.Inventory].at(divination.STORED))

    def draws(self, game):
        """The draws that the rank of gods counted today."""
        with self.sandbox.lock:
            return game.character[rank_gods.Rank].counts.get(rank_gods.DRAWS, 0)

    def ingots(self, game):
        with self.sandbox.lock:
            return game.character[hero.Hero][hero.Attr.EMONEY]

    def test_divination(self):
        game = self.play("veteran", map=TOWN)
        game.advance(1)
        game.tap(HALL)
        game.see("welfareDialog")
        game.tap("toDivinationn")
        game.see(f"{TAB}/btnOneTimes")
        self.wait(lambda: game.text(f"{TAB}/txtDivinationMoney") == "1", "the one box")
        game.advance(1)
        game.picture("divination")

        # One draw takes the box; its prize flies to the storage button.
        game.tap(f"{TAB}/btnOneTimes")
        self.wait(lambda: self.stored(game) == 1, "the prize stored")
        game.advance(0.7)
        game.picture("divination_one")
        game.see(f"{TAB}/btnStorage/redPoint")
        game.see(f"{TAB}/btnOneTimes")
        self.assertEqual(items.count(game.character, divination.BOX), 0)
        self.assertEqual(self.draws(game), 1)

        # Ten draws without boxes cost 200 ingots, after a confirmation.
        before = self.ingots(game)
        game.tap(f"{TAB}/btnTenTimes")
        game.see("MessageBox5/~200元宝")
        game.tap("MessageBox5/btnMiddle")
        self.wait(lambda: self.stored(game) == 11, "the ten prizes stored")
        self.assertEqual(self.ingots(game), before - 200)
        self.assertEqual(self.draws(game), 5, "the rank counts five draws a day")
        game.see("AwardItemsTip", seconds=10)
        game.advance(1)
        game.picture("divination_ten")
        # The popup takes a close only once it has finished opening.
        self.wait(lambda: game.tap_at(640, 600) or not game.shows("AwardItemsTip"), "the popup closed")

        # With the confirmation switched off, the next draw goes straight out.
        game.lua("jade.DivinationLogic.instance:onCheckBox(true)")
        game.tap(f"{TAB}/btnOneTimes")
        self.wait(lambda: self.stored(game) == 12, "the draw without asking")
        self.assertFalse(game.shows("MessageBox5"))

        # The lucky box, world and own.
        self.wait(lambda: any(game.text(f"{TAB}/luckyBox/scrollView/msgBoxContainer/msgBoxItemRender")), "a line")
        game.tap(f"{TAB}/luckyBox/togSelf")
        game.advance(0.5)
        game.picture("divination_own")
        game.tap(f"{TAB}/luckyBox/togWorld")

        # The storage: one prize by touch, then all of them.
        game.tap(f"{TAB}/btnStorage")
        game.see("divinationStoragePanel/btnPickAllToPackage")
        game.advance(0.5)
        game.picture("divination_storage")
        first = game.eval("jade.DivinationLogic.instance:divinationDialog():storagePanel():slots()[1].displayObject.name")
        game.tap(f"divinationStoragePanel/{first}")
        self.wait(lambda: self.stored(game) == 11, "one prize taken")
        # With three slots left in the bag, taking all takes three; with none left, none.
        self.fill_bag(game, leave=3)
        game.tap("divinationStoragePanel/btnPickAllToPackage")
        self.wait(lambda: self.stored(game) == 8, "three taken")
        # Two of the three may have shared a slot: the bag is filled again.
        self.fill_bag(game, leave=0)
        game.tap("divinationStoragePanel/btnPickAllToPackage")
        game.see("=背包空间不足，请先清理背包")
        self.assertEqual(self.stored(game), 8)
        game.see(f"{TAB}/btnStorage/redPoint")
        game.tap("divinationStoragePanel/btnClose")

        game.tap(f"{TAB}/btnPreview")
        game.see("divinationPreviewPanel/btnClose")
        game.advance(0.5)
        game.picture("divination_preview")
        game.tap("divinationPreviewPanel/btnClose")
        game.see_gone("divinationPreviewPanel")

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
