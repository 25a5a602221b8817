/*
 * Draws a short row of hint icons and answers taps on them. `HintMiniLogic` supplies the due hints
 * in order; they are kept until the panel is open and then laid out by `redraw`. A tap opens the
 * hint's dialog, runs its callback, clears its count and removes it from this row without waiting
 * for the logic's delayed refresh.
 */
#include "hud/notices/hint_mini_panel.h"

#include <map>

#include "core/constants/game_fun_id.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/panels/hud_panel.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

struct HintMiniRender : Fields {
    Field<Button> button{this, ""};
    Field<Label> txtName{this, "txtName"};
};

struct HintMiniPanelFields : Fields {
    FieldList<HintMiniRender> icons{this, "hint{}", 1, HintMiniPanel::MAX_SHOW_HINT_MINI_COUNT};
};
JADE_FIELDS(HintMiniPanelFields, "HintMiniPanel");

namespace {

constexpr float MOVE_DISTANCE = 96;
constexpr auto DEFAULT_HINT_TEXT = "无";

const std::map<int, const char*> HINT_MINI_STRINGS{
    {GameFunID::SOCIALITY_BASE, "邮"},
    {GameFunID::SKILL_BASE, "技"},
    {GameFunID::GEM_PANEL, "宝"},
    {GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP, "洞"},
    {GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY, "洞"},
    {GameFunID::RIDE_BASE, "骑"},
    {GameFunID::PET_PANEL, "将"},
    {GameFunID::GOD_WEAPON_TRAIN, "器"},
    {GameFunID::TASK_DAILY_XIANMENG, "盟"},
    {GameFunID::TASK_DAILY_SEAL_MONSTER, "日"},
    {GameFunID::SOCIALITY_FRIEND_APPLY, "友"},
    {GameFunID::SOCIALITY_FRIEND, "聊"},
    {GameFunID::HOOKEARNING_TIPS_PANEL, "挂"},
};

const char* labelOf(int funID) {
    const auto found = HINT_MINI_STRINGS.find(funID);
    // The lookup goes by the hint's `id`, not its `dialogID`. A feature missing from the table
    // shows `DEFAULT_HINT_TEXT`.
    return found == HINT_MINI_STRINGS.end() ? DEFAULT_HINT_TEXT : found->second;
}

}  // namespace

void HintMiniPanel::init() {
    parent = GameMain::GameFixedUI;
    parentLayer = GAME_UILAYER::GameFixedUI;
}

void HintMiniPanel::onUIReady() {
    fields_ = bindFields<HintMiniPanelFields>(displayObject);
    // The last icon's place in the layout is the left end of the row, from which `redraw` counts
    // to the right.
    baseX_ = fields_->icons.back()->node()->localPosition().x;
    for (size_t i = 0; i < fields_->icons.size(); ++i) {
        // The slot is bound, not a hint: the tap finds whichever hint stands at that index by
        // then.
        fields_->icons[i]->button->onClick.connect(this, [this, i] { onHintMiniClickHandler(i); });
    }
}

void HintMiniPanel::onOpened() {
    setPosition(0, screenEdge(Pivot::Bottom).y);
    ScreenPin::put(displayObject, Pivot::Bottom);
    redraw();
}

void HintMiniPanel::UpdateHintMiniPanel(std::vector<Ref<HintMiniInfo>> hints) {
    hintInfos_ = std::move(hints);
    // Before the opening there may be no bound fields to draw on; `onOpened` catches up.
    if (isOpened) redraw();
}

void HintMiniPanel::redraw() {
    const size_t count = std::min(hintInfos_.size(), fields_->icons.size());
    for (size_t i = 0; i < fields_->icons.size(); ++i) {
        const Ref<Node> icon = fields_->icons[i]->node();
        icon->setActive(i < count);
        if (i >= count) continue;
        fields_->icons[i]->txtName->setText(labelOf(hintInfos_[i]->id));
        luaUpdateRender_(icon, hintInfos_[i]->id);
        // With three hints the icons stand at `baseX_` + 192, + 96 and + 0, so the row grows to
        // the right from a fixed left end.
        icon->setLocalPosition(
            {baseX_ + static_cast<float>(count - 1 - i) * MOVE_DISTANCE, icon->localPosition().y, 0});
    }
}

void HintMiniPanel::onHintMiniClickHandler(size_t index) {
    if (index >= hintInfos_.size()) return;
    // Holds the record through the calls below, which may reach the logic and replace
    // `hintInfos_`.
    const Ref<HintMiniInfo> hint = hintInfos_[index];
    DialogUtils::OpenDialog(hint->dialogID, hint->param);
    hint->targetFun();
    // A change from a nonzero count also starts the logic's delayed refresh. A hint that is still
    // forced stays due, so it leaves the row here and returns with the next refresh.
    hint->setCount(0);
    std::erase(hintInfos_, hint);
    redraw();
}

}  // namespace jade
