/*
 * Sets up a world with the chat running and gives tests both ends of the talk: receive brings in a
 * line as the server would, and takeSaid returns what the client sent. Both go through TalkRecord
 * and command 1004, so tests deal in text and not in bytes. Window changes need wait, which
 * finishes loads and then runs frames.
 */
#pragma once

#include "core/constants/game_fun_id.h"
#include "core/lua/lua_mgr.h"
#include "core/text/text.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "social/chat/chat_logic.h"
#include "social/messages/msg_message.h"
#include "support/messages.h"
#include "support/paths.h"
#include "support/pointer.h"
#include "support/world.h"
#include "world/hero/player_info.h"

namespace jade::test {

/// The chat and its scripts, for a hero of level 50 on a small map.
class ChatTest : public WorldTest {
protected:
    using Lines = std::vector<std::string>;
    static constexpr uint64_t STRANGER = 77;

    ChatTest() {
        addLogic<MessageLogic>();
        addLogic<DistributeLogic>();
        addLogic<ChatLogic>();
        LuaMgr::DoString(files::readText(sourceDir() + "/content/scripts/chat.lua"));
        enterWorld();
        // Drops the messages that setting up and entering the world gave rise to, so a test sees
        // only its own.
        messages->take();
    }

    static ChatLogic& chat() { return *ChatLogic::instance; }
    static void setLevel(int level) { GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, level); }

    /// From the system when the sender is 0.
    void receive(const std::string& text, int channel = 2000, uint64_t sender = STRANGER, int profession = 2) {
        ByteArray body;
        TalkRecord{.channel = channel,
                   .sender = sender,
                   .senderName = sender != 0 ? "过客" : "SYSTEM",
                   .profession = profession,
                   .text = text}
            .write(body);
        net.receive(1004, bytes(toHex(body)));
    }

    /// The lines sent since the last take: "channel/flag:text".
    Lines takeSaid() {
        Lines said;
        // Taking empties the whole list of sent packets, so those of other commands are lost here
        // as well. A line "hi" on channel 2000 with flag 0 comes out as "2000/0:hi".
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != 1004) continue;
            const TalkRecord line = TalkRecord::fromBytes(packet.body);
            said.push_back(formatText("{0}/{1}:{2}", line.channel, line.sendFlag, line.text));
        }
        return said;
    }

    static void wait(int milliseconds) {
        // Loads are finished first, so that the frames that follow already work with what was
        // loaded.
        finishLoads();
        FrameLoop::advance(milliseconds);
    }
    static void openChat() {
        openDialog(GameFunID::CHAT_BASE);
        wait(400);
    }

    Ref<Messages> messages = make<Messages>();
};

}  // namespace jade::test
