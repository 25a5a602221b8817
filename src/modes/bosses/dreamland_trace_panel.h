/*
 * Declares the dreamland's side panel, the layout paths it binds and the row object it repeats for
 * each boss. The panel owns a template row and a pool of clones, and fills the public fields of a
 * row before asking it to draw. ReDisplay renews both the clock and the list, whereas
 * RefreshLeftTime touches the clock alone.
 */
#pragma once

#include <vector>

#include "assets/textures/texture_slot.h"
#include "modes/dungeons/trace_panel.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class ChallengeDreamlandBossInfo;

struct DreamlandTracePanelFields : Fields {
    Field<Node> goTracePart{this, "Panel/tracePart"};
    Field<Button> btnOpen{this, "Panel/btnOpen"};
    Field<Button> btnClose{this, "Panel/btnClose"};
    Field<Node> grid{this, "Panel/tracePart/list/grid"};
    // The template sits inside the grid, so its clones, made under the same parent, become grid
    // children too.
    Field<Node> goDreamlandTraceRender{this, "Panel/tracePart/list/grid/goDreamlandTraceRender"};
    Field<Node> goMidTimePart{this, "Panel/midTimePart"};
    Field<Button> btnBoss{this, "Panel/btnBoss"};
    Field<Label> txtTicketLeftTime{this, "Panel/tracePart/duplicateTimePart/txtLeftTime"};
    // Shares its last name with the ticket's time label above; the parent path tells the two
    // apart.
    Field<Label> txtExitLeftTime{this, "Panel/midTimePart/txtLeftTime"};
    Field<Button> btnTicketNotice{this, "Panel/tracePart/duplicateTimePart/btnTicketNotice"};
    Field<Node> centerPart{this, "Panel/centerPart"};
    Field<TextureWidget> texBg{this, "Panel/centerPart/bg"};
    Field<Button> btnConfirm{this, "Panel/centerPart/btnConfirm"};
    Field<Toggle> togCheck{this, "Panel/centerPart/togCheck"};
};
JADE_FIELDS(DreamlandTracePanelFields, "DreamlandTracePanel");

/// One boss of the dreamland trace: its level, name and revival count-down; a tap runs the hero to it.
class DreamlandTraceRender final : public Object {
public:
    explicit DreamlandTraceRender(const Ref<Node>& row);

    void Update();
    void RefreshTime(double left);
    void SetLineActive(bool shown) { goLine->setActive(shown); }
    void SetActive(bool shown) { goDreamlandTraceRender->setActive(shown); }
    Ref<DreamlandTraceRender> Clone() const;

    Ref<Node> goDreamlandTraceRender;
    Ref<Label> txtLevel, txtName, txtRefreshTime;
    Ref<Node> goDouble, goLine, goLight;
    // 0 means that the row holds no boss; Update then draws nothing.
    int monsterType = 0;
    int level = 0;
    std::string monsterName;
    // Milliseconds until the boss returns; anything below 1 is shown as already back.
    double leftTime = 0;
    bool isDouble = false;
    // A map of 0 makes a tap do nothing. The position is narrowed to 16 bits when the run starts.
    int mapID = 0, posX = 0, posY = 0;

private:
    void onTap();
};

/// Inside the dreamland: the barrier time left with a leaving count-down at its end, and the bosses of the layer.
class DreamlandTracePanel final : public TracePanelOf<DreamlandTracePanelFields> {
public:
    // Milliseconds: the closing count-down shows from 20 seconds left, with 20000 itself included.
    static constexpr double LEAVING_FROM = 20000;

    void ReDisplay() override { updateTracePanel(); }
    void RefreshLeftTime() override { UpdateTopPart(); }

    void UpdateTopPart();
    void UpdateTracePart();
    void RefreshBossRefreshTime(const Ref<ChallengeDreamlandBossInfo>& info);
    void updateTracePanel();
    void onBossClick();
    void onCloseHintTips();

    // May hold more rows than there are bosses; the surplus ones are hidden and have monsterType
    // 0.
    const std::vector<Ref<DreamlandTraceRender>>& rows() const { return _ListDTRender; }

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void onTimer();

    Ref<DreamlandTraceRender> mDTRender;
    std::vector<Ref<DreamlandTraceRender>> _ListDTRender;
    // NO_TIMER means that no tick is running, which is the condition for starting one.
    TimerId _leaveTimer = NO_TIMER;
    TextureSlot cacheMyTex;
};

}  // namespace jade
