#include "meta/open_server/open_server_rebate_panel2.h"

#include <cstdlib>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "meta/open_server/open_server_rebate_logic.h"
#include "meta/open_server/open_server_rebate_utils.h"
#include "meta/rebates/circulate_rebate_strings.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/ui_mgr.h"

namespace jade {

JADE_FIELDS(OpenServerRebatePanel2Field, "openServerRebatePanel2");
JADE_FIELDS(RebateAndDragonRenderFields, "openServerRebatePanel2", "AwardRender");

namespace {

using namespace CirculateRebateStrings;

constexpr auto PLACE_HOLDER = "%1";
constexpr auto NOTICE_FORMAT = "[bdd6ea]{0}[-]", NUMBER_FORMAT = "[6bff1b]{0}[-]", VALUE_FORMAT = "[fff22a]{0}[-]";
constexpr size_t NOT_REACHED = 0, CAN_CLAIM = 1;

OpenServerRebateLogic& logic() {
    return *OpenServerRebateLogic::instance.lock();
}

Ref<Row> headRow(int type) {
    const RowList& rows = OpenServerRebateUtils::GetActivityInfos(type);
    return rows.empty() ? nullptr : rows.front();
}

/// Table texts stand as they are: only the place holder takes the value.
std::string withValue(const std::string& text, std::string_view format, int64_t value) {
    return replaceAll(text, PLACE_HOLDER, formatText(format, formatText(VALUE_FORMAT, value)));
}

std::string actionCaption(int type) {
    return split(MyJson::GetString(headRow(type), "param1"), '|').front();
}

}  // namespace

OpenServerRebateRender2::OpenServerRebateRender2(const Ref<Node>& cell, int type, int index)
    : RebateAwardCell(cell), index_(index), type(type) {}

void OpenServerRebateRender2::UpdateRenderStatus(int activity) {
    type = activity;
    const RowList& rows = OpenServerRebateUtils::GetActivityInfos(type);
    const Ref<Row> row =
        static_cast<size_t>(index_) + 1 < rows.size() ? rows[static_cast<size_t>(index_) + 1] : nullptr;
    // A range "a-b" shows its lower end.
    const int64_t threshold =
        tryParseNumber<int64_t>(split(MyJson::GetString(row, "openvalue"), '-').front()).value_or(0);
    const auto value = static_cast<int32_t>(logic().GetMyPowerOrLevel(type));
    const int64_t need = value - threshold > 0 ? 0 : std::abs(value - threshold);
    const std::string notice = withValue(MyJson::GetString(row, "desc"), AWARD_ITEM_NEED_FORMAT, threshold);
    const std::string number = withValue(MyJson::GetString(row, "infomodel"), AWARD_ITEM_NOW_NEED_FORMAT, need);
    txtNotice->setText(formatTexts(NOTICE_FORMAT, std::array{notice}));
    txtNum->setText(formatTexts(NUMBER_FORMAT, std::array{number}));
    updateItem(MyJson::GetString(row, "items"));
    updateReceiveStatus(logic().GetGainStatus(type, index_));
}

void OpenServerRebateRender2::updateReceiveStatus(int status) {
    showClaimState(status, AWARD_ITEM_STATUS[NOT_REACHED], AWARD_ITEM_STATUS[CAN_CLAIM]);
    if (status == STATUS_NONE) return;
    sortFields->id = index_ + 1;
    // Claimed targets sort after all others.
    const int count = OpenServerRebateUtils::GetTargetItemCount(type);
    if (status == STATUS_CLAIMED && count + 1 >= sortFields->id) sortFields->id += count;
}

void OpenServerRebateRender2::onClickReceive() {
    logic().toGain(type, index_);
}

Ref<OpenServerRebatePanel2> OpenServerRebatePanel2::opened() {
    return UIMgr::GetOpenedUI<OpenServerRebatePanel2>(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE2);
}

void OpenServerRebatePanel2::onUIReady() {
    OpenServerRebatePanel2Field& f = *fields;
    f.btnRecharge->onClick.connect(this, &OpenServerRebatePanel2::onClickStrengthen);
    const Ref<Node> templ = f.myGrid->node()->at("AwardRender");
    for (int k = 0; k < OpenServerRebateUtils::TARGET_ITEM_MAX_COUNT; ++k) {
        const Ref<Node> copy = templ->clone(f.myGrid->node());
        copy->setLocalScale(Vec3(1));
        copy->setActive(true);
        AddUISprites(copy);
        renderList.push_back(make<OpenServerRebateRender2>(copy, curActivityType, k));
        copy->get<MyGridSortFields>()->id = k + 1;
    }
    templ->setActive(false);
    showTexture(*f.headBg, formatText(TEXTURE_ROOT_PATH, TITLE_BG));
    f.myGrid->Reposition();
}

void OpenServerRebatePanel2::onOpened() {
    if (!data.isInteger()) return;
    const auto type = static_cast<int>(data.asInteger());
    if (OpenServerRebateUtils::CheckIsLegal(type)) UpdateType(type);
}

void OpenServerRebatePanel2::UpdateType(int type) {
    curActivityType = type;
    logic().toQueryInfo(type);
    UpdateAllStatus();
}

void OpenServerRebatePanel2::UpdateAllStatus() {
    if (!isOpened || !fields) return;
    refreshTopInfo();
    RefreshRender();
    refreshCountDown();
    fields->txtBtnName->setText(actionCaption(curActivityType));
}

void OpenServerRebatePanel2::refreshTopInfo() {
    const Ref<Row> head = headRow(curActivityType);
    const std::string measure = replaceAll(MyJson::GetString(head, "infomodel"), "%1", "");
    fields->txtRecharge->setText(
        formatTexts(MY_VALUE_FORMAT, std::array{measure, toText(logic().GetMyPowerOrLevel(curActivityType))}));
    fields->txtRule->setText(MyJson::GetString(head, "desc"));
}

void OpenServerRebatePanel2::RefreshRender() {
    if (!fields) return;
    fields->myGrid->Reposition();
    const int count = OpenServerRebateUtils::GetTargetItemCount(curActivityType);
    for (size_t k = 0; k < renderList.size(); ++k) {
        const bool shown = static_cast<int>(k) < count;
        renderList[k]->displayObject()->setActive(shown);
        if (shown) renderList[k]->UpdateRenderStatus(curActivityType);
    }
    fields->myGrid->Reposition();
}

void OpenServerRebatePanel2::refreshCountDown() {
    const int status = logic().GetOpenStatus(curActivityType);
    countDown_->show(fields->txtTime.get(),
                     status == OpenServerRebateLogic::OVER        ? ActivityCountDown::Status::ENDED
                     : status == OpenServerRebateLogic::NOT_START ? ActivityCountDown::Status::NOT_STARTED
                                                                  : ActivityCountDown::Status::RUNNING,
                     static_cast<int64_t>(logic().GetActivityLeftTime(curActivityType)));
}

void OpenServerRebatePanel2::onClickStrengthen() {
    logic().OpenOtherUI(curActivityType);
}

void OpenServerRebatePanel2::onClosed() {
    if (fields) clearTexture(*fields->headBg);
}

void OpenServerRebatePanel2::onDisposed() {
    for (const Ref<OpenServerRebateRender2>& cell : renderList) cell->Dispose();
    renderList.clear();
    countDown_->stop();
}

}  // namespace jade
