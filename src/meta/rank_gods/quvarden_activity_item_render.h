#pragma once

#include "core/value.h"
#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class QuvardenexpDailyData;

/// A row of the daily panel's lists: one experience source with its points, today's count or its time, the level it
/// needs and a button that leads there. The panel reuses rows and hands each its record.
class QuvardenActivityItemRender final : public Fields {
public:
    Field<TextureWidget> icon{this, "icon"};
    Field<Label> txtActivityName{this, "txtActivityName"};
    Field<Label> txtActivityTime{this, "txtActivityTime"};
    Field<Label> txtActivePoint{this, "txtActivePoint"};
    Field<Label> txtOpenLevel{this, "txtOpenLevel"};
    Field<Label> txtBtnName{this, "btnGo/txtBtnName"};
    Field<Node> btnTips{this, "btnTips"};
    Field<Button> btnGo{this, "btnGo"};

    Ref<QuvardenexpDailyData> activityData;
    Ref<Row> oquvardenData;

    void SetData(const Ref<QuvardenexpDailyData>& record);
    void refreshData();
    /// Whether the server's minute lies in the source's range, both ends included.
    bool isInActivityTime() const;

    void onClickGo();
    void onClickIcon();
    void onBtnClickGo();
    void onLimitTimeActivity();
    void onLimitAmountActivity() { onBtnClickGo(); }

private:
    void setHeadIcon(const std::string& name);
    void refreshDailyActivityDatas();
    void refreshLimitActivityDatas();
};
JADE_FIELDS(QuvardenActivityItemRender, "QuvardenbangDailyPanel", "quvardenActivityItemObj");

}  // namespace jade
