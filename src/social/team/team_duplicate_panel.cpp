/*
 * Shows the hero's own room if RoomLogic holds one, and otherwise the rooms to join, with a form
 * for creating a room. RoomLogic is the shared state: its signals, connected once the UI is ready,
 * lead to UpdateTeamInfo, the room list or the form, while the member panel's buttons send
 * requests back to it. The member panel keeps no copy of the room and redraws from myRoom at each
 * Update. The three sub-panels must exist before the signals are connected, and are disposed
 * together with the panel.
 */
#include "social/team/team_duplicate_panel.h"

#include <algorithm>
#include <array>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/chat/chat_utils.h"
#include "social/messages/message_logic.h"
#include "social/messages/msg_message.h"
#include "social/team/room_logic.h"
#include "social/team/team_duplicate_utils.h"
#include "social/team/team_records.h"
#include "social/team/team_strings.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto HEAD_ICON = "role_head_icon_{0}";
/// The invite panel's kind for the hero's room.
constexpr int INVITE_INTO_ROOM = 2;
constexpr auto ROOM_LINK = "team";
// Filled with the type id, the room type and a password flag: type id 1203, room type 1 and a
// password give "1203=1=1".
constexpr auto ROOM_LINK_EXTRA = "{0}={1}={2}";
/// The call in the colour of index 1, then the visible tag that the chat turns into the link, and the link.
constexpr auto ROOM_SHOUT = "@{{0}-1||COLOR}[{1},{2}]{3}";
constexpr uint32_t ROOM_LINK_COLOUR = 6;
constexpr uint32_t ROOM_SHOUT_COLOUR = 0x1FF00;
constexpr int SHOUT_SEND_FLAG = 1;

// Needs GameMain::playerInfo to be set, as it is read directly.
uint64_t heroID() {
    return GameMain::playerInfo->id;
}

// The name of the picture is written into the caller's headRid, so the cell remembers what it
// shows until Reset; a prof of 2 gives "role_head_icon_2".
void showHead(TextureWidget& icon, std::string& headRid, int32_t prof) {
    headRid = formatText(HEAD_ICON, prof);
    showTexture(icon, headRid, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
}

/// What the room's link in the world chat reads: the dungeon, its difficulty and the level it needs.
std::string linkTextOf(const RoomInfoAction& room) {
    // The text runs together as name, difficulty in brackets, level and level suffix. If the
    // dungeon is unknown its name is empty, and without a difficulty record the level reads 0.
    if (RoomInfoAction::isDungeonRoom(room.roomType)) {
        const int difficulty = DuplicateUtils::difficultyOf(room.typeID);
        const Ref<DuplicateData> dungeon = TeamDuplicateUtils::hallDungeon(room.actType());
        const Ref<DuplicateDifficultyData> level = dungeon ? dungeon->difficultyData(difficulty) : nullptr;
        const auto names = DuplicateStrings::DAILY_DUPLICATE_NAMES;
        // The range is tested while the number is still signed; a negative one cast to size_t
        // would become a huge index.
        const std::string_view difficultyName = difficulty >= 0 && difficulty < static_cast<int>(names.size())
                                                    ? names[static_cast<size_t>(difficulty)]
                                                    : "";
        return formatText("{0}({1}){2}{3}", dungeon ? dungeon->duplicateName() : std::string(), difficultyName,
                          level ? level->needLevel() : 0, SystemStrings::LEVEL_TEXT2);
    }
    if (room.roomType == RoomInfoAction::TYPE_ACTIVITY) {
        const Ref<Row> activity = DBUtils::GetDailyActivities(room.actType());
        return MyJson::GetString(activity, "name") + " " + toText(MyJson::GetInt(activity, "minlev")) +
               std::string(SystemStrings::LEVEL_TEXT2);
    }
    // Other kinds of room have no text, so their shout carries an empty label.
    return {};
}

}  // namespace

// A member of the room

void TeamDuplicatePlayerRender::onBound() {
    // The id and the handlers are read at the moment of the click, not when connected. A cell that
    // is reused for another member therefore kicks the one it shows now.
    btnKickout->onClick.connect(this, [this] {
        if (kickoutHandler) kickoutHandler(id);
    });
    btnLeave->onClick.connect(this, [this] {
        if (leaveHandler) leaveHandler();
    });
}

void TeamDuplicatePlayerRender::SetData(const RoomMemberInfo& member, bool isLeader, bool heroLeads) {
    id = member.id;
    txtName->setText(member.name);
    showHead(*iconHead, headRid, member.prof);
    txtFightPower->setText(toText(member.power));
    labelReady->setActive(member.isReady);
    labelNotReady->setActive(!member.isReady);
    leaderTag->setActive(isLeader);
    // The leader's cell never gets the kick button, so a leading hero sees it on the others only.
    // The leave button depends on the hero's own id instead, and shows whether or not he leads.
    btnKickout->node()->setActive(!isLeader && heroLeads);
    btnLeave->node()->setActive(member.id == heroID());
    node()->setActive(true);
}

// Only hides the cell; its head picture stays loaded until Reset.
void TeamDuplicatePlayerRender::Hide() {
    node()->setActive(false);
}

void TeamDuplicatePlayerRender::Reset() {
    clearTexture(*iconHead);
    headRid.clear();
}

// The members

TeamDuplicateTeamPanel::TeamDuplicateTeamPanel(Ref<TeamDuplicateTeamPanelFields> fields)
    : viewData_(std::move(fields)) {
    // The cells are wired once and stay hidden until Update fills them. Their handlers look up
    // RoomLogic at the click, so they do nothing if it is absent then.
    for (const Ref<TeamDuplicatePlayerRender>& cell : viewData_->renderList) {
        cell->kickoutHandler = {this, [](uint64_t playerID) {
                                    if (RoomLogic::instance) RoomLogic::instance->KickoutMember(playerID);
                                }};
        cell->leaveHandler = {this, [] {
                                  if (RoomLogic::instance) RoomLogic::instance->LeaveTeam();
                              }};
        cell->Hide();
    }
    viewData_->memberList->repositionNow();
    viewData_->btnInvite->onClick.connect(this, &TeamDuplicateTeamPanel::onInvite);
    // Start, ready and cancel share one handler, which tells the cases apart by whether the hero
    // leads.
    for (const Ref<Button>& start :
         std::array<Ref<Button>, 3>{viewData_->btnStartFight, viewData_->btnReady, viewData_->btnCancelReady})
        start->onClick.connect(this, &TeamDuplicateTeamPanel::onStartFight);
    viewData_->btnTalk->onClick.connect(this, &TeamDuplicateTeamPanel::onTalk);
    viewData_->checkboxAutoStart->onChange.connect(this, [](const Ref<Toggle>& toggle) {
        if (RoomLogic::instance) RoomLogic::instance->SetAutoStart(toggle->value());
    });
}

void TeamDuplicateTeamPanel::Open() {
    viewData_->node()->setActive(true);
}

void TeamDuplicateTeamPanel::Close() {
    viewData_->node()->setActive(false);
    // The pictures go with the panel, so showing it again takes an Update after Open to load them.
    for (const Ref<TeamDuplicatePlayerRender>& cell : viewData_->renderList) cell->Reset();
}

bool TeamDuplicateTeamPanel::isOpen() const {
    return viewData_->node()->activeSelf();
}

// Redraws everything from myRoom, and closes the panel if the hero has no room.
void TeamDuplicateTeamPanel::Update() {
    const Ref<RoomLogic> rooms = RoomLogic::instance;
    const Ref<RoomInfoAction> room = rooms ? rooms->myRoom : nullptr;
    if (!room) return Close();
    // All three start out hidden because the hero's role or ready state may have changed since the
    // last call; the code below only switches on what applies.
    for (const Ref<Button>& button :
         std::array<Ref<Button>, 3>{viewData_->btnStartFight, viewData_->btnReady, viewData_->btnCancelReady})
        button->node()->setActive(false);
    viewData_->memberList->node()->setActive(true);
    viewData_->checkboxAutoStart->node()->setActive(false);
    const bool heroLeads = rooms->isLeader();
    if (heroLeads) {
        viewData_->btnStartFight->node()->setActive(true);
        // Silent, because onChange would send the room's own value back through SetAutoStart.
        viewData_->checkboxAutoStart->setValueSilently(room->isAutoStart);
        viewData_->checkboxAutoStart->node()->setActive(true);
    }
    // The leader first; the others keep their order.
    auto& members = room->roomMember;
    // This reorders the room's own list, not a copy. With L leading, the members B, C, L, D become
    // L, B, C, D.
    std::stable_partition(members.begin(), members.end(),
                          [&](const Ref<RoomMemberInfo>& member) { return member->id == room->leaderID; });
    const auto& cells = viewData_->renderList;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells past the last member are hidden: four cells and two members leave cells 2 and 3
        // empty. Members beyond the last cell are not drawn.
        if (i >= members.size()) {
            cells[i]->Hide();
            continue;
        }
        const RoomMemberInfo& member = *members[i];
        cells[i]->SetData(member, member.id == room->leaderID, heroLeads);
        // A leader has no ready button. For anyone else exactly one of the two shows, chosen by
        // the ready flag in his own member record.
        if (!heroLeads && member.id == heroID()) {
            viewData_->btnCancelReady->node()->setActive(member.isReady);
            viewData_->btnReady->node()->setActive(!member.isReady);
        }
    }
    viewData_->memberList->repositionNow();
}

void TeamDuplicateTeamPanel::onInvite() {
    DialogUtils::OpenPanel(GameFunID::TEAM_INVITE_FRIEND, nullptr, nullptr, INVITE_INTO_ROOM);
}

void TeamDuplicateTeamPanel::onStartFight() {
    const Ref<RoomLogic> rooms = RoomLogic::instance;
    if (!rooms || !rooms->myRoom) return;
    // Both the ready and the cancel button of an ordinary member end here, with the same call.
    if (!rooms->isLeader()) return rooms->Ready();
    const RoomInfoAction& room = *rooms->myRoom;
    const Ref<Row> row = DuplicateUtils::GetDuplicateByType(room.type());
    if (!row) return;
    const int needed = MyJson::GetInt(row, "count");
    // The count in the dungeon's row is the least number of members: with 3 needed, three can
    // start and two get the message. The message takes its name and number from the team dungeon
    // row instead.
    if (static_cast<int>(room.roomMember.size()) >= needed) return rooms->StartFight(true);
    const Ref<Row> teamRow = TeamDuplicateUtils::GetTeamDuplicateData(int64_t{room.type()});
    MessageLogic::ShowErrorMessage(formatText(TeamString::TEAM_DUPLICATE_LIMIT_MEMBER_COUNT,
                                              MyJson::GetString(teamRow, "name"), MyJson::GetInt(teamRow, "count")));
}

void TeamDuplicateTeamPanel::onTalk() {
    const Ref<RoomLogic> rooms = RoomLogic::instance;
    const Ref<MessageLogic> messages = MessageLogic::instance;
    if (!rooms || !rooms->myRoom || !messages) return;
    const double now = GameMain::timerMgr->serverTime();
    // Until the first shout there is nothing to wait for; the elapsed time of a clock in ms needs 64 bits.
    if (prevTalkTime_ > 0) {
        const int64_t remaining = TeamConst::WAIT_TALK_TIME - static_cast<int64_t>(now - prevTalkTime_);
        // Less than a full second left counts as over, so the message never reads 0 seconds. With
        // 2500 ms remaining the division gives 2, and with 999 ms the shout goes out.
        if (remaining >= MS_PER_SECOND) {
            return MessageLogic::ShowErrorMessage(
                formatText(TeamString::TEAM_DUPLICATE_TALK_CD_ERROR, remaining / MS_PER_SECOND));
        }
    }
    const RoomInfoAction& room = *rooms->myRoom;
    const std::string extra = formatText(ROOM_LINK_EXTRA, room.typeID, room.roomType, room.hasPassword ? "1" : "0");
    const std::string linkText = linkTextOf(room);
    const std::string link =
        ChatUtils::escape(ChatUtils::GetLinkString(ROOM_LINK, room.fullID, linkText, extra, ROOM_LINK_COLOUR));
    const std::string message =
        formatText(ROOM_SHOUT, TeamString::DLG_TEAM_STRING[9], ChatUtils::inTag.at(ROOM_LINK), linkText, link);
    // A message that was not sent leaves prevTalkTime_ alone, so the hero can try again without
    // waiting.
    if (!messages->SendMessage(MsgMessage::CHL_GLOBAL, "", message, ROOM_SHOUT_COLOUR, SHOUT_SEND_FLAG)) return;
    MessageLogic::ShowErrorMessage(TeamString::TEAM_DUPLICATE_TALK_TIPS);
    prevTalkTime_ = now;
}

// Takes every callback to this object off the cells, buttons and checkbox, since the view holds
// them and could otherwise call a panel that is gone.
void TeamDuplicateTeamPanel::Dispose() {
    Close();
    for (const Ref<TeamDuplicatePlayerRender>& cell : viewData_->renderList) {
        cell->kickoutHandler = {};
        cell->leaveHandler = {};
    }
    for (const Ref<Button>& button :
         std::array<Ref<Button>, 5>{viewData_->btnInvite, viewData_->btnStartFight, viewData_->btnReady,
                                    viewData_->btnCancelReady, viewData_->btnTalk})
        button->onClick.disconnectAll(this);
    viewData_->checkboxAutoStart->onChange.disconnectAll(this);
}

// The panel

void TeamDuplicatePanel::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

void TeamDuplicatePanel::onUIReady() {
    // Made before the signals are connected, because the handlers use the sub-panels without a
    // null check. Without RoomLogic the sub-panels still exist, but no signal refreshes them.
    joinPanel_ = make<TeamDuplicateJoinPanel>(fields->joinPanel);
    teamPanel_ = make<TeamDuplicateTeamPanel>(fields->teamPanel);
    teamCreatePanel_ = make<TeamDuplicateCreatePanel>(fields->createTeamPanel);
    const Ref<RoomLogic> logic = RoomLogic::instance;
    if (!logic) return;
    RoomLogic& rooms = *logic;
    // The connections stand from the moment the UI is ready, so each handler first checks isOpened
    // and ignores what arrives while the panel is closed.
    rooms.roomInfoApplied.connect(this, [this] {
        if (isOpened && teamCreatePanel_->isOpen()) teamCreatePanel_->Close();
    });
    rooms.roomChanged.connect(this, [this] {
        if (isOpened) UpdateTeamInfo();
    });
    rooms.roomListArrived.connect(this, [this](const RoomListAction& page) {
        if (isOpened) UpdateRoomListBy(page);
    });
    rooms.createOffered.connect(this, [this](int32_t duplicateType, int32_t roomType) {
        if (isOpened) OpenCreateTeamPanel(duplicateType, roomType);
    });
}

// Runs at each opening and whenever the room changes. One sub-panel is closed before the other
// opens, so the member list and the room list never show together.
void TeamDuplicatePanel::UpdateTeamInfo() {
    const Ref<RoomInfoAction> room = RoomLogic::instance ? RoomLogic::instance->myRoom : nullptr;
    if (room) {
        joinPanel_->Close();
        teamPanel_->Open();
        teamPanel_->Update();
        fields->txtTitle->setText(TeamDuplicateUtils::hallTitle(room->typeID));
        return;
    }
    teamPanel_->Close();
    joinPanel_->Open();
    // Without a dungeon to list there is nothing to ask for, and the title stays as it was.
    if (duplicateID == 0) return;
    joinPanel_->setDuplicateID(duplicateID);
    // The division drops the room type in the last two digits: 120301 gives dungeon type 1203.
    const Ref<Row> row = DuplicateUtils::GetDuplicateByType(duplicateID / 100);
    fields->txtTitle->setText(
        TeamDuplicateUtils::dungeonTitle(MyJson::GetString(row, "name"), MyJson::GetInt(row, "difficulty")));
}

void TeamDuplicatePanel::OpenCreateTeamPanel(int32_t duplicateType, int32_t roomType) {
    teamCreatePanel_->Open(duplicateType, roomType);
}

void TeamDuplicatePanel::UpdateRoomListBy(const RoomListAction& page) {
    // A page can arrive after the hero has entered a room and the list has closed; it is then
    // dropped.
    if (joinPanel_ && joinPanel_->isOpen()) joinPanel_->OnRoomListAction(page);
}

void TeamDuplicatePanel::onDisposed() {
    // The sub-panels exist only once the UI was ready, hence the null checks. Each is disposed
    // before its reference is let go, so that its callbacks leave the view first.
    if (joinPanel_) joinPanel_->Dispose();
    if (teamPanel_) teamPanel_->Dispose();
    if (teamCreatePanel_) teamCreatePanel_->Dispose();
    joinPanel_ = nullptr;
    teamPanel_ = nullptr;
    teamCreatePanel_ = nullptr;
}

}  // namespace jade
