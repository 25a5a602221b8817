#pragma once

#include <map>

#include "items/attributes/base_attribute.h"

namespace jade {

/// What one title grants, held or not.
class TitleSingleAttrubute final : public BaseAttribute {
public:
    explicit TitleSingleAttrubute(int32_t titleID);

    const std::map<int32_t, int32_t>& singleAttrs() const { return _DictAttrs; }
    /// The fight power of the title's percentage bonuses, on the hero's present attributes.
    int32_t PersentFightPower() const;

private:
    void calcAttribute() override;

    int32_t _titleID;
    std::map<int32_t, int32_t> _DictAttrs;
};

/// What all held titles grant together.
class TitleAttribute final : public BaseAttribute {
public:
    TitleAttribute() : BaseAttribute(true) {}

    /// By type, summed over the held titles; percentage types under their own numbers.
    std::map<int32_t, int64_t> CalcActiveTitles();
    /// Null for a title that the table does not have.
    const std::map<int32_t, int32_t>* CalcSingleTitle(int32_t titleID);
    int32_t GetSingleFightPower(int32_t titleID);

private:
    void calcAttribute() override;
    void buildLayers();
    TitleSingleAttrubute* layerOf(int32_t titleID);

    std::map<int32_t, Ref<TitleSingleAttrubute>> _DictAllAttrs;
};

}  // namespace jade
