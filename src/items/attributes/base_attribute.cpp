/*
 * Keeps a tree of attribute tables up to date lazily. A change only marks nodes dirty on its way
 * up; the next read empties the table, lets the subclass fill it and then derives the fight power
 * if the node wants that.
 */
#include "items/attributes/base_attribute.h"

#include "assets/data/my_json.h"
#include "engine/base/log.h"
#include "items/attributes/fight_power_const.h"

namespace jade {

using PropertyUtils::PROPERTY_FIGHTPOWER;

void BaseAttribute::SetParent(const Handle<BaseAttribute>& parent) {
    // Walks up from the new parent, so a node cannot be its own parent either; a cycle would make
    // DataChanged() recurse without end. The check comes before the assignment, so a refused call
    // keeps the old parent. Null skips the loop and detaches the node.
    for (const BaseAttribute* above = parent.get(); above; above = above->parent_.get()) {
        if (above == this) throw Error("an attribute node cannot stand above itself");
    }
    parent_ = parent;
}

void BaseAttribute::DataChanged(uint64_t funID) {
    const Ref<BaseAttribute> keep = this;  // a listener above may drop this node
    dirty_ = true;
    // The first id that is not 0 on the way up wins; nodes above it pass it on unchanged.
    if (parent_) parent_->DataChanged(funID != 0 ? funID : funID_);
    dispatch(AttribEvent::ATTRIB_CHANGED);
}

void BaseAttribute::update() {
    if (!dirty_ || !isReady()) return;
    // Cleared first: a change that is reported during the computation must leave the node out of date.
    dirty_ = false;
    attribute_.clear();
    calcAttribute();
    if (isNeedCalcFightPower_) calcFighterPower();
}

int64_t BaseAttribute::GetAttribute(int type) {
    update();
    const auto found = attribute_.find(type);
    return found == attribute_.end() ? 0 : found->second;
}

void BaseAttribute::ForEach(const std::function<void(int, int64_t)>& handler) {
    update();
    // A copy, since the handler may change this node and read it again.
    const std::vector<std::pair<int, int64_t>> values(attribute_.begin(), attribute_.end());
    for (const auto& [type, value] : values) {
        // A derived fight power is left out because the reader may derive its own from the same
        // values, which would count them twice.
        if (type != PROPERTY_FIGHTPOWER || !isNeedCalcFightPower_) handler(type, value);
    }
}

void BaseAttribute::addPropertyByObject(const Ref<Row>& row) {
    if (!row) return;
    for (size_t i = 0; i < PROPERTY_NAME.size(); ++i) {
        if (row->contains(PROPERTY_NAME[i])) addValue(PROPERTY_ID[i], MyJson::GetInt(row, PROPERTY_NAME[i]));
    }
}

void BaseAttribute::addValuesOf(BaseAttribute& child) {
    child.ForEach([this](int type, int64_t value) { addValue(type, value); });
}

void BaseAttribute::addChild(BaseAttribute& child) {
    // Added by itself, since ForEach leaves out a fight power that the child derives.
    addValue(PROPERTY_FIGHTPOWER, child.fightPower());
    addValuesOf(child);
    child.SetParent(this);
}

void BaseAttribute::calcFighterPower() {
    int64_t sum = 0;
    // Divided once, after summing, so fractions add up: two shares of 3.5 make 7.
    for (const auto& [type, value] : attribute_) sum += value * FightPowerConst::GetFactor(type);
    addValue(PROPERTY_FIGHTPOWER, PropertyUtils::getUInt(static_cast<float>(sum), FightPowerConst::SCALE));
}

}  // namespace jade
