/*
 * Shows one of the gift bags on sale today and sells its gifts. `onOpened` turns the bag's place
 * in today's list into `activityId`, and `giftRow` reads each gift's row from that block. A tab
 * change ends in `onSelectTabbar`, which redraws model, rewards, buy state and picture for
 * `selectIndex`. A purchase goes from `onClickBuy` through `buy` to the logic, and `UpdateStatus`
 * then moves on to the first gift still unsold. A timer rewrites the remaining time and notices
 * when the sale day has passed.
 */
#include "meta/open_server/special_gift_bag_panel.h"

#include <algorithm>
#include <cmath>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "growth/hallows/hallows_dresser.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/open_server/special_gift_bag_logic.h"
#include "meta/open_server/special_gift_bag_strings.h"
#include "meta/recharge/award_cells.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/render_data.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(SpecialGiftBagPanelFields, "SpecialGiftBagPanel");

namespace {

using namespace SpecialGiftBagStrings;

// Matches the label, which is written in whole seconds.
constexpr int TICK_MS = 1000;
// Limits how many places become cells; entries beyond the cells are not drawn but still count in
// `itemLength`.
constexpr size_t REWARD_CELLS = 5;
/// An entry's fields: item, amount, then up to four random attributes.
constexpr size_t FIRST_ATTRIBUTE = 2, ATTRIBUTES = 4;
/// A model's height is in thousandths of the view's units.
constexpr float HEIGHT_UNIT = 1000;
// What a gift shows, by the kind in `param1`
constexpr int KIND_EFFECT = 1, KIND_PET = 2, KIND_MOUNT = 3, KIND_WING = 4, KIND_GOD_WEAPON = 5, KIND_HALLOWS = 7;
// Replaces the common UI rotation for mounts alone; the other kinds drawn by `model_` with a pose
// use `UI_ROTATION.y`.
constexpr float MOUNT_TURN = 135;

// Precondition: the logic instance is alive whenever the panel calls this, as the locked handle is
// dereferenced directly.
SpecialGiftBagLogic& logic() {
    return *SpecialGiftBagLogic::instance.lock();
}

// Builds a cell's data from one entry of `items`. "1203*2" gives item 1203, amount 2 and no
// attributes; "1203*2*5" also resolves the attributes 5, 0, 0, 0.
RenderData rewardOf(const std::string& entry) {
    const std::vector<std::string> parts = split(entry, '*');
    // A field that is absent or no number counts as 0, so a short entry still gives a full set of
    // values.
    const auto number = [&](size_t index) {
        return index < parts.size() ? tryParseNumber<int64_t>(parts[index]).value_or(0) : 0;
    };
    RenderData data = ItemRender::awardOf(static_cast<int>(number(0)), static_cast<int>(number(1)));
    if (data.info && parts.size() > FIRST_ATTRIBUTE) {
        RandomAttrs attributes{};
        for (size_t k = 0; k < ATTRIBUTES; ++k) attributes[k] = static_cast<uint32_t>(number(FIRST_ATTRIBUTE + k));
        data.info->resolveOther(attributes);
    }
    return data;
}

}  // namespace

Ref<SpecialGiftBagPanel> SpecialGiftBagPanel::opened() {
    return UIMgr::GetOpenedUI<SpecialGiftBagPanel>(GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG);
}

void SpecialGiftBagPanel::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

// The panel moves first, so that the model is placed with the panel already at its new position.
void SpecialGiftBagPanel::delaySetPosition() {
    setPosition(0, 0);
    model_.place();
}

void SpecialGiftBagPanel::onUIReady() {
    SpecialGiftBagPanelFields& f = *fields;
    f.btnBuy->onClick.connect(this, &SpecialGiftBagPanel::onClickBuy);
    tabbar = make<Tabbar>(std::vector<Ref<Toggle>>(f.toggleList.begin(), f.toggleList.end()));
    tabbar->selectHandler = {this, &SpecialGiftBagPanel::onSelectTabbar};
    std::vector<Ref<Node>> places = f.awardList->children();
    // The minimum keeps `resize` from growing the list, which would add null places when the node
    // has fewer than five children.
    places.resize(std::min(places.size(), REWARD_CELLS));
    itemRenders = AwardCells::replace(places, 1);
}

// `data` carries the bag's place in today's list: with 3900 and 4000 on sale, 1 opens block 4000.
// Anything but an integer becomes -1, and a place outside the list returns before a bag is set or
// the timer starts, which leaves `activityId` at 0 on a new panel.
void SpecialGiftBagPanel::onOpened() {
    showType = data.isInteger() ? static_cast<int>(data.asInteger()) : -1;
    const std::vector<int> today = logic().GetTodayGift();
    if (showType < 0 || static_cast<size_t>(showType) >= today.size()) return;
    activityId = today[static_cast<size_t>(showType)];
    showTexture(*fields->bg, formatText(TEXTURE_ROOT_PATH, BG));
    select(logic().GetCurrentIndex(activityId));
    // Hidden until the first tick has written a time; `onLeftTime` shows it again.
    fields->txtLeftTime->node()->parent()->setActive(false);
    timeTask.setInterval({this, [this](TimerTask&) { onLeftTime(); }}, TICK_MS);
    updateTextureImg(selectIndex);
    // Pictures and names of all gifts depend on the bag alone, so they are filled once here and
    // not at each tab change.
    UpdateTextureArtImgAndLabel();
}

// Brings gift `index` (from 0) to the front and refreshes it in either case. A tab that is already
// on would report no change, so its handler is called directly; `UpdateStatus` needs this when the
// same gift stays first.
void SpecialGiftBagPanel::select(int index) {
    selectIndex = index;
    const Ref<Toggle>& toggle = fields->toggleList.at(static_cast<size_t>(index));
    // A tab that goes on reports itself.
    if (toggle->value()) return onSelectTabbar(toggle);
    tabbar->SetSelectedItem(toggle);
}

// An empty name clears the widget, as otherwise the picture of the gift shown before would stay.
void SpecialGiftBagPanel::showPicture(TextureWidget& widget, const std::string& name) {
    if (name.empty()) return clearTexture(widget);
    showTexture(widget, formatText(TEXTURE_ROOT_PATH, name));
}

// Row 0 of the block is the bag's head, so gift `index` sits one row further: index 2 is
// `rows[3]`. A negative index or one past the last gift gives null.
Ref<Row> SpecialGiftBagPanel::giftRow(int index) const {
    const RowList rows = SpecialGiftBagUtils::GetGiftIdInfos(activityId);
    return index >= 0 && static_cast<size_t>(index) + 1 < rows.size() ? rows[static_cast<size_t>(index) + 1] : nullptr;
}

// Derives `selectIndex` from the tab's place in the list; a toggle that is not in it leaves the
// index alone. Every part is then redrawn from the same index, including `itemLength`, which a
// later purchase uses.
void SpecialGiftBagPanel::onSelectTabbar(const Ref<Toggle>& toggle) {
    const auto found = std::ranges::find(fields->toggleList, toggle);
    if (found != fields->toggleList.end()) selectIndex = static_cast<int>(found - fields->toggleList.begin());
    updateEffectAndModel(selectIndex);
    updateAwardItem(selectIndex);
    updateBuyStatus(selectIndex);
    updateTextureImg(selectIndex);
}

// `param1` reads "kind|resource|scale|height": "3|12|1.5|200" shows mount 12 at scale 1.5, raised
// by 0.2. Missing or unreadable parts fall back to kind 0, id 0, scale 1 and height 0.
void SpecialGiftBagPanel::updateEffectAndModel(int index) {
    // Must come before `modelType` is overwritten, because the Lua release hook is given the kind
    // of the old model.
    releaseEffectAndModel();
    const std::vector<std::string> parts = split(MyJson::GetString(giftRow(index), "param1"), '|');
    const auto part = [&](size_t k) { return k < parts.size() ? parts[k] : std::string{}; };
    modelType = tryParseNumber<int>(part(0)).value_or(0);
    const std::string resource = part(1);
    const int id = tryParseNumber<int>(resource).value_or(0);
    const float scale = tryParseNumber<float>(part(2)).value_or(1);
    const float height = tryParseNumber<float>(part(3)).value_or(0) / HEIGHT_UNIT;
    const PreviewModel::Pose pose{.scale = scale, .height = height, .rotation = CoreUI::UI_ROTATION.y};
    const Ref<Node>& spot = fields->modelPos;
    switch (modelType) {
        // An effect is requested by its resource text; the kinds below use the number parsed from
        // it.
        case KIND_EFFECT: return model_.show(Effect::Request(resource, true, false), spot, pose);
        case KIND_PET: return model_.showPet(id, spot, pose);
        case KIND_MOUNT: return model_.showMount(id, spot, {.scale = scale, .height = height, .rotation = MOUNT_TURN});
        case KIND_WING: return model_.showWing(id, spot, pose);
        case KIND_GOD_WEAPON: return model_.showGodWeapon(id, spot, pose);
        case KIND_HALLOWS:
            model_.showHallows(spot, pose);
            // The mask goes on once both the model and the mask are there, in whichever order they come.
            if (!hallowsDresser_) hallowsDresser_ = make<HallowsDresser>();
            return hallowsDresser_->dress(model_.entity(), id);
        default:
            // Kinds not listed above, also 0 for a missing `param1`, go to Lua. The hook gets the
            // height as part of the position, not as a pose.
            if (luaInitModel) luaInitModel(modelType, resource, scale, spot->position() + Vec3(0, height, 0));
            return;
    }
}

// Runs at each tab change, on close and on dispose. The dresser is given a null entity before
// `model_` releases the real one. `modelType` is not reset, so a close followed by a dispose hands
// the hook the same kind twice.
void SpecialGiftBagPanel::releaseEffectAndModel() {
    if (hallowsDresser_) hallowsDresser_->dress(nullptr, 0);
    model_.release();
    if (luaReleaseModel) luaReleaseModel(modelType);
}

// Fills the cells from a comma list: "101*1,102*5" sets the first two cells and hides the others.
// An empty text gives no entries, whatever `split` would make of it.
void SpecialGiftBagPanel::updateAwardItem(int index) {
    const std::string items = MyJson::GetString(giftRow(index), "items");
    const std::vector<std::string> entries = items.empty() ? std::vector<std::string>{} : split(items, ',');
    itemLength = static_cast<int>(entries.size());
    for (size_t j = 0; j < itemRenders.size(); ++j) {
        itemRenders[j]->displayObject()->setActive(j < entries.size());
        if (j < entries.size()) itemRenders[j]->setData(rewardOf(entries[j]));
    }
    // Comes after the loop, since the layout has to follow the new set of visible cells.
    fields->grid->Reposition();
}

// The panel counts gifts from 0 and the logic from 1: index 2 asks about gift 3, which is bit 2 of
// the bought mask.
void SpecialGiftBagPanel::updateBuyStatus(int index) {
    const bool canBuy = logic().CheckCanBuy(activityId, index + 1);
    fields->btnBuy->node()->setActive(canBuy);
    fields->imgAlreadyBuy->setActive(!canBuy);
}

// Does nothing for -1, the value before a selection, or past the four price icons; index 0 takes
// "icon_188".
void SpecialGiftBagPanel::updateTextureImg(int index) {
    if (index < 0 || static_cast<size_t>(index) >= emoneyPicName.size()) return;
    fields->imgEmoney->setSpriteName(emoneyPicName[static_cast<size_t>(index)]);
    showPicture(*fields->imgGift, MyJson::GetString(giftRow(index), "infovalue"));
}

// `imgArtGift` and `txtGiftName` are declared over the same range, 1 to 4, so one `k` serves both.
void SpecialGiftBagPanel::UpdateTextureArtImgAndLabel() {
    SpecialGiftBagPanelFields& f = *fields;
    for (size_t k = 0; k < f.imgArtGift.size(); ++k) {
        const Ref<Row> row = giftRow(static_cast<int>(k));
        showPicture(*f.imgArtGift[k], MyJson::GetString(row, "infomodel"));
        f.txtGiftName[k]->setText(MyJson::GetString(row, "desc"));
    }
}

void SpecialGiftBagPanel::onLeftTime() {
    const auto now = static_cast<int64_t>(GameMain::timerMgr->serverTime());
    // The sale day ends where server time is a multiple of 86400000 ms. With 86340000 ms of the
    // day gone, 60000 are left and the label gets 60 seconds; exactly on the boundary a full day
    // is left.
    const int64_t left = oneDayTimeMs - now % oneDayTimeMs;
    // A bag left open past its last day counts down no new day.
    const bool onSale = left > 0 && logic().IsOnSaleNow(activityId);
    const std::string shown = onSale ? TimeUtils::TimeSecToString(left / 1000) : ACTIVITY_OVER_NOTICE;
    fields->txtLeftTime->setText(formatTexts(LEFT_TIME, std::array{shown}));
    fields->txtLeftTime->node()->parent()->setActive(true);
}

// Index, price and reward count are taken at the click and passed on by value, with or without the
// message box.
void SpecialGiftBagPanel::onClickBuy() {
    const int index = selectIndex;
    const int price = MyJson::GetInt(giftRow(index), "openvalue");
    const int rewards = itemLength;
    if (!isNeedShowMsgBox) return buy(index, price, rewards);
    // The box names this gift: a reply that moves the tabs meanwhile must not change what is bought.
    MessageBox3::instance()->Show2(formatText(STRING_BUY_NOTICE, price),
                                   {this, [this, index, price, rewards](bool keepAsking) {
                                        isNeedShowMsgBox = keepAsking;
                                        buy(index, price, rewards);
                                    }});
}

// Checks the sale, then the room for `rewards` items, then the ingots, and stops at the first that
// fails. The sale is checked here because the box may have stayed open past the end of the day.
// Nothing is marked as bought here; that waits for a new mask and `UpdateStatus`.
void SpecialGiftBagPanel::buy(int index, int price, int rewards) {
    if (!logic().IsOnSaleNow(activityId)) return MessageLogic::ShowErrorMessage(ACTIVITY_OVER_NOTICE);
    if (!ItemLogic::instance || !ItemLogic::instance->CheckPackageCount(rewards, true, ItemLogic::TIPS_ALWAYS)) return;
    // Both sides are compared as signed 64-bit numbers. Without player data the purchase takes the
    // shortage branch.
    if (GameMain::playerInfo && static_cast<int64_t>(GameMain::playerInfo->emoney()) >= price) {
        logic().QueryReceiveOpeningReward(activityId, index + 1);
    } else {
        EmoneyShortageDialog::Instance()->Open();
    }
}

// Has no effect before the fields exist or while no bag is set. With gifts 1 and 2 bought it goes
// to index 2; with all bought it stays on the last, 3.
void SpecialGiftBagPanel::UpdateStatus() {
    if (!fields || activityId == 0) return;
    select(logic().GetCurrentIndex(activityId));
    // Called directly too, so that the button follows the new mask without relying on the tab's
    // report.
    updateBuyStatus(selectIndex);
}

// The model goes first because it does not need the fields, which may be null here. The timer and
// the cells are left to `onDisposed`.
void SpecialGiftBagPanel::onClosed() {
    releaseEffectAndModel();
    if (!fields) return;
    clearTexture(*fields->bg);
    clearTexture(*fields->imgGift);
    for (const Ref<TextureWidget>& art : fields->imgArtGift) clearTexture(*art);
}

void SpecialGiftBagPanel::onDisposed() {
    // Stopped before the rest is torn down, so no later tick works on a disposed panel.
    timeTask.clear();
    releaseEffectAndModel();
    AwardCells::release(itemRenders);
    if (tabbar) tabbar->Dispose();
    tabbar = nullptr;
}

}  // namespace jade
