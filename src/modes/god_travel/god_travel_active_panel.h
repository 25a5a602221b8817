#pragma once

#include <map>
#include <string>

#include "assets/textures/texture_slot.h"
#include "core/lua/lua_hook.h"
#include "engine/base/callback.h"
#include "hud/previews/preview_model.h"

namespace jade {

class DuplicateTStarRender;
class Effect;
class GodTravelPanel;
class Label;
class Node;
class Sprite;
class TextureWidget;

/// What the big and the small step figures share: the step, whether it is passed or open, its stars and the
/// selection with its glow. A click on a selected figure is an enter; every click also selects it.
class GodTravelFigure : public Object {
public:
    static constexpr auto SELECT_EFFECT = "fx_chuangjueanniu";

    /// Step and dungeon id.
    using IconClick = Callback<void(int, int)>;
    using EnterClick = Callback<void(bool)>;

    int step = 0;
    std::string name;
    /// 0 until the first update: such a figure shows nothing and takes no clicks.
    int duplicateID = 0;
    int monsterID = 0;
    bool isSelected = false;
    /// Passed, or the next to fight.
    bool isActive = false;
    bool isPass = false;
    int star = 0;
    bool isDispose = false;

    virtual void Update() = 0;
    void ShowSelectEffect();
    void HideSelectEffect();
    /// Puts the glow over the figure again after it has moved.
    void placeSelectEffect();
    bool hasSelectEffect() const;
    virtual void Dispose();
    const Ref<Node>& displayObject() const { return displayObject_; }

protected:
    GodTravelFigure(const Ref<Node>& displayObject, int step, IconClick onIconClick, EnterClick onEnter,
                    float effectScale);
    /// The selection mark, the glow and the stars; false when the figure has no dungeon.
    bool updateCommon();

    Ref<Node> displayObject_;
    Ref<DuplicateTStarRender> mTStarRender;
    Ref<Node> selected;

private:
    void onSelfClick();

    IconClick onGodManIconClick;
    EnterClick onEnterClick;
    Handle<Effect> selectEffect;
    float effectScale_;
};

/// The big figure of steps 3 and 6: the step's monster icon, and a lock until the step is open.
class GodManRender final : public GodTravelFigure {
public:
    static constexpr float EFFECT_SCALE = 1.1f;

    GodManRender(const Ref<Node>& displayObject, int step, IconClick onIconClick, EnterClick onEnter);

    void Update() override;
    void Dispose() override;

private:
    Ref<TextureWidget> imgIcon;
    Ref<Node> imgLock;
    std::string shownIcon_;
};

/// The small figure of the other steps: a stone, lit once the step is open.
class GodSmallManRender final : public GodTravelFigure {
public:
    static constexpr auto SPRITE_ACTIVE = "qv_st";
    static constexpr auto SPRITE_INACTIVE = "qv_wkq";

    GodSmallManRender(const Ref<Node>& displayObject, int step, IconClick onIconClick, EnterClick onEnter);

    void Update() override;

private:
    Ref<Sprite> bg;
};

/// One page of the god-travel strip: a level's title, its eight figures joined by pipes that light up as steps are
/// passed, and its boss with model, pedestal, name picture and stars.
class GodTravelActivePanel final : public Object {
public:
    using StepClick = Callback<void(int)>;
    using LevelClick = Callback<void(int)>;
    using EnterClick = Callback<void(bool)>;

    static constexpr auto PEDESTAL_EFFECT = "fx_ui_qvsldipan";
    static constexpr auto BOSS_NAME = "qvsl_boss_name_";

    GodTravelActivePanel(const Ref<Node>& page, int level, StepClick onStepClick, LevelClick onBossClick,
                         const Ref<GodTravelPanel>& panel, EnterClick onEnter);

    int level = 0;
    bool isDispose = false;

    /// Redraws figures, pipes and boss for the selected step (9 is the boss).
    void Update(int selectStep);
    void ShowModel();
    void HideModel();
    void ShowRoleEffect();
    void HideRoleEffect();
    void HideSelectEffect();
    void refreshSelectEffectPos();
    /// Puts the model and the pedestal over the page again, after the strip has moved.
    void placeBoss();
    /// None once disposed.
    Ref<Node> traModelPos() const;
    const Ref<Node>& displayObject() const { return displayObject_; }
    bool isPassBossStep() const { return _isPassBossStep; }
    bool hasModel() const { return static_cast<bool>(roleMonster.entity()); }
    bool isPedestalOn() const;
    GodTravelFigure* figure(int step) const;
    void Dispose();

private:
    void initGodManRenders();
    void refreshBossView(const Ref<Row>& boss);
    void onGodManIconClick(int step, int duplicateID);
    void onBossStepClick();
    void onEnterClick(bool flag);
    void selectOnly(int step);

    Ref<Node> displayObject_;
    Ref<Label> txtLevel;
    Ref<TextureWidget> bossStepIcon;
    Ref<Node> modelPos;
    Ref<Node> pedestalPos;
    Ref<Node> clickView;
    Ref<DuplicateTStarRender> mTStarRender;
    std::map<int, Ref<GodTravelFigure>> figures_;
    std::map<int, Ref<Sprite>> _DictPipeActives;
    StepClick onGodManRenderClick;
    LevelClick onBossStepClickHandler;
    EnterClick onGodManRenderEnterClick;
    PreviewModel roleMonster;
    Handle<Effect> roleEffect;
    bool _isPassBossStep = false;
    Handle<GodTravelPanel> mGodTravelPanel;
    LuaHook refreshBubbleTips{"GodTravelDialog.refreshBubbleTips"};
};

}  // namespace jade
