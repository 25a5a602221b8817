#pragma once

#include <vector>

#include "assets/textures/texture_slot.h"
#include "core/lua/lua_hook.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class ProfileImageNumRender;

struct ExpeditionPanelFields : Fields {
    Field<Button> btnChallenge{this, "content/btnChallenge"};
    Field<Node> bossPanel{this, "content/bossPanel"};
    Field<Node> awardPanel{this, "content/awardPanel"};
    Field<Grid> grid{this, "content/awardPanel"};
    Field<Node> boxPanel{this, "content/boxPanel"};
    Field<Label> txtMode{this, "content/imgModeBg/txtMode"};
    Field<Sprite> imgModeBg{this, "content/imgModeBg"};
    Field<Label> txtFightPower{this, "content/powerPanel/txtFightPower"};
    Field<Node> fightPowerObj{this, "content/powerPanel/fightPowerObj"};
    Field<ProgressBar> boxAwardProgress{this, "content/boxAwardProgress"};
    Field<Node> dailyRewardRender{this, "content/dailyRewardRender"};
    Field<Node> bg{this, "content/bg"};
    Field<Node> grayImg{this, "content/grayImg"};
    Field<TextureWidget> imgLeftBg{this, "content/imgLeftBg"};
};
JADE_FIELDS(ExpeditionPanelFields, "ExpeditionPanel");

/// A stage around the one offered: its name and its boss's head.
class ExpeditionBossRender final : public Object {
public:
    int bossLevel = 0;
    int monsterID = -1;

    void InitFields(const Ref<Node>& root);
    void SetData(int bossLevel, int monsterID);
    void Reset();

private:
    void update();

    Ref<Node> root_;
    Ref<TextureWidget> imgBoss_;
    Ref<Label> txtBossLevel_;
};

/// One of the day's eight boxes on the progress bar.
class ExpeditionBoxAwardRender final : public Object {
public:
    static constexpr int STATE_LOCKED = 0, STATE_CAN_OPEN = 1, STATE_HAS_OPEN = 2;

    int boxState = STATE_LOCKED;
    int index = 0;
    int curMode = 0;

    void InitFields(const Ref<Node>& root);
    void SetBoxAwardData(int state, int index, int curMode);
    void Reset();

private:
    void updateState();
    void onClick();

    Ref<Node> root_, imgLock_, imgCanOpen_, imgHasOpen_;
    Ref<TextureWidget> boxLightBg_;
    Ref<Label> txtPointNum_;
};

/// The difficulty's daily reward: shown when claimed, claimed when not.
class ExpeditionDailyRewardRender final : public Object {
public:
    static constexpr auto BOX_BG = "duplicatechallenge/ExpeditionPanel/jx_xiao_bg";

    int curMode = 0;

    void InitFields(const Ref<Node>& root);
    void SetDailyRewardData(int mode);
    void Reset();

private:
    void update();
    void onClick();

    Ref<Node> root_, imgCanOpen_, imgHasOpen_;
    Ref<TextureWidget> boxLightBg_, imgBoxBg_;
};

/// The expedition's tab in the challenge hall: the difficulty shown, its stages around the one offered, that stage's
/// power and awards, the day's boxes and the daily reward. The scripts' "ExpeditionDialog" decide what to redraw.
class ExpeditionPanel final : public PanelOf<ExpeditionPanelFields> {
public:
    static constexpr int singleFightPowerNumWigth = 40;
    static constexpr auto LEFT_BG = "duplicatechallenge/ExpeditionPanel/jx_da_bg";
    static constexpr float ITEM_SCALE = 0.758f;

    int challengeID = 0;
    int currentMode = 0;
    bool isOver = false;

    /// The scripts' redraw.
    void Refresh();
    void UpdateDailyReward();
    void initRenders();
    void initItem();
    void calcCurrentMode();
    void updateBossState();
    void updateCurBossInfo();
    void updateBoxAward();
    bool isChangeMode() const;
    void onResetFightPosition(int length);
    void updateFightPowerPos(int64_t value);
    void onEnter();
    void onClickBg();
    int curMode() const { return _curMode; }
    const Ref<ExpeditionDailyRewardRender>& dailyRewardRender() const { return dailyRewardRender_; }
    bool hasRenders() const { return !bossRenders.empty(); }

private:
    void init() override;
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onClosed() override;

    int _curMode = -1;
    std::vector<Ref<ExpeditionBossRender>> bossRenders;
    std::vector<Ref<ExpeditionBoxAwardRender>> boxAwardRenders;
    Ref<ExpeditionDailyRewardRender> dailyRewardRender_;
    ItemSlots awardItemRenders;
    Ref<ProfileImageNumRender> mFightPower;
    Vec3 fightPowerOriPos{};
    LuaHook luaUpdatePanel{"ExpeditionDialog.UpdatePanel"};
    LuaHook luaUpdateDailyReward{"ExpeditionDialog.UpdateDailyReward"};
    /// Set while a refresh runs, which a box update may ask for once more.
    bool refreshing_ = false;
};

}  // namespace jade
