#pragma once

#include <array>

#include "ui/framework/dialog_base.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class QuvardenbangDailyPanel;
class QuvardenbangWeekPanel;
class Tabbar;

struct QuvardenbangDialogFields : Fields {
    Field<Toggle> togDaily{this, "togDaily"};
    Field<Toggle> togWeek{this, "togWeek"};
    Field<Node> frontPanel{this, "frontPanel"};
    Field<Node> boxAwardProgress{this, "boxAwardProgress"};
    Field<Node> dialogHeader{this, "header"};
    Field<Node> dailyNotice{this, "togDaily/dailyNotice"};
    Field<ProgressBar> boxAwardSlider{this, "boxAwardSlider"};
    Field<Label> txtActiveCount{this, "txtActiveCount"};
};
JADE_FIELDS(QuvardenbangDialogFields, "quvardenbangdialog");

/// One of the four daily boxes of the score bar.
class QuvardenBoxAwardRender final : public Object {
public:
    static constexpr int STATE_LOCKED = 0;
    static constexpr int STATE_CAN_OPEN = 1;
    static constexpr int STATE_HAS_OPEN = 2;

    int boxState = STATE_LOCKED;
    int activePoint = 0;
    /// 1 to 4.
    int index = 0;

    void InitFields(const Ref<Node>& root);
    void SetData(int point, int boxIndex);
    void UpdateState();
    void Reset();

private:
    void setAllHide();
    void onClick();

    Ref<Node> rootObject_;
    Ref<Node> imgLock_;
    Ref<Node> imgCanOpen_;
    Ref<Node> imgHasOpen_;
    Ref<TextureWidget> boxLightBg_;
    Ref<Label> txtBoxPoint_;
};

/// The rank of gods, full screen: the daily page and the week's calendar, over the bar of today's score and its
/// boxes. Opened by the rank-of-gods function, or by its daily or week page.
class QuvardenbangDialog final : public DialogOf<QuvardenbangDialogFields> {
public:
    /// The score last shown.
    int activeValue = 0;

    const Ref<Atlas>& GetUIAtlas() const { return atlas; }
    /// From the logic's boxes and score.
    void UpdateBoxAwardRenders();
    /// The daily tab's red point: a level-up is possible.
    void CheckDailyNotify();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override { onOpened(); }
    void onClosed() override;
    void onSelectTabLeft(const Ref<Toggle>& toggle);

    Ref<Tabbar> tabLeft_;
    std::array<Ref<QuvardenBoxAwardRender>, 4> boxes_;
    Ref<Label> txtToggleDaily_;
    Ref<Label> txtToggleWeek_;
};

}  // namespace jade
