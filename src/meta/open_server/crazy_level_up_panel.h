#pragma once

#include "core/time/timer_mgr.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

struct CrazyLevelUpFields : Fields {
    Field<TextureWidget> headBg{this, "Panel/centerPanel/imgTitle"};
    Field<Label> txtActivityTime{this, "Panel/centerPanel/imgLabelBg/txtTime"};
    Field<Label> txtRule{this, "Panel/centerPanel/imgLabelBg/txtRule"};
    Field<Grid> mygrid{this, "Panel/underPanel/scrollview/grid"};
    Field<Node> awardRender{this, "Panel/underPanel/scrollview/awardRender"};
};

/// One level reward: the level it asks, its rewards, how many are left, and the claim button or the received mark.
class CrazyLevelUpRender final : public Object {
public:
    static constexpr int ITEM_CELLS = 4;
    static constexpr float ITEM_STEP = 115, ITEM_SCALE = 0.8f;

    CrazyLevelUpRender(const Ref<Node>& cell, int index);

    int index() const { return index_; }
    const Ref<Node>& node() const { return node_; }
    void UpdateBtnStatusAndNum();
    void Dispose();

private:
    void checkCanAwardStatus(int received);
    void initItemRenderData();
    void onClickBtnReceive();

    Ref<Node> node_;
    int index_;
    Ref<Row> data_;
    Ref<Label> txtLevel_, txtSurplusNum_, btnLabel_;
    Ref<Button> btnReceive_;
    Ref<Node> imgAlReceive_, itemList_;
    ItemSlots items_;
};

/// The level race's tab of the open-server dialog: banner, rule, the week's time left, and one cell a reward.
class CrazyLevelUpPanel final : public PanelOf<CrazyLevelUpFields> {
public:
    static constexpr auto BG_HEAD = "fkcj_banner";
    /// Under the loose textures' folder.
    static constexpr auto TEXTURE_ROOT_PATH = "crazyLevelUp/{0}";

    static Ref<CrazyLevelUpPanel> opened();

    /// Every cell's state, received rewards sorted last.
    void UpdatePanelStatus();
    const std::vector<Ref<CrazyLevelUpRender>>& cells() const { return renderList; }

private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onClosed() override;
    void onDisposed() override;

    void updateActivityTime();

    std::vector<Ref<CrazyLevelUpRender>> renderList;
    Timer timerTask;
};

}  // namespace jade
