#pragma once

#include "items/attributes/base_attribute.h"

namespace jade {

/// What the gem suit step that the total gem level has reached grants.
class GemSuitAttribute final : public BaseAttribute {
public:
    GemSuitAttribute() : BaseAttribute(true) {}

    /// The step reached at total gem level `level`, or null.
    static Ref<Row> GetActiveSuitData(int level);
    /// The first step above `level`; the last step once all are reached; null without steps.
    static Ref<Row> GetNextSuitData(int level);
    static int GetActiveSuitLevel(int level);
    /// 0 once the top step is reached.
    static int GetNextSuitLevel(int level);

private:
    void calcAttribute() override;
};

/// What all inlaid gems grant, with the suit's values.
class GemAttribute final : public BaseAttribute {
public:
    GemAttribute() : BaseAttribute(true) {}

private:
    void calcAttribute() override;
};

}  // namespace jade
