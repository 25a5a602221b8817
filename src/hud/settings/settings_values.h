#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/constants/game_qulity_level.h"

namespace jade {

/// What auto fight picks up, buys and uses.
struct AutoFightSettings {
    static constexpr int SKILL_TOGGLE_COUNT = 8;
    /// In `isSkills`, after the four skills of the bar.
    static constexpr int PET_SKILL = 4;
    static constexpr int GOD_WEAPON_SKILL = 5;
    static constexpr int HALLOW_SKILL = 6;

    bool isAutoPickup = true;
    bool isAutoPickupEquipGreen = true;
    bool isAutoPickupEquipBlue = true;
    bool isAutoPickupEquipPurple = true;
    bool isAutoPickupEquipOrange = true;
    bool isAutoPickupProps = true;
    bool isAutoPickupDrug = true;
    bool isAutoPickupMoney = true;
    bool isAutoBuyDrug = true;
    /// Over the whole scene rather than nearby.
    bool isScreenPickup = true;
    /// Extracts what can be extracted as soon as it is gained.
    bool isAutoCuiqu = false;
    bool isAutoRebirth = false;
    std::array<bool, SKILL_TOGGLE_COUNT> isSkills{true, true, true, true, true, true, true, true};

    /// An index outside `isSkills` is ignored.
    void SetSkill(int index, bool on);
    void SetAutoPick(bool on) { isAutoPickup = on; }
    void SetAutoPickupEquipGreen(bool on) { isAutoPickupEquipGreen = on; }
    void SetAutoPickupEquipBlue(bool on) { isAutoPickupEquipBlue = on; }
    void SetAutoPickupEquipPurple(bool on) { isAutoPickupEquipPurple = on; }
    void SetAutoPickupEquipOrange(bool on) { isAutoPickupEquipOrange = on; }
    void SetAutoPickupProps(bool on) { isAutoPickupProps = on; }
    void SetAutoPickupDrug(bool on) { isAutoPickupDrug = on; }
    void SetAutoPickupMoney(bool on) { isAutoPickupMoney = on; }
    void SetAutoBuyDrug(bool on) { isAutoBuyDrug = on; }
    void SetScreenPickup(bool on) { isScreenPickup = on; }
    void SetAutoCuiqu(bool on) { isAutoCuiqu = on; }
    void SetAutoRebirth(bool on) { isAutoRebirth = on; }

    /// The text that the server keeps.
    std::string autoFightText() const;
    /// Reads as far as the text makes sense. False when that is not to its end.
    bool readAutoFightText(std::string_view text);
};

/// Sound, picture, the social switches, and which confirmations are asked.
struct SystemSettings {
    bool isMusic = true;
    bool isSoundEffect = true;

    /// On any network; when off, only on a local one.
    bool isAutoPlayVoice = false;
    bool isAutoPlayChannelVoice0 = false;  ///< World
    bool isAutoPlayChannelVoice1 = true;   ///< Team
    bool isAutoPlayChannelVoice2 = true;   ///< Guild
    bool isAutoPlayChannelVoice3 = false;  ///< Camp
    bool isAutoPlayChannelVoice4 = true;   ///< Private
    bool isAutoTranslateVoice = false;

    bool isPictureQualityLow = false;
    bool isPictureQualityMiddle = true;
    bool isPictureQualityHigh = false;

    bool isPlayerInteract0 = false;  ///< Refuses team invitations.
    bool isPlayerInteract1 = false;  ///< Refuses guild invitations.
    bool isPlayerInteract2 = false;  ///< Shows no friend requests.
    bool isPlayerInteract3 = false;  ///< Receives no messages from friends.
    bool isPlayerInteract4 = true;   ///< Accepts team applications.
    bool isPlayerInteract5 = true;   ///< Accepts team invitations.

    bool isTipsComfirmDivination = true;
    bool isTipsComfirmVipCard = true;
    bool isTipsComfirmQuitDuplicate = true;
    bool isTipsComfirmXianmeng = true;
    bool isTipsComfirmYuanbaozhuihui = true;

    bool isHide0AllPlayer = false;
    bool isHide1SkillEffect = false;
    bool isHide2Monster = false;
    bool isHide3OurXianmeng = false;
    bool isHide4OurFaction = false;
    bool isHide5OtherPlayerPet = false;
    bool isHide6OtherPlayerGodWeapon = false;

    /// How many players are drawn: 0 few, 1 some, 2 many.
    int roleCountType = 1;

    void SetPlayerInteract0(bool on) { isPlayerInteract0 = on; }
    void SetPlayerInteract1(bool on) { isPlayerInteract1 = on; }
    void SetPlayerInteract2(bool on) { isPlayerInteract2 = on; }
    void SetPlayerInteract3(bool on) { isPlayerInteract3 = on; }
    void SetPlayerInteract4(bool on) { isPlayerInteract4 = on; }
    void SetPlayerInteract5(bool on) { isPlayerInteract5 = on; }
    void SetTipsComfirmDivination(bool on) { isTipsComfirmDivination = on; }
    void SetTipsComfirmVipCard(bool on) { isTipsComfirmVipCard = on; }
    void SetTipsComfirmQuitDuplicate(bool on) { isTipsComfirmQuitDuplicate = on; }
    void SetTipsComfirmXianmeng(bool on) { isTipsComfirmXianmeng = on; }
    void SetTipsComfirmYuanbaozhuihui(bool on) { isTipsComfirmYuanbaozhuihui = on; }

    std::string systemText() const;
    bool readSystemText(std::string_view text);
};

/// `text`, the flag as "1" or "0", and the separator of the values in a settings text.
std::string pushSet(std::string text, bool flag);

}  // namespace jade
