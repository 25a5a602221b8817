/*
 * Draws the three kinds of gem cell: a slot, a hole of the chosen slot and a gem of the bag. The
 * owner writes the public fields and then calls Update, which derives the visible widgets from
 * them; changing a field alone changes nothing on screen. Taps on slots and holes go out through
 * the callbacks given at construction, while a bag cell opens the gem's tip itself. Reset releases
 * the loaded icon and leaves the fields alone, so a later Update brings the cell back.
 */
#include "items/gems/gem_renders.h"

#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "hud/notices/notice_support.h"
#include "items/gems/gem_info.h"
#include "items/gems/gem_logic.h"
#include "items/gems/gem_tips.h"
#include "scene/effects/effect.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

// The equip position is appended to these names: for position 4 an open slot shows
// equip_place_mark_light4 and a closed one equip_place_mark4.
constexpr auto SLOT_OPEN_SPRITE = "equip_place_mark_light";
constexpr auto SLOT_CLOSED_SPRITE = "equip_place_mark";
constexpr auto HOLE_LEVEL = "Lv {0}";
constexpr auto GEM_LEVEL = "Lv{0}";
constexpr auto INLAY_EFFECT = "fx_ui_bsxiangqian";

// The table is indexed by the slot number itself, from 1, so it needs one entry more than there
// are slots. Slot 0 and numbers out of range give position 0 instead of reading outside it.
int positionOf(int slot) {
    return slot >= 1 && slot <= GemConst::GEM_EQUIP_PART_COUNT
               ? GemConst::GEM_EQUIP_PART_TO_EQUIP[static_cast<size_t>(slot)]
               : 0;
}

void showGemIcon(TextureWidget& widget, int gemID) {
    showTexture(widget, GemUtils::GetGemIconName(gemID), TEXTURE_TYPE::ICON);
}

}  // namespace

GemEquipPosRender::GemEquipPosRender(const Ref<Node>& node, int slot, Callback<void(int)> onClick)
    : gemEquipPart(slot),
      node_(node),
      fields_(bindFields<GemEquipPosRenderFields>(node)),
      onClick_(std::move(onClick)) {
    PointerListener::of(node_)->onClick.connect(this, [this] {
        if (gemEquipPart != 0) onClick_(gemEquipPart);
    });
}

void GemEquipPosRender::Update() {
    fields_->imgSelected->node()->setActive(isSelected);
    const std::string position = toText(positionOf(gemEquipPart));
    fields_->icon->setSpriteName((isActive ? SLOT_OPEN_SPRITE : SLOT_CLOSED_SPRITE) + position);
    fields_->imgMask->node()->setActive(!isActive);
    fields_->txtNotOpen->node()->setActive(!isActive);
    fields_->imgWaring->node()->setActive(isActive && isNotice);
}

GemInlayRender::GemInlayRender(const Ref<Node>& node, int hole, Actions actions)
    : equipPositionIndex(hole), node_(node), fields_(bindFields<GemInlayRenderFields>(node)) {
    // The callback is captured by value, because the parameter is gone by the time of a tap. The
    // hole number is added here, so the four actions can share one signature.
    const auto bind = [this](const Ref<Node>& target, Callback<void(int)> action) {
        PointerListener::of(target)->onClick.connect(this, [this, action] { action(equipPositionIndex); });
    };
    bind(node_, actions.onClick);
    bind(fields_->imgGreenAdd->node(), actions.onInlay);
    bind(fields_->btnUpLevel->node(), actions.onUpgrade);
    bind(fields_->btnReplace->node(), actions.onReplace);
}

// Shows one of five states: slot closed, hero level too low, a green plus when a gem can be
// inlaid, a yellow plus when none can, or the gem itself. The two flags behind open and isInlay
// decide which, so stale values in gemID or gemLevel do no harm while isInlay is false.
void GemInlayRender::Update() {
    GemInlayRenderFields& f = *fields_;
    const bool open = isActive && isMeetLevel;
    const bool shown = open && isInlay;
    f.imgLock->node()->setActive(!isActive);
    f.imgLockLevel->node()->setActive(isActive && !isMeetLevel);
    if (isActive && !isMeetLevel) f.txtOpenNeedLevel->setText(formatText(GemStrings::GEM_UI_TEXT[0], openNeedLevel));
    const bool canInlay = open && !isInlay && GemLogic::Instance &&
                          GemLogic::Instance->CheckEquipPosGemInlay(gemEquipPart, equipPositionIndex);
    f.imgGreenAdd->node()->setActive(open && !isInlay && canInlay);
    f.imgYellowAdd->node()->setActive(open && !isInlay && !canInlay);
    f.imgGemIconBg->node()->setActive(shown);
    f.imgGemIcon->node()->setActive(shown);
    f.gemLevel->node()->setActive(shown);
    // At most one of the three buttons shows. A gem at the highest level has none of them, as
    // there is nothing left to gain by an upgrade.
    bool replace = false, upgrade = false, cannot = false;
    if (shown) {
        showGemIcon(*f.imgGemIcon, gemID);
        f.txtLevel->setText(formatText(HOLE_LEVEL, gemLevel));
        if (gemLevel < GemConst::GEM_MAX_LEVEL && GemLogic::Instance) {
            const GemLogic& gems = *GemLogic::Instance;
            // A better gem in the bag goes before feeding the one in the hole.
            replace = gems.CheckEquipPosGemReplace(gemEquipPart, equipPositionIndex);
            upgrade = !replace && gems.CheckEquipPosGemUpgrade(gemEquipPart, equipPositionIndex);
            cannot = !replace && !upgrade;
        }
    }
    f.btnReplace->node()->setActive(replace);
    f.btnUpLevel->node()->setActive(upgrade);
    f.btnCannotUpLevel->node()->setActive(cannot);
}

void GemInlayRender::PlayEffect() {
    // Released before the handle is overwritten; afterwards nothing here could reach the older
    // effect, and two inlays in quick succession would shine on top of each other.
    Effect::Release(effect_.lock());
    effect_ = playEffectOver(node_, INLAY_EFFECT);
}

void GemInlayRender::Reset() {
    clearTexture(*fields_->imgGemIcon);
    Effect::Release(effect_.lock());
}

GemItemRender::GemItemRender(const Ref<Node>& node) : node_(node), fields_(bindFields<GemItemRenderFields>(node)) {
    PointerListener::of(node_)->onClick.connect(this, &GemItemRender::onClick);
}

// DEF and HIT share the blue frame, so the frame alone does not tell the kind.
const char* GemItemRender::FrameOf(int kind) {
    switch (kind) {
        case GEM_TYPE::ATK: return "item_yellow_bg";
        case GEM_TYPE::DEF: return "item_blue_bg";
        case GEM_TYPE::LIFE: return "item_red_bg";
        case GEM_TYPE::HIT: return "item_blue_bg";
        case GEM_TYPE::DODGE: return "item_green_bg";
        case GEM_TYPE::CRIT: return "item_orange_bg";
        case GEM_TYPE::CRITENATITY: return "item_purple_bg";
        default: return nullptr;
    }
}

// Cells are reused for other gems as the bag changes, so both branches set each widget's
// visibility and nothing depends on what was shown before.
void GemItemRender::Update() {
    GemItemRenderFields& f = *fields_;
    const bool has = gemInfo != nullptr;
    f.imgBg->node()->setActive(has);
    f.icon->node()->setActive(has);
    if (!has) {
        for (Node* node : {f.imgMask->node(), f.txtLevel->node(), f.txtCount->node(), f.imgCannotUse->node()})
            node->setActive(false);
        // The rest reads gemInfo, which is null here.
        return;
    }
    if (const char* frame = FrameOf(gemInfo->sort)) f.imgBg->setSpriteName(frame);
    showGemIcon(*f.icon, gemInfo->id);
    const bool details = !isOnlyIcon;
    f.txtLevel->node()->setActive(details);
    f.txtCount->node()->setActive(details);
    f.imgMask->node()->setActive(details && !isCanInlay);
    f.imgCannotUse->node()->setActive(details && !isCanInlay);
    // A cell with the icon alone stops before the labels, and isCanInlay has no effect on it, so a
    // tip need not set it.
    if (!details) return;
    f.txtLevel->setText(formatText(GEM_LEVEL, gemInfo->level));
    f.txtCount->setText(toText(gemInfo->amount));
}

// Copies the node only. The new render binds its own widgets and tap, and starts with no gem and
// both flags false, whatever this one holds.
Ref<GemItemRender> GemItemRender::Clone(const std::string& name) const {
    const Ref<Node> copy = node_->clone(node_->parent());
    copy->setName(name);
    // The scale is set outright, so the copy does not depend on the one it gets from cloning.
    copy->setLocalScale(Vec3(1));
    return make<GemItemRender>(copy);
}

void GemItemRender::SetPosition(float x, float y) {
    const Vec3 at = node_->localPosition();
    node_->setLocalPosition({x, y, at.z});
}

void GemItemRender::Reset() {
    clearTexture(*fields_->icon);
}

void GemItemRender::onClick() {
    if (gemInfo) GemTip::Open(gemInfo, false);
}

}  // namespace jade
