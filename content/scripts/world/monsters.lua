-- The map logic asks here before it makes any monster but a plain one. A script that wants to make the actor itself
-- returns true and the actor; false leaves it to the client.
function maplogicCreateMonster(record, row, isEffect)
    return false
end
