#pragma once

#include "net/msg_base.h"

namespace jade {

/// One line of chat, or one notice.
struct TalkRecord {
    uint32_t color = 0;
    int32_t channel = 0;
    uint16_t style = 0;
    uint64_t time = 0;
    uint64_t sender = 0;
    uint8_t vip = 0;
    /// The sender's privilege on the publishing platform.
    uint32_t senderBrennicDY = 0;
    uint8_t sendFlag = 0;
    std::string senderName;
    int32_t profession = 0;
    /// Empty but for a private message.
    std::string receiverName;
    std::string text;

    static TalkRecord fromBytes(ByteArray& data);
    /// From the payload of MESSAGE_TALK. A number that cannot be read is 0.
    static TalkRecord fromValues(const ValueList& fields);
    void write(ByteArray& data) const;
    /// Raises MESSAGE_TALK.
    void dispatch() const;
};

/// The talk message, which carries every chat line and notice in both directions.
class MsgMessage final : public MsgBase {
public:
    static constexpr auto TAG_SYSTEM = "SYSTEM";

    static constexpr int CHL_BASE = 2000;
    static constexpr int CHL_GLOBAL = 2000;
    static constexpr int CHL_COUNTRY = 2001;
    static constexpr int CHL_ROOM = 2002;
    static constexpr int CHL_TEAM = 2003;
    static constexpr int CHL_PRIVATE = 2004;
    static constexpr int CHL_GANG = 2005;
    static constexpr int CHL_SPECIAL = 2006;
    static constexpr int CHL_FIGHTINFO = 2007;
    static constexpr int CHL_SYSTEMTIPS = 2008;
    static constexpr int CHL_SYSTEMBROADCAST = 2009;
    static constexpr int CHL_USERINFO = 2010;
    static constexpr int CHL_SPECIALUSERINFO = 2011;
    static constexpr int CHL_USERSYSTEMTIPS = 2012;
    static constexpr int CHL_ARENA = 2013;
    static constexpr int CHL_SKILL = 2014;
    static constexpr int CHL_FLOWER = 2015;
    static constexpr int CHL_SWORN = 2016;
    static constexpr int CHL_TXTATR_SPECAILUSERINFO1 = 2017;
    static constexpr int CHL_TXTATR_SPECAILUSERINFO2 = 2018;
    static constexpr int CHL_CROSSERVER = 2019;
    static constexpr int CHL_ANCHOR_PERSON = 2020;
    static constexpr int CHL_SPECIALUSE = 2200;
    static constexpr int CHL_DIALOG_WARNING = 2501;

    MsgMessage();

    /// Sends the line, without its time; a `local` one comes back in the next step as if the server had sent it.
    static void TalkTo(TalkRecord line, bool local = false);
    /// Shows a line at once, without any message. An empty sender is TAG_SYSTEM.
    static void TalkToLite(const std::string& message, int channel, const std::string& senderName = {});

private:
    void onTalk(ByteArray& data);
};

}  // namespace jade
