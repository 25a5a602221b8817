/*
 * Builds a row for each activity the logic lists and sends the player's free or paid recoveries,
 * for one activity or for all. A click goes through recoverFree or recoverPaid, which ask first
 * where needed and then call QueryRecoverInfo. The click itself changes no row: rows follow the
 * logic's records when UpdateMoney runs, which also rebuilds them if the list has changed.
 * Handlers capture the bare row or panel, so they have to be disconnected before either goes away.
 */
#include "meta/recovery/resource_recover_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "meta/recovery/resource_recover_logic.h"
#include "meta/recovery/resource_recover_strings.h"
#include "meta/recovery/resource_recover_utils.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/sorted_arrangers.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(ResourceRecoverFields, "ResourceRecoverPanel");
namespace {

using namespace ResourceRecoverStrings;

constexpr const char* TEXTURE_FOLDER = "recover/";

// The handle is locked anew at each call and the result is not tested, so the logic has to be
// alive whenever the panel or a row runs.
ResourceRecoverLogic& logic() {
    return *ResourceRecoverLogic::instance.lock();
}

/// A free recovery: asked first while `ask` is set, whose confirmation keeps the box's ask-again answer.
void recoverFree(bool ask, const Callback<void(bool)>& keepAsking, const Action& send) {
    if (!ask) return send();
    MessageBox3::instance()->Show2(STRING_FREE_RECOVER, Callback<void(bool)>{&logic(), [keepAsking, send](bool again) {
                                                                                 keepAsking(again);
                                                                                 send();
                                                                             }});
}

/// A paid recovery for `cost` ingots, bound ones first: refused when both together fall short, and asked first while
/// the setting says so.
void recoverPaid(int64_t cost, const Action& send) {
    const int64_t bound = GameMain::playerInfo->emoney2(), ingots = GameMain::playerInfo->emoney();
    // With a cost of 100, 30 bound ingots and 60 others, 60 is less than the missing 70 and the
    // recovery is refused. The difference is taken only when bound is below cost, so it is
    // positive, and the two purses are never added up, which could overflow.
    if (bound < cost && ingots < cost - bound)
        return MessageLogic::ShowErrorMessage(formatText(STRING_SHORT_OF_MONEY, cost));
    ResourceRecoverLogic& recovery = logic();
    if (!recovery.IsNeedShowMsgBoxMoney()) return send();
    // For a cost of 60, 80 bound ingots pick the first text with 60, 20 pick the second with 20
    // and 40, and none pick the third with 60.
    const std::string question = bound >= cost ? formatText(STRING_MONEY_RECOVER[0], cost)
                                 : bound > 0   ? formatText(STRING_MONEY_RECOVER[1], bound, cost - bound)
                                               : formatText(STRING_MONEY_RECOVER[2], cost);
    MessageBox3::instance()->Show2(question, Callback<void(bool)>{&recovery, [send](bool again) {
                                                                      logic().setIsNeedShowMsgBoxMoney(again);
                                                                      send();
                                                                  }});
}

}  // namespace

ResourceRecoverRender::ResourceRecoverRender(const Ref<Node>& row, int32_t activityId)
    : node_(row),
      activityId_(activityId),
      txtName_(row->at<Label>("txtName")),
      txtTimes_(row->at<Label>("txtTimes")),
      btnFree_(row->at<Button>("btnFree")),
      btnMoney_(row->at<Button>("btnMoney")),
      imgGained_(row->at("imgGained")),
      awardParent_(row->at("awardParent")) {
    btnFree_->onClick.connect(this, [this] { onClickBtnRecover(false); });
    btnMoney_->onClick.connect(this, [this] { onClickBtnRecover(true); });
    // The cells show the paid rewards, whichever button is pressed later. A list that is not empty
    // also proves that the table row and the record exist, which the name lookup and at() below
    // rely on.
    const std::vector<RecoverAward> awards = logic().GetAwardListByActivityId(activityId_, 1);
    if (!awards.empty()) {
        txtName_->setText(MyJson::GetString(ResourceRecoverUtils::GetRecoverRow(activityId_), "name"));
        txtTimes_->setText(toText(logic().ActivityInfos().at(activityId_).unCompleteTimes));
        // Rewards beyond the cells are not shown.
        for (size_t i = 0; i < awards.size() && i < AWARD_CELLS; ++i) {
            // Cells are placed by hand, 126 apart: the third one, i = 2, sits at x = 252.
            const Ref<ItemRender> cell = awards_.add(awardParent_, awards[i].render, CELL_SCALE);
            cell->SetPosition(CELL_STEP * static_cast<float>(i), 0);
        }
    }
    UpdateRenderStatus();
}

void ResourceRecoverRender::UpdateRenderStatus() {
    const auto record = logic().ActivityInfos().find(activityId_);
    const bool gained = record != logic().ActivityInfos().end() && record->second.hasGain == 1;
    // The sort id is shifted by the number of records: with 8 of them, activity 3 sorts as 11 once
    // reclaimed and as 3 before. An id above that number is not shifted.
    const int activities = static_cast<int>(logic().ActivityInfos().size());
    // A reclaimed activity sorts after all others.
    node_->getOrAdd<MyGridSortFields>()->id = activityId_ + (gained && activityId_ <= activities ? activities : 0);
    btnFree_->node()->setActive(!gained);
    btnMoney_->node()->setActive(!gained);
    imgGained_->setActive(gained);
    // A window left open over midnight lists again what was taken back the day before and is missed anew.
    node_->setActive(!gained && logic().IsListed(activityId_));
}

void ResourceRecoverRender::onClickBtnRecover(bool paid) {
    // The id is copied, so that the request needs nothing of this row, which a rebuild may have
    // removed by the time the player confirms.
    const int32_t id = activityId_;
    const Action send{&logic(), [id, paid] { logic().QueryRecoverInfo(id, paid ? 1 : 0, false); }};
    if (paid) return recoverPaid(ResourceRecoverLogic::PRICE, send);
    // The ask-again answer for single rows is kept in the logic, so it outlives the window and
    // lasts until the next login.
    recoverFree(logic().IsNeedShowMsgBoxFree(),
                Callback<void(bool)>{&logic(), [](bool again) { logic().setIsNeedShowMsgBoxFree(again); }}, send);
}

// Has to run before the row is dropped, because both click handlers hold a bare pointer to it.
void ResourceRecoverRender::Dispose() {
    awards_.clear();
    btnFree_->onClick.disconnectAll(this);
    btnMoney_->onClick.disconnectAll(this);
}

void ResourceRecoverPanel::onUIReady() {
    ResourceRecoverFields& f = *fields;
    f.btnFreeAll->onClick.connect(this, [this] { onClickBtnRecover(false); });
    f.btnMoneyAll->onClick.connect(this, [this] { onClickBtnRecover(true); });
    // Built before UpdateMoney, whose comparison then finds the rows up to date and does not build
    // them a second time.
    buildRows();
    UpdateMoney();
}

std::vector<int32_t> ResourceRecoverPanel::listedIds() {
    std::vector<int32_t> ids;
    // Walks the table and not the record map, which is sorted by id, so the rows stand in table
    // order even where the ids do not ascend.
    for (const Ref<Row>& row : ResourceRecoverUtils::GetRecoverInfo()) {
        const int32_t id = MyJson::GetInt(row, "id");
        if (logic().IsListed(id)) ids.push_back(id);
    }
    return ids;
}

void ResourceRecoverPanel::buildRows() {
    ResourceRecoverFields& f = *fields;
    for (const int32_t id : listedIds()) {
        const Ref<Node> copy = f.renderModel->clone(f.grid->node());
        copy->setLocalScale(Vec3(1));
        // On a rebuild the model is already inactive, so each copy is switched on explicitly.
        copy->setActive(true);
        AddUISprites(copy);
        renderList.push_back(make<ResourceRecoverRender>(copy, id));
    }
    // Hidden but kept, since a later rebuild clones it again.
    f.renderModel->setActive(false);
    f.grid->Reposition();
}

void ResourceRecoverPanel::onOpened() {
    ResourceRecoverFields& f = *fields;
    showTexture(*f.imgTitle, std::string(TEXTURE_FOLDER) + DIALOG_BG_NAME);
    showTexture(*f.imgAllClear, std::string(TEXTURE_FOLDER) + AllCLEAR_BG);
    UpdateMoney();
}

void ResourceRecoverPanel::UpdateMoney() {
    // The logic calls this on whatever panel UIMgr gives as opened; without fields there is
    // nothing to draw yet.
    if (!fields) return;
    const int activities = logic().CanReceiveActivityNum();
    // Three open activities show 60, the same product that onClickBtnRecover charges for a paid
    // recovery of all.
    fields->txtCost->setText(toText(activities * ResourceRecoverLogic::PRICE));
    fields->imgAllClear->node()->setActive(activities < 1);
    // A window left open over midnight may find activities listed that it made no row for.
    const std::vector<int32_t> listed = listedIds();
    // Reclaimed activities stay in both lists and are merely hidden, so a recovery alone causes no
    // rebuild; a change in the ids or their order does.
    if (!std::ranges::equal(listed, renderList, {}, {}, &ResourceRecoverRender::activityId)) {
        removeRows();
        buildRows();
    }
    // Comes before Reposition, so that the grid is laid out with the new sort ids and visibility.
    for (const Ref<ResourceRecoverRender>& row : renderList) row->UpdateRenderStatus();
    fields->grid->Reposition();
    // A row gone from a scrolled list would leave the first ones above the window, where a list that fits drags no
    // more.
    fields->scrollView->InvalidateBounds();
    // A drag in progress is left alone, so that the list does not jump under the finger.
    if (!fields->scrollView->isDragging()) fields->scrollView->restrictWithinBounds(true);
}

void ResourceRecoverPanel::onClickBtnRecover(bool paid) {
    const int activities = logic().CanReceiveActivityNum();
    if (activities < 1) return MessageLogic::ShowErrorMessage(STRING_NO_RECOVER);
    const int type = paid ? 1 : 0;
    const Action send{this, [this, type] {
                          logic().QueryRecoverInfo(0, type, true);
                          // Set only once the requests are out; a recovery refused for lack of
                          // ingots leaves the earlier value.
                          recoverType = type;
                      }};
    if (paid) return recoverPaid(activities * ResourceRecoverLogic::PRICE, send);
    // This switch belongs to the window and is apart from the logic's one for single rows: turning
    // off one question leaves the other on.
    recoverFree(isNeedShowMsgBoxFree, Callback<void(bool)>{this, [this](bool again) { isNeedShowMsgBoxFree = again; }},
                send);
}

void ResourceRecoverPanel::removeRows() {
    for (const Ref<ResourceRecoverRender>& row : renderList) {
        // Disposed of while the node still exists, because Dispose reaches the buttons to
        // disconnect them and empties the award cells.
        row->Dispose();
        row->node()->destroy();
    }
    renderList.clear();
}

void ResourceRecoverPanel::onDisposed() {
    for (const Ref<ResourceRecoverRender>& row : renderList) row->Dispose();
    renderList.clear();
    // A panel disposed of before it got its fields has no buttons to disconnect.
    if (fields) {
        fields->btnFreeAll->onClick.disconnectAll(this);
        fields->btnMoneyAll->onClick.disconnectAll(this);
    }
}

}  // namespace jade
