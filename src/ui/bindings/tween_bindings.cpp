#include "core/lua/lua_binder.h"
#include "widgets/tween/tween.h"
#include "widgets/tween/tweener.h"
#include "widgets/widget.h"

namespace jade {
namespace {

template <class T>
void bindEnds(LuaClass<T>& type) {
    type.member("from", &T::from);
    type.member("to", &T::to);
}

}  // namespace

LUA_ENUM(Ease) {
    // The curves follow `Linear` in this order, three eases each.
    constexpr const char* CURVES[] = {"Sine", "Quad", "Cubic", "Quart",   "Quint",
                                      "Expo", "Circ", "Back",  "Elastic", "Bounce"};
    static_assert(static_cast<size_t>(Self::InOutBounce) == 3 * std::size(CURVES));
    LUA_CONSTANT(Linear);
    int ease = 0;
    for (const char* curve : CURVES) {
        for (const std::string side : {"In", "Out", "InOut"}) type.constant((side + curve).c_str(), ++ease);
    }
}

LUA_ENUM(LoopType) {
    LUA_CONSTANT(Restart);
    LUA_CONSTANT(Yoyo);
}

LUA_CLASS(Tween) {
    LUA_CONSTANT(FOREVER);
    LUA_MEMBER(move);
    LUA_MEMBER(moveX);
    LUA_MEMBER(moveY);
    LUA_MEMBER(scale);
    LUA_MEMBER(rotate);
    LUA_MEMBER(fade);
    LUA_MEMBER(value);
    LUA_MEMBER(vector);
    LUA_MEMBER(stop);
    LUA_MEMBER(stopAll);
    LUA_MEMBER(delay);
    LUA_MEMBER(ease);
    LUA_MEMBER(loops).defaults(LoopType::Restart);
    LUA_MEMBER(onStart);
    LUA_MEMBER(onUpdate);
    LUA_MEMBER(onComplete);
    LUA_GETTER(isPlaying);
    LUA_MEMBER(kill);
    type.function("eased", eased);
}

LUA_CLASS(TweenSequence) {
    type.constructor<>();
    LUA_MEMBER(append);
    LUA_MEMBER(join);
    LUA_MEMBER(appendInterval);
    LUA_MEMBER(appendCallback);
}

LUA_CLASS(Tweener) {
    LUA_MEMBER(duration);
    LUA_MEMBER(delay);
    LUA_MEMBER(ease);
    LUA_MEMBER(onFinished);
    LUA_MEMBER(playForward);
    LUA_MEMBER(playReverse);
    LUA_MEMBER(resetToBeginning);
    LUA_MEMBER(restart);
}

LUA_CLASS(PositionTween) {
    bindEnds(type);
}

LUA_CLASS(ScaleTween) {
    bindEnds(type);
}

LUA_CLASS(RotationTween) {
    bindEnds(type);
}

LUA_CLASS(AlphaTween) {
    bindEnds(type);
}

}  // namespace jade
