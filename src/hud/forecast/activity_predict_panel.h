#pragma once

#include "hud/panels/hud_panel.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

/// An activity's picture and name, over a count-down to its start or, while it runs, to its end.
class TimeLimitIconRender final : public Fields {
public:
    static Ref<TimeLimitIconRender> InitFields(const Ref<Node>& root) { return bindFields<TimeLimitIconRender>(root); }

    /// The texts stay as they are for an activity that is unknown or over. Without a handler the last one stays.
    void setData(int activityID, Action onClickHandler, bool predictTomorrow);
    void Reset();

private:
    void onBound() override;
    /// Empty when there is nothing to count to.
    std::string countDown(const Ref<Row>& activity, bool predictTomorrow);

    Field<TextureWidget> texIcon_{this, "icon"};
    Field<Label> txtName_{this, "activityName"};
    Field<Label> timerShow_{this, "timeShow"};
    Action onClickHandler_;
};

struct ActivityPredictPanelFields : Fields {
    Field<TimeLimitIconRender> timeLimitIconRender{this, "forecast"};
};
JADE_FIELDS(ActivityPredictPanelFields, "ActivityPredictPanel");

/// The forecast of the next time-limited activity. The scripts say which that is, open the panel and keep it fresh.
class ActivityPredictPanel final : public HudPanel<ActivityPredictPanelFields>, public SingleUI<ActivityPredictPanel> {
public:
    /// Opens it, or refreshes it.
    static void Show();

    /// Closes it when the scripts name no activity.
    void UpdateView();
    void SetShowOrHide(bool isShow);

private:
    void init() override;
    std::string getUIResource() override;
    void onOpened() override { UpdateView(); }
    void delaySetPosition() override;
    void onClosed() override { fields->timeLimitIconRender->Reset(); }
    static void OnclickIcon();
};

}  // namespace jade
