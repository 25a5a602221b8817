/*
 * Decodes one mail from the server's bytes and works out what is attached to it. fromBytes fills
 * the fields; knownItems later filters the item slots, and currencies turns the resource amounts
 * into virtual items. Neither of these two changes the mail.
 */
#include "social/mail/email_info.h"

#include "core/value.h"
#include "items/model/item_utils.h"
#include "net/byte_array.h"
#include "social/mail/email_strings.h"

namespace jade {
namespace {

constexpr int RESOURCE_COUNT = 3;
constexpr int TITLE_BYTES = 96;

// The order here is the display order, because currencies walks this table and not the map. A kind
// without a pair is not shown, so a new Resource value needs one.
constexpr std::pair<EmailInfo::Resource, uint32_t> VIRTUAL_ITEMS[] = {
    {EmailInfo::MAILRESOURCE_EXP, 7},
    {EmailInfo::MAILRESOURCE_REIKI, 6},
    {EmailInfo::MAILRESOURCE_BATTLECOIN, 3},
    {EmailInfo::MAILRESOURCE_GANGCOIN, 4},
    {EmailInfo::MAILRESOURCE_TUISHENSCORE, 5},
    {EmailInfo::MAILRESOURCE_GANGCON, 8},
    {EmailInfo::MAILRESOURCE_GOD, 15},
    {EmailInfo::MAILRESOURCE_EXPLOIT, 109},
    {EmailInfo::MAILRESOURCE_ANIMALSPIRIT, 7},
    {EmailInfo::MAILRESOURCE_MONEY2, 1},
    {EmailInfo::MAILRESOURCE_EMONEY, 5},
    {EmailInfo::MAILRESOURCE_EMONEY2, 4},
    {EmailInfo::MAILRESOURCE_GLORY, 12},
    {EmailInfo::MAILRESOURCE_LOVEVALUE, 14},
    {EmailInfo::MAILRESOURCE_CROSSBATTLE_SINGLE, 20},
    {EmailInfo::MAILRESOURCE_SLIVER_COIN, 18},
    {EmailInfo::MAILRESOURCE_JINGHUA, 10},
    {EmailInfo::MAILRESOURCE_MEDAL, 21},
    {EmailInfo::MAILRESOURCE_CONQUERPOINT, 114},
    {EmailInfo::MAILRESOURCE_EQUIPJINGHUAPOINT, 9},
    {EmailInfo::MAILRESOURCE_RIDESOULPOINT, 112},
};

}  // namespace

Ref<EmailInfo> EmailInfo::fromBytes(ByteArray& data) {
    const Ref<EmailInfo> mail = make<EmailInfo>();
    // Each read advances the stream, so adding, dropping or swapping one shifts every field after
    // it. The content takes whatever is left and has to stay last.
    mail->id = data.readObjectId();
    mail->sendID = data.readObjectId();
    mail->sendName = data.readNameString();
    if (mail->sendName == EmailStrings::SYSTEM_ACCOUNT) mail->sendName = EmailStrings::SYSTEM_NAME;
    mail->acceptID = data.readObjectId();
    mail->readed = data.readByte();
    mail->sendTime = data.readUInt();
    mail->deleteTime = data.readUInt();
    mail->isHaveAttach = data.readBool();
    mail->needEMoney = data.readInt();
    // All five slots are read, used or not: seven numbers each, 35 in all.
    for (Attachment& item : mail->items) {
        item.itemID = data.readUInt();
        for (uint32_t& property : item.addProperty) property = data.readUInt();
        item.itemCount = data.readUInt();
    }
    for (int i = 0; i < RESOURCE_COUNT; ++i) {
        // The kind needs a statement of its own: an assignment evaluates its right side first, so
        // a single line would take the amount before the kind.
        const uint32_t kind = data.readUInt();
        mail->resources[kind] = data.readUInt();
    }
    mail->title = data.readString(TITLE_BYTES);
    mail->flag = data.readInt();
    mail->content = data.readRestString();
    return mail;
}

std::vector<EmailInfo::Attachment> EmailInfo::knownItems() const {
    std::vector<Attachment> known;
    for (const Attachment& item : items) {
        if (ItemUtils::GetItemData(item.itemID)) known.push_back(item);
    }
    return known;
}

std::vector<EmailInfo::Attachment> EmailInfo::currencies() const {
    std::vector<Attachment> found;
    for (const auto& [kind, virtualItem] : VIRTUAL_ITEMS) {
        // Amounts of 50 for kind 3 and 200 for kind 16 give item 6 with count 200 first, then item
        // 3 with count 50, as the table lists kind 16 earlier.
        const auto amount = resources.find(kind);
        if (amount == resources.end() || amount->second == 0) continue;
        found.push_back({.itemID = virtualItem, .itemCount = amount->second});
    }
    return found;
}

}  // namespace jade
