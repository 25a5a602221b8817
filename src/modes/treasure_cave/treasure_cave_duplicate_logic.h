#pragma once

#include "core/logic/logic_base.h"
#include "hud/panels/hud_panel.h"
#include "widgets/label.h"

namespace jade {

struct TreasureCaveNextLevelFields : Fields {
    Field<Label> txtLevel{this, "Panel/txtLevel"};
};
JADE_FIELDS(TreasureCaveNextLevelFields, "TreasureCaveNextLevelPanel");

/// The banner of the floor that a run goes on to, for a second.
class TreasureCaveNextLevelPanel final : public HudPanel<TreasureCaveNextLevelFields> {
public:
    static constexpr int SHOW_TIME = 1000;

    void Close() override;

private:
    void init() override {
        HudPanel::init();
        isNeedAtlas = true;
    }
    void onOpened() override;

    Timer autoCloseTimer_;
};

/// Ties the cave into the step-dungeon service: every floor of both kinds shows the cave's trace and ends here; a
/// floor passed adds its reward to the run and leads into the next floor, until the chain stops and the result shows.
class TreasureCaveDuplicateLogic final : public LogicBase {
public:
    static constexpr int BANNER_DELAY = 500;
    /// The experience cave stops after these floors, so that its first runs stay short.
    static constexpr int EXP_STOP_FLOORS[] = {5, 10};

    static inline Handle<TreasureCaveDuplicateLogic> Instance;

    void initTreasureCaveData(int kind);
    /// The step-finished handler: [config id, all finished, draw times, used time, rewards].
    void onFinished(const ValueList& arguments);
    int64_t nextConfigID() const { return nextConfigID_; }

private:
    void init() override { Instance = this; }
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;
    void showNextLevel();

    bool hasInitData_ = false;
    int64_t nextConfigID_ = 0;
    Timer delayTimer_;
    Ref<TreasureCaveNextLevelPanel> nextLevelPanel_;
};

}  // namespace jade
