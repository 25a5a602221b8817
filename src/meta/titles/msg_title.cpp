/*
 * Sends the hero's title requests and passes each reply on unread to ProfileTitleLogic, which
 * parses it.
 */
#include "meta/titles/msg_title.h"

#include "core/game_main.h"
#include "meta/titles/profile_title_logic.h"

namespace jade {
namespace {

int64_t hero() {
    return static_cast<int64_t>(GameMain::heroId());
}

}  // namespace

MsgTitle::MsgTitle() {
    handle(Commands::MSG_ACHIEVE, {this, &MsgTitle::onTitle});
}

void MsgTitle::sendAction(uint8_t action, int64_t data1, int64_t data2, int64_t data3, int64_t data4) {
    // All actions share one layout of four numbers; a query fills the first with the hero, and
    // equip and unequip put the hero in the first two and the title third.
    send(request(Commands::MSG_ACHIEVE, action, {data1, data2, data3, data4}));
}

void MsgTitle::QueryTitleInfo() {
    sendAction(TITLEACT_QUERY, hero(), 0, 0, 0);
}

void MsgTitle::QueryTitleEquip(int32_t titleID) {
    sendAction(TITLEACT_EQUIP, hero(), hero(), titleID, 0);
}

void MsgTitle::QueryTitleUnequip(int32_t titleID) {
    sendAction(TITLEACT_UNEQUIP, hero(), hero(), titleID, 0);
}

void MsgTitle::onTitle(ByteArray& data) {
    // A reply that comes before the logic exists is dropped.
    if (ProfileTitleLogic::Instance) ProfileTitleLogic::Instance->OnTitleAction(data);
}

}  // namespace jade
