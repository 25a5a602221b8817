/*
 * Lets the player choose a PK mode from a list of buttons cut to what the current map allows.
 * onUIReady numbers the buttons, and the later steps rely on those numbers: onOpened marks the
 * current mode, which comes in through data, hides the modes the map does not list and fits the
 * ground to the rest. A click is handed to ProfileLogic, after a check for the guild and country
 * modes, and closes the tip.
 */
#include "combat/fighters/pk_mode_tip.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "hud/main/world_strings.h"
#include "hud/menus/module_discription_tips.h"
#include "hud/panels/hud_panel.h"
#include "meta/profile/profile_logic.h"
#include "social/guild/xianmeng_logic.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// From the screen's top-left corner: under the button that opens it.
constexpr Vec2 PLACE{16, -252};
/// What the ground needs beside its buttons.
constexpr float FRAME_HEIGHT = 96;

}  // namespace

void PKModeBtnRender::setContentColor(bool isSelected) {
    txtPKModeName->setText(WorldStrings::PK_MODE_NAME.at(pkMode));
    txtPKDesc->setText(
        formatText(isSelected ? "[fff22a]{0}[-]" : "[bdd6ea]{0}[-]", WorldStrings::PK_MODE_DESC.at(pkMode)));
    pkModeBg->setSpriteName(isSelected ? "pkmode_btnbg" : "pkmode_btnbg2");
}

void PKModeTip::onUIReady() {
    uint32_t mode = 0;
    for (const Ref<PKModeBtnRender>& render : fields->modes) {
        // Modes count from 1 in the order of the list, so the buttons must be listed in the order
        // of the mode numbers. The lambda copies mode; a reference would not outlive this method.
        render->pkMode = ++mode;
        render->button->onClick.connect(this, [this, mode] { onBtnSelectPKModeClick(mode); });
    }
    fields->btnQuestion->onClick.connect(
        this, [] { ModuleDiscriptionTips::Show(WorldStrings::PKMODE_STRINQUESTION_TIPS, "提示"); });
    onTap(fields->bgMask, {this, &PKModeTip::Close});
}

void PKModeTip::onOpened() {
    // Missing data, or a value below peace, counts as peace.
    const uint32_t current = std::max(data.isNull() ? 0 : data.as<uint32_t>(), PlayerInfo::PK_MODE_PEACE);
    for (const Ref<PKModeBtnRender>& render : fields->modes) render->setContentColor(render->pkMode == current);
    showAllowedModes();

    // Has to follow showAllowedModes, because the layout and the height depend on which buttons
    // are shown. Three cells of 50 would give 96 + 150 = 246.
    fields->table->Reposition();
    const auto count = static_cast<float>(fields->table->arrangedChildren().size());
    fields->bg->setSize({fields->bg->width(), FRAME_HEIGHT + count * fields->table->cellHeight});
    fields->bg->node()->setLocalPosition({screenEdge(Pivot::TopLeft) + PLACE, 0});
}

void PKModeTip::showAllowedModes() {
    const Ref<Row> map = MapLogic::instance->GetMapData();
    // Without a map row the buttons stay as they are.
    if (!map) return;
    const std::vector<std::string> allowed = split(MyJson::GetString(map, "allowpkmode"), ',');
    for (const Ref<PKModeBtnRender>& render : fields->modes) {
        // An allowpkmode of 1,3 shows the first and the third button.
        render->node()->setActive(std::ranges::any_of(
            allowed, [&](const std::string& piece) { return tryParseNumber<uint32_t>(piece) == render->pkMode; }));
    }
}

void PKModeTip::onBtnSelectPKModeClick(uint32_t mode) {
    const bool hasGuild = XianmengLogic::instance && XianmengLogic::instance->hasXianmeng();
    // A refusal returns before Close, so the tip stays open for another choice.
    if (mode == PlayerInfo::PK_MODE_GANG && !hasGuild)
        return MessageLogic::ShowErrorMessage(WorldStrings::PKMODE_FORBID_XIANGMENG);
    if (mode == PlayerInfo::PKMODE_COUNTRY && GameMain::playerInfo->country == 0) {
        return MessageLogic::ShowErrorMessage(WorldStrings::PKMODE_FORBID_COUPLR);
    }
    ProfileLogic::ChangePKMode(static_cast<int>(mode), true);
    Close();
}

}  // namespace jade
