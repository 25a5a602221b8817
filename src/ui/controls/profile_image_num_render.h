#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace jade {

class Atlas;
class Node;
class Sprite;
class Widget;

/// A number drawn with one digit sprite per figure, in the slots that its layout gives under the child "values".
/// Fight powers and levels: figures beyond the last slot are not drawn, and no widget is ever made.
class ProfileImageNumRender final : public Object {
public:
    static constexpr auto FIGHT_POWER_PREFIX = "fp_";
    /// After an update, the display is measured again this late, once its sprites have settled.
    static constexpr int COMPLETE_DELAY_MS = 400;

    /// Told the display's root and its width once an update has been laid out.
    using CompleteHandler = Callback<void(const Ref<Node>&, int)>;

    /// A null atlas keeps the sprites' own.
    ProfileImageNumRender(const Ref<Node>& displayObject, std::string numPrefix, const Ref<Atlas>& uiAtlas);

    void Update(int64_t value, CompleteHandler onComplete = nullptr);
    /// The width of the whole display after the last update.
    int FightPowerWidth() const { return fightPowerWidth_; }
    const Ref<Node>& displayObject() const { return displayObject_; }

private:
    Ref<Node> displayObject_;
    Handle<Widget> widgetFightPower_;
    Handle<Widget> widgetValue_;
    std::string numPrefix_;
    Ref<Atlas> uiAtlas_;
    /// The digit slots, in child order.
    std::vector<Handle<Sprite>> listAllSprite_;
    float valueWidth_ = 0;
    Vec3 tempPosition_{};
    int simpleSpriteWidth_ = 0;
    CompleteHandler onCompleteHandler_;
    int fightPowerWidth_ = 0;
};

}  // namespace jade
