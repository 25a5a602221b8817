/*
 * Holds what the profile's system parts share: star rows, skill cells, pill buttons, and the frame
 * with its back button and fight power. A part hands its bound fields to bindFrame; onOpened takes
 * the player from the opening data, releases the old model and calls drawHero or drawOther. The
 * free functions keep no state and work on the controls passed to them. Closing drops the frame
 * pointer and the number render, after which showFightPower does nothing.
 */
#include "meta/profile/profile_parts.h"

#include <algorithm>

#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_logic.h"
#include "combat/ui/skill_render.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/profile/detail/part_helpers.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_panel.h"
#include "meta/profile/profile_pellet_tips.h"
#include "meta/profile/profile_strings.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/star_cell.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/widget.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace profile_part;

namespace {

using namespace ProfileStrings;

/// From these on, the god and the demon pills show.
constexpr int GOD_PILL_FROM = 4, DEMON_PILL_FROM = 6;

}  // namespace

std::vector<Ref<StarCell>> starsOf(const Ref<Node>& row) {
    std::vector<Ref<StarCell>> cells;
    for (const Ref<Node>& child : row->children()) cells.push_back(make<StarCell>(child));
    return cells;
}

void bindSkillCells(std::span<Ref<SkillRender>> cells, const Ref<Node>& part, int firstType) {
    // Stops at the shorter of the two, so cells without a child stay as they were; showSkill skips
    // null ones. Types are consecutive: a firstType of 5 gives 5, 6, 7.
    for (size_t i = 0; i < cells.size() && static_cast<int>(i) < part->childCount(); ++i) {
        cells[i] = bindFields<SkillRender>(part->child(static_cast<int>(i)));
        cells[i]->magicType = firstType + static_cast<int>(i);
    }
}

void showSkill(const Ref<SkillRender>& cell, const Ref<MagicInfo>& info) {
    if (!cell) return;
    // Without info the cell keeps its earlier magicInfo and is only marked inactive.
    if (info) cell->magicInfo = info;
    cell->isActive = info != nullptr;
    cell->isCanUpLevel = false;
    cell->isOnlyTip = true;
    cell->Update();
}

Ref<MagicInfo> skillOfLevel(int level) {
    // Level 0 stands for a skill not learnt; showSkill draws the null as an inactive cell.
    if (level == 0) return nullptr;
    const Ref<MagicInfo> info = make<MagicInfo>();
    info->level = static_cast<uint16_t>(level);
    return info;
}

void refreshOrderStars(Node& row, std::span<const Ref<StarCell>> cells, int level, int stars) {
    row.setActive(level >= FIRST_STARRED);
    // With stars = 3, cells 0 to 2 are on, unless the level is above ALL_STARS_ABOVE, which turns
    // all of them on.
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetActive(level > ALL_STARS_ABOVE || i < stars);
}

void showOtherSkills(std::span<const Ref<SkillRender>> cells, std::span<const uint8_t> levels) {
    // Cells beyond the end of levels count as level 0 and are drawn inactive.
    for (size_t i = 0; i < cells.size(); ++i) showSkill(cells[i], skillOfLevel(i < levels.size() ? levels[i] : 0));
}

void showWhenLoaded(TextureWidget& image, const std::string& id, TEXTURE_TYPE type) {
    // Hidden before the request, so the previous picture does not show while the new one loads.
    image.node()->setActive(false);
    showTexture(image, id, type, {&image, [&image] { image.node()->setActive(true); }});
}

// The frame

void ProfilePartBase::bindFrame(const ProfilePartFields& fields) {
    // Keeps a pointer, not a copy, so the fields must outlive its use; onClosed clears it.
    frame_ = &fields;
    const Ref<Widget> root = displayObject->get<Widget>();
    _width = root ? root->width() : 0;
    mFightPowerRender =
        make<ProfileImageNumRender>(fields.objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    fields.btnBack->onClick.connect(this, &ProfilePartBase::onBtnBackClick);
    fields.btnOverview->onClick.connect(this, [this] { onBtnOverviewClick(); });
    PointerListener::of(fields.goCloseHander)->onClick.connect(this, &ProfilePartBase::onBtnBackClick);
}

void ProfilePartBase::onOpened() {
    if (data.isList() && data.asList().size() > 1) {
        otherPlayerID = data.at(0).as<uint64_t>();
        isCrossServer = data.at(1).asBool();
    }
    // Settled before the drawing, since showSoulButton depends on it.
    isOtherPlayer = otherPlayerID != GameMain::heroId();
    // The parts stand at the slot's origin.
    setPosition(0, 0);
    model_.release();
    isOtherPlayer ? drawOther() : drawHero();
}

void ProfilePartBase::onClosed() {
    model_.release();
    mFightPowerRender.reset();
    frame_ = nullptr;
}

void ProfilePartBase::onBtnBackClick() {
    const Ref<ProfilePanel> page = UIMgr::GetPanel(GameFunID::PROFILE).as<ProfilePanel>();
    // The part does not close itself here; the page opens the equipment and shows its model again.
    // Without an open page nothing happens.
    if (page && page->isOpened) page->onBtnOtherSystemCloseHandler();
}

void ProfilePartBase::refuse(size_t text) {
    onBtnBackClick();
    MessageLogic::ShowErrorMessage(std::string(MESSAGE_TIP_STRINGS.at(text)));
}

void ProfilePartBase::showFightPower(int64_t value) {
    if (!mFightPowerRender || !frame_) return;
    mFightPowerRender->Update(value);
    const Ref<Node>& digits = frame_->objFightPower;
    // Measured after Update, so the width is that of the new number. A part 600 wide and digits
    // 200 wide give x = 200, with equal space on both sides.
    const float x = static_cast<float>(_width - mFightPowerRender->FightPowerWidth()) * 0.5f;
    digits->setLocalPosition({x, digits->localPosition().y, 0});
}

void ProfilePartBase::showSoulButton(const Ref<Node>& button, int soulFunID) {
    // The hero is passed as -1. Another player goes by the level in the base info, or 0 until that
    // has arrived.
    int level = -1;
    if (isOtherPlayer) {
        const std::optional<OtherBaseInfoAction>& base = ProfileLogic::instance->OtherPlayerBaseInfo();
        level = base ? base->level : 0;
    }
    button->setActive(DistributeLogic::IsShowSoulBtn(soulFunID, level));
}

void refreshPellets(const ProfilePillFields& fields, int level, int godUseCount, int demonUseCount) {
    refreshPellets(*fields.btnGodPill, *fields.txtGodPillUse, *fields.btnDemonPill, *fields.txtDemonPillUse, level,
                   godUseCount, demonUseCount);
}

void refreshPellets(Button& godPill, Label& godUse, Button& demonPill, Label& demonUse, int level, int godUseCount,
                    int demonUseCount) {
    // Level 5 shows the god pill alone and level 6 both. The use counts are written even when a
    // button is hidden.
    godPill.node()->setActive(level >= GOD_PILL_FROM);
    godUse.setText(toText(godUseCount));
    demonPill.node()->setActive(level >= DEMON_PILL_FROM);
    demonUse.setText(toText(demonUseCount));
}

}  // namespace jade
