#pragma once

#include <array>
#include <string>

#include "core/time/timer_mgr.h"
#include "engine/base/math.h"

namespace jade {

class Atlas;
class Sprite;
class Tween;
class Widget;

/// One digit of a rolling number: two sprites, named by a prefix and a digit, that slide up past each other. They are
/// cut to the digit's height by their fill amounts, so a number needs no clipping panel.
class RollNumberRender final : public Object {
public:
    static constexpr auto DEFALUT_NUM_PREFIX = "fp_";

    /// A null atlas keeps the layout's.
    RollNumberRender(const Ref<Node>& goNum, std::string numPrefix, const Ref<Atlas>& uiAtlas);

    /// The digit that it shows or is rolling to; 9 at first.
    int endNum() const { return endNum_; }
    int width() const;
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);

    /// Counts up from 0 to another digit in about `duration` seconds, slowing down.
    void Update(int endNum, float duration);
    void UpdateDelay(int delayMs, int endNum, float duration);
    /// Cancels a delayed update. Hiding it also ends its roll.
    void SetActive(bool isActive);
    void AddBaseLayers(int addLayer);

    /// Back to a 9 in the default prefix.
    void Reset();
    void Dispose();

private:
    static constexpr int FIRST_DIGIT = 9;

    void showAtRest(int digit);
    void put(Sprite& sprite, int digit, Vec3 position);
    void crop(Sprite& sprite);
    void beginStep();
    void onSlide(double progress);
    void endStep();

    Ref<Node> goNum_;
    Ref<Widget> widget_;
    /// The first shows the even digits of a roll, the second the odd ones.
    std::array<Ref<Sprite>, 2> imgNums_;
    /// Where the layout has them: in view, and one digit below.
    Vec3 shownPosition_;
    Vec3 waitingPosition_;
    float imgHeight_ = 0;
    std::string numPrefix_;

    int endNum_ = FIRST_DIGIT;
    int nextNum_ = 0;
    float duration_ = 0;
    Ref<Tween> slide_;
    Timer delayTimer_;
    bool isDispose_ = false;
};

}  // namespace jade
