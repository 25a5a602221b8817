#pragma once

#include <map>

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

class ProfileImageNumRender;

/// One attribute row of the tip.
class FashionDressAttributeRender final : public Fields {
public:
    Field<Label> txtAttrName{this, "txtAttrName"};
    Field<Label> txtBaseValue{this, "txtBaseValue"};

    void SetAttribute(const std::string& name, int64_t value);
    void Clear();
};

struct FashionDressAttributeTipField : Fields {
    Field<Node> objFightPower{this, "objFightPower"};
    Field<Label> txtCurrentSuitCount{this, "txtCurrentSuitCount"};
    Field<Label> txtNextSuitCount{this, "txtNextSuitCount"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Node> property{this, "property"};
    Field<Node> nextAtr{this, "nextAtr"};
    Field<Node> closeHandler{this, "closeHandler"};
    FieldList<Node> currentSuitAttributeRenders{this, "Panel/current/curProperty"};
    FieldList<Node> nextSuitAttributeRenders{this, "Panel/next/nextProperty"};
};
JADE_FIELDS(FashionDressAttributeTipField, "FashionDressAttributeTip");

/// What fashion gives the hero: the layer's fight power and attributes, and the suit reached and the next.
class FashionDressAttributeTip final : public PanelOf<FashionDressAttributeTipField>,
                                       public SingleUI<FashionDressAttributeTip> {
private:
    /// A newer layout of the same widgets takes the place of this one where the content has it.
    std::string getUIResource() override;
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(); }

    void updateFashionDressAttribute();
    void setBaseAttribute(std::vector<Ref<FashionDressAttributeRender>>& rows);
    void setSuitAttribute(const Ref<Row>& suit, std::vector<Ref<FashionDressAttributeRender>>& rows, Label& count);

    std::map<std::string, int64_t> dictBaseAttributes;
    std::string suitCount;
    Ref<ProfileImageNumRender> mFightPowerRender;
    std::vector<Ref<FashionDressAttributeRender>> currentRows_;
    std::vector<Ref<FashionDressAttributeRender>> nextRows_;
    std::vector<Ref<FashionDressAttributeRender>> baseRows_;
};

}  // namespace jade
