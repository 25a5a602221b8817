/*
 * Drives one race's page from two sources: the table rows of activityType, and the state and rank
 * lists kept by the logic. UpdateType asks the logic for new data and then redraws at once from
 * what is already there. Rank pages come back later through OnRankInfo, are kept by place in
 * rankInfos, and reach the reward rows through a short timer that merges several requests into one
 * redraw. The preview model, the timers and the loaded textures belong to an open page, so closing
 * lets them go, and disposal also cuts the click handlers.
 */
#include "meta/seven_days/seven_day_activity_panel.h"

#include <algorithm>

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_utils.h"
#include "hud/menus/menu_list.h"
#include "items/gems/gem_dialog.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/investments/investment_utils.h"
#include "meta/rankings/rank_strings.h"
#include "meta/recharge/award_cells.h"
#include "meta/seven_days/detail/activity_panel.h"
#include "meta/seven_days/seven_day_activity_logic.h"
#include "meta/seven_days/seven_day_activity_strings.h"
#include "meta/seven_days/seven_day_activity_utils.h"
#include "meta/wheels/turn_table_data.h"
#include "meta/wheels/turn_table_logic.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_2d_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/hero/player_looks.h"

namespace jade {

using namespace seven_day_panel;

JADE_FIELDS(SevenDayActivityPanelField, "sevenDayActivityPanel");

namespace {

using Utils = SevenDayActivityUtils;
using namespace SevenDayActivityStrings;

constexpr auto RULE_BREAK = "\\n";  // the two characters, as the table writes them
constexpr auto TITLE_COLOR = "[bdd6ea]{0}[-]";
/// Where both rank lists stand in the page.
constexpr Vec3 RANK_PANEL_AT{542, -258, 0};

/// The text less its last character, counted in UTF-8.
std::string withoutLastCharacter(std::string_view text) {
    // Steps back over UTF-8 continuation bytes, those of the form 10xxxxxx, so that end lands just
    // past a lead byte, which the return then drops. Two letters and a three-byte full stop make 5
    // bytes: end moves from 5 to 3, and the first 2 bytes are returned. Empty text stays empty.
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end > 0 ? end - 1 : 0));
}

}  // namespace

// ---- the page

Ref<SevenDayActivityPanel> SevenDayActivityPanel::opened() {
    return UIMgr::GetOpenedUI<SevenDayActivityPanel>(GameFunID::OPEN_SERVER_ACTIVITY_SEVENDAY_ACTIVITY);
}

// Row 0 of a race describes the page itself; the rewards start at row 1, which is why a reward row
// adds one to its index.
Ref<Row> SevenDayActivityPanel::header() const {
    return rowOf(activityType, 0);
}

// Builds the widgets once. The first reward has its own node in the layout and the other four are
// copies of the template. The type given to the rows here is provisional, since refreshRender
// hands them the current one at each refresh.
void SevenDayActivityPanel::onUIReady() {
    SevenDayActivityPanelField& f = *fields;
    for (int place = 1; place <= TOP_PLACES; ++place) rankInfos[place] = RankInfo{};
    renderList.push_back(make<SevenDayActivityRender>(f.itemObjFirst, activityType, 0));
    for (int position = 1; position < ITEM_MAX_COUNT; ++position) {
        const Ref<Node> copy = f.itemTemplate->clone(f.itemGrid->node());
        copy->setActive(true);
        copy->getOrAdd<MyGridSortFields>()->id = position;
        AddUISprites(copy);
        const Ref<SevenDayActivityRender> row = make<SevenDayActivityRender>(copy, activityType, position);
        // Positions 3 and 4 hide their name labels; positions 0 to 2 keep them for the holders of
        // places 1 to 3.
        if (position >= SevenDayActivityRender::FIRST_NAMELESS) row->SetNoPlayerName();
        renderList.push_back(row);
    }
    f.itemTemplate->setActive(false);
    f.itemGrid->Reposition();
    f.btnRankingList->onClick.connect(this, &SevenDayActivityPanel::onClickRankingList);
    for (size_t way = 0; way < f.btnGainWays.size(); ++way) {
        // The index is captured by value, so each button keeps its own number after the loop
        // variable has moved on.
        f.btnGainWays[way]->onClick.connect(this, [this, way] { onClickGainWay(static_cast<int>(way)); });
    }
    for (Node* list : {f.rankPanel1.get(), f.rankPanel2.get()}) {
        list->setLocalPosition(RANK_PANEL_AT);
        list->setActive(false);
    }
    // The second argument is the list type: type 2 fills the stage column from the record, type 1
    // leaves it blank.
    rankPane1 = make<SevenDayActivityRankPanel>(f.rankPanel1, 1);
    rankPane2 = make<SevenDayActivityRankPanel>(f.rankPanel2, 2);
}

void SevenDayActivityPanel::onOpened() {
    SevenDayActivityPanelField& f = *fields;
    // The opener may pass the race as an integer. With other data the page keeps the type it
    // already has, which is 0 on a new page.
    if (data.isInteger()) activityType = static_cast<int>(data.asInteger());
    showTexture(*f.imgTitle, formatText(TEXTURE_ROOT_PATH, TITLE_BG));
    showTexture(*f.textureName, formatText(DRESS_NAME_ROOT_PATH, FASHION_NAME));
    f.fashionDressName->setActive(activityType != Utils::ACTIVITY_TYPE_GEM);
    f.rankPanel1->setActive(false);
    f.rankPanel2->setActive(false);
}

// The first queries and the first full drawing start here; onOpened has by then fixed the type
// that they depend on.
void SevenDayActivityPanel::delaySetPosition() {
    setPosition(0, 0);
    UpdateType();
}

// The queries go out first, but the redraw does not wait for their answers: it shows what the
// logic holds at this moment.
void SevenDayActivityPanel::UpdateType() {
    UpdateInfo();
    RefreshAllStatus();
}

// Moves an open page to another race. The type must be set before the refresh, because the
// queries, the header row and the reward rows are chosen by it.
void SevenDayActivityPanel::UpdateType(int type) {
    activityType = type;
    UpdateType();
}

// The race's own state is asked for even when the page is not open; the rank data is asked for
// only when it is.
void SevenDayActivityPanel::UpdateInfo() {
    SevenDayActivityLogic& event = logic();
    event.toQueryInfo(activityType);
    if (!isOpened) return;
    // Clearing comes before the query, so the last race's names do not stay under the new one and
    // records delivered during the query itself are not wiped.
    clearRankInfos();
    event.toQueryRankData(activityType);
}

// Gives places 1 to 3 the placeholder name, so a place for which no record arrives is still drawn
// with a text.
void SevenDayActivityPanel::clearRankInfos() {
    // Fresh records: the logic's cached pages keep their own.
    for (int place = 1; place <= TOP_PLACES; ++place) {
        RankInfo nobody;
        nobody.name = SystemStrings::wu;
        nobody.rankNo = place;
        rankInfos[place] = nobody;
    }
}

// Redraws from the table and the logic without sending a query, so it can be called again whenever
// either has changed. The guard makes a call on a closed or unbuilt page do nothing.
void SevenDayActivityPanel::RefreshAllStatus() {
    if (!isOpened || !fields) return;
    refreshTitleTips();
    refreshModel();
    refreshCountDown();
    refreshRender();
    refreshMyRank();
    refreshDownRightIcon();
    // The cast turns a negative type into a huge number, so one comparison covers both ends of the
    // name table; a type outside it leaves the button without text.
    fields->txtbtnRankingList->setText(
        static_cast<size_t>(activityType) < ACTIVITY_RANK_NAME.size() ? ACTIVITY_RANK_NAME[activityType] : "");
    delayRankChoiceRenders();
}

// A request made while the timer is pending is absorbed and does not push the timer back. With the
// delay of 400, requests at 0 and 300 give one redraw at 400, and it reads rankInfos then, so
// records that came in between are included.
void SevenDayActivityPanel::delayRankChoiceRenders() {
    if (!delayTimer.pending()) {
        delayTimer.setTimeout({this, [this](TimerTask&) { delayUpdateRankChoiceRenders(); }}, DELAY_UPDATE_RANK_RENDER);
    }
}

// Splits the description at the first break marker into two labels. Without a marker the whole
// text goes to the first, and the second is emptied so that it keeps nothing from another race.
void SevenDayActivityPanel::refreshTitleTips() {
    const std::string desc = MyJson::GetString(header(), "desc");
    const size_t marker = desc.find(RULE_BREAK);
    if (marker == std::string::npos) {
        fields->txtRule1->setText(desc);
        fields->txtRule2->setText("");
        return;
    }
    // The character just before the marker is dropped too. For "AB;\nCD" the marker is at 3, so
    // the first label gets "AB" and the second, starting at 3 + 2 = 5, gets "CD".
    fields->txtRule1->setText(withoutLastCharacter(std::string_view(desc).substr(0, marker)));
    fields->txtRule2->setText(desc.substr(marker + std::string_view(RULE_BREAK).size()));
}

// Reads contentvalue as kind|id|scale|height. The old model is released first, so a text with
// fewer than four parts, an unknown kind or a missing resource leaves the spot empty. For example,
// "1|x|0.5|20" shows the effect x at scale 0.5 and height 20.
void SevenDayActivityPanel::refreshModel() {
    playerModel.release();
    const std::vector<std::string> parts = split(MyJson::GetString(header(), "contentvalue"), '|');
    if (parts.size() < 4) return;
    const int kind = tryParseNumber<int>(parts[0]).value_or(0);
    const std::string& id = parts[1];
    const float scale = tryParseNumber<float>(parts[2]).value_or(1);
    const float modelHeight = tryParseNumber<float>(parts[3]).value_or(0);
    const Ref<Node>& spot = fields->modelPoint;
    if (kind == PREVIEW_EFFECT) {
        return playerModel.show(Effect::Request(id, true, false), spot, {.scale = scale, .height = modelHeight});
    }
    if (kind != PREVIEW_FASHION || !GameMain::playerInfo) return;
    // The lookup has two steps: the row of the id gives the suit's resource, and the row found
    // under that resource gives the type number. If the second step yields 0, the hero's present
    // clothes supply the number.
    const std::string resource = MyJson::GetString(FashionDressUtils::GetData(Value(id)), "rid");
    if (resource.empty()) return;
    const PlayerInfo& hero = *GameMain::playerInfo;
    int fashionType = MyJson::GetInt(FashionDressUtils::GetData(Value(resource)), "rid");
    if (fashionType == 0) fashionType = tryParseNumber<int>(PlayerLooks::GetPlayerClothRID(hero.id)).value_or(0);
    // A separate figure is dressed for the preview. It borrows the hero's profession, sex and
    // weapon, so the player sees the prize suit on a likeness of their own character, and the
    // hero's own figure is not touched.
    const Ref<RolePlayer> player = RolePlayer::Request();
    player->profession = hero.profession;
    player->sex = hero.sex;
    player->suit = resource;
    player->fashionDressTypeID = toText(fashionType);
    player->ChangeWeapon(PlayerLooks::GetPlayerWeaponRID(hero.id));
    // The flag is raised just for this show call and lowered right after it, so a later effect
    // preview does not inherit it.
    playerModel.isCoverUI = true;
    playerModel.show(player, spot,
                     {.scale = Profession::MODEL_SCALE(player->profession) * scale, .height = modelHeight});
    playerModel.isCoverUI = false;
}

void SevenDayActivityPanel::refreshCountDown() {
    // The logic's status is passed to showState without translation, so the two sets of numbers
    // must agree; the assertion stops the build if one of them is changed alone.
    static_assert(SevenDayActivityLogic::STATUS_NOT_OPEN == ActivityCountDown::STATE_NOT_STARTED &&
                  SevenDayActivityLogic::STATUS_ENDED == ActivityCountDown::STATE_ENDED);
    countDown_->showState(fields->txtRemainingTime.get(), logic().GetOpenStatus(activityType),
                          logic().GetActivityLeftTime(activityType));
}

void SevenDayActivityPanel::refreshRender() {
    for (const Ref<SevenDayActivityRender>& row : renderList) row->UpdateRenderStatus(activityType);
}

void SevenDayActivityPanel::refreshMyRank() {
    fields->txtMyRank->setText(getMyRankText());
}

// Rank 0 means the hero has no place and selects the first rank string; another value is formatted
// into the second. The result replaces %1 in the race's template, and a template without %1 gives
// an empty text.
std::string SevenDayActivityPanel::getMyRankText() const {
    const int rank = logic().GetMyRank(activityType);
    const std::string rankText =
        rank != 0 ? formatText(RankStrings::RANK_STRINGS[1], rank) : std::string(RankStrings::RANK_STRINGS[0]);
    const std::string model = formatText(TITLE_COLOR, MyJson::GetString(header(), "infomodel"));
    return model.find("%1") != std::string::npos ? replaceAll(model, "%1", rankText) : std::string();
}

void SevenDayActivityPanel::releaseGainWayIcons() {
    for (const Ref<TextureWidget>& picture : fields->textureGainWays) clearTexture(*picture);
}

// Icons, labels and function ids are parallel lists split at '|', matched by position. The icons
// decide how many buttons show: "a|b" shows the first two of four and hides the rest. A missing
// label leaves its button without text.
void SevenDayActivityPanel::refreshDownRightIcon() {
    SevenDayActivityPanelField& f = *fields;
    releaseGainWayIcons();
    const Ref<Row> row = header();
    const std::string icons = MyJson::GetString(row, "gainwayicon");
    // Empty text is handled apart, so a race without icons shows no buttons, whatever split makes
    // of an empty string.
    gainWayIconStrs = icons.empty() ? std::vector<std::string>{} : split(icons, '|');
    const std::vector<std::string> labels = split(MyJson::GetString(row, "gainwaydesc"), '|');
    for (size_t way = 0; way < f.btnGainWays.size(); ++way) {
        const Ref<Node>& button = f.btnGainWays[way]->node();
        if (way >= gainWayIconStrs.size()) {
            button->setActive(false);
            continue;
        }
        showTexture(*f.textureGainWays[way], formatText(ICON_ROOT_PATH, gainWayIconStrs[way]));
        button->setActive(true);
        button->at<Label>("txtBtnGainWay")->setText(way < labels.size() ? labels[way] : std::string());
    }
}

// Passes a tap through several checks before a window opens: the event's days, the position in the
// id list, the function's own open state and, for a turn table, its activity.
void SevenDayActivityPanel::onClickGainWay(int gainWayIndex) {
    // The comparison is strict, so the seventh day itself still passes and the message starts with
    // the eighth.
    if (InvestmentUtils::GetOpenServerDay() > SevenDayActivityLogic::SEVEN_DAY) {
        return MessageLogic::ShowErrorMessage(ACTIVITY_IS_OVER);
    }
    const std::vector<std::string> funIds = split(MyJson::GetString(header(), "gainwayfunid"), '|');
    // An icon may have no matching id in the table; a tap on such a button does nothing.
    if (gainWayIndex < 0 || static_cast<size_t>(gainWayIndex) >= funIds.size()) return;
    const int funId = tryParseNumber<int>(funIds[static_cast<size_t>(gainWayIndex)]).value_or(0);
    if (!DistributeUtils::CheckOpenTagByFunID(funId, true)) return;
    if (TurnTableUtils::IsTurnTableFunId(funId) &&
        !(TurnTableLogic::instance && TurnTableLogic::instance->CheckIsInActivity(funId, true)))
        return;
    // The gem page's id lies in the forge's family, whose window has no gem tab: the gem window is told its tab.
    funId == GameFunID::GEM_PANEL ? GemDialog::OpenOnTab(funId) : DialogUtils::OpenDialog(funId);
}

// Serves both the button and OnRankInfo, which calls it again to refill an open list. Both lists
// are closed first, so at most one is visible afterwards; a rankpanel value other than 1 or 2
// leaves both closed.
void SevenDayActivityPanel::onClickRankingList() {
    SevenDayActivityPanelField& f = *fields;
    OnClickCloseRankPanel();
    const Ref<Row> row = header();
    const std::vector<RankInfo>& list = logic().GetRankList(activityType);
    const std::string title = formatText("{0}{1}", MyJson::GetString(row, "name"), SystemStrings::bang);
    const std::string myRank = getMyRankText();
    switch (MyJson::GetInt(row, "rankpanel")) {
        case 1:
            rankPane1->SetData(list, title, myRank);
            f.rankPanel1->setActive(true);
            break;
        case 2:
            rankPane2->SetData(list, title, myRank);
            f.rankPanel2->setActive(true);
            break;
        default: break;
    }
}

void SevenDayActivityPanel::OnClickCloseRankPanel() {
    if (!fields) return;
    fields->rankPanel1->setActive(false);
    fields->rankPanel2->setActive(false);
}

// Takes a rank page from the logic and ignores one that belongs to another race, such as a late
// answer after a change of tab. Records are stored under their place, so a repeated page
// overwrites instead of adding.
void SevenDayActivityPanel::OnRankInfo(int rankType, const std::vector<RankInfo>& datas) {
    if (!Utils::IsRankIdMatchActivity(rankType, activityType)) return;
    for (const RankInfo& record : datas) rankInfos[record.rankNo] = record;
    // A page may come after the refresh that asked for it, and after the list has opened: both show it still.
    delayRankChoiceRenders();
    // The open list is refilled from the logic's rank list and not from datas, so the logic has to
    // store a page before it reports it here; otherwise the old lines would be drawn again.
    if (fields && (fields->rankPanel1->activeSelf() || fields->rankPanel2->activeSelf())) onClickRankingList();
}

void SevenDayActivityPanel::delayUpdateRankChoiceRenders() {
    const size_t count = std::min(rankInfos.size(), static_cast<size_t>(Utils::RANK_ITEM_MAX_COUNT));
    for (size_t place = 0; place < count && place < renderList.size(); ++place) {
        // Rows count from 0 and places from 1: row 0 shows the record of place 1. A place without
        // a record leaves its row's name as it was.
        const auto record = rankInfos.find(static_cast<int>(place) + 1);
        if (record == rankInfos.end()) continue;
        renderList[place]->UpdateRenderName(record->second.idKey, record->second.name);
    }
}

void SevenDayActivityPanel::onClosed() {
    // A page that is only closed stays loaded: its model and clocks must not outlive it on the screen.
    playerModel.release();
    delayTimer.clear();
    countDown_->stop();
    releaseGainWayIcons();
    clearTexture(*fields->imgTitle);
    clearTexture(*fields->textureName);
}

// Repeats the clean-up of onClosed, so it does not depend on that having run, and tests the fields
// and rank panes because a page may go before they were built. Rows are disposed before the list
// is cleared, as Dispose is what disconnects their click handlers.
void SevenDayActivityPanel::onDisposed() {
    playerModel.release();
    if (fields) {
        fields->btnRankingList->onClick.disconnectAll(this);
        for (const Ref<Button>& button : fields->btnGainWays) button->onClick.disconnectAll(this);
    }
    rankInfos.clear();
    delayTimer.clear();
    countDown_->stop();
    for (const Ref<SevenDayActivityRender>& row : renderList) row->Dispose();
    renderList.clear();
    if (rankPane1) rankPane1->Dispose();
    if (rankPane2) rankPane2->Dispose();
}

}  // namespace jade
