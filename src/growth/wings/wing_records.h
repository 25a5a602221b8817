#pragma once

#include <string>

#include "core/value.h"
#include "items/attributes/base_attribute.h"

namespace jade {

class ByteArray;
class WingSkinAttribute;

/// The wing's record of command 1119's reply 1.
class WingInfo final : public Object {
public:
    static Ref<WingInfo> FromBytes(ByteArray& data);

    int32_t level = 0;
    int32_t skinType = 0;
    int32_t wish = 0;
    int32_t pellet1 = 0;
    int32_t pellet2 = 0;
    /// "yyyyMMddHHmmss" as digits.
    int64_t wishtime = 0;

    std::string wingrid() const;
    int32_t star() const { return skinType % 100; }
};

/// One owned wing skin: its star, its refined values and the totals with its star row's.
class WingSkinInfo final : public Object {
public:
    /// Reads a skin record. A star outside 0..5 is logged and held within it.
    static Ref<WingSkinInfo> FromBytes(ByteArray& data);
    /// A copy with its own attribute node, for a panel that must keep the values from before a change.
    Ref<WingSkinInfo> clone() const;

    std::string name;
    int32_t type = 0;
    int32_t star = 0;
    int32_t atk = 0, def = 0, life = 0, hit = 0, dodge = 0, crit = 0, critenacity = 0;
    int32_t succinctatk = 0, succinctdef = 0, succinctlife = 0, succincthit = 0, succinctdodge = 0, succinctcrit = 0,
            succinctcritenacity = 0;
    int32_t fightPower = 0;
    std::string rid3d;
    bool isActive = false;
    bool canLevelUp = false;
    Ref<WingSkinAttribute> wingSkinAttribute;

    int32_t id() const { return getSkinID(); }
    int32_t getSkinID() const;
    bool isSpecial() const;
    bool isFullStar() const;
    /// Reads the totals again from the row of the current star.
    void DataChanged();
    /// Whether a refined value is still below its cap. A missing row has caps of 0.
    bool CanSuccinct() const;

private:
    void readTotals(const Ref<Row>& row);
};

}  // namespace jade
