-- Hands what the client's own code does not claim to the feature scripts that do.
--
-- Scripts load in no fixed order, so a feature makes the table if it is the first, then enters its function:
--
--     SlotOwners = SlotOwners or {}
--     SlotOwners[jade.ClientControlAction.TYPE_BOSS_NOTICE] = function(text) ... end

SlotOwners = SlotOwners or {}                -- client-control slot -> function(text)
CommandHandlers = CommandHandlers or {}      -- command id -> function(ByteArray)
ActionHandlers = ActionHandlers or {}        -- generic action id -> function(ActionInfo)
StringHandlers = StringHandlers or {}        -- string message id -> function(text)
OtherInfoHandlers = OtherInfoHandlers or {}  -- kind of other-player reply -> function(ByteArray)

local MSG_CLIENTCTRLBUF = 1065

local function deliver(handlers, key, payload)
    local handler = handlers[key]
    if handler then handler(payload) end
end

CommandHandlers[MSG_CLIENTCTRLBUF] = function(data)
    local answer = jade.ClientControlAction.fromBytes(data)
    deliver(SlotOwners, answer.type, answer.buf)
end

function processServerMsg(command, body)
    deliver(CommandHandlers, command, jade.ByteArray(body))
end

function processMsgAction(action, info)
    deliver(ActionHandlers, action, info)
end

function processMsgString(id, body)
    local data = jade.ByteArray(body)
    data:readUInt() -- the id again
    deliver(StringHandlers, id, data:readRestString())
end

function processMsgUtils(kind, reply)
    deliver(OtherInfoHandlers, kind, reply.data)
end
