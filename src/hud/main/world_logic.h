#pragma once

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "widgets/pivot.h"

namespace jade {

class AutoTransferInfo;
class BottomExpPanel;
class MainBottomRightPanel;
class MainBottonCenterPanel;
class MainEnemySelectPanel;
class MainJoystickPanel;
class MainTopRightPanel;
class MainUI;
class RoleInfoPanel;
class SkillUsePanel;
class StatusCellInfo;
struct ActionInfo;

/// The main screen: it opens the fixed panels once the hero is there, and is the one way by which other features feed
/// them. The feeds are static, and do nothing while their panel is not open: `WorldLogic::RefreshPKMode()`.
///
///   world_logic.cpp        the panels' lives, the fight power, the scripts' hooks
///   world_logic_feeds.cpp  what other features tell the panels
///   world_logic_buffs.cpp  statuses
///   world_logic_life.cpp   the low-life warning, medicine and its cool-downs
class WorldLogic final : public LogicBase {
public:
    using Changes = std::vector<std::pair<int32_t, int64_t>>;

    /// Below this share of the hero's life, medicine is used.
    static inline float AUTO_USE_MEDICINE_RATE = 0.9f;
    /// The most that the life bank holds.
    static constexpr int32_t BLOOD_BANK_MAX = 1'000'000'000;
    /// The achievement that the hero's total fight power counts towards.
    static constexpr int fightPowerAchieveType = 10101;

    static inline Handle<WorldLogic> Instance;

    // Null before the first login; a later login finds them again. Ask `isOpened` before touching one's widgets.
    static inline Ref<SkillUsePanel> skillUsePanel;
    static inline Ref<MainEnemySelectPanel> mainEnemySelectPanel;
    static inline Ref<RoleInfoPanel> roleInfoPanel;
    static inline Ref<BottomExpPanel> expPanel;
    static inline Ref<MainBottomRightPanel> bottomRightPanel;
    static inline Ref<MainTopRightPanel> topRightPanel;
    static inline Ref<MainBottonCenterPanel> bottonCenterPanel;
    static inline Ref<MainJoystickPanel> joystickPanel;

    // The skill bar. The three that fill its buttons also reach a bar that has not opened yet.

    static void SetSkillUsePanel(int magicType, int key, bool isNew);
    static void SetPetSkillUse(int magicType);
    static void SetGodWeaponSkillUse(int magicType);
    static void OnCoolingDown(int id, int timeInSecs, int cbPublic);
    /// Asks the server when the next point of stamina comes.
    static void QueryVitCD();

    // The hero

    /// `key` is an `IDEAL_ITEM_TYPE`.
    static void OnSelfAttributeChange(int32_t key);
    static void OnExpChanged(uint64_t gained = 0);
    static void updateSelfLife();
    static void RefreshPKMode();
    static void RefreshVip();
    /// Plans the hero's run or walk anew, at the present speed.
    static void ChangeSpeed();
    /// The seconds until medicine can be used again.
    static float medicCD();

    // Any role's statuses: their icons, and their effects on its actor. `action` is that of a `StatusActionInfo`.

    static void UpdateBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell, int action);
    static void DeleteBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell, int action);

    // The players who attack the hero

    static void AddAttackEnemy(uint64_t userID);
    static void RemoveAttackEnemy(uint64_t userID, bool isDelay);
    static void RemoveAllAttakEnemyDelay();

    // What the hero is doing by itself

    static void SetAutoFightState(bool isAutoFight);
    /// Shows or hides the auto-run mark. Showing with a target offers the flight there; hiding withdraws the offer.
    static void SetAutoTransferInfoAndActive(bool isShow, int64_t mapID = -1, uint16_t nodeX = 0, uint16_t nodeY = 0);
    /// Offers the flight, with what to do on arrival: `type` is a reason of `AutoTransferInfo`.
    static void SetAutoTransferInfo(int64_t mapID, uint16_t nodeX, uint16_t nodeY, int type, uint64_t data);

    // Dungeons and bosses

    static void ShowDuplicateExitButton(Action handler);
    static void HideDuplicateExitButton();
    static void QureyFightBossTotalCount();
    /// How many boss fights are waiting for the hero.
    static int GetFightBossTotalCount();

    // The scripts

    /// Each hands the changes to the scripts half a second later, and drops those that come meanwhile.
    static void ProcessAttributeChangedLua(const Changes& changes);
    static void ProcessOtherAttributeChangedLua(uint64_t roleID, const Changes& changes);
    /// False when the scripts forbid opening anything from the main screen just now.
    static bool CheckOpenModuleIcon();
    /// What the scripts want an activity's icon to open it with; empty for nothing.
    static ValueList IsNeedParams(int funID);

    /// A new player is in the opening story, where the screen shows only what that needs.
    static bool isSimplifyMode();

    /// A red point in the top-left corner of the node's widget or, for any other pivot, the top-right one. Null for a
    /// node without a widget.
    static Ref<Node> AddRedPointChild(const Ref<Node>& parent, Pivot pivot, int addDepth);

private:
    void init() override;
    void initLogin() override;
    void initReady() override;
    /// The hero's record came whole with the new connection: what it gained while the line was down is shown.
    void initReConnect() override;
    void LoginOK() override;
    void onRelogin() override;
    void onPreChangeMap() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    static void resetPanels();
    void onHeroChanged();
    static void UpdateFightPower();
    static void onQueryVitCD(const ActionInfo& action);

    void checkAutoBuyDedic();
    void showLowLife(bool isLow);
    void buyMedicine();
    bool mayBuyNow() const;
    static void useMedicine();
    void OnBloodCD(const ActionInfo& action);
    void checkBloodCD();
    void resetLife();

    static inline Ref<AutoTransferInfo> autoTransferInfo;

    Ref<MainUI> mainUI_;
    Timer updateTimer_;
    Timer attributeLuaTimer_;
    Timer otherAttributeLuaTimer_;

    /// The heartbeat has sounded in this spell of low life.
    bool hasPlaySound_ = false;
    /// The milliseconds left, as of the server time `lastCheckBloodCD_`.
    int lifeBankCD_ = 0;
    int medicCD_ = 0;
    double lastCheckBloodCD_ = -1;
    Timer checkBloodCDTimer_;
    std::optional<double> lastBuyBloodServerTime_;
};

}  // namespace jade
