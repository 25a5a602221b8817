#pragma once

#include <initializer_list>

#include "core/events/event_mgr.h"
#include "net/byte_array.h"
#include "net/commander.h"
#include "net/commands.h"

namespace jade {

/// The base of every message class. The constructor says what each command becomes; requests are static, so that any
/// feature can call them:
///
///     MsgEmail::MsgEmail() {
///         handle(Commands::MSG_EMAIL, {this, &MsgEmail::onEmailAction});
///         raise(Commands::MSG_EMAILINFO, EmailEvents::EVT_EMAIL_ACCEPT, &EmailInfo::fromBytes);
///     }
///     void MsgEmail::ReadEmail(uint64_t id) {
///         send(request(Commands::MSG_EMAIL).writeByte(MAILACT_READ).writeObjectId(id));
///     }
///
/// The feature's logic registers it in `init`: `GameMain::commander->regisiter<MsgEmail>()`.
class MsgBase : public ICommand {
public:
    using Handler = Callback<void(ByteArray&)>;

    /// Starts a request in the shared buffer: finish and send it before starting another.
    static ByteArray& request(int16_t cmd);
    /// Starts a request of the shape that many commands share: the action in a byte, then each value in 64 bits.
    static ByteArray& request(int16_t cmd, uint8_t action, std::initializer_list<int64_t> values);
    /// Sends a request on the game connection. Without one it is logged and lost.
    static void send(ByteArray& request);
    /// Sends to the server of a cross-server activity type, or for type 0 on the game connection.
    static void send(ByteArray& request, int crossServerActType);

    std::vector<int16_t> interectings() const override;
    void execute(int16_t cmd, ByteArray& data) override;

protected:
    /// Claims a command. With no handler its packets are consumed without effect.
    void handle(int16_t cmd, Handler handler = {});

    /// Claims a command whose record is the payload of an event.
    template <class Record, class Reader>
    void raise(int16_t cmd, Event<Record> event, Reader fromBytes) {
        handle(cmd, unowned([=](ByteArray& data) { EventMgr::instance->dispatch(event, fromBytes(data)); }));
    }

private:
    std::vector<std::pair<int16_t, Handler>> handlers_;
};

}  // namespace jade
