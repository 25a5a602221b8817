#include "core/lua/lua_binder.h"
#include "items/gems/synthesis_logic.h"
#include "items/gems/synthesis_panel.h"

namespace jade {

LUA_CLASS(SynthesisLogic) {
    LUA_READONLY(Instance);
    LUA_CONSTANT(SYNTHESIS_NEED_MOST_ITEMTYPE);
    LUA_CONSTANT(MAX_SYNTHESIS_COUNT);
    LUA_GETTER(synthesisDataByGroupDict);
    LUA_MEMBER(GetCanSynthesisCount);
    LUA_MEMBER(CheckNeedSynthesisNotify);
    LUA_MEMBER(GetSynthesisData);
    LUA_MEMBER(Synthesis);
    LUA_MEMBER(onSynthesis);
}

LUA_CLASS(SynthesisPanel) {
    LUA_CONSTANT(GROUP_INTERVAL);
    LUA_MEMBER(onSynthesis);
    LUA_MEMBER(UpdateSynthesisPanel);
    LUA_GETTER(selectedGroup);
    LUA_GETTER(selectedIndex);
    LUA_GETTER(copies);
}

}  // namespace jade
