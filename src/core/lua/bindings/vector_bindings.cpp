/*
 * Binds two vector types and a colour with constructors and assignable components; one template
 * gives both vectors the same operators.
 */
#include "core/lua/lua_binder.h"
#include "engine/base/math.h"

namespace jade {
namespace {

// Lua calls `__mul` for either order, so the number may be on the left, as in `2 * v`, or on the
// right.
template <class Vector>
Vector scaled(const Value& left, const Value& right) {
    return left.isNumber() ? left.as<float>() * right.as<Vector>() : left.as<Vector>() * right.as<float>();
}

template <class Vector>
void bindArithmetic(LuaClass<Vector>& type) {
    type.function("__add", [](Vector a, Vector b) { return a + b; });
    type.function("__sub", [](Vector a, Vector b) { return a - b; });
    type.function("__mul", scaled<Vector>);
    type.function("__div", [](Vector a, float divisor) { return a / divisor; });
    type.function("__unm", [](Vector a) { return -a; });
    // The type check comes first, so comparing with another kind of value gives false without
    // converting it.
    type.function("__eq", [](Vector a, const Value& b) { return b.recordIf<Vector>() && a == b.as<Vector>(); });
    type.property("length", [](Vector a) { return glm::length(a); });
}

}  // namespace

LUA_CLASS(Vec2) {
    type.constructor<float, float>();
    LUA_MEMBER(x);
    LUA_MEMBER(y);
    bindArithmetic(type);
}

LUA_CLASS(Vec3) {
    // Only `z` has a default: `Vec3(1, 2)` is (1, 2, 0).
    type.constructor<float, float, float>().defaults(0);
    LUA_MEMBER(x);
    LUA_MEMBER(y);
    LUA_MEMBER(z);
    bindArithmetic(type);
}

LUA_CLASS(Color) {
    type.constructor<float, float, float, float>().defaults(1);
    LUA_MEMBER(r);
    LUA_MEMBER(g);
    LUA_MEMBER(b);
    LUA_MEMBER(a);
}

}  // namespace jade
