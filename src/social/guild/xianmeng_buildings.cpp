/*
 * Runs the windows of the guild's buildings: the hall with its welfare boxes and donations, the
 * storage with its three tabs, and the models shown in the interface. The panels keep no guild
 * data; they draw what `XianmengLogic` holds and send clicks back to it. Opening the hall or the
 * donations first asks for fresh state and then draws what is already held, so the update methods
 * must be called again when that state changes. Child panels are opened and closed by the tab
 * handlers of the panel that owns them.
 */
#include "social/guild/xianmeng_buildings.h"

#include <algorithm>

#include "assets/data/common_tables.h"
#include "assets/data/profession.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "scene/animation_type.h"
#include "scene/entity.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/core_ui.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/role_npc.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace XianmengConst;

namespace {

void show(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

// Wraps a node that is already in the layout, so filling the slot draws into that node.
Ref<ItemRender> slotOver(const Ref<Node>& node) {
    const Ref<ItemRender> slot = make<ItemRender>();
    slot->setDisplayObject(node);
    return slot;
}

}  // namespace

// Recolours every tab given, not just the one chosen, so the tab selected before loses its
// highlight. Tabs without a `TxtName` node or a label on it are skipped.
void XianmengViews::colourTabs(const Ref<Toggle>& selected, const std::vector<Ref<Toggle>>& tabs) {
    constexpr Color SELECTED{1, 0.9490196f, 0.92156863f, 1}, UNSELECTED{0.7411765f, 0.8392157f, 0.91764706f, 1};
    for (const Ref<Toggle>& tab : tabs) {
        if (const Ref<Node> label = tab->node()->find("TxtName")) {
            if (const Ref<Label> text = label->get<Label>()) text->setColor(tab == selected ? SELECTED : UNSELECTED);
        }
    }
}

// An entry is a type and an amount joined by `*`: "5*10" with a factor of 3 becomes type 5, amount
// 30. With any other number of parts, or a part that is not a number, the slot is left as it was,
// so a reused slot would keep its old content.
void XianmengViews::fillAwardSlot(ItemRender& slot, std::string_view entry, int64_t factor) {
    const std::vector<std::string> parts = split(entry, '*');
    if (parts.size() != 2) return;
    const std::optional<int32_t> type = tryParseNumber<int32_t>(parts[0]);
    const std::optional<int64_t> amount = tryParseNumber<int64_t>(parts[1]);
    if (!type || !amount) return;
    slot.data = ItemRender::awardOf(*type, *amount * factor);
    slot.Update();
}

// Models

XianmengModel::~XianmengModel() {
    Dispose();
}

void XianmengModel::load(int typeID, const std::string& resourceID, float scale) {
    // Lets go of the actor from an earlier load, so that one object never holds two.
    Dispose();
    actor_ = RoleNPC::Request();
    actor_->typeID = static_cast<uint32_t>(typeID);
    actor_->resourceID = resourceID;
    actor_->isUI = true;
    actor_->parent = GameMain::RootUIActor;
    actor_->setScale(scale);
    actor_->setRotation(CoreUI::UI_ROTATION);
    // Stays hidden after loading; the owner calls `place` and then `setShown`, which keeps the
    // model from appearing at the wrong spot.
    actor_->setActive(false);
    actor_->doLoad();
    actor_->PlayAction(AnimationType::STAND);
}

void XianmengModel::place(const Ref<Node>& anchor) {
    if (!actor_ || !anchor) return;
    // Works out the position once. If the anchor moves later, `place` has to be called again.
    actor_->setPosition(CoreUI::GetCamera3DPosition(actor_->GetRoot()->position(), anchor->position()));
}

void XianmengModel::setShown(bool shown) {
    if (!actor_) return;
    actor_->setActive(shown);
    // Starts the standing animation anew each time the model is shown.
    if (shown) actor_->PlayAction(AnimationType::STAND);
}

void XianmengModel::Dispose() {
    // `exchange` clears `actor_` before the release, so a second call, such as the destructor's
    // after an explicit `Dispose`, finds nothing to give back.
    if (actor_) RoleNPC::Release(std::exchange(actor_, nullptr));
}

// Donations

XianmengDonateBuildPanel::XianmengDonateBuildPanel(const Ref<XianmengDonateBuildPanelFields>& fields)
    : viewData(fields) {
    // One row of the donation window. The price shown and the amount sent both come from here, so
    // they cannot drift apart. `word` is the index of the currency's name in `SYS_RESOURCE_TEXT`.
    struct Offer {
        Ref<XianmengDonateBuildRender> row;
        int kind;
        int amount;
        int gain;
        size_t word;
    };
    const std::array<Offer, 3> offers{{
        {viewData->elementaryBuildRender, DONATE_TYPE_MONEY, DONATE_MONEY_COUNT, DONATE_MONEY_GAIN_CON, 1},
        {viewData->intermediateBuildRender, DONATE_TYPE_EMONEY2, DONATE_EMONEY2_COUNT, DONATE_EMONEY2_GAIN_CON, 4},
        {viewData->advancedBuildRender, DONATE_TYPE_EMONEY, DONATE_EMONEY_COUNT, DONATE_EMONEY_GAIN_CON, 3},
    }};
    for (const Offer& offer : offers) {
        offer.row->txtCostlMoney->setText(
            formatText(XianmengString::DONATE_COST, SystemStrings::SYS_RESOURCE_TEXT[offer.word], offer.amount));
        offer.row->txtGainCon->setText(formatText(XianmengString::DONATE_GAIN_CON, offer.gain));
        // The kind and amount are copied into the handler because `offers` is a local that is gone
        // once the constructor returns.
        offer.row->btnDonate->onClick.connect(
            this, [kind = offer.kind, amount = offer.amount] { XianmengLogic::instance->Donate(kind, amount); });
    }
}

void XianmengDonateBuildPanel::Open() {
    viewData->node()->setActive(true);
    // Asks for the present state, while `UpdateState` right after draws the `canDonate` held at
    // this moment. If the answer changes it, the buttons need another `UpdateState`.
    XianmengLogic::instance->QueryXianmengDonateState();
    UpdateState();
}

void XianmengDonateBuildPanel::Close() {
    viewData->node()->setActive(false);
}

bool XianmengDonateBuildPanel::isOpen() const {
    return viewData->node()->activeSelf();
}

void XianmengDonateBuildPanel::UpdateState() {
    // One flag governs all three rows: they are enabled or disabled together, whatever the kind of
    // donation.
    const bool may = XianmengLogic::instance->canDonate;
    for (const Ref<XianmengDonateBuildRender>& row : std::array<Ref<XianmengDonateBuildRender>, 3>{
             viewData->elementaryBuildRender, viewData->intermediateBuildRender, viewData->advancedBuildRender}) {
        row->btnDonate->setInteractable(may);
    }
}

// The hall

XianmengHallPanel::XianmengHallPanel(const Ref<XianmengHallPanelFields>& fields) : viewData(fields) {
    tabLeft = make<Tabbar>(std::vector<Ref<Toggle>>{viewData->tabWelfare, viewData->tabBuild}, 0);
    tabLeft->selectHandler = {this, &XianmengHallPanel::onSelectTab};
    for (const Ref<Node>& child : viewData->objBoxItems->children()) boxItemRenders.push_back(slotOver(child));
    const std::vector<std::string> entries = split(HALL_BOX_REWARD, '|');
    // The layout's nodes set how many slots there are. With 5 nodes and 3 rewards, the last two
    // slots are hidden; rewards beyond the last node are not shown.
    for (size_t i = 0; i < boxItemRenders.size(); ++i) {
        show(boxItemRenders[i]->displayObject(), i < entries.size());
        if (i < entries.size() && !entries[i].empty()) XianmengViews::fillAwardSlot(*boxItemRenders[i], entries[i]);
    }
    const auto openTip = [this] { viewData->objBoxItemTip->setActive(true); };
    viewData->tipsLockScreen->node()->getOrAdd<PointerListener>()->onClick.connect(
        this, [this] { viewData->objBoxItemTip->setActive(false); });
    viewData->calimBox->node()->getOrAdd<PointerListener>()->onClick.connect(this, openTip);
    for (const Ref<Sprite>& box : viewData->boxes)
        box->node()->getOrAdd<PointerListener>()->onClick.connect(this, openTip);
    viewData->btnClaimBox->onClick.connect(this, [this] { onClickClaimWelfare(); });
    viewData->btnClose->onClick.connect(this, [this] { Close(); });
    viewData->lockScreen->node()->getOrAdd<PointerListener>()->onClick.connect(this, [this] { Close(); });
}

void XianmengHallPanel::Open() {
    viewData->node()->setActive(true);
    viewData->objBoxItemTip->setActive(false);
    XianmengLogic::instance->QueryXianmengFuli();
    // The welfare side is then set up by hand, so the result does not rest on whether this call
    // fires the select handler when the tab is already chosen.
    tabLeft->SetSelectedItem(viewData->tabWelfare);
    if (donateBuildPanel) donateBuildPanel->Close();
    viewData->welfarePanel->setActive(true);
    XianmengViews::colourTabs(viewData->tabWelfare, {viewData->tabWelfare, viewData->tabBuild});
    UpdateRedPoint();
    UpdateWelfarePanel(XianmengLogic::instance->xianmengTodayCon, XianmengLogic::instance->xianmengFuli());
    glow_.load("mainui/kaifang_guang", TEXTURE_TYPE::NORMAL,
               {this, [this](const Ref<Texture>& texture) {
                    // Without a texture the glow widgets are left as they are.
                    if (!texture) return;
                    for (const Ref<TextureWidget>& glow : viewData->boxEffects) glow->setMainTexture(texture);
                }});
}

void XianmengHallPanel::Close() {
    // Undoes the loading done in `Open`: the loader is cleared and the widgets drop their texture,
    // so each opening loads it afresh.
    glow_.clear();
    for (const Ref<TextureWidget>& glow : viewData->boxEffects) glow->setMainTexture(nullptr);
    viewData->node()->setActive(false);
}

bool XianmengHallPanel::isOpened() const {
    return viewData->node()->activeSelf();
}

void XianmengHallPanel::onSelectTab(const Ref<Toggle>& toggle) {
    const bool welfare = toggle == viewData->tabWelfare;
    XianmengViews::colourTabs(toggle, {viewData->tabWelfare, viewData->tabBuild});
    if (welfare) {
        if (donateBuildPanel) donateBuildPanel->Close();
        viewData->welfarePanel->setActive(true);
        return;
    }
    viewData->welfarePanel->setActive(false);
    // Made on the first visit to this tab and kept from then on. Until then it is null, which is
    // why the other methods test it before use.
    if (!donateBuildPanel) donateBuildPanel = make<XianmengDonateBuildPanel>(viewData->buildPanel);
    donateBuildPanel->Open();
}

// Places the contribution on the bar. The first threshold not yet passed picks the start, and the
// share of that threshold is scaled to 0.091 and added. With a second threshold of 200, a
// contribution of 150 gives 0.303 + 0.091 * 150 / 200, about 0.371. Thresholds must be above zero,
// as each is a divisor, and `STARTS` needs an entry for each index the loop can reach.
float XianmengHallPanel::progressOf(uint32_t contribution) {
    constexpr float SEGMENT = 0.091f;
    constexpr std::array<float, 4> STARTS{0, 0.303f, 0.606f, 0.909f};
    const auto c = static_cast<float>(contribution);
    for (size_t i = 0; i + 1 < fuliConditions.size(); ++i) {
        if (contribution <= fuliConditions[i]) return SEGMENT / static_cast<float>(fuliConditions[i]) * c + STARTS[i];
    }
    // Meeting the last threshold gives 0.091 + 0.909 = 1. Beyond it the result goes over 1, twice
    // the threshold giving 1.091, so the caller caps it.
    return SEGMENT / static_cast<float>(fuliConditions.back()) * c + STARTS.back();
}

void XianmengHallPanel::UpdateWelfarePanel(int32_t todayCon, int32_t packs) {
    // A negative value has to become 0 before the cast: -1 would turn into 4294967295 and count as
    // reaching every box.
    const auto contribution = static_cast<uint32_t>(std::max(todayCon, 0));
    viewData->txtTodayCon->setText(toText(contribution));
    // Counts the thresholds met. `setBoxState` reads this as "the first `reached` boxes", which
    // holds only while `fuliConditions` is in ascending order.
    const auto reached = static_cast<size_t>(std::ranges::count_if(
        fuliConditions, [contribution](uint32_t threshold) { return contribution >= threshold; }));
    for (size_t box = 0; box < fuliConditions.size(); ++box) setBoxState(box, contribution, reached, packs);
    viewData->boxProgressSlider->setValue(std::min(progressOf(contribution), 1.0f));
    viewData->txtClaimBoxCount->setText(formatText(XianmengString::XIANMENG_HALL_BOX_COUNT, packs));
    viewData->btnClaimBox->node()->setActive(packs > 0);
    viewData->claimEffect->setActive(packs > 0);
}

// Gives a box one of three looks: not reached, reached and already claimed, or reached and
// waiting. `packs` is the number still to claim, and it is matched to the highest boxes reached.
// With 3 reached and 1 pack, boxes 0 and 1 count as claimed (3 and 2 are above 1), while box 2
// glows (1 is not).
void XianmengHallPanel::setBoxState(size_t box, uint32_t /*contribution*/, size_t reached, int32_t packs) {
    const Ref<TextureWidget>& glow = viewData->boxEffects[box];
    glow->node()->setActive(false);
    std::string sprite = "qvb_bx2", format = "[5d6b9f]{0}[-]";
    // `box<reached` must be tested first: the subtraction is unsigned and would wrap round for a
    // box not reached.
    if (box<reached&& static_cast<int64_t>(reached - box)> packs) {
        sprite = "qvb_bx1";
        format = "[6bff1b]{0}[-]";
    } else if (box < reached) {
        sprite = "qvb_bx3";
        format = "[ff8916]{0}[-]";
        glow->node()->setActive(true);
    }
    viewData->boxConNums[box]->setText(formatText(format, fuliConditions[box]));
    viewData->boxes[box]->setSpriteName(sprite);
    viewData->boxes[box]->makePixelPerfect();
}

void XianmengHallPanel::onClickClaimWelfare() {
    // Without room in the bag nothing is sent and the button stays.
    if (!ItemLogic::instance->CheckPackageCount(1, true, 1)) return;
    XianmengLogic::instance->AwardWelfare();
    // Hidden at once, so that a second click cannot send another claim. `UpdateWelfarePanel` shows
    // it again if packs are left.
    viewData->btnClaimBox->node()->setActive(false);
}

void XianmengHallPanel::UpdateRedPoint() {
    viewData->tabWelfareRedPoint->setActive(XianmengLogic::instance->CheckWelfareRedPoint());
    viewData->tabBuildRedPoint->setActive(XianmengLogic::instance->canDonate);
}

void XianmengHallPanel::UpdateDonateBuildPanel() {
    // A closed donation panel is skipped, since its own `Open` brings the buttons up to date. The
    // red points are refreshed either way, as they sit on the hall's tabs.
    if (donateBuildPanel && donateBuildPanel->isOpen()) donateBuildPanel->UpdateState();
    UpdateRedPoint();
}

// The storage

XianmengStoragePanel::XianmengStoragePanel(const Ref<XianmengStoragePanelFields>& fields) : viewData(fields) {
    tabLeft = make<Tabbar>(std::vector<Ref<Toggle>>{viewData->tabExcharge, viewData->tabGift, viewData->tabEquip}, 0);
    tabLeft->selectHandler = {this, &XianmengStoragePanel::onSelectTab};
    // Made here and not on first use, so `onSelectTab` can close it without a null check.
    exchargePanel = make<XianmengExchargePanel>(viewData->exchargePanel);
    viewData->btnClose->onClick.connect(this, [this] { Close(); });
    viewData->lockScreen->node()->getOrAdd<PointerListener>()->onClick.connect(this, [this] { Close(); });
}

void XianmengStoragePanel::Open() {
    viewData->node()->setActive(true);
    tabLeft->SetSelectedItem(viewData->tabExcharge);
    // Called directly so that the first tab's content opens even if it was already the selected
    // one.
    onSelectTab(viewData->tabExcharge);
}

void XianmengStoragePanel::Close() {
    viewData->node()->setActive(false);
}

bool XianmengStoragePanel::isOpen() const {
    return viewData->node()->activeSelf();
}

void XianmengStoragePanel::onSelectTab(const Ref<Toggle>& toggle) {
    // Everything is closed first and then one page opened, so two pages never show at once and the
    // previous tab need not be remembered.
    exchargePanel->Close();
    viewData->giftPanel->setActive(false);
    viewData->equipPanel->setActive(false);
    const std::array<Ref<Toggle>, 3> tabs{viewData->tabExcharge, viewData->tabGift, viewData->tabEquip};
    // A toggle that is none of the three leaves all pages closed and the tab colours unchanged.
    if (std::ranges::find(tabs, toggle) == tabs.end()) return;
    XianmengViews::colourTabs(toggle, {tabs.begin(), tabs.end()});
    if (toggle == viewData->tabExcharge) return exchargePanel->Open();
    (toggle == viewData->tabGift ? viewData->giftPanel : viewData->equipPanel)->setActive(true);
}

}  // namespace jade
