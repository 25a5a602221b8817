/*
 * Ties the switches and option groups of the settings page to the settings store. Binding the
 * fields comes first, then the handlers that write each change into the store. On opening, and
 * again whenever the system settings slot is read, the values travel the other way, from the store
 * into the controls. Closing the page writes the picture quality flags, saves the store and
 * applies the hiding choices.
 */
#include "hud/settings/system_set_panel.h"

#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_slot.h"
#include "hud/settings/sliding_switch.h"
#include "hud/settings/system_set_dialog.h"
#include "hud/settings/system_set_logic.h"
#include "net/messages/util_records.h"
#include "ui/controls/tabbar.h"
#include "widgets/texture_widget.h"

namespace jade {

// The two numbers after a name are the first and the last suffix, both included:
// "toggleChannel{}", 0, 4 binds five toggles. The quality lists start at suffix 1, yet their
// elements still count from 0, so "optionQuality1" is qualityOptions[0].
struct SystemSetPanelFields : Fields {
    Field<SlidingSwitch> music{this, "toggleMusic"};
    Field<SlidingSwitch> sound{this, "toggleSound"};
    FieldList<Toggle> channels{this, "toggleChannel{}", 0, 4};
    FieldList<Toggle> interactions{this, "toggleInteract{}", 0, 5};
    FieldList<Toggle> confirmations{this, "toggleConfirm{}", 0, 4};
    FieldList<Toggle> hidings{this, "toggleHide{}", 0, 6};
    FieldList<Toggle> voiceOptions{this, "optionVoice{}", 0, 1};
    FieldList<Toggle> translateOptions{this, "optionTranslate{}", 0, 1};
    FieldList<Toggle> qualityOptions{this, "optionQuality{}", 1, 3};
    FieldList<Toggle> roleCountOptions{this, "optionRoleCount{}", 0, 2};
    FieldList<TextureWidget> previews{this, "texQuality{}", 1, 3};
};
JADE_FIELDS(SystemSetPanelFields, "systemSetPanel");

namespace {

using Set = SystemSettings;
using Flag = bool Set::*;

// In the order of qualityOptions, since SaveData() pairs the two by index.
constexpr std::array QUALITY_FLAGS{&Set::isPictureQualityLow, &Set::isPictureQualityMiddle, &Set::isPictureQualityHigh};

SystemSetLogic& store() {
    return *SystemSetLogic::instance;
}

/// Every switch, with the flag that it stands for.
std::vector<std::pair<Ref<Toggle>, Flag>> switchesOf(const SystemSetPanelFields& fields) {
    std::vector<std::pair<Ref<Toggle>, Flag>> switches{{fields.music->toggle, &Set::isMusic},
                                                       {fields.sound->toggle, &Set::isSoundEffect}};
    // Pairs by position, so the flags must stand in the order of the toggles' suffixes. More flags
    // than toggles makes at() throw; a toggle beyond the last flag gets no pair, and so is neither
    // shown nor stored.
    const auto add = [&](const std::vector<Ref<Toggle>>& toggles, std::vector<Flag> flags) {
        for (size_t i = 0; i < flags.size(); ++i) switches.emplace_back(toggles.at(i), flags[i]);
    };
    add(fields.channels, {&Set::isAutoPlayChannelVoice0, &Set::isAutoPlayChannelVoice1, &Set::isAutoPlayChannelVoice2,
                          &Set::isAutoPlayChannelVoice3, &Set::isAutoPlayChannelVoice4});
    add(fields.interactions, {&Set::isPlayerInteract0, &Set::isPlayerInteract1, &Set::isPlayerInteract2,
                              &Set::isPlayerInteract3, &Set::isPlayerInteract4, &Set::isPlayerInteract5});
    add(fields.confirmations,
        {&Set::isTipsComfirmDivination, &Set::isTipsComfirmVipCard, &Set::isTipsComfirmQuitDuplicate,
         &Set::isTipsComfirmXianmeng, &Set::isTipsComfirmYuanbaozhuihui});
    add(fields.hidings,
        {&Set::isHide0AllPlayer, &Set::isHide1SkillEffect, &Set::isHide2Monster, &Set::isHide3OurXianmeng,
         &Set::isHide4OurFaction, &Set::isHide5OtherPlayerPet, &Set::isHide6OtherPlayerGodWeapon});
    return switches;
}

}  // namespace

void SystemSetPanel::init() {
    // A page that closed between its stages would save switches that it had not set yet.
    isNeedDelayOpen = false;
}

// The fields must be bound before either connect method reads them, and the groups must exist
// before RefreshToggleValue() selects in them.
void SystemSetPanel::onUIReady() {
    fields_ = bindFields<SystemSetPanelFields>(displayObject);
    connectSwitches();
    connectGroups();
}

void SystemSetPanel::connectSwitches() {
    for (const auto& [toggle, setting] : switchesOf(*fields_)) {
        // The flag is copied into the handler, because the list of pairs is gone once the loop
        // ends.
        toggle->onChange.connect(this,
                                 [flag = setting](const Ref<Toggle>& changed) { store().*flag = changed->value(); });
    }
    // Music and sound have a second handler each: the flag alone would not reach the sound
    // manager.
    fields_->music->toggle->onChange.connect(this, [](const Ref<Toggle>& music) {
        store().SetMusic(music->value());
        SoundMgr::instance->setPlayBGM(music->value());
    });
    fields_->sound->toggle->onChange.connect(this, [](const Ref<Toggle>& sound) {
        store().SetSoundEffect(sound->value());
        SoundMgr::instance->setPlaySound(sound->value());
    });
}

void SystemSetPanel::connectGroups() {
    const auto group = [](const std::vector<Ref<Toggle>>& options, void (*choose)(int index)) {
        const Ref<Tabbar> bar = make<Tabbar>(options, 0);
        // The handler reads the index through a pointer into the bar, so it gets the choice at the
        // time of the call and not the one at the time of connecting.
        bar->selectHandler = {bar, [choose, chosen = &bar->selectedIndex] { choose(*chosen); }};
        return bar;
    };
    // In both voice groups option 0 means on and option 1 means off; RefreshToggleValue() must
    // keep the same mapping.
    voiceGroup_ = group(fields_->voiceOptions, [](int index) { store().isAutoPlayVoice = index == 0; });
    translateGroup_ = group(fields_->translateOptions, [](int index) { store().isAutoTranslateVoice = index == 0; });
    // The store counts qualities from QUALITY_LOW and the group from 0, so the third option gives
    // QUALITY_LOW + 2.
    qualityGroup_ = group(fields_->qualityOptions,
                          [](int index) { store().SetPictureQuality(SystemSetLogic::QUALITY_LOW + index); });
    roleCountGroup_ = group(fields_->roleCountOptions, [](int index) { store().SetRoleCount(index); });
}

void SystemSetPanel::onOpened() {
    setPosition(SystemSetDialog::PAGE_POSITION.x, SystemSetDialog::PAGE_POSITION.y);
    // The signal reports other slots too, and those leave the controls alone.
    store().slotRead.connect(whileOpen([this](int slot) {
        if (slot == ClientControlAction::TYPE_SYSTEM_SETTING) RefreshToggleValue();
    }));
    // Shows what the store holds now, without waiting for a slot to be read.
    RefreshToggleValue();
    for (const Ref<TextureWidget>& preview : fields_->previews)
        showTexture(*preview, "systemSet/" + preview->textureName);
}

void SystemSetPanel::RefreshToggleValue() {
    for (const auto& [toggle, flag] : switchesOf(*fields_)) toggle->setValue(store().*flag);
    voiceGroup_->SetSelectedIndex(store().isAutoPlayVoice ? 0 : 1);
    translateGroup_->SetSelectedIndex(store().isAutoTranslateVoice ? 0 : 1);
    // The reverse of the sum in connectGroups(): a chosen quality of QUALITY_LOW + 1 selects index
    // 1.
    qualityGroup_->SetSelectedIndex(store().chosenQuality() - SystemSetLogic::QUALITY_LOW);
    roleCountGroup_->SetSelectedIndex(store().roleCountType);
}

void SystemSetPanel::SaveData() {
    // All else has gone into the store as it changed.
    for (size_t i = 0; i < QUALITY_FLAGS.size(); ++i) store().*QUALITY_FLAGS[i] = fields_->qualityOptions[i]->value();
    // Comes after the loop, so that the saved data has the flags just written.
    store().SaveSystemSetPanelData();
    // The hide switches have only set flags so far; this page puts them into effect here, once for
    // all of them.
    store().applyHiding();
}

}  // namespace jade
