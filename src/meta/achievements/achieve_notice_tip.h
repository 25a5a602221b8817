#pragma once

#include "core/time/timer_mgr.h"
#include "meta/achievements/achieve_info.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

class Effect;
class ItemRender;

struct AchieveNoticeTipFields : Fields {
    Field<Label> txtAchieveName{this, "txtAchieveName"};
    Field<Label> txtCondition{this, "txtCondition"};
    Field<Label> txtPoint{this, "txtPoint"};
    Field<Label> txtCloseTime{this, "txtCloseTime"};
    Field<Node> itemRenderObj{this, "itemRenderObj"};
    Field<Node> iconObj{this, "iconObj"};
    Field<Node> closeBg{this, "closeBg"};
    Field<Node> effectPos{this, "effectPos"};
};
JADE_FIELDS(AchieveNoticeTipFields, "AchieveNoticeTip");

/// Announces a finished stage for three seconds; a newer one takes its place.
class AchieveNoticeTip final : public PanelOf<AchieveNoticeTipFields>, public SingleUI<AchieveNoticeTip> {
public:
    void Refresh(const AchieveInfo& stage);
    void Close() override;

    int closeTime = -1;

private:
    // It pops up over any screen, also over one whose figure stands over its widgets.
    void init() override { isNeedAtlas = coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void showCloseTime();
    void playEffect();

    AchieveInfo achieveInfo;
    Timer closeTimer;
    Ref<ItemRender> itemRender;
    Vec3 itemRenderStartPos;
    Vec3 itemRenderEndPos;
    Vec3 iconStartPos;
    Vec3 iconEndPos;
    Handle<Effect> effect;
};

}  // namespace jade
