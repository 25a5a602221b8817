#pragma once

#include <string>

#include "assets/textures/texture_slot.h"
#include "core/time/timer_mgr.h"
#include "items/slot/item_render.h"
#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class SpriteAnimation;
struct MyGridSortFields;

struct SevenTargetItemRenderField : Fields {
    Field<Node> ItemRenderContainer{this, "ItemRenderContainer"};
    Field<Label> txtRequireDesc{this, "txtRequireDesc"};
    Field<Label> txtRequireValue{this, "txtRequireValue"};
    Field<Button> btnGoto{this, "btnGoto"};
    Field<Button> btnReceive{this, "btnReceive"};
    Field<Button> btnClosed{this, "btnClosed"};
    Field<Node> iconReceived{this, "iconReceived"};
    Field<Label> lebalProgressValue{this, "lebalProgressValue"};
    Field<Label> txtlProgressValue{this, "txtlProgressValue"};
};

/// One row of the target list: the requirement and its progress, two rewards, and a button that leads to the
/// feature, receives the reward, or says the activity has ended; or the received mark.
class SevenTargetItemRender final : public Object {
public:
    static constexpr int ITEMRENDER_MAX_COUNT = 2;

    SevenTargetItemRender(const Ref<Node>& obj, int activityType, int index);

    /// Shows target `index` (from 0) of the activity.
    void UpdateRenderStatus(int activityType, int index);
    void ReleaseItemRender();

    const Ref<Node>& displayObject() const { return displayObject_; }
    SevenTargetItemRenderField& field() const { return *field_; }
    int activityType() const { return activityType_; }
    int index() const { return index_; }

private:
    void onClickGoto();
    void onClickReceive();
    void updateReceiveStatus(int status);
    void updateItem(const std::string& items);

    Ref<Node> displayObject_;
    Ref<SevenTargetItemRenderField> field_;
    Ref<MyGridSortFields> sortFields_;
    ItemSlots itemRenderList_;
    Ref<SpriteAnimation> gainButtonEffect_;
    Ref<Row> row_;
    int activityType_ = 0;
    int index_ = 0;
};

/// One task tab: the activity's name, its red point and, for an activity of one day, the time it has left.
class SevenTargetTaskRender final : public Object {
public:
    static constexpr Vec2 taskToggleTextPos0{172, -52.5f};
    static constexpr Vec2 taskToggleTextPos1{172, -40};

    SevenTargetTaskRender(const Ref<Node>& obj, int task);

    void SetType(int day, int task);
    /// 1: shows the clock; 0: hides it.
    void SetStatus(int type);
    /// The red point shows for 1.
    void SetNoticeStatus(int type);
    /// Stops the clock; the dialog calls it when it is disposed.
    void Dispose();

    const Ref<Node>& displayObject() const { return displayObject_; }
    int activityType() const { return activityType_; }

private:
    void onSecondClock();

    Ref<Node> displayObject_;
    Ref<Label> txtName_, txtRemainTime_;
    Ref<Node> iconRedPoint_;
    int timeLimitType_ = 0;
    int day_ = 0, task_ = 0;
    int activityType_ = 0;
    Timer _secondClockTimer;
};

/// One progress box over the points bar.
class SevenTargetAwardRender final : public Object {
public:
    static constexpr int STATE_CANT_GET = 1, STATE_CAN_GET = 2, STATE_HAVE_GOT = 3;

    void InitFields(const Ref<Node>& root);
    void SetData(int activePoint, int index, Callback<void(int)> onClickHandler);
    void UpdateState(int state);
    /// The pooled cell that shows the box's contents, under the box.
    Ref<ItemRender> SetItemRender();
    void ResetLightBGTexture();

    const Ref<Node>& displayObject() const { return displayObject_; }
    int state() const { return state_; }
    int index() const { return index_; }

private:
    void onClick();
    void onLoadedTexture(const Ref<Texture>& texture);

    Ref<Node> displayObject_;
    Ref<Node> imgAttachMask_, imgHaveGot_;
    Ref<TextureWidget> boxLightBg_;
    Ref<Label> txtBoxPoint_;
    int activePoint_ = 10;
    int index_ = 0;
    int state_ = STATE_CANT_GET;
    Callback<void(int)> onClickHandler_;
    TextureSlot _mtLightBg;
};

/// The marks of one day tab.
class SevenTargetDayRender final : public Object {
public:
    SevenTargetDayRender(const Ref<Node>& obj, int day);
    /// 2 the complete mark, 1 the red point, 0 neither.
    void SetNoticeStatus(int status);

    const Ref<Node>& displayObject() const { return displayObject_; }
    int day() const { return day_; }

private:
    Ref<Node> displayObject_;
    int day_;
    Ref<Node> iconRedPoint_, iconComplete_;
};

}  // namespace jade
