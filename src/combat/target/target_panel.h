#pragma once

#include "hud/notices/notice_support.h"
#include "hud/panels/hud_panel.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class BuffIconContainer;
class Role;
class StatusCellInfo;
class Tween;

struct TargetPanelFields : Fields {
    /// The monster frame has no portrait, and no buffs.
    OptionalField<TextureWidget> icon{this, "icon"};
    OptionalField<Node> goBuffPart{this, "goBuffPart"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtLifeValue{this, "txtLifeValue"};
    /// The lowest first.
    FieldList<ProgressBar> bars{this, "bars"};
};
JADE_FIELDS(TargetPanelFields, "TargetBossPanel");
JADE_FIELDS(TargetPanelFields, "TargetMonsterPanel");
JADE_FIELDS(TargetPanelFields, "TargetNormalPanel");

/// What the three frames of a target share: name, level, a life that glides, and buff icons.
class TargetPanel : public PanelOf<TargetPanelFields, YieldsToDialogs> {
public:
    TargetPanel();
    ~TargetPanel() override;

    /// Opens the frame, or fills the open one anew.
    void Show(const Ref<Role>& role);

    // For an open frame
    void UpdateCurLife(int life);
    void UpdateBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell);
    void DeleteBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell);

protected:
    void init() override;
    void onUIReady() override;
    void onOpened() override { reopen(); }
    void reopen() override;
    void onClosed() override;

    /// Name, level and portrait; by default those of a monster.
    virtual void showIdentity(const Role& role);
    virtual void place() = 0;
    virtual std::string formatCostStr(int64_t life) const = 0;
    virtual bool closesAtDeath() const { return true; }
    /// At once, and gliding from what shows. By default on the one bar.
    virtual void showLife(double life, int maxLife);
    virtual void animateLife(int life, int maxLife);

    void showLifeText(double life, int maxLife);
    /// Replaces the glide under way.
    Ref<Tween> glide(double from, double to, Callback<void(double)> show);
    /// `offset` from that point of the screen, which it keeps to while the window changes its shape.
    void placeAt(Pivot point, Vec2 offset = {}) {
        const Vec2 place = screenEdge(point) + offset;
        setPosition(place.x, place.y);
        ScreenPin::put(displayObject, point);
    }

    Handle<Role> target_;

private:
    void clear();

    Ref<BuffIconContainer> buffs_;
    Handle<Tween> glide_;
};

}  // namespace jade
