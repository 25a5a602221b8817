#include "hud/settings/settings_values.h"

#include "core/text/text.h"

namespace jade {
namespace {

/// Written ahead of the values, and never compared.
constexpr int AUTOFIGHT_SET_VERSION = 102;

/// The flags in the order of the text. The pointers are to const for a const record.
template <class Settings>
auto autoFightFlags(Settings& s) {
    std::vector flags{&s.isAutoPickup,
                      &s.isAutoPickupEquipGreen,
                      &s.isAutoPickupEquipBlue,
                      &s.isAutoPickupEquipPurple,
                      &s.isAutoPickupEquipOrange,
                      &s.isAutoPickupProps,
                      &s.isAutoPickupDrug,
                      &s.isAutoPickupMoney,
                      &s.isAutoBuyDrug,
                      &s.isScreenPickup,
                      &s.isAutoCuiqu,
                      &s.isAutoRebirth};
    for (auto& skill : s.isSkills) flags.push_back(&skill);
    return flags;
}

template <class Settings>
auto systemFlags(Settings& s) {
    return std::vector{&s.isMusic,
                       &s.isSoundEffect,
                       &s.isAutoPlayVoice,
                       &s.isAutoPlayChannelVoice0,
                       &s.isAutoPlayChannelVoice1,
                       &s.isAutoPlayChannelVoice2,
                       &s.isAutoPlayChannelVoice3,
                       &s.isAutoPlayChannelVoice4,
                       &s.isAutoTranslateVoice,
                       &s.isPictureQualityLow,
                       &s.isPictureQualityMiddle,
                       &s.isPictureQualityHigh,
                       &s.isPlayerInteract0,
                       &s.isPlayerInteract1,
                       &s.isPlayerInteract2,
                       &s.isPlayerInteract3,
                       &s.isPlayerInteract4,
                       &s.isPlayerInteract5,
                       &s.isTipsComfirmDivination,
                       &s.isTipsComfirmVipCard,
                       &s.isTipsComfirmQuitDuplicate,
                       &s.isTipsComfirmXianmeng,
                       &s.isTipsComfirmYuanbaozhuihui,
                       &s.isHide0AllPlayer,
                       &s.isHide1SkillEffect,
                       &s.isHide2Monster,
                       &s.isHide3OurXianmeng,
                       &s.isHide4OurFaction,
                       &s.isHide5OtherPlayerPet,
                       &s.isHide6OtherPlayerGodWeapon};
}

std::string textOf(const std::vector<const bool*>& flags) {
    std::string text;
    for (const bool* flag : flags) text = pushSet(std::move(text), *flag);
    return text;
}

std::optional<int> numberAt(const std::vector<std::string>& pieces, size_t index) {
    return index < pieces.size() ? tryParseNumber(pieces[index]) : std::nullopt;
}

bool readFlags(const std::vector<std::string>& pieces, const std::vector<bool*>& flags) {
    for (size_t i = 0; i < flags.size(); ++i) {
        const auto number = numberAt(pieces, i);
        if (!number) return false;
        *flags[i] = *number == 1;
    }
    return true;
}

}  // namespace

std::string pushSet(std::string text, bool flag) {
    return text += flag ? "1-" : "0-";
}

void AutoFightSettings::SetSkill(int index, bool on) {
    if (index >= 0 && index < SKILL_TOGGLE_COUNT) isSkills[index] = on;
}

std::string AutoFightSettings::autoFightText() const {
    return toText(AUTOFIGHT_SET_VERSION) + "_" + textOf(autoFightFlags(*this));
}

bool AutoFightSettings::readAutoFightText(std::string_view text) {
    const auto parts = split(text, '_');
    return parts.size() >= 2 && readFlags(split(parts[1], '-'), autoFightFlags(*this));
}

std::string SystemSettings::systemText() const {
    return textOf(systemFlags(*this)) + toText(roleCountType) + "-";
}

bool SystemSettings::readSystemText(std::string_view text) {
    const auto pieces = split(text, '-');
    const auto flags = systemFlags(*this);
    if (!readFlags(pieces, flags)) return false;
    const auto count = numberAt(pieces, flags.size());
    if (count) roleCountType = *count;
    return count.has_value();
}

}  // namespace jade
