/*
 * Shows the guild's own page: its data and notice, the hero's post and contribution, the leaders'
 * heads and the member table, with small panels for inviting and for the joining rule. Everything
 * is drawn from the records held by XianmengLogic, and the buttons hand their requests back to it.
 * UpdateXianmengInfomation and UpdateMemberList can be called again at any time to redraw. The
 * hero's post decides which buttons and small panels are available. The joining rule travels as a
 * single number that holds both a mode and a level.
 */
#include "social/guild/xianmeng_information_panel.h"

#include <algorithm>
#include <cmath>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/ui_resource.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/menus/menu_list.h"
#include "meta/seven_days/seven_target_logic.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/guild/xianmeng_utils.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/tabbar.h"
#include "widgets/input/hit_area.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

using namespace XianmengConst;
using XianmengString::XIANMENG_STRINGS;

namespace {

constexpr auto ONLINE_COLOUR = "bdd6ea", OFFLINE_COLOUR = "8f8f8f";
// Leaders beyond this number get no head.
constexpr size_t LEADER_SLOTS = 3;
constexpr int64_t HOUR_MS = 3'600'000;
constexpr float HOURS_A_DAY = 24, HOURS_A_MONTH = 720, DAYS_A_MONTH = 30;
// Weight of the mode in the joining number: the number is mode times 1,000,000 plus the lowest
// level admitted.
constexpr int JOIN_MODE = 1'000'000;
/// The guild's experience is shortened from ten thousand on, without decimals.
constexpr uint32_t TEN_THOUSAND = 10'000;

std::string coloured(std::string_view colour, std::string_view text) {
    return formatText(XianmengString::ROW_COLOURED, colour, text);
}

}  // namespace

// Members

bool XianmengMembers::sortMember(const XianmengMemberInfomation& a, const XianmengMemberInfomation& b) {
    // The online member comes first whatever the server sends for the others.
    const bool aOnline = a.online == XIANMENG_ONLINE, bOnline = b.online == XIANMENG_ONLINE;
    if (aOnline != bOnline) return aOnline;
    // Within the online and the offline group, the smaller post number comes first.
    if (a.post != b.post) return a.post < b.post;
    return a.level < b.level;
}

std::string XianmengMembers::lastLogin(const XianmengMemberInfomation& member, const std::string& colour,
                                       int64_t nowMs) {
    if (member.online == XIANMENG_ONLINE) return coloured(colour, XIANMENG_STRINGS[12]);
    const auto left = static_cast<int64_t>(
        TimeUtils::MillSecondByTimeString(toText(member.lastlogouttime), TimeUtils::FORMAT_YYYYMMDDHHmmSS));
    const double hours = std::ceil(static_cast<double>(nowMs - left) / HOUR_MS);
    // The difference turns negative if the logout time lies ahead of the given time; the absolute
    // value keeps a minus sign out of the text.
    const float h = std::abs(static_cast<float>(hours));
    if (h < HOURS_A_DAY) return formatText(XIANMENG_STRINGS[29], colour, h);
    const double days = hours / HOURS_A_DAY;
    if (h < HOURS_A_MONTH)
        return formatText(XIANMENG_STRINGS[30], colour, std::abs(static_cast<float>(std::ceil(days))));
    return formatText(XIANMENG_STRINGS[31], colour, std::abs(static_cast<float>(std::ceil(days / DAYS_A_MONTH))));
}

int32_t XianmengMembers::clampLevel(std::string_view typed) {
    // Text that is not a number counts as 0 and is then clamped like any other level.
    const int32_t level = tryParseNumber<int32_t>(typed).value_or(0);
    return std::clamp(level, JOIN_LOWEST_LEVEL, JOIN_HIGHEST_LEVEL);
}

// Builds the number that onOpenSetPanel takes apart. A limit of 60 with closed false gives
// XIANMENG_SET_ALLOW * 1,000,000 + 60. Without a limit the lowest level is stored, so that value
// also stands for no limit. The result is empty when a limit is wanted but its text is no number.
std::optional<int32_t> XianmengMembers::joinSetting(bool levelLimited, bool closed, std::string_view level) {
    int32_t limit = JOIN_LOWEST_LEVEL;
    if (levelLimited) {
        const std::optional<int32_t> typed = tryParseNumber<int32_t>(level);
        if (!typed) return std::nullopt;
        limit = *typed;
    }
    return limit + (closed ? XIANMENG_SET_NOT_ALLOW : XIANMENG_SET_ALLOW) * JOIN_MODE;
}

void XianmengMemberItemRender::SetData(const Ref<XianmengMemberInfomation>& record, size_t index) {
    // The highlight marks the member tapped: one who takes his row as he leaves was never chosen.
    if (member.get() != record.get()) toggleBtn->setValueSilently(false);
    member = record;
    const std::string colour = record->online == XIANMENG_ONLINE ? ONLINE_COLOUR : OFFLINE_COLOUR;
    txtName->setText(coloured(colour, XianmengUtils::shownText(record->name)));
    txtPost->setText(coloured(colour, XianmengString::postName(record->post)));
    txtPowerFight->setText(coloured(colour, toText(record->fightPower)));
    txtCon->setText(coloured(colour, toText(record->allcon)));
    // Rows with an even index show their background and the others hide it, which makes the
    // stripes. The index is therefore the row's place in the list shown, not anything of the
    // member's.
    bg->setAlpha(index % 2 == 0 ? 1.0f : 0.0f);
    // The time is worked out when the row is filled and does not advance until the next SetData.
    txtLoginTime->setText(
        XianmengMembers::lastLogin(*record, colour, static_cast<int64_t>(GameMain::timerMgr->serverTime())));
}

void XianmengLeaderHeadRender::SetData(const XianmengMemberInfomation& member) {
    iconHead->setGray(member.online != XIANMENG_ONLINE);
    // The icon's name ends in the profession number, so profession 2 loads role_head_icon_2.
    headRid = "role_head_icon_" + toText(member.profession);
    showTexture(*iconHead, headRid, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    txtPost->setText(XianmengString::postName(member.post));
    txtName->setText(XianmengUtils::shownText(member.name));
}

// The panel

void XianmengInformationPanel::setNoticeEditable(bool editable) {
    // The input and its hit area are switched together, so that a notice being read does not take
    // taps meant for editing.
    fields->inputNotice->setEnabled(editable);
    if (const Ref<HitArea> collider = fields->inputNotice->node()->get<HitArea>()) collider->setEnabled(editable);
    // The label shows the notice while it is read; the input while it is written.
    fields->txtNoticeContent->node()->setActive(!editable);
    fields->inputNotice->node()->setActive(editable);
}

std::string XianmengInformationPanel::getUIResource() {
    // The newer layout is preferred where the resources have it; both must offer the nodes that
    // the fields name.
    return DBUtils::HasUIRes("xianmengInformationPanel_new") ? "xianmengInformationPanel_new"
                                                             : "xianmengInformationPanel";
}

void XianmengInformationPanel::onUIReady() {
    setPanelCheckBoxs =
        make<Tabbar>(std::vector<Ref<Toggle>>{fields->checkBoxAllowFreeAdd, fields->checkBoxSetLevelLimite,
                                              fields->checkBoxNotAllowFreeAdd},
                     0);
    setPanelCheckBoxs->selectHandler = {this, &XianmengInformationPanel::onSelectedCondition};
    // The notice is text typed by players, so tags in it are shown as plain characters and not
    // applied as formatting.
    fields->txtNoticeContent->setMarkup(false);
    fields->txtPlayerName->label()->setMarkup(false);
    fields->btnSetNotice->onClick.connect(this, [this] { onSetNotice(); });
    fields->btnSaveNotice->onClick.connect(this, [this] { onSaveNotice(); });
    fields->btnSet->onClick.connect(this, [this] { onOpenSetPanel(); });
    fields->btnInvite->onClick.connect(this, [this] { fields->invitePlayerPanel->setActive(true); });
    fields->btnOut->onClick.connect(this, [this] { onOut(); });
    fields->btnInform->onClick.connect(this, [] { XianmengLogic::instance->OnInformXianmengLeader(); });
    fields->btnCloseSetPanel->onClick.connect(this, [this] { fields->setPanel->setActive(false); });
    fields->btnSaveSetPanel->onClick.connect(this, [this] { onSaveSetPanel(); });
    fields->btnCloseInvitePanel->onClick.connect(this, [this] { fields->invitePlayerPanel->setActive(false); });
    fields->btnInvitePlayer->onClick.connect(this, [this] { onInvitePlayer(); });
    fields->checkBoxOnlyOnline->onChange.connect(this, [this] { UpdateMemberList(); });
    // The typed level is corrected when the box loses the selection, not at each key, since a
    // number half typed may lie below the lowest level.
    fields->txtLevelLimite->node()->getOrAdd<PointerListener>()->onSelect.connect(this, [this](bool selected) {
        if (!selected) onLevelLimiteDeselect();
    });
}

void XianmengInformationPanel::onOpened() {
    // Both small panels start closed on each opening, even if they were left open before.
    fields->setPanel->setActive(false);
    fields->invitePlayerPanel->setActive(false);
    UpdateXianmengInfomation();
    UpdateMemberList();
}

void XianmengInformationPanel::UpdateXianmengInfomation() {
    const XianmengLogic& logic = *XianmengLogic::instance;
    const Ref<XianmengInfomation>& guild = logic.mySelfXianmengInfomation;
    // Can be called before the fields are bound or the guild's record is there, and then does
    // nothing.
    if (!fields || !guild) return;
    // A camp number beyond the table shows the name at entry 0.
    const size_t camp = guild->camp < XianmengString::SYS_CAMP_STRING.size() ? guild->camp : 0;
    fields->txtXianmengName->setText(formatText(XIANMENG_STRINGS[128], XianmengUtils::shownText(guild->name),
                                                XianmengString::SYS_CAMP_STRING[camp]));
    fields->txtLeaderName->setText(XianmengUtils::shownText(guild->bossname));
    fields->txtLevel->setText(formatText(XIANMENG_STRINGS[129], guild->level));
    // The experience needed stands in the row of the next level: a guild of level 3 reads row 4.
    // When there is no such row, a fixed text replaces the two numbers.
    if (const Ref<Row> next = XianmengUtils::GetXianmengData(guild->level + 1)) {
        fields->txtAllCon->setText(formatText(
            XianmengString::XIANMENG_MEMBERCOUNT,
            StringsCommonUtils::DigitToReferedMeasurement(guild->exp, TEN_THOUSAND, 0),
            StringsCommonUtils::DigitToReferedMeasurement(MyJson::GetDouble(next, "needexp"), TEN_THOUSAND, 0)));
    } else {
        fields->txtAllCon->setText(XIANMENG_STRINGS[65]);
    }
    fields->txtRank->setText(toText(guild->position));
    fields->txtMemberCount->setText(
        formatText(XianmengString::XIANMENG_MEMBERCOUNT, guild->member, XianmengLogic::memberCap(guild->level)));
    fields->txtNoticeContent->setText(guild->notice);
    // Any redraw puts the stored notice into both controls and ends the editing, so a text typed
    // but not saved is replaced.
    fields->inputNotice->setValue(guild->notice);
    setNoticeEditable(false);
    fields->btnSaveNotice->node()->setActive(false);
    fields->btnSetNotice->node()->setActive(true);
    const Ref<XianmengMemberInfomation>& me = logic.mySelfXianmengMemberInfomation;
    // Without the hero's own record the guild's data above is still shown, but the post, the
    // buttons and the leaders keep their former state.
    if (!me) return;
    fields->txtMyPost->setText(XianmengString::postName(me->post));
    fields->txtMyCurrentCon->setText(toText(me->allcon));
    fields->txtMyAllCon->setText(toText(me->con));
    checkPost(me->post);
    updateLeaders();
}

// Must come after the notice buttons are set above, because it has the final say on them. Those
// who lead may edit the notice and the joining rule; those who invite are all posts from boss to
// elder. A small panel is closed too when the right to it is gone, as the hero's post may change
// while it is open.
void XianmengInformationPanel::checkPost(int post) {
    const bool invites = post >= XIANMENG_POST_BOSS && post <= XIANMENG_POST_ELDER;
    const bool leads = post == XIANMENG_POST_BOSS || post == XIANMENG_POST_ASSOCIATEBOSS;
    fields->btnInvite->node()->setActive(invites);
    if (!invites) fields->invitePlayerPanel->setActive(false);
    fields->btnSet->node()->setActive(leads);
    if (!leads) fields->setPanel->setActive(false);
    fields->btnInform->node()->setActive(post != XIANMENG_POST_BOSS);
    fields->btnSaveNotice->node()->setActive(false);
    fields->btnSetNotice->node()->setActive(leads);
}

void XianmengInformationPanel::updateLeaders() {
    std::vector<Ref<XianmengMemberInfomation>> heads;
    for (const auto& [id, member] : XianmengLogic::instance->xianmengMember) {
        if (member->post == XIANMENG_POST_BOSS || member->post == XIANMENG_POST_ASSOCIATEBOSS) heads.push_back(member);
    }
    // The smaller post number comes first, and members of equal post keep the map's order.
    std::ranges::stable_sort(heads, [](const auto& a, const auto& b) { return a->post < b->post; });
    const Ref<Node> table = fields->leaderList->node();
    // Heads are bound once and reused. A missing node is copied from the table's first child, so
    // at least one must exist. Places without a leader are hidden, as they may still show someone
    // from an earlier draw.
    for (size_t i = 0; i < LEADER_SLOTS; ++i) {
        Ref<XianmengLeaderHeadRender>& slot = leaders[i];
        if (!slot) {
            Ref<Node> node;
            if (i < table->children().size()) {
                node = table->children()[i];
            } else {
                node = table->children().front()->clone(table);
                node->setName(toText(i));
                node->setLocalScale(Vec3(1));
            }
            slot = bindFields<XianmengLeaderHeadRender>(node);
        }
        slot->node()->setActive(i < heads.size());
        if (i < heads.size()) slot->SetData(*heads[i]);
    }
    fields->leaderList->Reposition();
}

void XianmengInformationPanel::UpdateMemberList() {
    const XianmengLogic& logic = *XianmengLogic::instance;
    if (!fields || !logic.mySelfXianmengMemberInfomation) return;
    std::vector<Ref<XianmengMemberInfomation>> shown;
    for (const auto& [id, member] : logic.xianmengMember) {
        // With the box ticked only online members pass; otherwise all do.
        if (!fields->checkBoxOnlyOnline->value() || member->online == XIANMENG_ONLINE) shown.push_back(member);
    }
    std::ranges::stable_sort(shown, [](const auto& a, const auto& b) { return XianmengMembers::sortMember(*a, *b); });
    const Ref<Node> table = fields->memberList->node();
    // All rows are hidden first and those needed shown again, so a shorter list leaves no old rows
    // behind.
    for (const Ref<Node>& row : table->children()) row->setActive(false);
    for (size_t i = 0; i < shown.size(); ++i) {
        Ref<XianmengMemberItemRender>& row = renders[i];
        if (!row) {
            const Ref<Node> node =
                i < table->children().size() ? table->children()[i] : table->children().front()->clone(table);
            node->setLocalScale(Vec3(1));
            row = bindFields<XianmengMemberItemRender>(node);
            row->toggleBtn->setGroup(MEMBER_TOGGLE_GROUP);
            // Every tap opens the menu, also on the row that is highlighted already.
            row->toggleBtn->node()->getOrAdd<PointerListener>()->onClick.connect(
                this, [this, cell = Handle<XianmengMemberItemRender>(row)] {
                    // The member is read from the row at the moment of the tap, since a redraw may
                    // have given the row to someone else. The row is held by a handle and tested,
                    // as it may be gone by then.
                    if (cell && cell->member) onOpenMenu(Ref<XianmengMemberInfomation>(cell->member));
                });
            AddUISprites(node);
        }
        row->node()->setActive(true);
        row->SetData(shown[i], i);
    }
    fields->memberList->Reposition();
    // Scrolling is stopped before the list returns to its start, so that leftover motion does not
    // carry it away again.
    fields->memberScrollView->stop();
    fields->memberScrollView->ResetPosition();
    // A row's menu may name one who has just left, or offer what the hero's new post no longer allows.
    if (const Ref<MenuList> menu = MenuList::opened()) menu->Update();
}

void XianmengInformationPanel::onOpenMenu(const Ref<XianmengMemberInfomation>& member) {
    // A tap on the hero's own row opens no menu.
    if (member->id == GameMain::heroId()) return;
    MenuList::Show(MENULIST_MODE_XIANMENG, member->id, member->name);
}

void XianmengInformationPanel::onSetNotice() {
    // The day equal to the limit is still locked; editing opens on the day after it.
    if (SevenTargetLogic::GetOpenServerDay() <= CHANGE_NOTICE_NEED_OPEN_SERVER_DAY) {
        MessageLogic::ShowErrorMessage(std::string(XianmengString::NOTICE_LOCKED));
        return;
    }
    setNoticeEditable(true);
    // The focus is set only once the input is enabled and shown.
    fields->inputNotice->setFocused(true);
    fields->btnSaveNotice->node()->setActive(true);
    fields->btnSetNotice->node()->setActive(false);
}

void XianmengInformationPanel::onSaveNotice() {
    // Hands the text over and leaves the controls as they are; reading mode returns with the next
    // UpdateXianmengInfomation.
    XianmengLogic::instance->OnChangeXianmengNotice(fields->inputNotice->value());
}

void XianmengInformationPanel::onOpenSetPanel() {
    fields->setPanel->setActive(true);
    const Ref<XianmengInfomation>& guild = XianmengLogic::instance->mySelfXianmengInfomation;
    const int32_t join = guild ? guild->join : 0;
    // The remainder drops the mode and leaves the level, which must stay below 1000 to be read
    // back whole: 2,000,045 gives 45. Without a guild record the number is 0, and so is the level.
    const int32_t level = join % JOIN_MODE % 1000;
    // The lowest level means no limit, so the mode chooses between the two other boxes. Any other
    // level selects the limit box, whatever the mode.
    if (level == JOIN_LOWEST_LEVEL) {
        if (join >= XIANMENG_SET_ALLOW * JOIN_MODE && join < 2 * JOIN_MODE) {
            setPanelCheckBoxs->SetSelectedItem(fields->checkBoxAllowFreeAdd);
        } else if (join >= XIANMENG_SET_NOT_ALLOW * JOIN_MODE && join < 3 * JOIN_MODE) {
            setPanelCheckBoxs->SetSelectedItem(fields->checkBoxNotAllowFreeAdd);
        }
    } else {
        setPanelCheckBoxs->SetSelectedItem(fields->checkBoxSetLevelLimite);
        fields->txtLevelLimite->setValue(toText(level));
    }
    // Read from the toggle itself, so the level box is right whichever branch ran, or if none
    // changed the selection.
    fields->levelLimite->setActive(fields->checkBoxSetLevelLimite->value());
}

void XianmengInformationPanel::onSelectedCondition(const Ref<Toggle>& toggle) {
    const bool limits = toggle == fields->checkBoxSetLevelLimite;
    fields->levelLimite->setActive(limits);
    // An empty box gets the lowest level, so that joinSetting finds a number if it is saved at
    // once. A level already there is kept.
    if (limits && fields->txtLevelLimite->value().empty()) fields->txtLevelLimite->setValue(toText(JOIN_LOWEST_LEVEL));
}

void XianmengInformationPanel::onLevelLimiteDeselect() {
    fields->txtLevelLimite->setValue(toText(XianmengMembers::clampLevel(fields->txtLevelLimite->value())));
}

void XianmengInformationPanel::onSaveSetPanel() {
    const std::optional<int32_t> join =
        XianmengMembers::joinSetting(fields->checkBoxSetLevelLimite->value(), fields->checkBoxNotAllowFreeAdd->value(),
                                     fields->txtLevelLimite->value());
    // When the level is no number nothing is sent, and the panel stays open for another try.
    if (!join) return;
    XianmengLogic::instance->onSetXianmeng(*join);
    fields->setPanel->setActive(false);
}

void XianmengInformationPanel::onInvitePlayer() {
    XianmengLogic::instance->onAddXianmengMember(0, fields->txtPlayerName->value());
    // The box is emptied so that the next invitation does not begin with this name.
    fields->txtPlayerName->setValue("");
    fields->invitePlayerPanel->setActive(false);
}

void XianmengInformationPanel::onOut() {
    MessageBox5::instance()->ShowInfoConfirm(std::string(XIANMENG_STRINGS[14]),
                                             {this, [](bool confirmed) {
                                                  // The exit is requested only after a yes; a refusal
                                                  // changes nothing.
                                                  if (confirmed) {
                                                      XianmengLogic::instance->OnExitXianmeng();
                                                  }
                                              }});
}

}  // namespace jade
