#pragma once

#include <string>

#include "core/ordered_map.h"
#include "hud/notices/notice_support.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/tween/tweener.h"

namespace jade {

class DuplicateTStarRender;

struct DupoverSuccessPanelFields : Fields {
    Field<Panel> panel{this, "Panel"};
    Field<ScaleTween> bgScale{this, "Panel/bg"};
    Field<Node> content{this, "Panel/content"};
    Field<Node> threeStar{this, "Panel/content/threeStar"};
    Field<Node> transformEffect{this, "Panel/content/transformEffect"};
    Field<Node> transformOpenShowEffect{this, "Panel/content/transformOpenShowEffect"};
    Field<Node> txtDescPart{this, "Panel/content/txtDescPart"};
    Field<Label> txtPassDupName{this, "Panel/content/txtDescPart/txtPassDupName"};
    Field<Label> txtUsedTime{this, "Panel/content/txtDescPart/txtUsedTime"};
    Field<Node> labelAwardDesc{this, "Panel/content/labelAwardDesc"};
    Field<Node> goTxtPassAward{this, "Panel/content/labelAwardDesc/goTxtPassAward"};
    Field<Node> awardPart{this, "Panel/content/awardPart"};
    Field<Grid> passAwards{this, "Panel/content/awardPart/passAwards"};
    Field<Button> btnConfirm{this, "Panel/content/btnConfirm"};
};
JADE_FIELDS(DupoverSuccessPanelFields, "DupoverSuccessPanel");

/// The victory over a whole step dungeon: its name, the stars of its clearing time, the time and up to five rewards.
/// Each showing builds it anew, and confirming or leaving the map disposes it:
/// `DupoverSuccessPanel::instance()->ShowSuccessPanel(title, 3, 75, rewards, {this, &Foo::onConfirm})`.
class DupoverSuccessPanel final : public PanelOf<DupoverSuccessPanelFields>, public SingleUI<DupoverSuccessPanel> {
public:
    static constexpr int MAX_AWARDS = 5;
    static constexpr auto SOUND = "tiaozhanchenggong";

    /// The panel keeps its own copy of the rewards. Without stars the texts move up into their room.
    void ShowSuccessPanel(std::string passDupName, int star, int64_t usedTime, OrderedMap<int, int> awardItems,
                          Action onConfirmClick);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;
    void refreshPassAwards();
    void onBtnConfirmClick();

    std::string strPassDupName_;
    int mStar_ = 1;
    int64_t mUsedTime_ = 0;
    OrderedMap<int, int> dictPassAwards_;
    Action onConfirmClickHandler_;
    Ref<DuplicateTStarRender> mThreeStarRender_;
    ItemSlots awards_;
    /// The three parts as laid out, and raised for a panel without stars.
    std::array<Vec3, 3> pos1Infos_{}, pos2Infos_{};
    RewardTipEffects effects_;
};

}  // namespace jade
