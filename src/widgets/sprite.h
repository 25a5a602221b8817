#pragma once

#include <string>

#include "widgets/atlas.h"
#include "widgets/widget.h"

namespace jade {

/// How a sprite grows as its fill amount rises. The radial fills begin at twelve o'clock.
enum class SpriteFill { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// A picture of an atlas, stretched over the widget; one with a border is nine-sliced.
class Sprite : public Cloned<Sprite, Widget> {
public:
    /// The atlas that the layout wants bound to it, such as "common-res".
    std::string uiAtlasName;

    Ref<Atlas> atlas() const { return atlas_; }
    void setAtlas(const Ref<Atlas>& atlas);

    /// A picture that its own atlas lacks is taken from any other that is loaded; one that is nowhere is a fault once
    /// the sprite has an atlas and is shown. The empty name shows nothing. The size stays.
    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string_view name);
    /// The picture that it shows, or null.
    const AtlasSprite* picture() const;
    void makePixelPerfect() override;

    /// The part that shows, from 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    SpriteFill fill() const { return fill_; }
    void setFill(SpriteFill fill);

    void setFlip(bool horizontally, bool vertically);

    bool isGray() const { return gray_; }
    void setGray(bool gray);
    void SetGray() { setGray(true); }
    void SetNormal() { setGray(false); }

protected:
    void buildMesh(WidgetMesh& mesh) override;
    void onEnable() override;

private:
    /// The atlas that has the picture, or null.
    Atlas* source() const;
    bool isMissing() const;
    void watchForMissing();
    void reportIfMissing();

    Handle<Atlas> atlas_;
    std::string spriteName_;
    float fillAmount_ = 1;
    SpriteFill fill_ = SpriteFill::Right;
    glm::bvec2 flip_{false};
    bool gray_ = false;
};

}  // namespace jade
