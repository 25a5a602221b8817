#pragma once

#include <map>

#include "items/attributes/base_attribute.h"

namespace jade {

/// The bonus of one VIP card.
class VipCardAttribute final : public BaseAttribute {
public:
    explicit VipCardAttribute(int cardType) : BaseAttribute(true), cardType_(cardType) {}
    int cardType() const { return cardType_; }

protected:
    void calcAttribute() override;

private:
    int cardType_;
};

/// The bonuses of the cards owned, summed.
class VipAttribute final : public BaseAttribute {
public:
    VipAttribute() : BaseAttribute(true) {}

    /// Does nothing when the card's node exists.
    void addVipCard(int cardType);
    void removeVipCard(int cardType);
    bool hasVipCard(int cardType) const { return cards_.contains(cardType); }

protected:
    void calcAttribute() override;

private:
    std::map<int, Ref<VipCardAttribute>> cards_;
};

}  // namespace jade
