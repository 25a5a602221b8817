#pragma once

#include "items/attributes/base_attribute.h"

namespace jade {

/// What the god stones that the hero has eaten add to the worn slots: each stone the gain of its table's row of every
/// worn body slot. The riding gear gains nothing.
class GodStoneAttribute final : public BaseAttribute {
public:
    GodStoneAttribute() : BaseAttribute(true) {}

private:
    void calcAttribute() override;
};

}  // namespace jade
