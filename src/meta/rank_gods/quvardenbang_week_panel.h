#pragma once

#include <array>

#include "ui/framework/core_ui.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

struct QuvardenbangWeekPanelFields : Fields {
    Field<Node> activityDatePanel{this, "activityDatePanel"};
    Field<Grid> grid{this, "grid"};
    Field<Node> quvardenWeekItemObj{this, "quvardenWeekItemObj"};
    Field<ScrollView> scrollView{this, "scrollView"};
};
JADE_FIELDS(QuvardenbangWeekPanelFields, "QuvardenbangWeekPanel");

/// A cell of the calendar: one weekday of a time slot.
class QuvardenWeekAcitvityItemRender final : public Object {
public:
    void InitFields(const Ref<Node>& root);
    void UpdateBgImage(const std::string& spriteName);
    void UpdateActivityNameState(std::string_view color, const std::string& text);

private:
    Ref<Sprite> activityNameBg_;
    Ref<Label> txtActivityName_;
};

/// A time slot of the calendar, Monday to Sunday.
class QuvardenWeekItemRender final : public Object {
public:
    int id = 0;
    Ref<Row> weekData;

    void InitFields(const Ref<Node>& root);
    void SetData(const Ref<Row>& row);
    /// 1 Monday to 7 Sunday.
    void SetSelectedDayBg(int day);

private:
    void initAcitvityItemRenders();
    std::string activityOf(int day) const;

    Ref<Node> rootObject_;
    Ref<Label> txtTime_;
    std::array<Ref<QuvardenWeekAcitvityItemRender>, 7> weekAcitvityItemRenders_;
};

/// A weekday over the calendar's column.
class QuvardenWeekDateSelectedRender final : public Object {
public:
    void InitFields(const Ref<Node>& root);
    void SetSelected(bool selected);
    void setName(const std::string& text);

private:
    Ref<Node> imgSelected_;
    Ref<Label> txtName_;
};

/// The week's calendar of "client_weekly", today's column lit. The rank of gods' week tab, and a page of the timed
/// activities.
class QuvardenbangWeekPanel final : public PanelOf<QuvardenbangWeekPanelFields> {
public:
    /// Rows at the last highlight.
    int countOneWeek = 0;

    /// 1 Monday to 7 Sunday; 0 counts as 7.
    void updateSelectedDayBg(int day);

private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void initWeekItemRenders();
    void updateDateSelectedState(int day);

    std::array<Ref<QuvardenWeekDateSelectedRender>, 7> quvardenWeekDateSelectedRenders_;
    std::vector<Ref<QuvardenWeekItemRender>> quvardenWeekItemRenders_;
};

}  // namespace jade
