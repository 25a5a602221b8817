/*
 * Provides the small display pieces of the dungeon screens: reward slots, a star row, boss heads,
 * dungeon icons and star boxes. Each class wraps a node it is given and finds the child nodes by
 * name in its constructor. For heads, icons and boxes the owner sets public state such as
 * isKilled, isOpen or boxState and then calls Update, which copies it to the nodes; a changed
 * value doesn't show before that. The star row takes its count as an argument and can light its
 * stars one by one on a timer. Icons and boxes report clicks through the handler passed at
 * construction.
 */
#include "modes/dungeons/duplicate_cells.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "hud/notices/notice_support.h"
#include "items/model/item_info.h"
#include "modes/challenges/expedition_tips.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/god_travel/god_travel_const.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "widgets/controls/button.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "world/actors/monster_utils.h"

namespace jade {

namespace DuplicateAwards {

// Reads "id*amount": "12*5" gives {12, 5}. A bare "12" gives {12, 1}, but only when amountOptional
// is set. A third piece or a part that isn't a number gives nullopt, so callers must test the
// result.
std::optional<std::pair<int, int>> parse(const std::string& entry, bool amountOptional) {
    const std::vector<std::string> pieces = split(entry, '*');
    if (pieces.size() > 2 || (pieces.size() == 1 && !amountOptional)) return std::nullopt;
    const auto id = tryParseNumber<int>(pieces[0]);
    const auto amount = pieces.size() == 2 ? tryParseNumber<int>(pieces[1]) : std::optional<int>(1);
    if (!id || !amount) return std::nullopt;
    return std::pair{*id, *amount};
}

void placeSlots(ItemSlots& slots, const Ref<Node>& places, float scale) {
    // The slots join the places' parent, so walk a copy.
    const std::vector<Ref<Node>> marks = places->children();
    for (const Ref<Node>& place : marks) {
        // The slot gets the same parent as the mark, so the mark's local position can be used as
        // it is. The mark is then hidden, having served only to show the place.
        slots.add(places, {}, scale)->SetPosition(place->localPosition().x, place->localPosition().y);
        place->setActive(false);
    }
}

// Fills slots from the front in the map's order. With 3 slots, 5 awards show the first three, and
// 2 awards leave the third slot hidden.
void show(const ItemSlots& slots, const OrderedMap<int, int>& awards) {
    size_t shown = 0;
    for (const auto& [id, amount] : awards) {
        if (shown == slots.size()) break;
        const Ref<ItemRender>& slot = slots.at(shown++);
        slot->setData(ItemRender::awardOf(id, amount));
        slot->displayObject()->setActive(true);
        slot->Update();
    }
    for (size_t k = shown; k < slots.size(); ++k) slots.at(k)->displayObject()->setActive(false);
}

// Entry k belongs to slot k. An empty or unreadable entry keeps its place, so later ones don't
// move up, and entries beyond the last slot are not shown.
void fill(const ItemSlots& slots, const std::vector<std::string>& entries, bool amountOptional) {
    for (size_t k = 0; k < slots.size(); ++k) {
        const Ref<ItemRender>& slot = slots.at(k);
        slot->displayObject()->setActive(k < entries.size());
        if (k >= entries.size() || entries[k].empty()) continue;
        if (const auto award = parse(entries[k], amountOptional)) {
            slot->setData(ItemRender::awardOf(award->first, award->second));
            slot->Update();
        }
    }
}

}  // namespace DuplicateAwards

// The star row

DuplicateTStarRender::DuplicateTStarRender(const Ref<Node>& displayObject) : displayObject_(displayObject) {
    // Node names count from 1 and the array from 0, so lightStar1 is stars_[0].
    for (size_t i = 0; i < stars_.size(); ++i) stars_[i] = displayObject->findDescendant("lightStar" + toText(i + 1));
}

DuplicateTStarRender::~DuplicateTStarRender() {
    Effect::Release(effect_);
}

// With the effect, the row goes dark first and each tick lights one star. For star = 2, the first
// tick lights index 0, the second lights index 1, and no further tick is set.
void DuplicateTStarRender::Update(int star, bool isShowEffect) {
    if (isDispose_ || !displayObject_) return;
    star_ = star;
    if (!isShowEffect) return draw(star);
    draw(0);
    index_ = 0;
    animTimer_.setTimeout({this, &DuplicateTStarRender::onAnimTick}, STAR_ANIM_TIME);
}

void DuplicateTStarRender::draw(int lit) {
    // 3 and anything out of range light all three.
    const int count = lit >= 0 && lit <= 2 ? lit : 3;
    for (int i = 0; i < static_cast<int>(stars_.size()); ++i) {
        if (stars_[i]) stars_[i]->setActive(i < count);
    }
}

void DuplicateTStarRender::onAnimTick() {
    animTimer_.clear();
    // The index is checked before it is used on stars_. If the row is hidden, a star's node is
    // absent or the count is used up, the animation ends and the final count is drawn at once. A
    // count of 5 runs to index 3 and ends here with all stars lit.
    const bool goesOn = displayObject_->activeInHierarchy() && index_ < static_cast<int>(stars_.size()) &&
                        stars_[index_] && index_ < star_;
    if (!goesOn) {
        index_ = 0;
        return draw(star_);
    }
    // effect_ holds one effect at a time, so the previous star's must be released before it is
    // overwritten.
    Effect::Release(effect_);
    effect_ = playEffectOver(stars_[index_], STAR_EFFECT);
    stars_[index_]->setActive(true);
    if (index_ + 1 < star_) {
        ++index_;
        animTimer_.setTimeout({this, &DuplicateTStarRender::onAnimTick}, STAR_ANIM_TIME);
    } else {
        index_ = 0;
    }
}

void DuplicateTStarRender::Reset() {
    animTimer_.clear();
    Effect::Release(effect_);
}

// Reset comes first because a pending tick would use displayObject_, which is cleared next. From
// then on Update returns at once.
void DuplicateTStarRender::Dispose() {
    Reset();
    displayObject_ = nullptr;
    stars_ = {};
    isDispose_ = true;
}

// The boss heads

BossHeadRender::BossHeadRender(const Ref<Node>& displayObject)
    : displayObject_(displayObject),
      icon_(displayObject->at<TextureWidget>("icon")),
      labelKilled_(displayObject->at("labelKilled")) {}

void BossHeadRender::Update() {
    if (const Ref<Row> monster = MonsterUtils::getMonsterData(static_cast<uint32_t>(monsterType))) {
        const std::string icon = MyJson::GetString(monster, "icon");
        // Loads the texture only when the icon name changes, and the second argument records the
        // new name. A monster type without a table row keeps the icon already shown.
        if (icon != shownIcon_) showTexture(*icon_, shownIcon_ = icon, TEXTURE_TYPE::MONSTER_ICON);
    }
    icon_->setGray(isKilled);
    labelKilled_->setActive(isKilled);
}

void BossHeadRender::SetActive(bool isActive) {
    displayObject_->setActive(isActive);
    if (isActive) return;
    clearTexture(*icon_);
    // Forgetting the name makes the next Update load the icon again, even for the same monster;
    // otherwise the head would stay without its cleared texture.
    shownIcon_.clear();
}

// The dungeon icons

DuplicateIconRender::DuplicateIconRender(const Ref<Node>& displayObject, int id, Callback<void(int)> handler)
    : id(id),
      displayObject_(displayObject),
      texBg_(displayObject->at<TextureWidget>("texBg")),
      openNeedLevel_(displayObject->at("openNeedLevel")),
      imgLock_(displayObject->at("imgLock")),
      imgNotice_(displayObject->at("imgNotice")),
      btnGo_(displayObject->at("btnGo")),
      txtNeedLevel_(displayObject->at<Label>("openNeedLevel/txtNeedLevel")),
      handler_(std::move(handler)) {
    btnGo_->get<Button>()->onClick.connect(this, &DuplicateIconRender::onClick);
}

void DuplicateIconRender::onClick() {
    // Checked here as well as in Update, since isOpen can change before Update has hidden the
    // button. An id of 0 is never passed on.
    if (isOpen && handler_ && id != 0) handler_(id);
}

void DuplicateIconRender::Update() {
    openNeedLevel_->setActive(!isOpen);
    imgLock_->setActive(!isOpen);
    imgNotice_->setActive(isOpen && isNotice);
    btnGo_->setActive(isOpen);
    // The label sits under openNeedLevel, which is hidden for an open dungeon, so its text matters
    // only while locked.
    if (!isOpen) txtNeedLevel_->setText(error);
}

void DuplicateIconRender::LoadTextureBg() {
    const auto bg = std::ranges::find_if(DuplicateStrings::SELF_DUPLICATE_TEXURE_BG,
                                         [&](const auto& entry) { return entry.first == id; });
    // An id that isn't in the table leaves the background as it was.
    if (bg != DuplicateStrings::SELF_DUPLICATE_TEXURE_BG.end() && texBg_) {
        showTexture(*texBg_, bg->second, TEXTURE_TYPE::DUPLICATE_CHALLENGE);
    }
}

void DuplicateIconRender::Dispose() {
    if (texBg_) clearTexture(*texBg_);
}

// The star boxes

DuplicateBoxRender::DuplicateBoxRender(const Ref<Node>& displayObject, int index, Callback<void(int, int)> handler)
    : displayObject_(displayObject),
      txtStar_(displayObject->at<Label>("txtStar")),
      imgLock_(displayObject->at("imgLock")),
      imgCanOpen_(displayObject->at("imgCanOpen")),
      imgHasOpen_(displayObject->at("imgHasOpen")),
      lightBg_(displayObject->at<TextureWidget>("lightBg")),
      index_(index),
      handler_(std::move(handler)) {
    // The glow is loaded once and kept hidden; Update shows it only in the CanOpen state.
    showTexture(*lightBg_, "kaifang_guang", TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    lightBg_->node()->setActive(false);
    PointerListener::of(displayObject)->onClick.connect(this, &DuplicateBoxRender::onClick);
}

void DuplicateBoxRender::Update(const std::string& str) {
    if (isDispose_) return;
    imgLock_->setActive(boxState == BoxState::Lock);
    imgCanOpen_->setActive(boxState == BoxState::CanOpen);
    imgHasOpen_->setActive(boxState == BoxState::HasOpen);
    lightBg_->node()->setActive(boxState == BoxState::CanOpen);
    // The colour wraps the text as markup: "9" on a box that can be opened becomes "[ff8916]9[-]".
    const char* colour = boxState == BoxState::Lock ? "5d6b9f" : boxState == BoxState::CanOpen ? "ff8916" : "5aff00";
    txtStar_->setText(formatText("[{0}]{1}[-]", colour, str));
}

// Only a box that can be opened calls the handler. A locked one previews its reward, where index 4
// has its own item and the other indexes share one; an opened one just shows a message.
void DuplicateBoxRender::onClick() {
    switch (boxState) {
        case BoxState::HasOpen: return MessageLogic::ShowErrorMessage(DuplicateStrings::ERRORS[16]);
        case BoxState::Lock: {
            constexpr int BREACH_BOX = 4;
            const GodTravelConst::BoxDetail& detail =
                index_ == BREACH_BOX ? GodTravelConst::BOX_ITEM_DETAIL_BREACH : GodTravelConst::BOX_ITEM_DETAIL_AWAKE;
            return ExpeditionAwardItemTip::instance()->Show({{detail.item, detail.amount}});
        }
        case BoxState::CanOpen: return handler_(index_, virtualID);
    }
}

void DuplicateBoxRender::Close() {
    if (lightBg_) clearTexture(*lightBg_);
}

void DuplicateBoxRender::Dispose() {
    Close();
    handler_ = nullptr;
    isDispose_ = true;
}

}  // namespace jade
