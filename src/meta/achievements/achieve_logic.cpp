#include "meta/achievements/achieve_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_logic.h"
#include "items/bag/package_dialog.h"
#include "items/logic/item_logic.h"
#include "meta/achievements/achieve_attribute.h"
#include "meta/achievements/achieve_notice_tip.h"
#include "meta/achievements/achieve_panel.h"
#include "meta/achievements/achieve_strings.h"
#include "meta/achievements/achieve_utils.h"
#include "meta/achievements/msg_achieve.h"
#include "social/messages/message_logic.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_attributes.h"

namespace jade {
namespace {

/// A burst of stage lists makes one panel refresh, this long after the first.
constexpr int REFRESH_DELAY_MS = 100;
/// The bag-check tips type of a claim.
constexpr int CLAIM_TIPS_TYPE = 1;

}  // namespace

void AchieveLogic::init() {
    instance = this;
    achieveAttribute = make<AchieveAttribute>(0);
    GameMain::commander->regisiter<MsgAchieve>();
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(achieveAttribute); }});
}

void AchieveLogic::initLogin() {
    // A fresh node at every login; the hero's attributes read it through their source.
    achieveAttribute = make<AchieveAttribute>(0);
    msgReady_ = true;
    QueryAchieve();
}

void AchieveLogic::initReConnect() {
    QueryAchieve();
}

void AchieveLogic::onRelogin() {
    achieves.clear();
    achieveLevel_ = 0;
    points_ = {};
    refreshTimer_.clear();
    achieveAttribute->DataChanged();
    IsShowNotify = claimable_ = levelUp_ = false;
    msgReady_ = false;
}

void AchieveLogic::onAchieve(ByteArray& data) {
    switch (data.readByte()) {
        case AchieveAction::ACHIEVEACTION_INIT: return onAchieveInit(data);
        case AchieveAction::ACHIEVEACTION_UPDATE:
        case AchieveAction::ACHIEVEACTION_REWARD: return onAchieveQuery(AchieveAction::fromBytes(data));
        case AchieveAction::ACHIEVEACTION_FINISH: return onFinishAchieve(AchieveInfo::FromBytes(data));
        case AchieveAction::ACHIEVEACTION_UPGRADE: return achieveLevel(data.readByte());
        default: return;
    }
}

/// Read whole before anything changes, so that a short reply leaves the state as it was.
void AchieveLogic::onAchieveInit(ByteArray& data) {
    const int level = data.readByte();
    std::array<int, AchieveConst::SORT_AMOUNT> totals{};
    for (int& total : totals) total = data.readInt();
    achieveLevel(level);
    points_ = totals;
    checkLevelUp();
}

void AchieveLogic::QueryAchieve() {
    if (msgReady_) MsgAchieve::SendAchieveAction(AchieveAction::ACHIEVEACTION_INIT, 0, 0);
}

void AchieveLogic::AchieveReward(int type, int level) {
    if (!msgReady_) return;
    if (!ItemLogic::instance->CheckPackageCount(1, false, CLAIM_TIPS_TYPE))
        return MessageLogic::ShowErrorMessage(AchieveStrings::ACHIEVE_STRING[2]);
    MsgAchieve::SendAchieveAction(AchieveAction::ACHIEVEACTION_REWARD, type, level);
}

void AchieveLogic::AchieveUpgrade() {
    if (msgReady_) MsgAchieve::SendAchieveAction(AchieveAction::ACHIEVEACTION_UPGRADE, 0, 0);
}

void AchieveLogic::AchieveUpdateFightPower(int achieveType) {
    if (msgReady_) MsgAchieve::SendAchieveAction(AchieveAction::ACHIEVEACTION_UPDATE_FIGHTPOWER, achieveType, 0);
}

int AchieveLogic::getAchieveGroupPoint(int groupId) const {
    return groupId >= 1 && groupId <= AchieveConst::SORT_AMOUNT ? points_[groupId - 1] : 0;
}

int AchieveLogic::getAllAchieveGroupPoint() const {
    int sum = 0;
    for (const int total : points_) sum += total;
    return sum;
}

int AchieveLogic::getAchieveGroupMaxPoint(int groupId) const {
    return MyJson::GetInt(AchieveUtils::GetSumAchieveData(groupId), "sum");
}

bool AchieveLogic::IsCellFinished(int sort, int list) const {
    for (const auto& [type, levels] : achieves) {
        for (const auto& [level, info] : levels) {
            if (info.state != AchieveInfo::STATE_FINISHED) continue;
            const Ref<Row> row = AchieveUtils::GetAchieveData(type, level);
            if (MyJson::GetInt(row, "sort") == sort && MyJson::GetInt(row, "list") == list) return true;
        }
    }
    return false;
}

std::vector<AchieveInfo> AchieveLogic::GetCellAllFinished(int sort, int list) const {
    std::vector<AchieveInfo> finished;
    for (const auto& [type, levels] : achieves) {
        for (const auto& [level, info] : levels) {
            if (info.state != AchieveInfo::STATE_FINISHED) continue;
            const Ref<Row> row = AchieveUtils::GetAchieveData(type, level);
            if (MyJson::GetInt(row, "sort") == sort && MyJson::GetInt(row, "list") == list) finished.push_back(info);
        }
    }
    return finished;
}

/// The server keeps one stage a type: a record replaces whatever its type held.
void AchieveLogic::store(const AchieveInfo& info) {
    Levels& levels = achieves[info.type];
    levels.clear();
    levels.emplace(info.level, info);
}

void AchieveLogic::onAchieveQuery(const AchieveAction& list) {
    for (const AchieveInfo& info : list.achieves) store(info);
    checkNotice();
    refreshSoon();
}

void AchieveLogic::refreshSoon() {
    if (!refreshTimer_.pending()) refreshTimer_.setTimeout({this, &AchieveLogic::delayRefresh}, REFRESH_DELAY_MS);
}

void AchieveLogic::delayRefresh() {
    const Ref<AchievePanel> panel = openedPanel();
    if (!panel || panel->IsPreviewPanelOpen()) return;
    // Only a cell that had a stage to claim moves on once it has none: every kill's count, under a cell without
    // one, threw the player out of the cell he was reading into the first group with a claim.
    const bool hadClaim = panel->CurrentCellNotice();
    panel->RefreshAchieveItemPanel(panel->Sort(), panel->List());
    if (hadClaim) panel->SelectNextCell();
}

/// No queue: a second finished stage replaces the one on show.
void AchieveLogic::onFinishAchieve(const AchieveInfo& info) {
    store(info);
    if (AchieveNoticeTip::opened()) {
        AchieveNoticeTip::instance()->Refresh(info);
    } else {
        AchieveNoticeTip::instance()->Open(Value::record(info));
    }
    checkNotice();
    // The stage that finishes often comes alone, the kill that ends a count for one: the rows on show would keep
    // the count before it, without their claim, while the notice says it waits.
    refreshSoon();
}

void AchieveLogic::achieveLevel(int value) {
    if (value == achieveLevel_) return;
    achieveLevel_ = value;
    achieveAttribute->DataChanged(0);
    const Ref<AchievePanel> panel = openedPanel();
    if (panel && panel->IsPreviewPanelOpen()) panel->RefreshAchieveLevelPanel();
}

/// The highest level has no next row, and so no level-up.
void AchieveLogic::checkLevelUp() {
    const Ref<Row> next = AchieveUtils::GetAchieveAttribData(achieveLevel_ + 1);
    levelUp_ = next && getAllAchieveGroupPoint() >= MyJson::GetInt(next, "needpoint");
    checkNotified();
}

void AchieveLogic::checkNotice() {
    claimable_ = false;
    for (const auto& [type, levels] : achieves) {
        for (const auto& [level, info] : levels) claimable_ = claimable_ || info.state == AchieveInfo::STATE_FINISHED;
    }
    checkNotified();
}

void AchieveLogic::checkNotified() {
    IsShowNotify = claimable_ || levelUp_;
    DistributeLogic::showRedPoint(GameFunID::PACAKGE_BASE, GameFunID::ACHIEVE, IsShowNotify);
    if (const Ref<PackageDialog> bag = UIMgr::GetOpenedDialog<PackageDialog>(GameFunID::PACAKGE_BASE))
        bag->SetTabNotify(GameFunID::ACHIEVE, IsShowNotify);
    if (const Ref<AchievePanel> panel = openedPanel()) panel->UpdatePreviewRedPoint(levelUp_);
}

Ref<AchievePanel> AchieveLogic::openedPanel() {
    return UIMgr::GetOpenedUI<AchievePanel>(GameFunID::ACHIEVE);
}

}  // namespace jade
