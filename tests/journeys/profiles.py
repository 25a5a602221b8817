"""The hero's own profile from the bag, and other players' profiles from the menu on them."""

from journey import Journey

TOWN, NEIGHBOUR = 1002, (72, 124)


class Profiles(Journey):
    def test_the_heros_own_profile(self):
        game = self.play("veteran")
        game.tap("btnPackage")
        game.tap("tabProfile")
        game.see("ProfilePanel/~名称：")
        game.see("ProfilePackagePanel/places")
        game.advance(1)
        game.picture("own")

        game.tap("btnMore")
        game.see("ProfileDetailPropertyTip/=神圣：")
        game.picture("details")
        game.tap("ProfileDetailPropertyTip/btnClose")
        game.tap("btnExplain")
        game.see("ProfilePKDescriptTip/~每次击杀白名玩家")
        game.tap("ProfilePKDescriptTip/btnClose")
        game.tap("btnWorld")
        game.see("ProfileWorldLevelTip/~当前世界等级")
        game.picture("world_level")
        game.tap("ProfileWorldLevelTip/btnClose")

    def test_another_players_profile(self):
        ann = self.play("ann", name="云中君", map=TOWN, cell=NEIGHBOUR)
        game = self.play("veteran", map=TOWN, cell=(NEIGHBOUR[0] + 3, NEIGHBOUR[1]))
        game.tap_cell(*NEIGHBOUR, height=1)
        game.tap("TargetNormalPanel")
        game.tap("MenuList/=查看资料")
        game.see("profileotherdialog")
        game.see("ProfilePanel/=名称：云中君")
        game.wait(f"jade.ProfileLogic.instance:GetOtherPlayer({ann.character.id}) ~= nil")
        game.advance(1)
        game.picture("other")
        game.tap("btnMore")
        game.see("ProfileDetailPropertyTip/=神圣：")
        game.tap("ProfileDetailPropertyTip/btnClose")
        game.tap("profileotherdialog/header/btnBack")
        game.see_gone("profileotherdialog")
        self.assertFalse(game.eval("jade.ProfileLogic.instance:OtherPlayerBaseInfo() ~= nil"))
