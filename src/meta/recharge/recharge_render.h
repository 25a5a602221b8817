#pragma once

#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class Effect;

struct RechargeRenderFields : Fields {
    Field<TextureWidget> imgYb{this, "imgYb"};
    Field<Label> txtDonate{this, "txtDonate"};
    Field<Label> txtGain{this, "txtGain"};
    Field<Label> txtRmb{this, "txtRmb"};
    Field<Sprite> imgFirst{this, "imgFirst"};
    Field<Button> btnRecharge{this, "btnRecharge"};
};
JADE_FIELDS(RechargeRenderFields, "RechargeDialog", "RechargeRender");

/// One goods cell of the recharge dialog: its picture, price, ingots and bonus, and a button that pays for it.
class RechargeRender final : public Object {
public:
    static constexpr auto ICON_PATTERN = "cz_icon{0}";

    RechargeRender(int cellNumber, const Ref<Node>& cell);

    int id = 0;
    int goodsID = 0;
    std::string iconRid;
    bool loadAppleReviewIconError = false;
    Ref<RechargeRenderFields> rechargeFields;

    void Update();
    void LoadImgRes();
    void InitEffect();
    void ReleaseEffect();

    /// The goods that a cell pays for, in this build.
    static int goodsOf(int cellNumber);

private:
    void onRecharge();

    Ref<Effect> effect_;
};

}  // namespace jade
