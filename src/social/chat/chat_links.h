#pragma once

#include <optional>

#include "core/text/text.h"
#include "engine/base/object.h"

namespace jade {

class ItemInfo;

/// The address of a link in a message: its kind and its fields, between commas. Anybody may have written it.
class ChatLink {
public:
    explicit ChatLink(std::string_view url) : parts_(split(url, ',')) {}

    const std::string& kind() const { return parts_.front(); }
    /// The kind is part 0. A part that is missing is empty, and no number.
    std::string text(size_t index) const { return index < parts_.size() ? parts_[index] : std::string(); }
    template <class T = int32_t>
    std::optional<T> number(size_t index) const {
        return tryParseNumber<T>(text(index));
    }

private:
    std::vector<std::string> parts_;
};

/// What a tap on a link does. A link that lacks a field it needs does nothing.
class ChatLinks final : public Object {
public:
    /// Any link of the chat window.
    void onClickLink(const std::string& url);

    /// "item": id, name, item text.
    static void linkItem(const ChatLink& link);
    /// The tips of the gem whose type id is part 1, as a gem of the bag.
    static void openGemTips(const ChatLink& link);
    /// "itemid": item id, owner's id, type id. The tips open when the server has described the item.
    void linkItemID(const ChatLink& link);
    /// "player": name, id.
    static void showPlayerMenuList(const ChatLink& link);
    /// "trage": id, name, goods.
    static void openTrageDialog(const ChatLink& link);
    /// "dlg": two unread, function id, parameter.
    static void openDialog(const ChatLink& link);
    /// "fly": two unread, a flag that forbids it, map, column, row. Whether the flight was asked for.
    static bool linkFly(const ChatLink& link);
    /// "flytonpc": two unread, NPC, map, column, row. Whether the flight was asked for.
    static bool linkToFly(const ChatLink& link);

    /// Nothing for null, or for an item of an unknown type.
    static void showTipsBy(const Ref<ItemInfo>& item);
    static void showPlayerMenu(uint64_t id, const std::string& name);

private:
    void onShowOtherItemTips(const Ref<ItemInfo>& item);

    /// The other player's item that was asked for last.
    uint64_t itemID_ = 0;
};

}  // namespace jade
