/*
 * Moves a talk line between three forms: the bytes of the talk message, the record, and the values
 * of a MESSAGE_TALK event. An arriving message is read into a record and raised as the event,
 * whose payload can be turned back into a record. Sending writes a record into a request, or into
 * the local queue. The byte order is fixed by fromBytes and write, the event's order by dispatch
 * and fromValues, so each pair must change together.
 */
#include "social/messages/msg_message.h"

#include "core/game_main.h"
#include "core/text/text.h"
#include "net/tcp_processor.h"
#include "social/messages/message_events.h"

namespace jade {
namespace {

template <class T>
T numberIn(const Value& value) {
    return tryParseNumber<T>(value.toString()).value_or(0);
}

}  // namespace

TalkRecord TalkRecord::fromBytes(ByteArray& data) {
    // The reads follow the bytes, where the receiver's name comes before the profession; the
    // struct and the event have these two the other way round.
    TalkRecord line;
    line.color = data.readUInt();
    line.channel = data.readUShort();
    line.style = data.readUShort();
    line.time = data.readUint64();
    line.sender = data.readObjectId();
    line.vip = data.readByte();
    line.senderBrennicDY = data.readUInt();
    line.sendFlag = data.readByte();
    line.senderName = data.readNameString();
    line.receiverName = data.readNameString();
    line.profession = data.readByte();
    // The text carries no length and takes whatever is left, so it must be read last.
    line.text = data.readRestString();
    return line;
}

void TalkRecord::write(ByteArray& data) const {
    // The channel is cut to 16 bits and the profession to 8: a profession of 256 would go out as
    // 0.
    data.writeUInt(color).writeUShort(static_cast<uint16_t>(channel)).writeUShort(style).writeUInt64(time);
    data.writeObjectId(sender).writeByte(vip).writeUInt(senderBrennicDY).writeByte(sendFlag);
    data.writeNameString(senderName).writeNameString(receiverName).writeByte(static_cast<uint8_t>(profession));
    data.writeString(text).writeByte(0);
}

TalkRecord TalkRecord::fromValues(const ValueList& fields) {
    return {.color = numberIn<uint32_t>(fields.at(0)),
            .channel = numberIn<int32_t>(fields.at(1)),
            .style = numberIn<uint16_t>(fields.at(2)),
            .time = numberIn<uint64_t>(fields.at(3)),
            .sender = numberIn<uint64_t>(fields.at(4)),
            .vip = numberIn<uint8_t>(fields.at(5)),
            .senderBrennicDY = numberIn<uint32_t>(fields.at(6)),
            .sendFlag = numberIn<uint8_t>(fields.at(7)),
            .senderName = fields.at(8).toString(),
            .profession = numberIn<int32_t>(fields.at(9)),
            .receiverName = fields.at(10).toString(),
            .text = fields.at(11).toString()};
}

void TalkRecord::dispatch() const {
    GameMain::evtMgr->dispatch(MessageEvents::MESSAGE_TALK, color, channel, style, time, sender, vip, senderBrennicDY,
                               sendFlag, senderName, profession, receiverName, text);
}

MsgMessage::MsgMessage() {
    handle(Commands::MSG_TALK, {this, &MsgMessage::onTalk});
}

void MsgMessage::onTalk(ByteArray& data) {
    TalkRecord::fromBytes(data).dispatch();
}

void MsgMessage::TalkTo(TalkRecord line, bool local) {
    // The line is the callee's own copy, so the caller's record keeps its time.
    line.time = 0;
    if (local) {
        ByteArray body;
        line.write(body);
        GameMain::server->enqueue(Commands::MSG_TALK, body);
    } else {
        ByteArray& packet = request(Commands::MSG_TALK);
        line.write(packet);
        send(packet);
    }
}

void MsgMessage::TalkToLite(const std::string& message, int channel, const std::string& senderName) {
    // Fields that are not named keep their defaults, so such a line has sender 0 and time 0.
    TalkRecord{.channel = channel, .senderName = senderName.empty() ? TAG_SYSTEM : senderName, .text = message}
        .dispatch();
}

}  // namespace jade
