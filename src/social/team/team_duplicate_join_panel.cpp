/*
 * Lists the rooms open for one dungeon or activity and holds the form that creates a new one.
 * Choosing a dungeon asks RoomLogic for the first page and starts a timer that keeps asking for
 * the current page. Each answer is stored by page number, becomes the current page and redraws the
 * rows; scrolling past an end asks for the neighbouring page. A click on a row checks the hero's
 * level and power before joining or asking for a password. The form only gathers its inputs and
 * passes them to RoomLogic.
 */
#include <charconv>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/text/utf8.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "social/team/room_password_panel.h"
#include "social/team/team_duplicate_panel.h"
#include "social/team/team_duplicate_utils.h"
#include "social/team/team_strings.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/hit_area.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto HEAD_ICON = "role_head_icon_{0}";
constexpr int ROOM_CAPACITY = 4;

// Without player info the power counts as 0, so onClickJoin turns down any room with a positive
// limit, while a limit of 0 still passes.
int64_t heroFightPower() {
    return GameMain::playerInfo ? GameMain::playerInfo->fightPower() : 0;
}

/// The whole number that a typed text starts with: "1.9" is 1; a text that starts with none, or is too large, is 0.
int64_t leadingInteger(const std::string& text) {
    int64_t value = 0;
    // from_chars skips no spaces and accepts no plus sign: "12k" gives 12, but " 12" and "+12"
    // give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end != text.data() ? value : 0;
}

}  // namespace

// A room of the list

void TeamDuplicateTeamRender::onBound() {
    btnJoin->onClick.connect(this, [this] {
        // Tested at the click, because the panel's Dispose empties the handler while the button
        // stays bound. The room passed on is the one last set on this row.
        if (joinHandler) joinHandler(roomListInfo);
    });
}

void TeamDuplicateTeamRender::SetData(const RoomListInfo& room) {
    roomListInfo = room;
    id = room.id;
    txtName->setText(formatText(TeamString::COMBIN_MODEL, room.leaderName,
                                formatText(TeamString::DLG_TEAM_STRING[2], room.count, ROOM_CAPACITY)));
    txtNeedFightPower->setText(toText(room.powerLimit));
    imgLock->setActive(room.hasPassword);
    headRid = formatText(HEAD_ICON, room.prof);
    showTexture(*iconHead, headRid, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    node()->setActive(true);
}

// Keeps the head icon, since the row may soon be filled again. Reset is what gives the icon up,
// when the panel closes.
void TeamDuplicateTeamRender::Hide() {
    node()->setActive(false);
}

void TeamDuplicateTeamRender::Reset() {
    clearTexture(*iconHead);
    headRid.clear();
}

// The list

TeamDuplicateJoinPanel::TeamDuplicateJoinPanel(Ref<TeamDuplicateJoinPanelFields> fields)
    : viewData_(std::move(fields)) {
    for (const Ref<TeamDuplicateTeamRender>& cell : viewData_->renderList) {
        // Rows start hidden and are shown by SetData once a page has been answered.
        cell->joinHandler = {this, &TeamDuplicateJoinPanel::onClickJoin};
        cell->Hide();
    }
    viewData_->teamList->repositionNow();
    viewData_->btnCreateTeam->onClick.connect(this, &TeamDuplicateJoinPanel::onCreateTeam);
    viewData_->btnMatch->onClick.connect(this, &TeamDuplicateJoinPanel::onMatchTeam);
    viewData_->checkboxCanJoinAvalible->onChange.connect(this, [this](const Ref<Toggle>&) { onClickCheckBox(); });
    viewData_->listScrollView->isCalcValue = true;
    viewData_->listScrollView->onStoppedMoving.connect(this, &TeamDuplicateJoinPanel::onScrollEnd);
}

// Splits the combined id: 1203 gives dungeon 12 and room type 3. The pages are cleared because
// they are keyed by number alone and would otherwise mix two dungeons. If the hero already has a
// room, or the room type is below 1, no query is sent and no timer is started here.
void TeamDuplicateJoinPanel::setDuplicateID(int64_t teamTypeID) {
    duplicateID_ = static_cast<int32_t>(teamTypeID / 100);
    roomType_ = static_cast<int32_t>(teamTypeID % 100);
    rooms_.clear();
    if ((RoomLogic::instance && RoomLogic::instance->hasRoom()) || roomType_ < 1) return;
    query(1);
    queryTimer_.setTimeout({this, &TeamDuplicateJoinPanel::autoQuery}, AUTO_QUERY_DELAY_TIME);
}

// The checkbox goes out with every query and the answer is shown as it comes; nothing is filtered
// here.
void TeamDuplicateJoinPanel::query(int page) {
    if (RoomLogic::instance)
        RoomLogic::instance->QueryRoomList(page, roomType_, duplicateID_, viewData_->checkboxCanJoinAvalible->value());
}

// Asks for the page on show again and then sets its own next call, so it goes on until Close
// clears the timer. While either id is -1 it skips the query but keeps running.
void TeamDuplicateJoinPanel::autoQuery() {
    if (duplicateID_ != -1 && roomType_ != -1) query(currentPage_);
    queryTimer_.setTimeout({this, &TeamDuplicateJoinPanel::autoQuery}, AUTO_QUERY_DELAY_TIME);
}

// Only resets the paging. The queries start with setDuplicateID, which is needed again after each
// Close because Close stops the timer.
void TeamDuplicateJoinPanel::Open() {
    viewData_->node()->setActive(true);
    currentPage_ = 1;
    totalPage_ = 1;
    rooms_.clear();
}

void TeamDuplicateJoinPanel::Close() {
    viewData_->node()->setActive(false);
    // Without this autoQuery would go on renewing itself behind a hidden panel.
    queryTimer_.clear();
    for (const Ref<TeamDuplicateTeamRender>& cell : viewData_->renderList) cell->Reset();
}

bool TeamDuplicateJoinPanel::isOpen() const {
    return viewData_->node()->activeSelf();
}

void TeamDuplicateJoinPanel::OnRoomListAction(const RoomListAction& page) {
    // A late answer for the dungeon listed before.
    if (page.type != duplicateID_ || page.roomType != roomType_) return;
    rooms_[page.page] = page;
    // The answer decides which page is current, so a query for page 1 also brings the list back to
    // page 1.
    currentPage_ = page.page;
    // The highest page number stored, which exists because a page was just added. With pages 1 and
    // 2 stored, a flag of 1 makes the total 3, and a flag of 0 makes it 2.
    const int stored = rooms_.rbegin()->first;
    totalPage_ = page.flag >= 1 ? stored + 1 : std::max(stored, 1);
    Update();
}

void TeamDuplicateJoinPanel::Update() {
    const auto page = rooms_.find(currentPage_);
    const auto& cells = viewData_->renderList;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (page != rooms_.end() && i < page->second.infos.size()) {
            cells[i]->SetData(page->second.infos[i]);
        } else {
            cells[i]->Hide();
        }
    }
    // Needed after each fill, as the number of visible rows may have changed.
    viewData_->teamList->repositionNow();
}

// Turns the page when scrolling stops: a positive valueY goes forward, anything else goes back. On
// page 1 of 2 a forward scroll moves to page 2 and asks for it; another one stops, as the last
// page is reached. The rows change only when the answer arrives.
void TeamDuplicateJoinPanel::onScrollEnd() {
    if (viewData_->listScrollView->valueY > 0) {
        if (currentPage_ == totalPage_) return;
        ++currentPage_;
    } else {
        if (currentPage_ < 2) return;
        --currentPage_;
    }
    query(currentPage_);
}

void TeamDuplicateJoinPanel::onClickCheckBox() {
    // The stored pages were answered under the other setting of the checkbox, so none of them can
    // be kept.
    rooms_.clear();
    if (RoomLogic::instance && RoomLogic::instance->hasRoom()) return;
    query(1);
}

void TeamDuplicateJoinPanel::onMatchTeam() {
    if (RoomLogic::instance) RoomLogic::instance->match(int64_t{duplicateID_}, roomType_);
}

void TeamDuplicateJoinPanel::onCreateTeam() {
    // A dungeon id of -1 means that none is chosen. checkCreate has to agree before the form is
    // opened.
    if (duplicateID_ == -1 || !RoomLogic::checkCreate(duplicateID_, roomType_)) return;
    // The form belongs to the surrounding panel, so it is reached through the open UI; if that
    // panel is not open, nothing happens.
    if (const Ref<TeamDuplicatePanel> panel = UIMgr::GetOpenedUI<TeamDuplicatePanel>(GameFunID::DUPLICATE_TEAM))
        panel->OpenCreateTeamPanel(duplicateID_, roomType_);
}

// Checks the room against the hero before anything is sent. Dungeon rooms and activity rooms take
// their level limit from different tables; other kinds skip these checks and go straight to the
// password step. A missing table row ends the click without a message.
void TeamDuplicateJoinPanel::onClickJoin(const RoomListInfo& room) {
    if (RoomInfoAction::isDungeonRoom(room.roomType)) {
        const Ref<Row> hall = DuplicateUtils::GetDuplicateShallData(DuplicateUtils::duplicateOf(room.type));
        if (!hall) return;
        const int difficulty = DuplicateUtils::difficultyOf(room.type);
        // The columns count one lower than the difficulty: difficulty 2 reads "diffneed1".
        const int needLevel = MyJson::GetInt(hall, "diffneed" + toText(difficulty - 1));
        const std::string name = MyJson::GetString(hall, "name");
        if (PlayerInfo::heroLevel() < needLevel) {
            return MessageLogic::ShowErrorMessage(
                formatText(TeamString::TEAM_DUPLICATE_LEVEL_LIMIT_JOIN, needLevel, room.leaderName, name));
        }
        if (heroFightPower() < static_cast<int64_t>(room.powerLimit)) {
            return MessageLogic::ShowErrorMessage(
                formatText(TeamString::TEAM_DUPLICATE_LIMIT_FIGHT, room.powerLimit, room.leaderName, name));
        }
    } else if (room.roomType == RoomInfoAction::TYPE_ACTIVITY) {
        const Ref<Row> activity = DBUtils::GetDailyActivities(DuplicateUtils::duplicateOf(room.type));
        if (!activity) return;
        if (const int needLevel = MyJson::GetInt(activity, "minlev"); PlayerInfo::heroLevel() < needLevel) {
            return MessageLogic::ShowErrorMessage(
                formatText(TeamString::TEAM_DUPLICATE_LEVEL_LIMIT_CREATE_NO_NAME, "", needLevel));
        }
        if (heroFightPower() < static_cast<int64_t>(room.powerLimit)) {
            return MessageLogic::ShowErrorMessage(formatText(TeamString::TEAM_DUPLICATE_LIMIT_FIGHT, room.powerLimit,
                                                             room.leaderName, MyJson::GetString(activity, "name")));
        }
    }
    // The room's whole id: ids above 32 bits name other rooms once cut.
    if (room.hasPassword) return TeamDuplicatePasswordPanel::show(room.id, room.type);
    // Reached only by rooms without a password; for the others the password panel takes over.
    if (RoomLogic::instance) RoomLogic::instance->JoinRoom(room.id, "");
}

// Undoes each binding made in the constructor, so that no widget calls into this panel once it is
// gone. Close comes first and stops the timer.
void TeamDuplicateJoinPanel::Dispose() {
    Close();
    for (const Ref<TeamDuplicateTeamRender>& cell : viewData_->renderList) cell->joinHandler = {};
    rooms_.clear();
    viewData_->btnCreateTeam->onClick.disconnectAll(this);
    viewData_->btnMatch->onClick.disconnectAll(this);
    viewData_->checkboxCanJoinAvalible->onChange.disconnectAll(this);
    viewData_->listScrollView->onStoppedMoving.disconnectAll(this);
}

// The create form

TeamDuplicateCreatePanel::TeamDuplicateCreatePanel(Ref<TeamDuplicateCreatePanelFields> fields)
    : viewData_(std::move(fields)) {
    viewData_->btnClose->onClick.connect(this, &TeamDuplicateCreatePanel::Close);
    viewData_->btnConfirmCreateTeam->onClick.connect(this, &TeamDuplicateCreatePanel::onCreateTeam);
    viewData_->checkboxPowerLimite->onChange.connect(
        this, [this](const Ref<Toggle>& toggle) { activeInput(*viewData_->txtInputPowerLimite, toggle->value()); });
    viewData_->checkBoxPassWord->onChange.connect(
        this, [this](const Ref<Toggle>& toggle) { activeInput(*viewData_->txtInputPassWord, toggle->value()); });
}

// Enables the hit area together with the input, so a switched-off field takes no taps. The text is
// replaced in both directions, so nothing typed earlier carries over.
void TeamDuplicateCreatePanel::activeInput(TextInput& input, bool on) {
    input.setEnabled(on);
    if (const Ref<HitArea> collider = input.node()->get<HitArea>()) collider->setEnabled(on);
    input.setValue("");
}

void TeamDuplicateCreatePanel::Open(int32_t duplicateType, int32_t roomType) {
    duplicateId_ = duplicateType;
    roomType_ = roomType;
    viewData_->node()->setActive(true);
    // Run at every opening, so choices made for an earlier room do not return.
    setDefautView();
    const Ref<Row> row = DuplicateUtils::GetDuplicateByType(duplicateType);
    viewData_->txtDuplicateName->setText(
        TeamDuplicateUtils::dungeonTitle(MyJson::GetString(row, "name"), MyJson::GetInt(row, "difficulty")));
}

// The checkboxes are set silently and fire no onChange, so activeInput is called by hand to bring
// both inputs in line: power on, password off. Change a default and its call together.
void TeamDuplicateCreatePanel::setDefautView() {
    viewData_->checkboxPowerLimite->setValueSilently(true);
    viewData_->checkBoxFullAutoStart->setValueSilently(true);
    viewData_->checkBoxPassWord->setValueSilently(false);
    activeInput(*viewData_->txtInputPowerLimite, true);
    activeInput(*viewData_->txtInputPassWord, false);
}

void TeamDuplicateCreatePanel::onCreateTeam() {
    // The limit comes from the input's text alone; the power checkbox is not consulted here. Text
    // that starts with no number gives 0.
    const int64_t fightLimit = leadingInteger(viewData_->txtInputPowerLimite->value());
    const bool autoStart = viewData_->checkBoxFullAutoStart->value();
    const bool locked = viewData_->checkBoxPassWord->value();
    // The length is checked only when the password box is ticked. On a wrong length the method
    // returns with the form still open, so the player can correct the text.
    const std::string password = locked ? viewData_->txtInputPassWord->value() : std::string();
    // Characters, not bytes.
    if (locked && Utf8::length(password) != PASSWORD_LENGTH)
        return MessageLogic::ShowErrorMessage(TeamString::TEAM_DUPLICATE_PASSWORD_TEXT);
    if (RoomLogic::instance) RoomLogic::instance->CreateRoom(duplicateId_, fightLimit, autoStart, password, roomType_);
    // Closes at once, without waiting for an answer about the new room.
    Close();
}

void TeamDuplicateCreatePanel::Close() {
    viewData_->node()->setActive(false);
}

bool TeamDuplicateCreatePanel::isOpen() const {
    return viewData_->node()->activeSelf();
}

// Takes back the four connections made in the constructor. It does not hide the form; that is left
// to Close.
void TeamDuplicateCreatePanel::Dispose() {
    viewData_->btnClose->onClick.disconnectAll(this);
    viewData_->btnConfirmCreateTeam->onClick.disconnectAll(this);
    viewData_->checkboxPowerLimite->onChange.disconnectAll(this);
    viewData_->checkBoxPassWord->onChange.disconnectAll(this);
}

}  // namespace jade
