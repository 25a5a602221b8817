-- Which tab of the chat window shows which message, and what a link to a feature opens.

local ALL_TAB = jade.ChatConst.CHANNEL_ALL_ID
local WORLD, RUMOUR = 2000, 2011
local NO_PARAMETER = -1

-- Rumours have no tab of their own.
local function tabOf(message)
    return message.channel == RUMOUR and WORLD or message.channel
end

function luaMsgChannelCheck(message)
    local lists = jade.ChatLogic.instance.channelMessageDatas
    table.insert(lists[tabOf(message)], message)
    return lists
end

function luaUpdateMessageByChannelID(tab)
    local chat = jade.ChatLogic.instance
    if tab == ALL_TAB then return chat.allMessageDatas end
    return chat.channelMessageDatas[tab] or chat:luaList()
end

function luaIsNeedShowInCurrChannel(tab, message)
    return tab == ALL_TAB or tab == tabOf(message)
end

function luaLinkeOpenDialog(funID, parameter)
    jade.GameMain.evtMgr:dispatch("lua_open_dialog", funID, parameter ~= NO_PARAMETER and parameter or nil, false)
end
