#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace jade {

class Node;
class TextureWidget;

/// A skill's icon that reports clicks, on a node with a texture widget.
class SimpleSkillRender final : public Object {
public:
    /// Takes the skill type, which is 0 for an empty icon.
    using ClickHandler = Callback<void(int32_t)>;

    SimpleSkillRender(const Ref<Node>& goSimpleSkillRender, ClickHandler onSimpleSkillClickHandler);

    int32_t magicType() const { return magicType_; }
    int width() const;
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);

    /// The icon is blank until its picture has loaded.
    void Update(int32_t magicType);
    void SetActive(bool active);
    /// Beside this one, with the same handler.
    Ref<SimpleSkillRender> Clone() const;
    /// Gives the picture back.
    void Reset();

private:
    Ref<TextureWidget> icon_;
    ClickHandler onSimpleSkillClickHandler_;
    int32_t magicType_ = 0;
};

}  // namespace jade
