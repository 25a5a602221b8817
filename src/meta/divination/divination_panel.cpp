/*
 * Carries a draw from the click to the prizes landing at the storage icon. A click greys the draw
 * buttons and sends a request through DivinationLogic; onDivinationOne or onDivinationTen then
 * starts the show, whose timed steps read the result list back from the logic. A single prize
 * flies by itself, while the prizes of a ten draw first stand in an award popup and fly from its
 * cells once it closes. The buttons return by timer after a single draw and with the popup's
 * closing after a ten draw.
 */
#include "meta/divination/divination_panel.h"

#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "hud/notices/award_items_tip.h"
#include "items/slot/item_render.h"
#include "meta/divination/divination_logic.h"
#include "meta/divination/divination_storage_panels.h"
#include "meta/welfare/pray_dialog.h"
#include "scene/effects/effect.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/tween/tween.h"

namespace jade {

JADE_FIELDS(DivinationPanelField, "divinationPanel");

namespace {

constexpr auto EFFECT_NORMAL = "fx_ui_zhanbu";
constexpr auto EFFECT_GOOD = "fx_ui_zhanbu2";
constexpr float GOOD_EFFECT_SCALE = 1.3f;
constexpr int EFFECT_MS = 3000;
// Counted from the start of a single draw: the prize appears at 500 ms and the buttons return at
// 1000 ms, just as the prize starts to move.
constexpr int SHOW_ONE_MS = 500, DONE_ONE_MS = 1000, AWARD_TIP_MS = 2000;
constexpr float FLIGHT_SECONDS = 0.5f, ONE_FLIGHT_DELAY = 0.5f;
// Must cover the longest flight: 0.5 s of delay plus 0.5 s of movement is exactly 1000 ms. Raising
// either of those without this would destroy the clone before it lands.
constexpr int CLONE_LIFE_MS = 1000;
/// Where the single prize starts, from the effect's anchor.
constexpr Vec3 ONE_START_OFFSET{-47, 47, 0};

// DivinationLogic has to be alive whenever the panel calls this, since the locked handle is
// dereferenced directly.
DivinationLogic& logic() {
    return *DivinationLogic::instance.lock();
}

}  // namespace

void DivinationPanel::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

// Wires the controls once the fields are bound. The red point must be looked up before
// DivinationPackNotic, which does nothing while that node is unset.
void DivinationPanel::onUIReady() {
    DivinationPanelField& f = *fields;
    tabbar = make<Tabbar>(std::vector<Ref<Toggle>>{f.togWorld, f.togSelf}, 0);
    tabbar->selectHandler = {this, &DivinationPanel::onSelectTabbar};
    tweenerList.clear();
    divinationnPackRedPoint = f.btnStorage->node()->at("redPoint");
    DivinationPackNotic();
    ResetButton();
    f.btnOneTimes->onClick.connect(this, &DivinationPanel::onClickOneTimes);
    f.btnTenTimes->onClick.connect(this, &DivinationPanel::onClickTenTimes);
    f.btnPreview->onClick.connect(this, &DivinationPanel::onClickPreview);
    f.btnStorage->onClick.connect(this, &DivinationPanel::onClickStorage);
    f.btnShop->onClick.connect(this, &DivinationPanel::onClickShop);
    // The template stays hidden and only serves as a model; showOneResult switches its clone on by
    // hand for that reason.
    f.itemTemplate->setActive(false);
    initLuckyBox();
}

// Asks for fresh data on each opening, while the money and score labels show at once what the
// logic already holds. RefreshMoney and RefreshScore can be called again when newer values are in.
void DivinationPanel::onOpened() {
    logic().ReadAllPreviewItemDatas();
    logic().QueryDivinationPack();
    logic().QueryDivinationShop(DivinationLogic::SHOP_SCORE, 0, 0);
    showTexture(*fields->imgBg, formatText(TEXTURE_ROOT_PATH, CENTER_BG));
    RefreshMoney();
    RefreshScore();
    // Each opening starts on the world list, whichever list was shown before.
    onSelectTabbar(fields->togWorld);
    ResetButton();
}

void DivinationPanel::ResetButton() {
    if (isOpened) showPending(false);
}

void DivinationPanel::DisableButton() {
    showPending(true);
}

// The coloured and the grey buttons are opposites, so exactly one of each pair is active. The
// full-screen collider goes with the grey ones and covers the other controls too while a draw
// runs.
void DivinationPanel::showPending(bool pending) {
    if (!fields) return;
    DivinationPanelField& f = *fields;
    f.btnOneTimes->node()->setActive(!pending);
    f.btnTenTimes->node()->setActive(!pending);
    f.btnOneTimesGray->node()->setActive(pending);
    f.btnTenTimesGray->node()->setActive(pending);
    f.fullColliderGo->setActive(pending);
}

void DivinationPanel::RefreshMoney() {
    if (fields) fields->txtDivinationMoney->setText(formatText("[c][72f256]{0}[-]", logic().Ticket()));
}

void DivinationPanel::RefreshScore() {
    if (fields) fields->txtDivinationScore->setText(formatText("[c][fff22a]{0}[-]", logic().ShopScore()));
}

void DivinationPanel::DivinationPackNotic() {
    if (divinationnPackRedPoint) divinationnPackRedPoint->setActive(!logic().packMap().empty());
}

// Makes 20 lines: the one in the layout plus 19 clones. RefreshLuckyBox calls this as well, so the
// flag keeps a second call from cloning another set, and without fields nothing is marked as done.
void DivinationPanel::initLuckyBox() {
    if (hasInitLuckyBox || !fields) return;
    hasInitLuckyBox = true;
    const Ref<Node> first = fields->msgBoxItemRender->node();
    std::vector<Ref<Node>> lines{first};
    for (int i = 1; i < MAX_LACKY_ITEM_COUNT; ++i) lines.push_back(first->clone(fields->msgBoxContainer->node()));
    for (const Ref<Node>& line : lines) {
        const Ref<Label> label = line->get<Label>();
        label->setText("");
        luckyItemLabels.push_back(label);
        luckyItemObjs.push_back(line);
    }
    fields->msgBoxContainer->Reposition();
}

// Sets luckyType before querying, because RefreshLuckyBox uses it to decide whether an arriving
// list belongs to the tab on show.
void DivinationPanel::onSelectTabbar(const Ref<Toggle>& tab) {
    if (!fields) return;
    if (tab == fields->togWorld) {
        luckyType = LUCKY_WORLD;
        logic().queryDivinationMessage(DivinationLogic::MESSAGE_WORLD);
    } else if (tab == fields->togSelf) {
        luckyType = LUCKY_SELF;
        logic().queryDivinationMessage(DivinationLogic::MESSAGE_SELF);
        // The hero's own lines are already held by the logic, so they are drawn without waiting
        // for the query's answer.
        RefreshLuckyBox(logic().selfLines(), DivinationLogic::luckSelfType);
    }
}

void DivinationPanel::RefreshLuckyBox(const std::vector<std::string>& luckyWorldInfos, int type) {
    initLuckyBox();
    // Both kinds of list come through this method, and an answer can arrive after the tab has
    // changed. While luckyType is still LUCKY_NONE, either kind is accepted.
    if (type == DivinationLogic::luckyType && luckyType == LUCKY_SELF) return;
    if (type == DivinationLogic::luckSelfType && luckyType == LUCKY_WORLD) return;
    const size_t n = luckyWorldInfos.size();
    for (size_t i = 0; i < luckyItemLabels.size(); ++i)
        luckyItemLabels[i]->setText(i < n ? luckyWorldInfos[n - 1 - i] : "");
}

// Greys the buttons before the request goes out, so a second click cannot send another draw while
// the first is pending.
void DivinationPanel::onClickOneTimes() {
    DisableButton();
    logic().RequestDivinationOne(false);
}

void DivinationPanel::onClickTenTimes() {
    DisableButton();
    logic().RequestDivinationTen(false);
}

void DivinationPanel::onClickPreview() {
    // The preview disposes itself when it closes: a dead handle is a closed one.
    if (const Ref<DivinationPreviewPanel> preview = _previewPanel.lock(); preview && preview->isOpened) {
        DialogUtils::ClosePanel(preview);
        return;
    }
    DialogUtils::OpenPanel(GameFunID::WELFARE_HALL_DIVINATION_PREVIEW, displayObject, this);
    // Fetched anew after each opening, because the panel behind the old handle is gone once it has
    // closed.
    _previewPanel = UIMgr::GetPanelByType<DivinationPreviewPanel>(GameFunID::WELFARE_HALL_DIVINATION_PREVIEW);
}

void DivinationPanel::onClickStorage() {
    if (const Ref<DivinationStoragePanel> storage = _storagePanel.lock(); storage && storage->isOpened) {
        DialogUtils::ClosePanel(storage);
        return;
    }
    DialogUtils::OpenPanel(GameFunID::WELFARE_HALL_DIVINATION_STORAGE, displayObject, this);
    // Looked up only while the handle is unset. Closing the storage from its button leaves the
    // handle alone; onClosed is what disposes the panel and resets it.
    if (!_storagePanel)
        _storagePanel = UIMgr::GetPanelByType<DivinationStoragePanel>(GameFunID::WELFARE_HALL_DIVINATION_STORAGE);
}

void DivinationPanel::onClickShop() {
    DialogUtils::OpenDialog(GameFunID::SHOP_INTEGRAL, 100, true);
    if (const Ref<PrayDialog> hall = PrayDialog::opened()) hall->CloseDialog();
}

Ref<DivinationStoragePanel> DivinationPanel::storagePanel() const {
    return _storagePanel.lock();
}

void DivinationPanel::OnDropItem(uint64_t itemid) {
    if (const Ref<DivinationStoragePanel> storage = _storagePanel.lock(); storage && isOpened)
        storage->OnDropItem(itemid);
}

// Unlike OnDropItem, this passes the item on without asking whether this panel is open; a storage
// panel that exists is enough.
void DivinationPanel::OnUpdateOrAddItem(const Ref<ItemInfo>& item) {
    if (const Ref<DivinationStoragePanel> storage = _storagePanel.lock()) storage->OnUpdateOrAddItem(item);
}

// The timer callbacks set their own id back to NO_TIMER when they run, so an id with any other
// value stands for a timer still pending.
void DivinationPanel::setTimer(TimerId& id, void (DivinationPanel::*callback)(), int ms) {
    // A second draw before the first has played replaces its timers rather than leaving them to run.
    GameMain::timerMgr->clearTask(std::exchange(id, NO_TIMER));
    id = GameMain::timerMgr->setTimeout({this, callback}, ms);
}

// The effect, the prize and the return of the buttons run on separate timers, so the buttons come
// back even if showOneResult finds nothing to show.
void DivinationPanel::onDivinationOne() {
    showFinishTaskEffect();
    setTimer(showTimerId, &DivinationPanel::showOneResult, SHOW_ONE_MS);
    setTimer(doneDivinationTimerId, &DivinationPanel::doneDivination, DONE_ONE_MS);
}

void DivinationPanel::doneDivination() {
    doneDivinationTimerId = NO_TIMER;
    ResetButton();
}

// The delay also picks where the tween is kept for onDisposed to kill: a delayed flight is the
// single prize's and goes to tweenerOne, an immediate one joins tweenerList.
void DivinationPanel::fly(const Ref<Node>& clone, float delay, const Ref<ItemRender>& slot) {
    Ref<Tween> flight = Tween::move(clone, STORAGE_ICON_POSITION, FLIGHT_SECONDS);
    if (delay > 0) flight = flight->delay(delay);
    // A weak handle, so the timer does not keep the node alive and skips the destroy if the node
    // has already gone.
    const Handle<Node> gone = clone;
    // The slot goes back to its pool before the clone that holds it is destroyed.
    GameMain::timerMgr->setTimeout({this,
                                    [gone, slot] {
                                        if (slot) ItemRender::Release(slot);
                                        if (const Ref<Node> node = gone.lock()) node->destroy();
                                    }},
                                   CLONE_LIFE_MS);
    if (delay > 0)
        tweenerOne = flight;
    else
        tweenerList.push_back(flight);
}

void DivinationPanel::showOneResult() {
    showTimerId = NO_TIMER;
    const std::vector<DivinationResultItem>& results = logic().divinationResultList();
    if (results.empty() || !fields) return;
    const Ref<Node>& model = fields->itemTemplate;
    const Ref<Node> clone = model->clone(model->parent());
    clone->setActive(true);
    // The offset is added to the anchor's local position: an anchor at (100, 200, 0) starts the
    // prize at (53, 247, 0).
    clone->setLocalPosition(fields->effectPoint->localPosition() + ONE_START_OFFSET);
    clone->setLocalScale(model->localScale());
    const Ref<ItemRender> slot = ItemRender::Request();
    slot->SetParent(clone);
    slot->SetScale(1);
    slot->SetPosition(0, 0);
    // A single draw shows only the first entry of the result list.
    slot->data = RenderData{.id = results.front().itemtype};
    slot->Update();
    fly(clone, ONE_FLIGHT_DELAY, slot);
}

void DivinationPanel::onDivinationTen() {
    // With the flag off, the effect and the two-second wait are both skipped and the popup opens
    // straight away.
    if (!isShowAwardItemTip) return showAwardTip();
    showFinishTaskEffect();
    setTimer(showAwardTipTimerId, &DivinationPanel::showAwardTip, AWARD_TIP_MS);
}

void DivinationPanel::showAwardTip() {
    showAwardTipTimerId = NO_TIMER;
    const std::vector<DivinationResultItem>& results = logic().divinationResultList();
    if (results.empty()) return;
    std::string text;
    // Each result becomes its own entry with an amount of 1, so repeated prizes are listed again
    // rather than summed. Types 501, 502 and 501 give "501*1|502*1|501*1|".
    for (const DivinationResultItem& result : results) text += formatText("{0}*{1}|", result.itemtype, 1);
    const Ref<AwardItemsTip> tip = AwardItemsTip::Instance();
    tip->Open(text, 0, {this, &DivinationPanel::onAwardTipClosed}, AwardItemsTip::TITLE_TYPE_AWARD, false);
    tip->SetDownTipsText("");
}

// The popup's answer is kept for the next ten draw, where it decides whether the effect plays. The
// buttons return here, before the flight ends.
void DivinationPanel::onAwardTipClosed(bool showAgain) {
    isShowAwardItemTip = showAgain;
    ResetButton();
    showTenResult();
}

void DivinationPanel::showTenResult() {
    if (!isOpened || !fields) return;
    // The flights start from where the popup's cells stand, so the popup must still exist at this
    // point.
    const Ref<AwardItemsTip> tip = AwardItemsTip::existing();
    if (!tip) return;
    const Ref<Node> parent = fields->itemTemplate->parent();
    for (const Ref<ItemRender>& cell : tip->GetAllItems()) {
        if (!cell || cell->data.id == RenderData::STATE_LOCKED || cell->data.id == RenderData::STATE_NONE_DATA)
            continue;
        // A slot of the flight's own, so that the popup's cells stay the popup's.
        const Ref<ItemRender> slot = ItemRender::Request();
        slot->SetParent(parent);
        slot->data = RenderData{.id = cell->data.id};
        slot->Update();
        // Here the flying node is the slot's own display object, whereas the single prize flies on
        // a cloned cell with the slot as its child.
        const Ref<Node> clone = slot->displayObject();
        clone->setActive(true);
        // Copies position() and not the local position, because the new slot hangs under a
        // different parent than the popup's cell.
        clone->setPosition(cell->displayObject()->position());
        clone->setLocalScale(Vec3(1));
        // Leaves at once and lands after 0.5 s, then rests at the storage icon until its
        // one-second life is over.
        fly(clone, 0, slot);
    }
}

void DivinationPanel::showFinishTaskEffect() {
    if (!fields) return;
    // Only one effect is held at a time, so the previous one is given back before the handle is
    // overwritten.
    Effect::Release(effect.lock());
    const bool good = logic().hasGoodItem;
    const Ref<Node>& anchor = good ? fields->effectPoint2 : fields->effectPoint;
    const Ref<Effect> shown = Effect::Request(good ? EFFECT_GOOD : EFFECT_NORMAL, true, false);
    shown->isUI = shown->isCoverUI = true;
    shown->setScale(good ? GOOD_EFFECT_SCALE : 1.0f);
    shown->setPosition(GetCamera3DPosition(shown->position(), anchor->position()));
    shown->doLoad();
    effect = shown;
    // Restarts the full three seconds. If a second draw begins 2000 ms after the first, its effect
    // ends at 5000 ms and is not cut off by the first timer at 3000 ms.
    setTimer(effectTimer, &DivinationPanel::clearEffect, EFFECT_MS);
}

// Serves both as the timer's callback and as cleanup in onDisposed, which is why it also cancels a
// timer that may still be pending.
void DivinationPanel::clearEffect() {
    Effect::Release(effect.lock());
    effect = nullptr;
    GameMain::timerMgr->clearTask(std::exchange(effectTimer, NO_TIMER));
}

// The two child panels were opened from this one and must not outlive its closing. The background
// is cleared here because onOpened loads it again each time.
void DivinationPanel::onClosed() {
    if (const Ref<DivinationPreviewPanel> preview = _previewPanel.lock(); preview && preview->isOpened)
        DialogUtils::ClosePanel(preview);
    _previewPanel = nullptr;
    if (const Ref<DivinationStoragePanel> storage = _storagePanel.lock()) storage->CloseAndDispose();
    _storagePanel = nullptr;
    clearTexture(*fields->imgBg);
}

void DivinationPanel::onDisposed() {
    clearEffect();
    // These callbacks are bound to this panel and touch its fields, so none may stay scheduled
    // after disposal.
    for (TimerId* id : {&showTimerId, &doneDivinationTimerId, &showAwardTipTimerId})
        GameMain::timerMgr->clearTask(std::exchange(*id, NO_TIMER));
    if (tweenerOne) tweenerOne->kill();
    for (const Ref<Tween>& tween : tweenerList) tween->kill();
    tweenerList.clear();
    luckyItemLabels.clear();
    luckyItemObjs.clear();
    if (tabbar) tabbar->Dispose();
}

}  // namespace jade
