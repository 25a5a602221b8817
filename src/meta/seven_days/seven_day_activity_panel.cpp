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
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_utils.h"
#include "hud/menus/menu_list.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/investments/investment_utils.h"
#include "meta/rankings/rank_strings.h"
#include "meta/recharge/award_cells.h"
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
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite_animation.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/hero/player_looks.h"

namespace jade {

JADE_FIELDS(SevenDayActivityPanelField, "sevenDayActivityPanel");

namespace {

using Utils = SevenDayActivityUtils;
using namespace SevenDayActivityStrings;

constexpr auto RULE_BREAK = "\\n";  // the two characters, as the table writes them
constexpr auto TITLE_NUMBER = "[c][6bff1b] {0} [-]";
constexpr auto TITLE_COLOR = "[bdd6ea]{0}[-]";
constexpr auto RANK_LINE = "[{0}]{1}[-]";
constexpr auto PLAIN_RANK_COLOR = "bdd6ea";
constexpr auto EVEN_LINE_SPRITE = "qr_bt_gz";
// Odd lines show the list's own ground: no picture of their own.
constexpr auto ODD_LINE_SPRITE = "";
/// Where both rank lists stand in the page.
constexpr Vec3 RANK_PANEL_AT{542, -258, 0};

SevenDayActivityLogic& logic() {
    return *SevenDayActivityLogic::instance.lock();
}

Ref<Row> rowOf(int activityType, size_t position) {
    const RowList* rows = Utils::GetActivityInfos(activityType);
    return rows && position < rows->size() ? (*rows)[position] : nullptr;
}

/// The distinct item ids of a reward's `items`, in order, each with the count it first came with.
std::vector<std::pair<int, int>> itemsOf(const std::string& text) {
    std::vector<std::pair<int, int>> items;
    for (const std::string& entry : split(text, ',')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = split(entry, '*');
        if (parts.size() > 2) continue;
        const int id = tryParseNumber<int>(parts[0]).value_or(0);
        if (id == 0) continue;
        const int count = parts.size() == 2 ? tryParseNumber<int>(parts[1]).value_or(0) : 1;
        if (std::ranges::find(items, id, &std::pair<int, int>::first) == items.end()) items.emplace_back(id, count);
    }
    return items;
}

/// The text less its last character, counted in UTF-8.
std::string withoutLastCharacter(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end > 0 ? end - 1 : 0));
}

const char* rankColor(const std::string& rankOrder) {
    if (rankOrder == "1") return "ff3838";
    if (rankOrder == "2") return "ff8916";
    if (rankOrder == "3") return "0ab7ff";
    return PLAIN_RANK_COLOR;
}

}  // namespace

// ---- a reward row

SevenDayActivityRender::SevenDayActivityRender(const Ref<Node>& go, int type, int index)
    : node_(go),
      txtRankTitle_(go->at<Label>("txtRankTitle")),
      labelPlayerName_(go->at<Label>("labelPlayerName")),
      txtPlayerName_(go->at<Label>("txtPlayerName")),
      txtBtnReceive_(go->at<Label>("btnReceive/txtBtnReceive")),
      btnReceive_(go->at<Button>("btnReceive")),
      btnSprite_(go->at<Sprite>("btnReceive")),
      itemList_(go->at("itemList")),
      index_(index),
      type_(type),
      isShowPlayerName(index < FIRST_NAMELESS) {
    for (int slot = 0; slot < ITEM_SLOTS; ++slot) {
        itemRenderList_.add(itemList_, {}, ITEM_SCALE)->SetPosition(ITEM_STEP * static_cast<float>(slot), 0);
    }
    gainButtonEffect_ = Effect2DUtils::CreateUIEffect(
        btnReceive_->node(), index == 0 ? Effect2DName::fx_qiandao : Effect2DName::fx_qiandao_Scale2);
    gainButtonEffect_->node()->setActive(false);
    btnReceive_->onClick.connect(this, &SevenDayActivityRender::onClickReceive);
    PointerListener::of(txtPlayerName_->node())->onClick.connect(this, &SevenDayActivityRender::onClickPlayerName);
}

void SevenDayActivityRender::UpdateRenderStatus(int type) {
    type_ = type;
    const Ref<Row> reward = rowOf(type, static_cast<size_t>(index_) + 1);
    updateTitle(reward);
    updateReceiveStatus();
    updateItem(reward);
}

void SevenDayActivityRender::updateTitle(const Ref<Row>& reward) {
    const std::string desc = MyJson::GetString(reward, "desc");
    const std::string value = MyJson::GetString(reward, "openvalue");
    if (desc.find("%1") != std::string::npos) {
        txtRankTitle_->setText(formatText(TITLE_COLOR, formatText(replaceAll(desc, "%1", TITLE_NUMBER), value)));
    } else {
        txtRankTitle_->setText(desc + value);
    }
}

void SevenDayActivityRender::updateReceiveStatus() {
    const bool first = index_ == 0;
    btnSprite_->setSpriteName(first ? ENABLE_BUTTON_SPRITE : ENABLE_BUTTON1_SPRITE);
    btnReceive_->setInteractable(true);
    gainButtonEffect_->node()->setActive(false);
    const auto disable = [&] {
        btnReceive_->setInteractable(false);
        btnSprite_->setSpriteName(first ? DISABLE_BUTTON_SPRITE : DISABLE_BUTTON1_SPRITE);
    };
    switch (logic().GetGainStatus(type_, index_)) {
        case SevenDayActivityLogic::GAIN_CLAIMABLE:
            txtBtnReceive_->setText(STRINGS_RECEIVE_STATUS[0]);
            gainButtonEffect_->node()->setActive(true);
            break;
        case SevenDayActivityLogic::GAIN_CLAIMED:
            txtBtnReceive_->setText(STRINGS_RECEIVE_STATUS[1]);
            disable();
            break;
        default:
            txtBtnReceive_->setText(STRINGS_RECEIVE_STATUS[0]);
            disable();
            break;
    }
}

void SevenDayActivityRender::updateItem(const Ref<Row>& reward) {
    const std::vector<std::pair<int, int>> items = itemsOf(MyJson::GetString(reward, "items"));
    for (size_t slot = 0; slot < itemRenderList_.size(); ++slot) {
        const Ref<ItemRender>& cell = itemRenderList_.at(slot);
        cell->displayObject()->setActive(slot < items.size());
        if (slot < items.size()) cell->setData(AwardCells::of(items[slot].first, items[slot].second));
    }
}

void SevenDayActivityRender::onClickReceive() {
    // One tap, one claim: the button comes back with the server's next state.
    btnReceive_->setInteractable(false);
    gainButtonEffect_->node()->setActive(false);
    logic().toGain(type_, index_, {});
}

void SevenDayActivityRender::UpdateRenderName(uint64_t id, const std::string& name) {
    if (!isShowPlayerName) return;
    playerId_ = id;
    playerName_ = name;
    txtPlayerName_->setText(name);
}

void SevenDayActivityRender::SetNoPlayerName() {
    isShowPlayerName = false;
    labelPlayerName_->node()->setActive(false);
    txtPlayerName_->node()->setActive(false);
}

void SevenDayActivityRender::onClickPlayerName() {
    if (playerName_.empty() || playerId_ == 0) return;
    MenuList::Show(MENULIST_MODE_NORMAL, playerId_, playerName_);
}

void SevenDayActivityRender::Dispose() {
    itemRenderList_.clear();
    btnReceive_->onClick.disconnectAll(this);
    PointerListener::of(txtPlayerName_->node())->onClick.disconnectAll(this);
}

// ---- rank lists

SevenDayActivityRankRender::SevenDayActivityRankRender(const Ref<Node>& go, int position)
    : txtRankOrder_(go->at<Label>("txtRankOrder")),
      txtName_(go->at<Label>("txtName")),
      txtPower_(go->at<Label>("txtPower")),
      txtLevel_(go->at<Label>("txtLevel")) {
    go->at<Sprite>("bg")->setSpriteName(position % 2 == 0 ? EVEN_LINE_SPRITE : ODD_LINE_SPRITE);
}

void SevenDayActivityRankRender::SetData(const std::string& rankOrder, const std::string& name,
                                         const std::string& power, const std::string& level) {
    const char* color = rankColor(rankOrder);
    txtRankOrder_->setText(formatText(RANK_LINE, color, rankOrder));
    txtName_->setText(formatText(RANK_LINE, color, name));
    txtPower_->setText(formatText(RANK_LINE, color, power));
    txtLevel_->setText(formatText(RANK_LINE, color, level));
}

SevenDayActivityRankPanel::SevenDayActivityRankPanel(const Ref<Node>& go, int rankPanelType)
    : node_(go),
      txtTitle_(go->at<Label>("txtTitle")),
      txtMyRank_(go->at<Label>("txtMyRank")),
      btnClose_(go->at<Button>("btnClose")),
      scrollView_(go->at<ScrollView>("scrollView")),
      rankPanelType_(rankPanelType) {
    const Ref<Node> grid = go->at("scrollView/grid");
    const Ref<Node> line = go->at("scrollView/rankLine");
    for (int position = 0; position < RANK_ITEM_MAX_COUNT; ++position) {
        const Ref<Node> copy = line->clone(grid);
        copy->setActive(true);
        copy->getOrAdd<MyGridSortFields>()->id = position;
        rankItemList.push_back(make<SevenDayActivityRankRender>(copy, position));
    }
    line->setActive(false);
    grid->get<Grid>()->Reposition();
    btnClose_->onClick.connect(this, &SevenDayActivityRankPanel::onClose);
    scrollViewInitLocalPos_ = scrollView_->node()->localPosition();
}

void SevenDayActivityRankPanel::SetData(const std::vector<RankInfo>& rankList, const std::string& title,
                                        const std::string& myRank) {
    const size_t shown = std::min(rankList.size(), static_cast<size_t>(RANK_ITEM_MAX_COUNT));
    for (size_t line = 0; line < rankItemList.size(); ++line) {
        if (line < shown) {
            const RankInfo& record = rankList[line];
            const std::string stage =
                rankPanelType_ == 2 ? Utils::GetRankPowerString(record.type, static_cast<int>(record.dwData2)) : "";
            rankItemList[line]->SetData(toText(record.rankNo), record.name, toText(record.dwData1), stage);
        } else {
            rankItemList[line]->SetData(toText(line + 1), RANK_RENDER_DEFAULT_STRINGS[0],
                                        RANK_RENDER_DEFAULT_STRINGS[1], RANK_RENDER_DEFAULT_STRINGS[2]);
        }
    }
    txtTitle_->setText(title);
    txtMyRank_->setText(myRank);
    ScrollToTop();
}

void SevenDayActivityRankPanel::ScrollToTop() {
    SpringPanel::Begin(scrollView_->node(), {scrollViewInitLocalPos_.x, scrollViewInitLocalPos_.y, 0}, SPRING_STRENGTH);
}

void SevenDayActivityRankPanel::onScrollEnd() {
    ScrollToTop();
}

void SevenDayActivityRankPanel::onClose() {
    if (const Ref<SevenDayActivityPanel> panel = SevenDayActivityPanel::opened()) panel->OnClickCloseRankPanel();
}

void SevenDayActivityRankPanel::Dispose() {
    rankItemList.clear();
    btnClose_->onClick.disconnectAll(this);
}

// ---- the page

Ref<SevenDayActivityPanel> SevenDayActivityPanel::opened() {
    return UIMgr::GetOpenedUI<SevenDayActivityPanel>(GameFunID::OPEN_SERVER_ACTIVITY_SEVENDAY_ACTIVITY);
}

Ref<Row> SevenDayActivityPanel::header() const {
    return rowOf(activityType, 0);
}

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
        if (position >= SevenDayActivityRender::FIRST_NAMELESS) row->SetNoPlayerName();
        renderList.push_back(row);
    }
    f.itemTemplate->setActive(false);
    f.itemGrid->Reposition();
    f.btnRankingList->onClick.connect(this, &SevenDayActivityPanel::onClickRankingList);
    for (size_t way = 0; way < f.btnGainWays.size(); ++way) {
        f.btnGainWays[way]->onClick.connect(this, [this, way] { onClickGainWay(static_cast<int>(way)); });
    }
    for (Node* list : {f.rankPanel1.get(), f.rankPanel2.get()}) {
        list->setLocalPosition(RANK_PANEL_AT);
        list->setActive(false);
    }
    rankPane1 = make<SevenDayActivityRankPanel>(f.rankPanel1, 1);
    rankPane2 = make<SevenDayActivityRankPanel>(f.rankPanel2, 2);
}

void SevenDayActivityPanel::onOpened() {
    SevenDayActivityPanelField& f = *fields;
    if (data.isInteger()) activityType = static_cast<int>(data.asInteger());
    showTexture(*f.imgTitle, formatText(TEXTURE_ROOT_PATH, TITLE_BG));
    showTexture(*f.textureName, formatText(DRESS_NAME_ROOT_PATH, FASHION_NAME));
    f.fashionDressName->setActive(activityType != Utils::ACTIVITY_TYPE_GEM);
    f.rankPanel1->setActive(false);
    f.rankPanel2->setActive(false);
}

void SevenDayActivityPanel::delaySetPosition() {
    setPosition(0, 0);
    UpdateType();
}

void SevenDayActivityPanel::UpdateType() {
    UpdateInfo();
    RefreshAllStatus();
}

void SevenDayActivityPanel::UpdateType(int type) {
    activityType = type;
    UpdateType();
}

void SevenDayActivityPanel::UpdateInfo() {
    SevenDayActivityLogic& event = logic();
    event.toQueryInfo(activityType);
    if (!isOpened) return;
    clearRankInfos();
    event.toQueryRankData(activityType);
}

void SevenDayActivityPanel::clearRankInfos() {
    // Fresh records: the logic's cached pages keep their own.
    for (int place = 1; place <= TOP_PLACES; ++place) {
        RankInfo nobody;
        nobody.name = SystemStrings::wu;
        nobody.rankNo = place;
        rankInfos[place] = nobody;
    }
}

void SevenDayActivityPanel::RefreshAllStatus() {
    if (!isOpened || !fields) return;
    refreshTitleTips();
    refreshModel();
    refreshCountDown();
    refreshRender();
    refreshMyRank();
    refreshDownRightIcon();
    fields->txtbtnRankingList->setText(
        static_cast<size_t>(activityType) < ACTIVITY_RANK_NAME.size() ? ACTIVITY_RANK_NAME[activityType] : "");
    if (!delayTimer.pending()) {
        delayTimer.setTimeout({this, [this](TimerTask&) { delayUpdateRankChoiceRenders(); }}, DELAY_UPDATE_RANK_RENDER);
    }
}

void SevenDayActivityPanel::refreshTitleTips() {
    const std::string desc = MyJson::GetString(header(), "desc");
    const size_t marker = desc.find(RULE_BREAK);
    if (marker == std::string::npos) {
        fields->txtRule1->setText(desc);
        fields->txtRule2->setText("");
        return;
    }
    fields->txtRule1->setText(withoutLastCharacter(std::string_view(desc).substr(0, marker)));
    fields->txtRule2->setText(desc.substr(marker + std::string_view(RULE_BREAK).size()));
}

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
    const std::string resource = MyJson::GetString(FashionDressUtils::GetData(Value(id)), "rid");
    if (resource.empty()) return;
    const PlayerInfo& hero = *GameMain::playerInfo;
    int fashionType = MyJson::GetInt(FashionDressUtils::GetData(Value(resource)), "rid");
    if (fashionType == 0) fashionType = tryParseNumber<int>(PlayerLooks::GetPlayerClothRID(hero.id)).value_or(0);
    const Ref<RolePlayer> player = RolePlayer::Request();
    player->profession = hero.profession;
    player->sex = hero.sex;
    player->suit = resource;
    player->fashionDressTypeID = toText(fashionType);
    player->ChangeWeapon(PlayerLooks::GetPlayerWeaponRID(hero.id));
    playerModel.isCoverUI = true;
    playerModel.show(player, spot,
                     {.scale = Profession::MODEL_SCALE(player->profession) * scale, .height = modelHeight});
    playerModel.isCoverUI = false;
}

void SevenDayActivityPanel::refreshCountDown() {
    SevenDayActivityLogic& event = logic();
    leftTime = static_cast<int64_t>(event.GetActivityLeftTime(activityType));
    if (leftTime <= 0 && clockTimer.pending()) stopClock();
    const int status = event.GetOpenStatus(activityType);
    if (status == SevenDayActivityLogic::STATUS_ENDED) return fields->txtRemainingTime->setText(ACTIVITY_CLOSE);
    if (status == SevenDayActivityLogic::STATUS_NOT_OPEN) return fields->txtRemainingTime->setText(ACTIVITY_NOTSTART);
    if (leftTime >= 1 && !clockTimer.pending()) {
        clockTimer.setInterval({this, [this](TimerTask&) { doClock(); }}, 1000);
        fields->txtRemainingTime->setText(TimeUtils::TimeSecToString(leftTime) + ACTIVITY_CLOSE);
    }
}

void SevenDayActivityPanel::doClock() {
    --leftTime;
    if (leftTime <= 0) {
        stopClock();
        fields->txtRemainingTime->setText(ACTIVITY_CLOSE);
        return;
    }
    std::string text = TimeUtils::TimeSecToString(leftTime) + ACTIVITY_CLOSE;
    if (leftTime <= HOUR_SECOND) text = formatText(COUNT_DOWN_WARNING_COLOR, text);
    fields->txtRemainingTime->setText(text);
}

void SevenDayActivityPanel::stopClock() {
    clockTimer.clear();
}

void SevenDayActivityPanel::refreshRender() {
    for (const Ref<SevenDayActivityRender>& row : renderList) row->UpdateRenderStatus(activityType);
}

void SevenDayActivityPanel::refreshMyRank() {
    fields->txtMyRank->setText(getMyRankText());
}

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

void SevenDayActivityPanel::refreshDownRightIcon() {
    SevenDayActivityPanelField& f = *fields;
    releaseGainWayIcons();
    const Ref<Row> row = header();
    const std::string icons = MyJson::GetString(row, "gainwayicon");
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

void SevenDayActivityPanel::onClickGainWay(int gainWayIndex) {
    if (InvestmentUtils::GetOpenServerDay() > SevenDayActivityLogic::SEVEN_DAY) {
        return MessageLogic::ShowErrorMessage(ACTIVITY_IS_OVER);
    }
    const std::vector<std::string> funIds = split(MyJson::GetString(header(), "gainwayfunid"), '|');
    if (gainWayIndex < 0 || static_cast<size_t>(gainWayIndex) >= funIds.size()) return;
    const int funId = tryParseNumber<int>(funIds[static_cast<size_t>(gainWayIndex)]).value_or(0);
    if (!DistributeUtils::CheckOpenTagByFunID(funId, true)) return;
    if (TurnTableUtils::IsTurnTableFunId(funId) &&
        !(TurnTableLogic::instance && TurnTableLogic::instance->CheckIsInActivity(funId, true)))
        return;
    DialogUtils::OpenDialog(funId);
}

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

void SevenDayActivityPanel::OnRankInfo(int rankType, const std::vector<RankInfo>& datas) {
    if (!Utils::IsRankIdMatchActivity(rankType, activityType)) return;
    for (const RankInfo& record : datas) rankInfos[record.rankNo] = record;
}

void SevenDayActivityPanel::delayUpdateRankChoiceRenders() {
    const size_t count = std::min(rankInfos.size(), static_cast<size_t>(Utils::RANK_ITEM_MAX_COUNT));
    for (size_t place = 0; place < count && place < renderList.size(); ++place) {
        const auto record = rankInfos.find(static_cast<int>(place) + 1);
        if (record == rankInfos.end()) continue;
        renderList[place]->UpdateRenderName(record->second.idKey, record->second.name);
    }
}

void SevenDayActivityPanel::onClosed() {
    // A page that is only closed stays loaded: its model and clocks must not outlive it on the screen.
    playerModel.release();
    delayTimer.clear();
    stopClock();
    releaseGainWayIcons();
    clearTexture(*fields->imgTitle);
    clearTexture(*fields->textureName);
}

void SevenDayActivityPanel::onDisposed() {
    playerModel.release();
    if (fields) {
        fields->btnRankingList->onClick.disconnectAll(this);
        for (const Ref<Button>& button : fields->btnGainWays) button->onClick.disconnectAll(this);
    }
    rankInfos.clear();
    delayTimer.clear();
    stopClock();
    for (const Ref<SevenDayActivityRender>& row : renderList) row->Dispose();
    renderList.clear();
    if (rankPane1) rankPane1->Dispose();
    if (rankPane2) rankPane2->Dispose();
}

}  // namespace jade
