#include "core/lua/lua_binder.h"
#include "ui/boxes/message_box.h"

namespace jade {
namespace {

using Answer = QuestionBox::Answer;

}  // namespace

LUA_CLASS(MessageBox) {
    LUA_GETTER(Instance);
    type.function("luaShow", &MessageBox::Show);
}

LUA_CLASS(MessageBox3) {
    LUA_GETTER(Instance);
    LUA_MEMBER(Show);
    LUA_MEMBER(Show2);
    LUA_MEMBER(Show3);
}

LUA_CLASS(MessageBox4) {
    LUA_GETTER(instance);
    type.function("Showlua", &MessageBox4::Show);
}

LUA_CLASS(MessageBox5) {
    using Text = std::string;
    LUA_GETTER(instance);
    LUA_OVERLOAD(Show, Text, Self::Texts, Answer, bool).defaults(true);
    LUA_OVERLOAD(Show, Text, Self::Texts, Answer, Answer, bool);
    type.function("ShowRechargeConfirmLua", lua::Overload<Text, Answer>::of(&Self::ShowRechargeConfirm));
    type.function("ShowConsumeConfirmLua", lua::Overload<Text, Answer, Answer, bool>::of(&Self::ShowConsumeConfirm));
    type.function("ShowInfoConfirmLua", lua::Overload<Text, Answer>::of(&Self::ShowInfoConfirm));
}

}  // namespace jade
