#pragma once

#include "engine/base/callback.h"
#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class Effect;
class GemInfo;

struct GemEquipPosRenderFields : Fields {
    Field<Sprite> imgSelected{this, "imgSelected"};
    Field<Sprite> imgBg{this, "imgBg"};
    Field<Sprite> icon{this, "icon"};
    Field<Sprite> imgMask{this, "imgMask"};
    Field<Label> txtNotOpen{this, "txtNotOpen"};
    Field<Sprite> imgWaring{this, "imgWaring"};
};

/// One gem slot of the column around the centre; the centre shows the chosen one again, as slot 0 takes no clicks.
class GemEquipPosRender final : public Object {
public:
    GemEquipPosRender(const Ref<Node>& node, int slot, Callback<void(int)> onClick);

    int gemEquipPart;
    bool isSelected = false;
    /// The slot is open.
    bool isActive = false;
    /// Something can be inlaid, upgraded or replaced in it.
    bool isNotice = false;

    void Update();
    const Ref<Node>& node() const { return node_; }

private:
    Ref<Node> node_;
    Ref<GemEquipPosRenderFields> fields_;
    Callback<void(int)> onClick_;
};

struct GemInlayRenderFields : Fields {
    Field<Sprite> imgLock{this, "imgLock"};
    Field<Sprite> imgLockLevel{this, "imgLockLevel"};
    Field<Label> txtOpenNeedLevel{this, "imgLockLevel/txtOpenNeedLevel"};
    Field<Sprite> imgYellowAdd{this, "imgYellowAdd"};
    Field<Sprite> imgGreenAdd{this, "imgGreenAdd"};
    Field<Sprite> imgGemIconBg{this, "imgGemIconBg"};
    Field<TextureWidget> imgGemIcon{this, "imgGemIcon"};
    Field<Sprite> gemLevel{this, "gemLevel"};
    Field<Label> txtLevel{this, "gemLevel/txtLevel"};
    Field<Button> btnUpLevel{this, "btnUpLevel"};
    Field<Button> btnCannotUpLevel{this, "btnCannotUpLevel"};
    Field<Button> btnReplace{this, "btnReplace"};
};

/// One of the five holes of the chosen slot.
class GemInlayRender final : public Object {
public:
    struct Actions {
        Callback<void(int)> onClick, onInlay, onUpgrade, onReplace;
    };

    GemInlayRender(const Ref<Node>& node, int hole, Actions actions);

    const int equipPositionIndex;
    int gemEquipPart = 0;
    bool isActive = false;
    /// The hero's level opens the hole.
    bool isMeetLevel = false;
    int openNeedLevel = 0;
    bool isInlay = false;
    int gemID = 0;
    int gemLevel = 0;

    void Update();
    /// The inlay's light over the hole; the last one goes first.
    void PlayEffect();
    void Reset();
    const Ref<Node>& node() const { return node_; }

private:
    Ref<Node> node_;
    Ref<GemInlayRenderFields> fields_;
    Handle<Effect> effect_;
};

struct GemItemRenderFields : Fields {
    Field<Sprite> imgBg{this, "imgBg"};
    Field<TextureWidget> icon{this, "icon"};
    Field<Sprite> imgMask{this, "imgMask"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtCount{this, "txtCount"};
    Field<Sprite> imgCannotUse{this, "imgCannotUse"};
};

/// A gem of the bag, or the gem of a tip. A tap on one that holds a gem opens the gem's tip, as a bag gem.
class GemItemRender final : public Object {
public:
    explicit GemItemRender(const Ref<Node>& node);

    Ref<GemInfo> gemInfo;
    /// The chosen slot takes its kind.
    bool isCanInlay = false;
    /// Frame and icon alone.
    bool isOnlyIcon = false;

    void Update();
    /// A copy of the cell beside it, under the same parent.
    Ref<GemItemRender> Clone(const std::string& name) const;
    void SetPosition(float x, float y);
    /// Lets the icon go.
    void Reset();
    const Ref<Node>& node() const { return node_; }

    /// The frame of a gem kind; null for a kind without one.
    static const char* FrameOf(int kind);

private:
    void onClick();

    Ref<Node> node_;
    Ref<GemItemRenderFields> fields_;
};

}  // namespace jade
