/*
 * Draws the three VIP cards and passes clicks on. onUIReady gathers each card's widgets into a
 * slot, so that one loop can refresh them all from VipCardLogic's status. Opening the panel asks
 * the server for news and draws what is known already; VipCardLogic calls the Refresh methods
 * again on reports and on its timer. Purchases go to the recharge logic with a goods id, rewards
 * to VipCardLogic with a card type.
 */
#include "meta/vip/vip_card_panel.h"

#include "assets/textures/texture_slot.h"
#include "assets/ui_resource.h"
#include "core/text/text.h"
#include "meta/recharge/recharge_logic.h"
#include "meta/vip/vip_card_logic.h"
#include "meta/vip/vip_card_strings.h"
#include "scene/effects/effect_2d_utils.h"
#include "widgets/sprite_animation.h"

namespace jade {
namespace {

constexpr int GLOW_WIDTH = 220, GLOW_HEIGHT = 90;
// Must equal the value VipCardLogic stores in silverCardIndate and BigCardIndate for a card that
// is not in force.
constexpr int NOT_IN_FORCE = -1;

}  // namespace

void VipCardPanel::onUIReady() {
    VipCardPanelField& f = *fields;
    // The order is that of the screen, left to right, and so the types run 0, 2, 1; each slot
    // carries its type because its index is not one. The golden card never runs out and has no
    // renew button.
    slots_ = {Slot{VipCardLogic::VIP_SILVER_CARD, f.imgHadLeft, f.btnPurchaseLeft, f.btnReceiveLeft,
                   f.btnReceiveLeftGray, f.btnPurchaseLeft_Single, nullptr},
              Slot{VipCardLogic::VIP_BIG_CARD, f.imgHadMid, f.btnPurchaseMid, f.btnReceiveMid, f.btnReceiveMidGray,
                   f.btnPurchaseMid_Single, nullptr},
              Slot{VipCardLogic::VIP_GOLDEN_CARD, f.imgHadRight, nullptr, f.btnReceiveRight, f.btnReceiveRightGray,
                   f.btnPurchaseRight_Single, nullptr}};
    for (Slot& slot : slots_) {
        // The glow is attached to the receive button's node and starts hidden; RefreshButtonStatus
        // lights it.
        slot.glow = Effect2DUtils::CreateUIEffect(slot.receive->node(), UIResource::frameAnimation(), "fx_qiandao",
                                                  GLOW_WIDTH, GLOW_HEIGHT);
        slot.glow->node()->setActive(false);
        // The type is copied into the handler, so a click does not depend on the slot, which
        // onDisposed empties.
        slot.receive->onClick.connect(this,
                                      [type = slot.cardType] { VipCardLogic::instance->QueryGainCardReward(type); });
    }
    // The button for renewing and the one for a first purchase pay for the same goods.
    for (const Ref<Button>& button : std::initializer_list<Ref<Button>>{f.btnPurchaseLeft, f.btnPurchaseLeft_Single})
        button->onClick.connect(this, [this] { pay(VipCardLogic::VIP_SILVER_CARD_ID); });
    for (const Ref<Button>& button : std::initializer_list<Ref<Button>>{f.btnPurchaseMid, f.btnPurchaseMid_Single})
        button->onClick.connect(this, [this] { pay(VipCardLogic::VIP_BIG_CARD_ID); });
    f.btnPurchaseRight_Single->onClick.connect(this, [this] { pay(VipCardLogic::VIP_GOLDEN_CARD_ID); });
}

void VipCardPanel::delaySetPosition() {
    // In its host, at the host's corner; alone, in the middle of the screen.
    if (parent)
        setPosition(0, 0);
    else
        setPosition();
}

void VipCardPanel::pay(int goodsID) {
    RechargeLogic::instance->GotoPay(goodsID);
    // Starts the tick that redraws the open panel each second; one already running is left alone.
    VipCardLogic::instance->startVipcardCheckingTimer();
}

void VipCardPanel::onOpened() {
    VipCardLogic::instance->QueryVipCardInfo();
    VipCardLogic::instance->QueryCardRewardsStatus();
    // Draws from the state at hand, without waiting for the two queries above.
    RefreshButtonStatus();
    RefreshCardsIndate();
    loadTextures();
}

void VipCardPanel::loadTextures() {
    VipCardPanelField& f = *fields;
    // The picture numbers follow card type + 1 and not the place: the right-hand card is type 1
    // and takes number 2, the middle one is type 2 and takes number 3.
    const std::array<std::pair<TextureWidget*, const char*>, 6> cards{{{f.imgBGLeft.get(), "yk_bg1"},
                                                                       {f.imgBGRight.get(), "yk_bg2"},
                                                                       {f.imgBGMid.get(), "yk_bg3"},
                                                                       {f.imgCardLeft.get(), "yk_icon1"},
                                                                       {f.imgCardRight.get(), "yk_icon2"},
                                                                       {f.imgCardMid.get(), "yk_icon3"}}};
    for (const auto& [widget, name] : cards) showTexture(*widget, std::string("vipCard/") + name);
    showTexture(*f.panelBG, "welfare/qf_dabg");
}

void VipCardPanel::RefreshButtonStatus() {
    for (const Slot& slot : slots_) slot.glow->node()->setActive(false);
    for (const Slot& slot : slots_) {
        const int status = VipCardLogic::instance->GetVipCardStatus(slot.cardType);
        // -1 means the login has not filled the card list yet; the slot then keeps its look, apart
        // from the glow that was just put out.
        if (status < 0) continue;
        const bool owned = status != VipCardLogic::STATUS_NONE;
        slot.owned->setActive(owned);
        if (slot.renew) slot.renew->node()->setActive(owned);
        // A card not owned shows this button alone, with renew and both receive buttons hidden.
        slot.single->node()->setActive(!owned);
        slot.receive->node()->setActive(status == VipCardLogic::STATUS_CAN_GAIN);
        slot.glow->node()->setActive(status == VipCardLogic::STATUS_CAN_GAIN);
        slot.receiveGray->node()->setActive(status == VipCardLogic::STATUS_GAINED);
    }
}

void VipCardPanel::RefreshCardsIndate() {
    // -1 picks the fixed caption, and a number fills the other one: 3 takes the place of {0}.
    const auto daysText = [](int days) {
        return days == NOT_IN_FORCE ? std::string(VipCardStrings::SIVLER_CARD_INDATE[0])
                                    : formatText(VipCardStrings::SIVLER_CARD_INDATE[1], days);
    };
    fields->remainDaysNum_CardLeft->setText(daysText(VipCardLogic::instance->silverCardIndate));
    fields->remainDaysNum_CardMid->setText(daysText(VipCardLogic::instance->BigCardIndate));
}

void VipCardPanel::onDisposed() {
    // Drops the references to the widgets, so neither Refresh method's slot loop may run after
    // this until onUIReady has filled the slots again.
    for (Slot& slot : slots_) slot = {};
}

}  // namespace jade
