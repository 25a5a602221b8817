/*
 * Turns owned VIP cards into attributes: each card node reads its row of a fixed table, and the
 * parent node adds up the nodes it holds.
 */
#include "meta/vip/vip_attribute.h"

#include "meta/vip/vip_card_logic.h"

namespace jade {

void VipCardAttribute::calcAttribute() {
    // Only the golden card has a row there, so a node of another type adds nothing.
    const auto found = VipCardLogic::VIP_CARD_ATTRIBTE.find(cardType_);
    if (found == VipCardLogic::VIP_CARD_ATTRIBTE.end()) return;
    Ref<Row> values = make<Row>();
    for (const auto& [name, value] : found->second) values->set(name, value);
    // Only the attribute tree's own property names count; "exp" is none of them.
    addPropertyByObject(values);
}

void VipAttribute::addVipCard(int cardType) {
    if (cards_.contains(cardType)) return;
    cards_.emplace(cardType, make<VipCardAttribute>(cardType));
    DataChanged();
}

void VipAttribute::removeVipCard(int cardType) {
    // Removing a card that is not held announces no change.
    if (cards_.erase(cardType) != 0) DataChanged();
}

void VipAttribute::calcAttribute() {
    for (const auto& [type, card] : cards_) addValuesOf(*card);
}

}  // namespace jade
