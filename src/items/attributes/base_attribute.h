#pragma once

#include <functional>
#include <map>

#include "core/constants/property_utils.h"
#include "core/events/event_dispatcher.h"
#include "core/events/system_event.h"
#include "core/value.h"

namespace jade {

/// One node of the attribute tree: values by attribute type, worked out again when they are read after a change.
///
/// A subclass fills the table in `calcAttribute`, from game data and from other nodes, and calls `DataChanged` when
/// one of its inputs changes. The notice travels up the parents; the root is the hero's record, which a feature's own
/// root joins through PlayerBaseAttribute::addSource().
class BaseAttribute : public EventDispatcher {
public:
    using Table = std::map<int, int64_t>;

    /// The columns that addPropertyByObject() reads, and the type that each one feeds.
    static constexpr std::array PROPERTY_NAME{"atk",   "def",      "crit",        "critenacity", "hit", "life",
                                              "dodge", "truehurt", "restruehurt", "critdmg",     "luck"};
    static constexpr std::array PROPERTY_ID{11, 13, 23, 24, 21, 15, 22, 31, 32, 28, 39};

    /// `funID` is the feature that the node belongs to; it goes up with a change that names none.
    explicit BaseAttribute(bool isNeedCalcFightPower, uint64_t funID = 0)
        : funID_(funID), isNeedCalcFightPower_(isNeedCalcFightPower) {}

    /// The parent hears of this node's changes. It does not own the node.
    void SetParent(const Handle<BaseAttribute>& parent);
    /// Marks this node and those above it out of date, and raises AttribEvent::ATTRIB_CHANGED on each, root first.
    virtual void DataChanged(uint64_t funID = 0);
    /// Recomputes the node if it is out of date and ready. Every read does this first.
    void update();

    /// 0 for a type that the node does not have.
    int64_t GetAttribute(int type);
    /// Visits the values by rising type, without the fight power when the node derives that itself.
    void ForEach(const std::function<void(int type, int64_t value)>& handler);

    // For `calcAttribute`, and for scripts that compute a node

    void addValue(int type, int64_t value) { attribute_[type] += value; }
    /// Adds those of the PROPERTY_NAME columns that the row has. The row may be null.
    void addPropertyByObject(const Ref<Row>& row);
    /// Adds what `child.ForEach` visits: how a node that derives its own fight power sums up another.
    void addValuesOf(BaseAttribute& child);
    /// Adds the child's fight power and values and becomes its parent: how a node that derives none does.
    void addChild(BaseAttribute& child);
    /// Adds the weighted sum of the table's values to the fight power.
    void calcFighterPower();

    int64_t fightPower() { return GetAttribute(PropertyUtils::PROPERTY_FIGHTPOWER); }
    int64_t atk() { return GetAttribute(PropertyUtils::PROPERTY_PHYATK); }
    int64_t def() { return GetAttribute(PropertyUtils::PROPERTY_PHYDEF); }
    int64_t life() { return GetAttribute(PropertyUtils::PROPERTY_LIFE); }
    int64_t maxanger() { return GetAttribute(PropertyUtils::PROPERTY_MAX_ANGER); }
    int64_t maxvit() { return GetAttribute(PropertyUtils::PROPERTY_MAX_VIT); }
    int64_t hit() { return GetAttribute(PropertyUtils::PROPERTY_HIT); }
    int64_t dodge() { return GetAttribute(PropertyUtils::PROPERTY_DODGE); }
    int64_t crit() { return GetAttribute(PropertyUtils::PROPERTY_CRITICAL); }
    int64_t critenacity() { return GetAttribute(PropertyUtils::PROPERTY_CRITENACITY); }
    int64_t parry() { return GetAttribute(PropertyUtils::PROPERTY_PARRY); }
    int64_t parrybroken() { return GetAttribute(PropertyUtils::PROPERTY_PARRYBROKEN); }
    int64_t doubledmg() { return GetAttribute(PropertyUtils::PROPERTY_DOUBLEDMG); }
    int64_t critdmg() { return GetAttribute(PropertyUtils::PROPERTY_CRITDMG); }
    int64_t tough() { return GetAttribute(PropertyUtils::PROPERTY_TOUGH); }
    int64_t resdoubledmg() { return GetAttribute(PropertyUtils::PROPERTY_RES_DOUBLEDMG); }
    int64_t truehurt() { return GetAttribute(PropertyUtils::PROPERTY_TRUE_HURT); }
    int64_t restruehurt() { return GetAttribute(PropertyUtils::PROPERTY_RES_TRUE_HURT); }
    int64_t movespeed() { return GetAttribute(PropertyUtils::PROPERTY_MOVE_SPEED); }
    int64_t adddmg() { return GetAttribute(PropertyUtils::PROPERTY_ADDDMG); }
    int64_t subdmg() { return GetAttribute(PropertyUtils::PROPERTY_SUBDMG); }
    int64_t ignore() { return GetAttribute(PropertyUtils::PROPERTY_IGNOREDEF); }
    int64_t fatal() { return GetAttribute(PropertyUtils::PROPERTY_FATAL); }
    int64_t suppress() { return GetAttribute(PropertyUtils::PROPERTY_SUPPRESS); }
    int64_t luck() { return GetAttribute(PropertyUtils::PROPERTY_LUCK); }
    int64_t resistignore() { return GetAttribute(PropertyUtils::PROPERTY_RESIST_IGNORE); }
    int64_t hitrate() { return GetAttribute(PropertyUtils::PROPERTY_HITRATE); }
    int64_t dodgerate() { return GetAttribute(PropertyUtils::PROPERTY_DODGERATE); }
    int64_t critrate() { return GetAttribute(PropertyUtils::PROPERTY_CRITICALRATE); }
    int64_t critenacityrate() { return GetAttribute(PropertyUtils::PROPERTY_CRITENACITYRATE); }
    int64_t rolepropertydecpetdmg() { return GetAttribute(PropertyUtils::PROPERTY_PETSUBDMG); }
    int64_t rolepropertydecgodweapondmg() { return GetAttribute(PropertyUtils::PROPERTY_GODWEAPONSUBDMG); }
    int64_t rolepropertydizzinessadd() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_DIZZINESS_ADD); }
    int64_t rolepropertysilenceadd() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_SILENCE_ADD); }
    int64_t rolepropertyimmobilizedadd() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_IMMOBILIZED_ADD); }
    int64_t rolepropertyrepeladd() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_REPEL_ADD); }
    int64_t rolepropertyspeeddownadd() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_SPEEDDOWN_ADD); }
    int64_t rolepropertydizzinessdec() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_DIZZINESS_DEC); }
    int64_t rolepropertysilencedec() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_SILENCE_DEC); }
    int64_t rolepropertyimmobilizeddec() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_IMMOBILIZED_DEC); }
    int64_t rolepropertyrepeldec() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_REPEL_DEC); }
    int64_t rolepropertyspeeddowndec() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_SPEEDDOWN_DEC); }
    int64_t rolepropertyaddknifedmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_ADD_KNIFE_DMG); }
    int64_t rolepropertyaddbowdmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_ADD_BOW_DMG); }
    int64_t rolepropertyaddsworddmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_ADD_SWORD_DMG); }
    int64_t rolepropertyaddspelldmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_ADD_SPELL_DMG); }
    int64_t rolepropertydecknifedmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_DEC_KNIFE_DMG); }
    int64_t rolepropertydecbowdmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_DEC_BOW_DMG); }
    int64_t rolepropertydecsworddmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_DEC_SWORD_DMG); }
    int64_t rolepropertydecspelldmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_DEC_SPELL_DMG); }
    int64_t rolepropertydecpvpdmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_DEC_PVP_DMG); }
    int64_t rolepropertyaddpvpdmg() { return GetAttribute(PropertyUtils::ROLE_PROPERTY_ADD_PVP_DMG); }

protected:
    /// Fills the table, which has just been emptied.
    virtual void calcAttribute() {}
    /// False while the node's inputs are missing: a read then gives the old values.
    virtual bool isReady() const { return true; }

    /// Marks this node alone out of date, and tells nobody.
    void invalidate() { dirty_ = true; }

    Table attribute_;
    uint64_t funID_;

private:
    Handle<BaseAttribute> parent_;
    bool dirty_ = true;
    bool isNeedCalcFightPower_;
};

}  // namespace jade
