#include "core/lua/lua_binder.h"
#include "engine/scene/node.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/popup_list.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/controls/table.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

LUA_CLASS(Pointer) {
    LUA_GETTER(hoveredObject);
    LUA_GETTER(lastWorldPosition);
    LUA_MEMBER(click);
}

LUA_CLASS(PointerListener) {
    LUA_MEMBER(of);
    LUA_MEMBER(onClick);
    LUA_MEMBER(onPress);
    LUA_MEMBER(onDragStart);
    LUA_MEMBER(onDrag);
    LUA_MEMBER(onDragEnd);
}

LUA_CLASS(Button) {
    LUA_MEMBER(onClick);
    LUA_PROPERTY(interactable, setInteractable);
}

LUA_CLASS(Toggle) {
    LUA_MEMBER(onChange);
    LUA_PROPERTY(value, setValue);
    LUA_MEMBER(setValueSilently);
    LUA_MEMBER(optionCanBeNone);
    LUA_GETTER(group);
    LUA_MEMBER(setGroup);
}

LUA_CLASS(TextInput) {
    LUA_MEMBER(onChange);
    LUA_MEMBER(onSubmit);
    LUA_MEMBER(characterLimit);
    LUA_PROPERTY(value, setValue);
    LUA_PROPERTY(isFocused, setFocused);
}

LUA_CLASS(ProgressBar) {
    LUA_MEMBER(onChange);
    LUA_PROPERTY(value, setValue);
}

LUA_CLASS(PopupList) {
    LUA_MEMBER(onChange);
    LUA_MEMBER(items);
    LUA_PROPERTY(value, setValue);
}

LUA_CLASS(Arranger) {
    LUA_MEMBER(hideInactive);
    LUA_MEMBER(Reposition);
    LUA_MEMBER(repositionNow);
}

LUA_CLASS(Grid) {
    LUA_MEMBER(maxPerLine);
    LUA_MEMBER(cellWidth);
    LUA_MEMBER(cellHeight);
}

LUA_CLASS(Table) {
    LUA_MEMBER(columns);
    LUA_MEMBER(gap);
}

LUA_CLASS(ScrollView) {
    LUA_MEMBER(luaOnDragStarted);
    LUA_MEMBER(luaOnDragFinished);
    LUA_MEMBER(onStoppedMoving);
    LUA_MEMBER(isCalcValue);
    LUA_READONLY(valueX);
    LUA_READONLY(valueY);
    LUA_MEMBER(ResetPosition);
    LUA_MEMBER(SetDragAmount).defaults(true);
    LUA_MEMBER(InvalidateBounds);
}

LUA_CLASS(SpringPanel) {
    LUA_MEMBER(Begin);
    LUA_READONLY(current);
    LUA_MEMBER(luaOnFinished);
}

}  // namespace jade
