/*
 * Keeps the client's copy of the rank in step with the server. The setup routes the replies here
 * and registers the attribute source and the screens. Login, reconnection and midnight send
 * queries, and the answers come back later through the handlers, which overwrite the fields, so a
 * field may hold its old value until then. The experience sources are built from the table at
 * login, and their counts are filled in by a separate reply. Scripts are told of the counts and of
 * the action replies, while a changed level goes out as an event.
 */
#include "meta/rank_gods/quvardenbang_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "meta/rank_gods/msg_quvardenbang.h"
#include "meta/rank_gods/quvardenbang_const.h"
#include "meta/rank_gods/quvardenbang_daily_panel.h"
#include "meta/rank_gods/quvardenbang_data.h"
#include "meta/rank_gods/quvardenbang_dialog.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "meta/rank_gods/quvardenbang_week_panel.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int TITLE_LEVEL_CAP = 109;
constexpr int MAX_TITLE_LEVEL = 10;

// The messages carry 64-bit values and the fields are int, so just the low 32 bits are kept:
// 4294967301 (2^32 + 5) becomes 5.
int low32(int64_t value) {
    return static_cast<int32_t>(value);
}

}  // namespace

void QuvardenbangLogic::init() {
    instance = this;
    const Ref<MsgQuvardenbang> message = GameMain::commander->regisiter<MsgQuvardenbang>();
    MsgAction::route(MsgAction::ACTION_QUVARDENGBANG, {message.get(), &MsgQuvardenbang::onQuvardenbangDailyAction});
    MsgString::route(MsgString::STRING_QUVARDENBANG_DAILY, {this, &QuvardenbangLogic::onQueryTodayProgress});
    // The lambda reads the member at each call. Capturing the object itself would miss the one
    // that a later login makes.
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(quvardengbangAtrribute); }});
    DistributeLogic::progress.quvardenbangLevel = {this, [this] { return quvardenbangLevel; }};

    // The base and daily functions open the same dialog. The daily and weekly functions are also
    // tied to the panel that serves as their page.
    DialogUtils::Register<QuvardenbangDialog>(GameFunID::QUVAR_DEN_BASE);
    DialogUtils::Register<QuvardenbangDialog>(GameFunID::QUVAR_DEN_DAILY);
    DialogUtils::RegisterPanel<QuvardenbangDailyPanel>(GameFunID::QUVAR_DEN_DAILY);
    DialogUtils::RegisterPanel<QuvardenbangWeekPanel>(GameFunID::QUVAR_DEN_WEEK);
    DialogUtils::RegisterPanel<QuvardenbangWeekPanel>(GameFunID::TIME_LIMITED_ACTIVITY_WEEKLY);
}

void QuvardenbangLogic::initLogin() {
    // The new node starts from the level known so far, which is 0 after onRelogin; onQuery sets
    // the real one when the reply comes.
    quvardengbangAtrribute = make<QuvardenbangAttribute>();
    quvardengbangAtrribute->level = quvardenbangLevel;
    // The hero's totals still hold the node of the last login.
    if (GameMain::playerInfo) GameMain::playerInfo->playerBaseAttribute->DataChanged();
    // The flag keeps the source list from being built twice. onRelogin clears both the flag and
    // the list, so the next login builds them again.
    if (!isInitLoginComplete) {
        isInitLoginComplete = true;
        buildDailyDatas();
        // With no sources the method ends here, before any query is sent.
        if (dailyDatas_.empty()) return;
        msgQuvardenbang_ = GameMain::commander->getCommandByType<MsgQuvardenbang>();
    }
    askAll();
}

void QuvardenbangLogic::initReConnect() {
    askAll();
}

// Today's counts are not among these queries; QueryTodayProgress asks for them.
void QuvardenbangLogic::askAll() {
    Query();
    QueryDailyBox();
    QureyYesExp();
}

/// The day's score, boxes and counts start again: an open daily page and the box reminder follow the new ones.
void QuvardenbangLogic::MidNight() {
    // Level and total experience do not start again with the day, so Query is left out here,
    // unlike in askAll.
    QueryDailyBox();
    QueryTodayProgress();
    QureyYesExp();
}

void QuvardenbangLogic::buildDailyDatas() {
    for (const Ref<Row>& row : QuvardenbangUtils::GetAllQuvardenExpSourceData()) {
        const Ref<QuvardenexpDailyData> source = make<QuvardenexpDailyData>();
        source->id = MyJson::GetInt(row, "id");
        source->name = MyJson::GetString(row, "name");
        source->level = MyJson::GetInt(row, "level");
        source->exp = MyJson::GetInt(row, "exp");
        source->times = MyJson::GetInt(row, "num");
        source->type = MyJson::GetInt(row, "type");
        source->linktype = MyJson::GetString(row, "linktype");
        source->linkNpc = MyJson::GetInt(row, "linknpc");
        source->activityTime = MyJson::GetString(row, "time");
        source->sort = MyJson::GetInt(row, "sort");
        // The first row with an id wins. A repeated one is logged and skipped before it reaches
        // the list, so that the map and the list keep holding the same records.
        if (!DictDailyDatas.emplace(source->id, source).second) {
            D::L("Quvarden榜: 重复的经验来源", source->id);
            continue;
        }
        dailyDatas_.push_back(source);
    }
}

void QuvardenbangLogic::onRelogin() {
    if (quvardengbangAtrribute) quvardengbangAtrribute->DataChanged();
    // Zeroing the level also matters for the next onQuery, which compares the reply with this
    // value to decide whether the level changed.
    quvardenbangLevel = quvardenbangChongtian = quvardenbangJingjie = quvardenbangTotalExp = activeValue = 0;
    boxAwardStates = {};
    DictDailyDatas.clear();
    dailyDatas_.clear();
    dailyActivityRecord_.clear();
    msgQuvardenbang_ = nullptr;
    notifyOne = notifyTwo = isInitLoginComplete = isJingjieChanged = false;
    backExp = 0;
    // The script hooks are dropped with the rest of the session's state.
    luaAction_.reset();
    luaUpdateActivity_.reset();
    luaDailyAction_.reset();
}

void QuvardenbangLogic::Query() {
    MsgQuvardenbang::Query();
}

void QuvardenbangLogic::Uplevel() {
    MsgQuvardenbang::Uplevel();
}

void QuvardenbangLogic::QueryDailyBox() {
    MsgQuvardenbang::QueryDailyBox();
}

void QuvardenbangLogic::AwardDailyBox(int index) {
    MsgQuvardenbang::AwardDailyBox(index);
}

void QuvardenbangLogic::QueryTodayProgress() {
    MsgQuvardenbang::QueryTodayProgress();
}

void QuvardenbangLogic::QureyYesExp() {
    MsgAction::sendQuvardenbangDailyAction(MsgQuvardenbang::QUERYYESEXP, 0);
}

void QuvardenbangLogic::BackExp() {
    MsgAction::sendQuvardenbangDailyAction(MsgQuvardenbang::BACKEXP, 0);
}

// Integer division gives the title: level 9 gives 0, level 10 gives 1 and level 57 gives 5. From
// 110 on the result stays at 10. This is not the realm of GetQuvardenJingJie, which rounds up:
// level 11 is realm 2 but still title 1.
int QuvardenbangLogic::getTitleLevel(int level) {
    return level <= TITLE_LEVEL_CAP ? level / QUVARDENBANG_JINGJIE_BASE : MAX_TITLE_LEVEL;
}

void QuvardenbangLogic::onQuery(const QuvardenbangData& data) {
    // The old level and title must be read before the reply overwrites the level, as both
    // comparisons below need them.
    const int oldLevel = quvardenbangLevel;
    const int oldTitleLevel = getTitleLevel(oldLevel);
    quvardenbangLevel = low32(data.data1);
    // The flag speaks for the latest reply alone, so it is cleared first and set again just when
    // this reply reaches a listed title.
    isJingjieChanged = false;
    quvardenbangJingjie = QuvardenbangUtils::GetQuvardenJingJie(quvardenbangLevel);
    const int titleLevel = getTitleLevel(quvardenbangLevel);
    // Going from level 19 to 20 raises the title from 1 to 2, which is listed, so the flag is set.
    // Going from 59 to 60 gives title 6, which is not listed, and the flag stays false.
    if (titleLevel > oldTitleLevel && std::ranges::find(dressJinejie, titleLevel) != dressJinejie.end()) {
        isJingjieChanged = true;
    }
    quvardenbangChongtian = QuvardenbangUtils::GetQuvardenChongTian(quvardenbangLevel);
    quvardenbangTotalExp = low32(data.data2);
    // The node gets its level before it reports the change, so that totals worked out from it use
    // the new one. This happens even when the level is the same.
    if (quvardengbangAtrribute) {
        quvardengbangAtrribute->level = quvardenbangLevel;
        quvardengbangAtrribute->DataChanged();
    }
    // By the level, not the step: a rise of whole realms keeps the step and still changes the title.
    if (quvardenbangLevel == oldLevel) return;
    // The name over the hero is set even before login has finished; the event waits for a finished
    // login. All fields are already up to date when listeners run.
    if (GameMain::player) GameMain::player->SetQuvardenBangName(quvardenbangLevel);
    if (isLoginOk()) evtMgr->dispatch(PlayerEvents::PLAYER_QUVARDENBANG_LEVEL_CHANGE, quvardenbangLevel);
}

void QuvardenbangLogic::onSkillUp(const QuvardenbangData& /*data*/) {
    if (quvardengbangAtrribute) quvardengbangAtrribute->DataChanged();
}

void QuvardenbangLogic::onExpAdd(const QuvardenbangData& data) {
    // The reply carries the new total, not the gain, so it replaces the field instead of being
    // added to it.
    quvardenbangTotalExp = low32(data.data1);
}

void QuvardenbangLogic::OnQuvardenbangAction(const QuvardenbangData& data) {
    luaAction_(data);
}

void QuvardenbangLogic::OnQueryDailyBox(int64_t awardRecord, int64_t activeScore) {
    // Bit k stands for box k + 1. A record of 5 has bits 0 and 2 set, so boxes 1 and 3 are taken
    // and 2 and 4 are not.
    for (int k = 0; k < BOX_COUNT; ++k) boxAwardStates.at(k) = (awardRecord & (int64_t{1} << k)) > 0;
    activeValue = low32(activeScore);
}

void QuvardenbangLogic::OnQuvardenbangDailyAction(const ActionInfo& action) {
    luaDailyAction_(action);
}

void QuvardenbangLogic::onQueryTodayProgress(const std::string& text) {
    const std::vector<std::string> counts = split(text, '|');
    for (size_t k = 0; k < counts.size(); ++k) {
        // An entry that is not a number is skipped and keeps the count it had: "3|x|5" sets
        // positions 0 and 2 and leaves 1 alone.
        if (const auto count = tryParseNumber(counts[k])) dailyActivityRecord_[static_cast<int>(k)] = *count;
    }
    updataDailyDatas();
}

void QuvardenbangLogic::updataDailyDatas() {
    for (const Ref<QuvardenexpDailyData>& source : dailyDatas_) {
        // Positions start at 0 and source ids at 1, so source 3 reads position 2. A source without
        // a position keeps its count.
        const auto count = dailyActivityRecord_.find(source->id - 1);
        if (count != dailyActivityRecord_.end()) source->completedTimes = count->second;
    }
    // The script is called last, when the records already hold the new counts.
    luaUpdateActivity_();
}

void QuvardenbangLogic::checkBoxNotify() {
    notifyOne = false;
    for (int k = 0; k < BOX_COUNT; ++k) {
        // One box that is reached but not taken is enough. The flag is a snapshot, so this has to
        // run again after the score or the box states change.
        if (!boxAwardStates.at(k) && activeValue >= QuvardenbangConst::BOX_AWARD_POINTS.at(k)) notifyOne = true;
    }
}

void QuvardenbangLogic::checkLevelUpNotify() {
    // The experience needed for a level stands in that level's own row. When there is no next row
    // the rank is at its end, and the flag becomes false.
    const Ref<Row> next = QuvardenbangUtils::GetQuvardenData(quvardenbangLevel + 1);
    notifyTwo = next && static_cast<float>(quvardenbangTotalExp) >= MyJson::GetFloat(next, "exp");
}

}  // namespace jade
