/*
 * Runs the auto-fight page of the settings dialog, whose switches work directly on the settings
 * held by SystemSetLogic. switchesOf pairs each toggle with a pointer to its setting; onUIReady
 * uses the pairs to write changes and RefreshToggleValue to show stored values. A change therefore
 * takes effect in the store at once, and SaveData only asks the store to save what it already
 * holds. The skill icons are copied from the buttons of the skill bar whenever the page opens.
 */
#include "combat/auto/auto_fight_set_panel.h"

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_use_panel.h"
#include "core/constants/game_fun_id.h"
#include "core/web_param.h"
#include "hud/main/world_logic.h"
#include "hud/notices/share_panel.h"
#include "hud/settings/system_set_dialog.h"
#include "hud/settings/system_set_logic.h"
#include "net/messages/util_records.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/hit_area.h"
#include "widgets/sprite.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

// The check mark for the kinds of item while automatic pickup is on; the next is its grey form.
constexpr auto BUTTON_MOUNTS_GOU = "zx_gg";
constexpr auto BUTTON_MOUNTS_GOU_GRAY = "zx_gg2";
/// The key on the skill bar that the first switch stands for.
constexpr int FIRST_SKILL_KEY = 2;

SystemSetLogic& store() {
    return *SystemSetLogic::instance;
}

/// Every switch, with the setting that it stands for.
std::vector<std::pair<Ref<Toggle>, bool*>> switchesOf(const AutoFightSetPanelField& fields) {
    // The pointers lead into the SystemSetLogic instance and are kept by the handlers of
    // onUIReady, so that instance must outlive their connections.
    AutoFightSettings& set = store();
    std::vector<std::pair<Ref<Toggle>, bool*>> switches{{fields.toggleAutoPickup, &set.isAutoPickup}};
    const auto add = [&](const std::vector<Ref<Toggle>>& toggles, const std::vector<bool*>& settings) {
        // Toggles and settings are matched by position alone, so a list here must keep the order
        // of the page's toggles. With too few toggles at() throws; surplus ones are left
        // unconnected.
        for (size_t i = 0; i < settings.size(); ++i) switches.emplace_back(toggles.at(i), settings[i]);
    };
    add(fields.pickupKinds,
        {&set.isAutoPickupEquipGreen, &set.isAutoPickupEquipBlue, &set.isAutoPickupEquipPurple,
         &set.isAutoPickupEquipOrange, &set.isAutoPickupProps, &set.isAutoPickupDrug, &set.isAutoPickupMoney});
    add(fields.others, {&set.isAutoBuyDrug, &set.isScreenPickup, &set.isAutoCuiqu, &set.isAutoRebirth});
    for (size_t i = 0; i < set.isSkills.size(); ++i) switches.emplace_back(fields.toggleSkills.at(i), &set.isSkills[i]);
    return switches;
}

void onClickActivationCodeExchange() {
    if (const auto dialog = UIMgr::GetOpenedDialog<SystemSetDialog>(GameFunID::SYSTEMSET_BASE))
        dialog->ShowMessageBox();
}

void onClickSwitchAccount() {
    // The page closes only once the connection has gone.
    store().SaveAutoFightSetPanelData();
    MapLogic::instance->SwitchAccount();
}

void onClickShare() {
    SharePanel::Show(SHARE_TYPE::PLAYER_INFO);
}

}  // namespace

void AutoFightSetPanel::init() {
    isNeedDelayOpen = false;
    disposesOnClose = true;
}

void AutoFightSetPanel::onUIReady() {
    for (const auto& [toggle, flag] : switchesOf(*fields)) {
        // Copies the pointer, since the list of pairs is gone after the loop.
        toggle->onChange.connect(this, [setting = flag](const Ref<Toggle>& changed) { *setting = changed->value(); });
    }
    // A second handler on the same toggle: the loop's handler stores the value, and this one greys
    // or restores the kinds below it.
    fields->toggleAutoPickup->onChange.connect(this,
                                               [this](const Ref<Toggle>& all) { refreshAutoPickupSet(all->value()); });
    fields->btnActivationCodeExchange->onClick.connect(this, [] { onClickActivationCodeExchange(); });
    fields->btnSwitchAccount->onClick.connect(this, [] { onClickSwitchAccount(); });
    fields->btnShare->onClick.connect(this, [] { onClickShare(); });
    showAccount();
}

// Filled once, when the page's UI is ready, and not again at each opening.
void AutoFightSetPanel::showAccount() {
    const PlayerInfo& hero = *GameMain::playerInfo;
    fields->txtPlayerName->setText(hero.name);
    fields->txtServerName->setText(WebParam::serverInfo.serverName);
    Profession::showHeadIcon(*fields->imgheadPortrait, hero.profession);
    // Without a share address the button is hidden.
    fields->btnShare->node()->setActive(!WebParam::shareAppURL.empty());
}

void AutoFightSetPanel::onOpened() {
    setPosition(SystemSetDialog::PAGE_POSITION.x, SystemSetDialog::PAGE_POSITION.y);
    // Settings may be read again while the page is open. Other slots do not concern these switches
    // and are ignored.
    store().slotRead.connect(whileOpen([this](int slot) {
        if (slot == ClientControlAction::TYPE_HOOK_SETTING) RefreshToggleValue();
    }));
    RefreshToggleValue();
    refreshSkillIcon();
    showTexture(*fields->imgSkillBg, "systemSet/xt_bg");
}

void AutoFightSetPanel::RefreshToggleValue() {
    for (const auto& [toggle, setting] : switchesOf(*fields)) toggle->setValueSilently(*setting);
    // The silent update above is not meant to run the change handlers, so the look of the pickup
    // kinds is brought in line separately.
    refreshAutoPickupSet(store().isAutoPickup);
}

void AutoFightSetPanel::refreshSkillIcon() {
    const Ref<SkillUsePanel> bar = WorldLogic::skillUsePanel;
    // Without a skill bar, or before its fields exist, the icons stay as they are.
    if (!bar || !bar->fields) return;
    // Each toggle shows what its button on the bar shows. A key remembers the skills lent for the first map after
    // their buttons have been emptied.
    std::vector<std::pair<size_t, Ref<SkillButton>>> buttons{
        {AutoFightSettings::PET_SKILL, bar->PetSkill()}, {AutoFightSettings::GOD_WEAPON_SKILL, bar->GodWeaponSkill()}};
    // Key 2 goes to toggle 0 and key 5 to toggle 3. A key below 2 would wrap round as a size_t and
    // make at() throw, so the bar's keys must begin at 2.
    for (const auto& [key, button] : bar->DictSkillRenders) buttons.emplace_back(key - FIRST_SKILL_KEY, button);
    for (const auto& [index, button] : buttons) {
        const Ref<TextureWidget> icon = fields->toggleSkills.at(index)->node()->at<TextureWidget>("icon");
        const int32_t type = button->magicType();
        // Type 0 is a button without a skill. Its icon is cleared, or the toggle would go on
        // showing an earlier one.
        if (type == 0) {
            clearTexture(*icon);
        } else {
            showTexture(*icon, MyJson::GetString(SkillUtils::GetSkillEffectData(type), "rid"),
                        TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
        }
    }
}

// Changes how the kinds look and whether they take clicks, not their settings, so the earlier
// choices are back when automatic pickup is switched on again.
void AutoFightSetPanel::refreshAutoPickupSet(bool isOpen) {
    for (const Ref<Toggle>& kind : fields->pickupKinds) {
        kind->node()->at<Sprite>("selected")->setSpriteName(isOpen ? BUTTON_MOUNTS_GOU : BUTTON_MOUNTS_GOU_GRAY);
        kind->node()->at<HitArea>("")->setEnabled(isOpen);
    }
}

void AutoFightSetPanel::SaveData() {
    store().SaveAutoFightSetPanelData();
}

}  // namespace jade
