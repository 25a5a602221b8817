/*
 * Registers the shared controls with the Lua binder, one block for each class, so that scripts
 * work on the same objects as the C++ code. Components are fetched from their node with `of`,
 * while wrappers such as StarCell, AttributeCell and ExtraSkillPanel are constructed around a node
 * that the script hands in. PoolsUI is reached through its `Instance`, and the roll number classes
 * have no constructor here, only `Request` and `Release`.
 */
#include "core/lua/lua_binder.h"
#include "ui/controls/attribute_cell.h"
#include "ui/controls/input_num_panel_fields.h"
#include "ui/controls/page_turn_render.h"
#include "ui/controls/pools_ui.h"
#include "ui/controls/property_render.h"
#include "ui/controls/render_data.h"
#include "ui/controls/rich_ui_label.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/controls/skills/extra_skill_panel.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/controls/star_cell.h"
#include "widgets/atlas.h"

// Scripts get a control that is a component with `jade.Name.of(node)`, which adds it when the node has none.

namespace jade {

LUA_CLASS(PoolsUI) {
    // Scripts can only read this, since PoolsUI sets it itself when its fields are bound.
    LUA_READONLY(Instance);
    LUA_MEMBER(CloneGoItemRender);
    LUA_MEMBER(CloneGoClgBossSelect);
    LUA_MEMBER(CloneGoRollNumberAdvance);
}

LUA_CLASS(InputNumPanelFields) {
    type.function("of", &bindFields<InputNumPanelFields>);
    LUA_MEMBER(Show);
    // Hides the pad without calling the handler that was given to `Show`.
    LUA_MEMBER(onClickClose);
}

LUA_CLASS(PageTurnRender) {
    type.function("of", &bindFields<PageTurnRender>);
    LUA_MEMBER(onClickPrevHandler);
    LUA_MEMBER(onClickNextHandler);
    // A write to either property runs SetPageInfo with the other value kept, so the arrows and the
    // page text are redrawn each time. To change both, one call of SetPageInfo avoids showing the
    // state in between.
    LUA_PROPERTY(currentPage, setCurrentPage);
    LUA_PROPERTY(totalPage, setTotalPage);
    LUA_MEMBER(SetPageInfo);
}

LUA_CLASS(RichUILabel) {
    type.function("of", [](Node& node) { return node.getOrAdd<RichUILabel>(); });
    LUA_MEMBER(txtMsg);
    LUA_MEMBER(atlas);
    LUA_MEMBER(ShowEmotionLabel);
    LUA_MEMBER(ClearData);
}

LUA_CLASS(RollNumberRow) {
    LUA_GETTER(currentNumber);
    LUA_GETTER(panelWidth);
}

LUA_CLASS(RollNumberPanel) {
    // The defaults stand for the last parameters, so a script may leave out both.
    LUA_MEMBER(Request).defaults("fp_", nullptr);
    LUA_MEMBER(Release);
    LUA_GETTER(displayObject);
    LUA_MEMBER(Update).defaults(0);
}

LUA_CLASS(RollNumberAdvance) {
    LUA_MEMBER(Request).defaults("fp_", nullptr);
    LUA_MEMBER(Release);
    LUA_GETTER(displayObject);
    LUA_MEMBER(Update).defaults(0, true);
    LUA_MEMBER(SetParent);
    LUA_MEMBER(SetPosition);
    LUA_MEMBER(SetScale);
    LUA_MEMBER(AddBaseLayers);
}

LUA_CLASS(StarCell) {
    type.constructor<Ref<Node>>();
    LUA_GETTER(displayObject);
    LUA_GETTER(isActive);
    LUA_MEMBER(SetActive);
    LUA_MEMBER(PlayUpStarSuccessEffect);
    LUA_MEMBER(ReleaseStarEffect);
    LUA_MEMBER(ResetRegularEffectPos);
    LUA_MEMBER(ResetRegularEffectTime);
}

LUA_CLASS(PropertyRender) {
    type.function("of", &bindFields<PropertyRender>);
    LUA_MEMBER(data);
    LUA_MEMBER(SetAttrName);
    LUA_MEMBER(SetAttrValue);
    // Two methods share this name, so each is picked by its parameter types; the bare name would
    // be ambiguous.
    LUA_OVERLOAD(SetAddAttrValue, std::string_view);
    LUA_OVERLOAD(SetAddAttrValue, uint32_t, std::string_view);
    LUA_MEMBER(ShowAddAttr);
    LUA_MEMBER(HideAddAttr);
    LUA_MEMBER(ShowEffect);
}

LUA_CLASS(AttributeCell) {
    // The name arrives as a std::string that lives through the constructor, which takes a view of
    // it and sets the label before it returns.
    type.constructor<Ref<Node>, std::string>().defaults("");
    LUA_READONLY(displayObject);
    LUA_MEMBER(SetAttrValue);
    LUA_MEMBER(SetAddAttrValue);
}

LUA_CLASS(ExtraSkillPanel) {
    type.constructor<Ref<Node>, SimpleSkillRender::ClickHandler>();
    LUA_MEMBER(Update);
    LUA_MEMBER(SetActive);
    LUA_MEMBER(Reset);
    LUA_MEMBER(Dispose);
}

LUA_CLASS(MyGridSortFields) {
    type.function("of", [](Node& node) { return node.getOrAdd<MyGridSortFields>(); });
    LUA_MEMBER(id);
}

LUA_CLASS(MyTableSortFields) {
    type.function("of", [](Node& node) { return node.getOrAdd<MyTableSortFields>(); });
    LUA_MEMBER(id);
}

LUA_CLASS(RenderData) {
    // Only the id is given; the other fields start from their defaults. Without an argument the id
    // is STATE_NONE_DATA.
    type.function("new", [](int32_t id) { return RenderData{.id = id}; }).defaults(RenderData::STATE_NONE_DATA);
    LUA_CONSTANT(STATE_LOCKED);
    LUA_CONSTANT(STATE_NONE_DATA);
    LUA_MEMBER(id);
    LUA_MEMBER(data);
    LUA_MEMBER(amount);
    LUA_MEMBER(costAmount);
    LUA_MEMBER(isShowBind);
    LUA_MEMBER(lockTime);
    LUA_MEMBER(totalLockTime);
    LUA_MEMBER(index);
    LUA_MEMBER(isOnlyTips);
    LUA_MEMBER(equipPlaceIndex);
    LUA_MEMBER(isCircleColorBg);
    LUA_MEMBER(isCompareEquip);
    LUA_MEMBER(isSelectedArrowhead);
    LUA_MEMBER(isCheckProMask);
    LUA_MEMBER(SetValuesFrom);
    LUA_MEMBER(Reset);
}

}  // namespace jade
