/*
 * Shows the two lists that the team logic holds, applications to the hero's team and invitations
 * to the hero, as rows with an accept button. Both dialogs draw the same way: hide the old rows,
 * fill one row for each entry, then reposition the table, or close if the list is empty. A change
 * of the list redraws an open dialog. A row's button answers that one entry through the team or
 * room logic and the dialog closes.
 */
#include "social/team/team_apply_dialog.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/team/room_logic.h"
#include "social/team/room_password_panel.h"
#include "social/team/team_logic.h"
#include "social/team/team_strings.h"
#include "ui/framework/ui_mgr.h"

namespace jade {
namespace {

/// Out of sight until the table places it.
constexpr float HIDDEN_HEIGHT = 5000;

/// The fields of an invitation into a room, before its kind marker.
enum RoomInvitation : size_t { ROOM_ID = 3, DUPLICATE_TYPE = 4, PASSWORD_FLAG = 5 };
/// An invitation with this many fields names a dungeon; one with more is into a room.
constexpr size_t DUNGEON_FIELDS = 5;
// A shorter entry has no field 3, the marker that tells an invitation to join a team from one to
// found it.
constexpr size_t TEAM_FIELDS = 4;

TeamLogic& teams() {
    return *TeamLogic::instance;
}

// A missing or unreadable level shows as 0 rather than dropping the row.
int levelOf(const TeamLogic::Fields& fields) {
    return fields.size() > 2 ? tryParseNumber<int>(fields[2]).value_or(0) : 0;
}

std::string nameOf(const TeamLogic::Fields& fields) {
    return fields.size() > 1 ? fields[1] : std::string();
}

}  // namespace

void TeamApplyRender::SetData(uint64_t entryID, const std::string& name, int level, const std::string& tip) {
    id = entryID;
    txtName->setText(formatText(TeamString::DLG_TEAM_STRING[5], name, level));
    txtTip->setText(tip);
}

// Id 0 marks the row as unused, and its button then does nothing.
void TeamApplyRender::clearData() {
    id = 0;
    txtName->setText("");
}

// Rows are hidden, not removed: if a list shrinks from three entries to one, rows two and three
// stay hidden in the pool for later use.
void TeamApplyRows::clearRows(Table& table) {
    for (const Ref<TeamApplyRender>& row : renderList_) {
        row->clearData();
        row->node()->setActive(false);
    }
    table.Reposition();
}

// Grows the pool until the index exists, so asking an empty pool for index 2 makes row1, row2 and
// row3. The table's first child is the pattern for the clones and is not itself in the pool, so it
// must stay the first child. The caller fills the row and switches it on.
Ref<TeamApplyRender> TeamApplyRows::rowAt(CoreUI& owner, Table& table, size_t index) {
    while (renderList_.size() <= index) {
        const Ref<Node> rows = table.node();
        const Ref<Node> node = rows->children().front()->clone(rows);
        node->setLocalScale(Vec3(1));
        node->setLocalPosition({0, HIDDEN_HEIGHT, 0});
        node->setName(formatText("row{0}", renderList_.size() + 1));
        owner.AddUISprites(node);
        const Ref<TeamApplyRender> row = bindFields<TeamApplyRender>(node);
        // The id is looked up at the press instead of being captured, because the same row serves
        // other entries after a redraw.
        row->btnApply->onClick.connect(row.get(), [this, handle = Handle<TeamApplyRender>(row)] {
            if (handle && handle->id) onRow(handle->id);
        });
        renderList_.push_back(row);
    }
    return renderList_[index];
}

// Applications

void TeamApplyDialog::init() {
    DialogBase::init();
    originalFunID = GameFunID::TEAM_APPLY;
    // It comes by itself, over what stands, and its buttons take the place of the fight-power banner.
    disposesOnClose = coversModels = true;
}

void TeamApplyDialog::onUIReady() {
    fields->applyList->node()->children().front()->setActive(false);
    fields->btnClose->onClick.connect(this, [this] { onClose(); });
    fields->btnIgnoreAll->onClick.connect(this, [this] { onIgnoreAll(); });
    // Changes that come while the dialog is not open can be skipped, since opening draws the
    // current list.
    teams().applyListChanged.connect(this, [this] {
        if (isOpened) UpdateList();
    });
}

void TeamApplyDialog::onOpened() {
    UpdateList();
}

void TeamApplyDialog::UpdateList() {
    clearRows(*fields->applyList);
    const auto& applications = teams().applyList();
    if (applications.empty()) return onClose();
    size_t i = 0;
    for (const auto& [id, entry] : applications) {
        const Ref<TeamApplyRender> row = rowAt(*this, *fields->applyList, i++);
        row->SetData(id, nameOf(entry), levelOf(entry), std::string(TeamString::DLG_TEAM_STRING[7]));
        row->node()->setActive(true);
    }
    fields->applyList->Reposition();
}

void TeamApplyDialog::onRow(uint64_t id) {
    teams().AcceptJoinApply(id, true);
    onClose();
}

void TeamApplyDialog::onIgnoreAll() {
    teams().ClearApplyList();
    teams().HideApplyHint();
    onClose();
}

void TeamApplyDialog::onClose() {
    // Both an empty list and the buttons lead here, so a request to close may come when the dialog
    // is no longer open.
    if (isOpened) UIMgr::CloseDialog(this, false);
}

// Invitations

void TeamInviteListDialog::init() {
    DialogBase::init();
    originalFunID = GameFunID::TEAM_INVITE_PLAYER;
    // It comes by itself, over what stands, and its buttons take the place of the fight-power banner.
    disposesOnClose = coversModels = true;
}

void TeamInviteListDialog::onUIReady() {
    fields->teamList->node()->children().front()->setActive(false);
    // Closing by the button also clears the invitations, unlike in the application dialog, where
    // it leaves the list alone.
    fields->btnClose->onClick.connect(this, [this] { onIgnoreAll(); });
    fields->btnIgnoreAll->onClick.connect(this, [this] { onIgnoreAll(); });
    teams().inviteListChanged.connect(this, [this] {
        if (isOpened) UpdateList();
    });
}

void TeamInviteListDialog::onOpened() {
    UpdateList();
}

void TeamInviteListDialog::UpdateList() {
    clearRows(*fields->teamList);
    const auto& invitations = teams().inviteList();
    if (invitations.empty()) return onClose();
    size_t i = 0;
    for (const auto& [id, entry] : invitations) {
        std::string tip(TeamString::DLG_TEAM_STRING[6]);
        // Dungeon and room invitations both hold the dungeon type in field 4, hence "at least"
        // here and "more than" in onRow. If the type is unreadable or has no table row, the tip is
        // left empty.
        if (entry.size() >= DUNGEON_FIELDS) {
            const auto type = tryParseNumber<int64_t>(entry[DUPLICATE_TYPE]);
            const Ref<Row> row = type ? DuplicateUtils::GetDuplicateByType(*type) : nullptr;
            tip = row ? formatText(DuplicateStrings::TEAM_DUPLICATE_STR, MyJson::GetString(row, "name")) : "";
        }
        const Ref<TeamApplyRender> cell = rowAt(*this, *fields->teamList, i++);
        cell->SetData(id, nameOf(entry), levelOf(entry), tip);
        cell->node()->setActive(true);
    }
    fields->teamList->Reposition();
}

// The number of fields picks the answer. Six fields with "1" in the last open the password panel,
// and with another value there the hero joins at once with an empty password. With five or fewer,
// field 3 decides between joining a team and founding one.
void TeamInviteListDialog::onRow(uint64_t id) {
    const auto found = teams().inviteList().find(id);
    if (found == teams().inviteList().end()) return;
    // A copy, so the fields stay valid if answering takes the entry out of the list.
    const TeamLogic::Fields entry = found->second;
    if (entry.size() > DUNGEON_FIELDS) {
        const auto roomID = tryParseNumber<uint64_t>(entry[ROOM_ID]);
        const auto type = tryParseNumber<int32_t>(entry[DUPLICATE_TYPE]);
        if (roomID && type && entry[PASSWORD_FLAG] == "1") {
            TeamDuplicatePasswordPanel::show(*roomID, *type);
        } else if (roomID && RoomLogic::instance) {
            RoomLogic::instance->JoinRoom(*roomID, "");
        }
        // Removed even while the password panel still waits for input: the panel has its own copy
        // of the ids.
        teams().DeleteInviteItem(id);
    } else if (entry.size() < TEAM_FIELDS || entry[3] != TeamLogic::INVITE_JOIN) {
        teams().ApplyInviteCreate(id, true);
    } else {
        teams().ApplyInviteMember(id, false);
    }
    onClose();
}

void TeamInviteListDialog::onIgnoreAll() {
    teams().ClearInviteList();
    onClose();
}

void TeamInviteListDialog::onClose() {
    if (isOpened) UIMgr::CloseDialog(this, true);
}

}  // namespace jade
