/*
 * Keeps one icon for each function id, made from a gate row or taken over from a button of the
 * layout, and lays out those that are to show. create and adopt have to run before arrange, which
 * skips a row without an icon. Whether an icon shows is decided in shownData alone, so the layout,
 * the redrawing and the summary in wantsAttention agree.
 */
#include "hud/panels/module_icon_group.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "core/web_param.h"

namespace jade {
namespace {

bool isHiddenForReview(int funID) {
    return WebParam::isAppleReviewVersion && std::ranges::count(DistributeLogic::iOSHideList, funID) != 0;
}

}  // namespace

RowList ModuleIconGroup::placedRows(int field) {
    RowList rows;
    for (const Ref<Row>& row : DistributeUtils::ReadDistributeDatas()) {
        if (MyJson::GetInt(row, "field") == field && DistributeUtils::iconPlace(row)) rows.push_back(row);
    }
    return rows;
}

void ModuleIconGroup::create(const Ref<Node>& pattern, const ModuleIconRender::Handler& onClick) {
    // The pattern is only a source for copies and stays hidden itself. An id that occurs twice in
    // the rows gets one icon, because find already knows it the second time.
    pattern->setActive(false);
    for (const Ref<Row>& row : rows_) {
        const int funID = MyJson::GetInt(row, "id");
        if (!DistributeUtils::iconPlace(row) || isHiddenForReview(funID) || find(funID)) continue;
        const Ref<Node> node = pattern->clone(pattern->parent());
        node->setName(toText(funID));
        add(row, node, onClick);
    }
}

void ModuleIconGroup::adopt(int funID, const Ref<Node>& button) {
    const Ref<Row> row = DistributeUtils::GetDistributeData(funID);
    // The empty handler makes setData leave the button's taps alone.
    if (row && !find(funID)) add(row, button, {});
}

void ModuleIconGroup::add(const Ref<Row>& row, const Ref<Node>& node, const ModuleIconRender::Handler& onClick) {
    const Ref<ModuleIconRender> icon = ModuleIconRender::InitFields(node);
    icon->setData(MyJson::GetInt(row, "id"), MyJson::GetString(row, "iconid"), MyJson::GetString(row, "name"), onClick);
    node->setActive(false);
    moduleRendersByFunID_[icon->funID] = icon;
}

Ref<ModuleIconRender> ModuleIconGroup::find(int funID) const {
    const auto found = moduleRendersByFunID_.find(funID);
    return found == moduleRendersByFunID_.end() ? nullptr : found->second;
}

Ref<DistributeData> ModuleIconGroup::shownData(int funID) const {
    if (!find(funID) || isHiddenForReview(funID) || !DistributeLogic::IsOpen(funID)) return nullptr;
    const Ref<DistributeData> data = DistributeLogic::GetData(funID);
    return data && data->isEnable ? data : nullptr;
}

// Columns are counted for each data->row, and a grid row is the number of different data->row
// values met so far, so unused ones leave no gap. Icons with rows 1, 1 and 3 land at column 0,
// column 1, and column 0 of the second line; with a step of 120 and the first place at the origin,
// that is (0, 0), (-120, 0) and (0, -120). The list must keep icons of one row together, since
// each is placed on the line begun last.
ModuleIconGroup::Extent ModuleIconGroup::arrange() {
    Extent extent;
    std::map<int, int> rowRendersIndex;
    for (const Ref<Row>& row : rows_) {
        const int funID = MyJson::GetInt(row, "id");
        const Ref<ModuleIconRender> icon = find(funID);
        if (!icon) continue;
        // Filled only while empty, so an icon the record already holds is not replaced.
        if (const Ref<DistributeData> data = DistributeLogic::GetData(funID); data && !data->render)
            data->render = icon;

        const Ref<DistributeData> data = shownData(funID);
        icon->node()->setActive(static_cast<bool>(data));
        redraw(funID);
        // A record with row and column both 0 has no cell: its icon is shown and redrawn but keeps
        // its position and does not count towards the extent.
        if (!data || (data->row == 0 && data->column == 0)) continue;

        // The old count is this icon's column, starting at 0. The lookup also adds a new row to
        // the map, so the size must be read after it.
        extent.lastColumn = rowRendersIndex[data->row]++;
        extent.rows = static_cast<int>(rowRendersIndex.size());
        icon->node()->setLocalPosition({first_ - step_ * Vec2(extent.lastColumn, extent.rows - 1), 0});
    }
    return extent;
}

// Needs only the icon and its record, so it also updates an icon that is hidden at the moment.
void ModuleIconGroup::redrawReminders(int funID) const {
    const Ref<ModuleIconRender> icon = find(funID);
    const Ref<DistributeData> data = DistributeLogic::GetData(funID);
    if (!icon || !data) return;
    icon->ShowRedPoint(data->IsShowNotify());
    // A layout gives its icons one of the two kinds of glow.
    icon->ShowEffect(data->IsShowEffect());
    icon->ShowImgEffect(data->IsShowEffect());
}

void ModuleIconGroup::redraw(int funID) const {
    const Ref<DistributeData> data = shownData(funID);
    if (!data) return;
    const auto state = states_.find(funID);
    // shownData has already made sure that the icon exists, so the result of find needs no test.
    find(funID)->setState(data->isEditable && state != states_.end() ? state->second : DistributeLogic::VISIBLE);
    redrawReminders(funID);
}

// Asks the gate's records and not the widgets, so the answer does not depend on whether the icons
// are folded away.
bool ModuleIconGroup::wantsAttention() const {
    return std::ranges::any_of(moduleRendersByFunID_, [this](const auto& entry) {
        const Ref<DistributeData> data = shownData(entry.first);
        return data && (data->IsShowNotify() || data->IsShowEffect());
    });
}

}  // namespace jade
