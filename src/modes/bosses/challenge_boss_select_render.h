#pragma once

#include "assets/textures/texture_slot.h"
#include "assets/ui_resource.h"
#include "engine/base/callback.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class CoreUI;

struct ChallengeBossSelectRenderFields : Fields {
    Field<Node> objBlueBg{this, "blueBg"};
    Field<Node> objGrayBg{this, "grayBg"};
    Field<Sprite> imgBGA{this, "bga"};
    Field<Sprite> imgBGB{this, "bgb"};
    Field<Node> objImgSelect{this, "imgSelected"};
    Field<TextureWidget> headIconBg{this, "headIconBg"};
    Field<TextureWidget> headIcon{this, "headIconBg/headIcon"};
    Field<Label> txtBossName{this, "txtBossName"};
    Field<Label> txtBossLevel{this, "txtBossLevel"};
    Field<Label> txtRefreshTime{this, "txtRefreshTime"};
    Field<Node> objDouble{this, "doubleBg"};
};
JADE_FIELDS(ChallengeBossSelectRenderFields, "PoolsUI", "templates/goClgBossRender");

/// One boss of a boss list: its head, name, level and when it comes back, in colour while it lives and grey once
/// it is dead. The tabs set the data and call `Update`; cells come from a pool and go back to it.
class ChallengeBossSelectRender final : public Object {
public:
    static constexpr int TIME_TYPE_MS = 0;
    static constexpr int TIME_TYPE_SEC = 1;

    /// A cell from the pool, active, its sprites drawn from the atlases of `owner` (the boss dialog's when null).
    static Ref<ChallengeBossSelectRender> Request(const Ref<CoreUI>& owner = nullptr);
    static void Release(const Ref<ChallengeBossSelectRender>& render);
    /// "waiting/constructed/tracked".
    static std::string EffectCount();

    void Update();
    void RefreshLeftTime();
    void RefreshIsSelect(bool select);
    void SetParent(const Ref<Node>& parent);
    void SetPosition(float x, float y);
    void SetScale(float scale);

    const Ref<Node>& root() const { return displayObject_; }
    const Ref<ChallengeBossSelectRenderFields>& fields() const { return fields_; }

    // What the tab sets before `Update`.
    int index = 0;
    Callback<void(int)> onBossSelectHandler;
    int32_t monsterType = 0;
    std::string monsterName;
    int32_t monsterLevel = 0;
    /// Until it comes back, in the unit of `timeType`.
    double leftTime = 0;
    bool isAlive = false;
    bool isSelect = false;
    bool isDouble = false;
    int timeType = TIME_TYPE_MS;

    void Reset();
    void Dispose();

private:
    void InitDisplayObject();
    void ResetAtlas(const Ref<CoreUI>& owner);
    std::vector<Ref<Sprite>> sprites() const;
    void setHeadIcon();
    void showAlive(bool alive);
    void onBossSelectRenderClick();

    Ref<Node> displayObject_;
    Ref<ChallengeBossSelectRenderFields> fields_;
    TextureSlot myTextureBossHeadBg_;
    TextureSlot myTextureBossHead_;
    /// The monster whose head is shown or on its way.
    int32_t headType_ = 0;
};

}  // namespace jade
