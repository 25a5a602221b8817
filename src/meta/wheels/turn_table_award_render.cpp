/*
 * Drives one row of a wheel's exchange tiers. The constructor binds the row's widgets and adds two
 * reward cells, UpdateBtnStatus redraws them from the tier list and the logic's records, and a
 * click sends the claim for this row. The row's index is the link between all of these: it picks
 * the tier, its progress and its claimed flag, and decides the sort id.
 */
#include "meta/wheels/turn_table_dialogs.h"

#include <cmath>

#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "meta/welfare/welfare_support.h"
#include "meta/wheels/turn_table_logic.h"
#include "meta/wheels/turn_table_strings.h"
#include "net/messages/util_records.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/sorted_arrangers.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"

namespace jade {

namespace {

using namespace TurnTableStrings;

constexpr float TIER_CELL_SCALE = 0.76f;

TurnTableLogic& logic() {
    return *TurnTableLogic::instance;
}

}  // namespace

// The exchange tiers

TurnTableAwardRender::TurnTableAwardRender(TurnTableDialogBase& dialog, const Ref<Node>& row, int index)
    : dialog_(dialog),
      row_(row),
      index_(index),
      btnReceive(row->at<Button>("btnReceive")),
      txtBtnLabel(row->at<Label>("btnReceive/txtBtn")),
      txtTimes(row->at<Label>("txtNum")),
      txtDesc(row->at<Label>("txtDesc")),
      imgAlreadyReceive(row->at("imgAlready")),
      imgBg(row->at("imgBg")),
      btnEffect(row->at("btnReceive/effect")) {
    btnReceive->onClick.connect(this, &TurnTableAwardRender::onReceive);
    const Ref<Node> items = row->at("itemList");
    // The children of the item list are named "0" and "1", matching the two rewards of a tier.
    for (int j = 0; j < 2; ++j) awardList.add(items->at(toText(j)), {.isOnlyTips = true}, TIER_CELL_SCALE);
    btnEffect->setActive(false);
}

TurnTableAwardRender::~TurnTableAwardRender() {
    // The button belongs to the row's node, which may outlive this object, so its handler must go
    // before the object does.
    if (btnReceive) btnReceive->onClick.disconnectAll(this);
    awardList.clear();
}

void TurnTableAwardRender::UpdateBtnStatus(const std::vector<TurnTableAwardRow>& tiers) {
    btnEffect->setActive(false);
    imgBg->setActive(index_ % 2 == 1);
    const auto position = static_cast<size_t>(index_);
    // With fewer tiers than rows the surplus row has nothing to show and keeps its previous
    // content.
    if (position >= tiers.size()) return;
    const TurnTableAwardRow& tier = tiers[position];
    const std::array<const std::string*, 2> rewards{&tier.item1, &tier.item2};
    for (size_t j = 0; j < rewards.size(); ++j) {
        // "0" marks an empty reward. It is filtered out first because rewardOf would read it as
        // one of item 0.
        const std::optional<RenderData> reward =
            *rewards[j] == "0" ? std::nullopt : WelfareSupport::rewardOf(*rewards[j]);
        awardList.at(j)->displayObject()->setActive(reward.has_value());
        if (reward) {
            RenderData tips = *reward;
            tips.isOnlyTips = true;
            awardList.at(j)->setData(tips);
        }
    }
    const auto& records = logic().ExchangeOrAwardRecords();
    const auto found = records.find(dialog_.funID);
    // Progress and claimed flags arrive as two parallel lists. Until both exist, the rewards are
    // shown but button, texts and order stay as they were.
    if (found == records.end() || found->second.size() < 2) return;
    const std::vector<std::string>& progress = found->second[0];
    const std::vector<std::string>& claimed = found->second[1];
    const int done = position < progress.size() ? tryParseNumber<int>(progress[position]).value_or(0) : 0;
    // A tier without a flag counts as taken, so no claim button appears for a state that is not
    // known. Missing or unreadable progress counts as 0 in the same spirit.
    const bool taken = position >= claimed.size() || claimed[position] != "0";
    btnReceive->node()->setActive(false);
    txtTimes->node()->setActive(false);
    imgAlreadyReceive->setActive(false);
    txtDesc->setText(tier.sec);
    // Three bands keep the states apart while rows inside a band stay in index order: row 3 gets
    // -997 when it can be claimed, 3 while unfinished and 1003 once taken. This holds for indexes
    // well below 1000.
    int sortId = index_ + 1000;
    if (done < tier.needTimes) {
        txtTimes->node()->setActive(true);
        txtTimes->setText(formatText(STRING_RECEIVE_TIMES, done, tier.needTimes));
        sortId = index_;
    } else if (!taken) {
        btnReceive->node()->setActive(true);
        txtBtnLabel->setText(STRING_BTN_LABEL[0]);
        btnEffect->setActive(true);
        sortId = index_ - 1000;
    } else {
        imgAlreadyReceive->setActive(true);
    }
    row_->getOrAdd<MyGridSortFields>()->id = sortId;
}

void TurnTableAwardRender::onReceive() {
    // The request counts tiers from 1, so the first row sends 1.
    logic().QueryExchangeOrAward(dialog_.funID, index_ + 1);
}

}  // namespace jade
