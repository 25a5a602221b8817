-- panel funid=10070701 layout=TreasureCaveDupoverSuccessPanel
-- The end of a treasure-cave run: its go-on button leaves and brings the cave's page of the run's kind back.

luaui10070701 = {}

function luaui10070701.luaUIReadyUpdate()
    local panel = jade.TreasureCaveDupoverSuccessPanel.Instance()
    local button = panel.displayObject:at("Panel/showWidget/content/btnGoOnChallenge"):get("Button")
    button:onClick(function() panel:onBtnGoOnChallengeClick() end)
end
