-- What players may show.

-- Asked before a player's weapon changes. Returning false keeps the one in hand.
function maplogicluaIsChangeWeapon(newType, currentType, playerID, record)
    return true
end
