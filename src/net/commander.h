#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class ByteArray;

/// A handler of received packets. Message classes derive from MsgBase.
class ICommand : public Object {
public:
    /// The command ids that this class claims.
    virtual std::vector<int16_t> interectings() const = 0;
    /// `data` is the packet's body, at its start. It is reused after the call.
    virtual void execute(int16_t cmd, ByteArray& data) = 0;
};

/// Which message class handles which command. All connections share one.
class Commander final : public Object {
public:
    /// False, and nothing changes, when its class is registered already. Throws when another class holds one of its
    /// ids.
    bool regisiter(const Ref<ICommand>& handler);
    /// Makes and registers a message class, and gives the registered instance: `commander->regisiter<MsgItem>()`.
    template <class Message, class... Args>
    Ref<Message> regisiter(Args&&... args) {
        regisiter(make<Message>(std::forward<Args>(args)...));
        return getCommandByType<Message>();
    }

    /// Each of these gives null when there is none.
    Ref<ICommand> getCommand(int16_t cmd) const;
    Ref<ICommand> getCommandByName(const std::string& className) const;
    template <class Message>
    Ref<Message> getCommandByType() const {
        return static_cast<Message*>(find(typeid(Message)));
    }

    void Dispose();

private:
    ICommand* find(std::type_index type) const;

    std::unordered_map<int16_t, Ref<ICommand>> commands_;
    std::unordered_map<std::type_index, Ref<ICommand>> commandsByType_;
};

}  // namespace jade
