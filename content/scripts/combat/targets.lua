-- Which monsters the hero may strike. Every monster that has passed the game's own checks may be fought; answering
-- lets the game add its word for a hero who strikes with no protective qi left on the battlefield, or with no
-- wild-boss kills left to pay.

function fighterlogicCheckIsMonster(_, _)
    return true
end
