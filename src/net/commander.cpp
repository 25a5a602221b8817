/*
 * Keeps the registered handlers in two maps, by command id for received packets and by class for
 * callers that want a certain handler. `regisiter` fills both, and an id has one holder at most.
 */
#include "net/commander.h"

#include "engine/base/log.h"

namespace jade {

bool Commander::regisiter(const Ref<ICommand>& handler) {
    const ICommand& instance = *handler;
    if (find(typeid(instance))) return false;

    const std::vector<int16_t> ids = handler->interectings();
    // Checks all ids before storing the first, so a throw leaves both maps unchanged.
    for (const int16_t id : ids) {
        if (const auto held = commands_.find(id); held != commands_.end()) {
            const ICommand& holder = *held->second;
            throw Error("{}: command {} belongs to {}", typeName(typeid(instance)), id, typeName(typeid(holder)));
        }
    }
    for (const int16_t id : ids) commands_[id] = handler;
    commandsByType_[typeid(instance)] = handler;
    return true;
}

Ref<ICommand> Commander::getCommand(int16_t cmd) const {
    const auto found = commands_.find(cmd);
    return found == commands_.end() ? nullptr : found->second;
}

Ref<ICommand> Commander::getCommandByName(const std::string& className) const {
    // Names are not indexed, so this walks all registered classes, unlike the lookup by type.
    for (const auto& entry : commandsByType_) {
        const ICommand& instance = *entry.second;
        if (typeName(typeid(instance)) == className) return entry.second;
    }
    return nullptr;
}

ICommand* Commander::find(std::type_index type) const {
    const auto found = commandsByType_.find(type);
    return found == commandsByType_.end() ? nullptr : found->second.get();
}

void Commander::Dispose() {
    commands_.clear();
    commandsByType_.clear();
}

}  // namespace jade
