#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

struct PetLocationTipsFields : Fields {
    Field<Label> txtContent{this, "Panel/contents/txtContent"};
    Field<Label> txtName{this, "Panel/title/txtTitle"};
    Field<Node> btnMask{this, "Panel/mask"};
    Field<Node> btnClose{this, "Panel/title/btnClose"};
};
JADE_FIELDS(PetLocationTipsFields, "PetLocationTips");

/// What the battle role of a pet or of a god weapon is good for. Opened with [kind, id]: kind 0 for a pet type, any
/// other for a god weapon.
class PetLocationTips final : public PanelOf<PetLocationTipsFields>, public SingleUI<PetLocationTips> {
public:
    void Update(int kind, int64_t id);

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
};

}  // namespace jade
