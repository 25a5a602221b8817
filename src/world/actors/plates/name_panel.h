#pragma once

#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

/// A view under `GameMain::GameActorUI` that stays over a point of the world.
class ActorPlate : public Fields {
public:
    /// How far above its target it stands, in screen pixels.
    int nameHeight = 0;

    /// What it follows; null leaves it where it is.
    Ref<Node> targetTransform() const { return target_; }
    void setTargetTransform(const Ref<Node>& target);

    bool Active() const { return node()->activeSelf(); }
    void setActive(bool active);

    void Dispose() { node()->destroy(); }

protected:
    /// A hidden copy of a template, in its layer.
    static Ref<Node> instantiate(const Ref<Node>& layout);

private:
    /// Late, when the actors and the camera have moved.
    void lateUpdate() override;

    Handle<Node> target_;
    /// Where it was last put. A plate that stands still is not drawn anew.
    Vec3 place_{NAN};
};

/// What the two kinds of name plates share.
class NamePlate : public ActorPlate {
public:
    static constexpr int DEFAULT_HEIGHT = 20;

    NamePlate() { nameHeight = DEFAULT_HEIGHT; }

    const std::string& roleName() const;
    void setRoleName(const std::string& name);

protected:
    void clear();
    /// After each new name, which may have more lines or fewer.
    virtual void nameChanged() {}

    Field<Label> txtName{this, "txtName"};
};

/// The name over a monster, an NPC, an item or a transport.
class NamePanel final : public NamePlate {
public:
    static constexpr int DEFAULT_FONT_SIZE = 24;

    /// Under `GameMain::GameActorUI`. One from the pool is shown and a new one hidden, so say which you want.
    static Ref<NamePanel> Request();
    static void Release(const Ref<NamePanel>& panel);
    static std::string EffectCount();

    void SetTxtFontSize(int fontSize);
    /// For its pool.
    void Reset();
};
JADE_FIELDS(NamePanel, "NamePanel");

/// A player's name, with the picture of a title above it.
class PlayerNamePanel final : public NamePlate {
public:
    /// Hidden, under `GameMain::GameActorUI`.
    static Ref<PlayerNamePanel> Request();
    static void Release(const Ref<PlayerNamePanel>& panel);
    static std::string EffectCount();

    /// Below 1 is none.
    void SetTitle(int titleID);
    /// For its pool.
    void Reset();

private:
    /// Design pixels between the top line of the name and the title's foot.
    static constexpr float TITLE_GAP = 8;

    /// The title stands on the name's top line, whether the name has a rank of gods below it or not.
    void nameChanged() override;

    Field<TextureWidget> texTitle{this, "imgTitle"};
};
JADE_FIELDS(PlayerNamePanel, "PlayerNamePanel");

}  // namespace jade
