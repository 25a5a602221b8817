/*
 * Draws one row of the rank list, either from an entry or as an empty place, and reports a click
 * on it to the handler it was given. InitFields comes first, then SetData or SetNullData, which
 * also store the handler that a click calls. The dialog turns the highlight on and off, and a
 * highlighted row ignores further clicks.
 */
#include "meta/rankings/rank_dialog.h"

#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "hud/menus/menu_list.h"
#include "meta/rankings/rank_const.h"
#include "meta/rankings/rank_logic.h"
#include "meta/rankings/rank_panels.h"
#include "meta/rankings/rank_strings.h"
#include "ui/framework/dialog_header.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

namespace {

using RankStrings::RANK_STRINGS;

// Also given the type of an entry, so these list ids must stay equal to the types that the server
// sends for the two lists.
bool isTreasureCave(int listID) {
    return listID == RankConst::RANK_EXP_TREASURECAVE || listID == RankConst::RANK_MONEY_TREASURECAVE;
}

bool isGuildList(int type) {
    return type == RankLogic::RANK_TYPE_GANG_LEVEL || type == RankLogic::RANK_TYPE_GANG_FIGHTPOWER;
}

}  // namespace

void RankChoiceRender::InitFields(const Ref<Node>& root) {
    root_ = root;
    firstIcon_ = root->at("firstIcon");
    secondIcon_ = root->at("secondIcon");
    threeIcon_ = root->at("threeIcon");
    flagIcon_ = root->at("flagIcon");
    txtRanking_ = root->at<Label>("flagIcon/txtRanking");
    selectedImg_ = root->at("selectedImg");
    txtName_ = root->at<Label>("txtName");
    txtFightPower_ = root->at<Label>("txtFightPower");
    btnQuery_ = root->at<Button>("btnQuery");
    isClick = false;
    PointerListener::of(root)->onClick.set(this, [this] { OnClickQueryPlayerInfo(); });
}

void RankChoiceRender::SetData(const RankInfo& info, const Handler& handler, int listID) {
    callBack_ = handler;
    rankInfo = info;
    idx = info.rankNo;
    rankID = listID;
    refreshData();
    btnQuery_->onClick.set(this, [this] { onbtnQuery(); });
}

void RankChoiceRender::refreshData() {
    if (!rankInfo) return;
    updateIcon(rankInfo->rankNo);
    // A guild row shows otherNameInfo and takes its player from u64Info1, without a query button.
    // Other rows show the entry's name and idKey, and the button is hidden on the hero's own row.
    if (!isGuildList(rankInfo->type)) {
        txtName_->setText(rankInfo->name);
        const size_t format = isTreasureCave(rankInfo->type) ? RankStrings::ROW_FLOORS : RankStrings::ROW_FIGHT_POWER;
        txtFightPower_->setText(formatText(RANK_STRINGS[format], rankInfo->dwData1));
        playerID = rankInfo->idKey;
        btnQuery_->node()->setActive(rankInfo->idKey != GameMain::heroId());
    } else {
        btnQuery_->node()->setActive(false);
        txtName_->setText(rankInfo->otherNameInfo);
        txtFightPower_->setText(formatText(RANK_STRINGS[RankStrings::ROW_FIGHT_POWER], rankInfo->dwData1));
        playerID = static_cast<uint64_t>(rankInfo->u64Info1);
    }
}

// An empty place has player 0 and no entry, which the dialog and onbtnQuery rely on to tell it
// from a real one.
void RankChoiceRender::SetNullData(int ranking, const Handler& handler, int listID) {
    rankInfo.reset();
    playerID = 0;
    callBack_ = handler;
    idx = ranking;
    rankID = listID;
    updateIcon(ranking);
    txtName_->setText(RANK_STRINGS[RankStrings::EMPTY_NAME]);
    txtFightPower_->setText(RANK_STRINGS[RankStrings::NO_DATA]);
    btnQuery_->node()->setActive(false);
}

void RankChoiceRender::updateIcon(int ranking) {
    firstIcon_->setActive(ranking == 1);
    secondIcon_->setActive(ranking == 2);
    threeIcon_->setActive(ranking == 3);
    // Places 1 to 3 have an icon each; any other number, 0 included, is written on the flag.
    const bool plain = ranking < 1 || ranking > 3;
    flagIcon_->setActive(plain);
    if (plain) txtRanking_->setText(std::to_string(ranking));
}

void RankChoiceRender::setHighlight(bool on) {
    selectedImg_->setActive(on);
    isClick = on;
}

void RankChoiceRender::OnClickQueryPlayerInfo() {
    // Stops a second click from asking for the same player again until setHighlight(false) clears
    // the mark.
    if (isClick) return;
    callBack_(Ref<RankChoiceRender>(this), idx, rankID, playerID);
    isClick = true;
}

void RankChoiceRender::onbtnQuery() {
    if (rankInfo) MenuList::Show(MENULIST_MODE_NORMAL, playerID, rankInfo->name);
}

}  // namespace jade
