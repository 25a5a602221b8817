#pragma once

#include "items/attributes/base_attribute.h"

namespace jade {

/// What the hero gains from the opened slots of bag and storage.
class ItemGridAttribute final : public BaseAttribute {
public:
    ItemGridAttribute() : BaseAttribute(true) {}

    void OnPackageGridChanged() { DataChanged(); }
    void OnStorageGridChanged() { DataChanged(); }

private:
    void calcAttribute() override;
};

}  // namespace jade
