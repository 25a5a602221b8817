#pragma once

#include "items/attributes/base_attribute.h"

namespace jade {

/// What an achievement level grants. A level below 1 stands for the hero's present achievement level.
class AchieveAttribute final : public BaseAttribute {
public:
    explicit AchieveAttribute(int level = 0) : BaseAttribute(true), level_(level) {}

private:
    void calcAttribute() override;

    int level_;
};

}  // namespace jade
