#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "items/gems/gem_attribute.h"
#include "items/gems/gem_info.h"
#include "meta/achievements/fight_power_watch.h"

namespace jade {

/// The hero's gems: the gem bag and the gems set in the holes of the sixteen gem slots, as the server reports them on
/// command 1089, and the rules for inlaying, upgrading, replacing and removing them. The model changes only with the
/// server's replies.
///
/// A slot is 1..16, a hole 1..5, a key the hole key (position - 1) * 5 + hole.
class Effect;
class GemPanel;
class HintMiniInfo;

class GemLogic final : public LogicBase {
public:
    /// The gem bag in its present order: arrival, until an upgrade cost sorts it by falling id.
    using GemBag = std::vector<Ref<GemInfo>>;
    /// Gem type id and count, in the order of consumption.
    using Cost = std::vector<std::pair<int, int>>;

    static constexpr int gemAchieveType = 10902;

    static inline Handle<GemLogic> Instance;

    Ref<GemAttribute> gemAttribute;
    Ref<GemSuitAttribute> gemSuitAttribute;
    /// Whether an upgrade asks first; off once the player ticks not to be asked again, until the next login.
    bool isShowUpgradeConfirm = true;

    const GemBag& packageGemsDict() const { return packageGemsDict_; }
    /// The same stacks in the order they first came.
    const GemBag& packageGemsList() const { return packageGemsList_; }
    const std::map<int, Ref<GemInfo>>& equipedGemsDict() const { return equipedGemsDict_; }
    int maxAllLevel() const { return maxAllLevel_; }
    int gemAllLevel() const { return gemAllLevel_; }
    int64_t oldFightPower() const { return fightPowerWatch_->reported(); }

    // Hole keys

    static int getPartGemsIndex(int equipPosition) { return equipPosition * 5 - 5; }
    static int getGemsPart(int key) { return (key - 1) / 5 + 1; }
    /// 0 for a slot without a row.
    static int GetGemEquipPosition(int slot, int hole);
    /// In level-1 gems: 2^(level - 1), 0 for level 0.
    static int64_t transformToOriginalNum(int level);

    // Look-ups by slot and hole

    Ref<GemInfo> GetInlayGemInfo(int slot, int hole) const;
    bool CheckEquipPosIsInlayGem(int slot, int hole) const { return GetInlayGemInfo(slot, hole) != nullptr; }
    int GetInlayEquipPosGemID(int slot, int hole) const;
    int GetInlayEquipPosGemLevel(int slot, int hole) const;
    Ref<GemInfo> bagGem(int id) const;

    // Checks

    bool checkGemCanInlay(int key, int slot) const;
    bool checkGemUpgrade(int key) const;
    /// The better bag gem that could take the inlaid one's place, or null.
    Ref<GemInfo> GetMaxReplaceGem(int key) const;
    bool CheckEquipPosGemInlay(int slot, int hole) const;
    bool CheckEquipPosGemInlay(int slot) const;
    bool CheckEquipPosGemUpgrade(int slot, int hole) const;
    bool CheckEquipPosGemUpgrade(int slot) const;
    bool CheckEquipPosGemReplace(int slot, int hole) const;
    bool CheckEquipPosGemCanReplace(int slot) const;
    /// Empty for an empty hole. Sorts the gem bag by falling id, for good.
    Cost GetGemUpgradeCost(int key);
    Cost GetGemUpgradeCost(int slot, int hole) { return GetGemUpgradeCost(GetGemEquipPosition(slot, hole)); }
    /// Whether the slot is open, and its hole too.
    bool IsSlotOpen(int slot) const;
    bool IsHoleOpen(int slot, int hole) const;
    static bool IsGemHoleUnlockedBy(int equipPosition, int hole);
    static std::string getEquipPartCanInlayGemType(int slot);

    // Requests

    /// Sets the best bag gem of the slot's kind into the hole.
    void GemInlay(int slot, int hole);
    /// Sets the chosen gem into the first hole of the slot that can take one.
    void GemInlay(int slot, const Ref<GemInfo>& gem);
    /// Takes the gem out and sets the best one of the bag in its place.
    void GemReplace(int slot, int hole);
    void GemUpgrade(const Ref<GemInfo>& gem);
    void GemUpgrade(int slot, int hole);
    void GemUnInlay(int key);

    /// The inlay panel's chosen slot while it is open, else 1.
    int selectEquipPart() const;
    /// The inlay panel while it is open.
    static Ref<GemPanel> mGemPanel();
    /// The success light over the whole window.
    void PlayUpgradeEffect();

    bool CheckNeedGemNotify() const;
    void checkNotify();

    // Replies of command 1089

    void OnGemInlay(const Ref<GemInfo>& gem);
    void OnCombine(int) {}
    void OnTransform() {}
    void OnGemUnInlay(int key);
    void OnGemDrop(int id);
    void OnGemAddAndUpdate(int id, int amount, int source);
    void OnGemMaxAllLevel(int value) { maxAllLevel_ = value; }
    void OnUpgrade(int key, int id);

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void LoginOK() override;
    void onRelogin() override;

    void SortDictionaryDesc();
    void calculateGemAllLevel();
    void refreshEquipsGemData();
    void signalNodes();
    void onGemAttriChange();
    /// The highest gem type id of the kind among the stacks that hold some, or null.
    Ref<GemInfo> bestOfKind(int kind) const;

    GemBag packageGemsDict_;
    GemBag packageGemsList_;
    std::map<int, Ref<GemInfo>> equipedGemsDict_;
    int maxAllLevel_ = 0;
    int gemAllLevel_ = 0;
    Ref<FightPowerWatch> fightPowerWatch_ = make<FightPowerWatch>(gemAchieveType);
    bool listening_ = false;
    Ref<HintMiniInfo> hint_;
    Handle<Effect> upgradeEffect_;
};

}  // namespace jade
