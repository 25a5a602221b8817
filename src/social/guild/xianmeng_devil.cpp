// The surrender devil with the guild boss.

#include <algorithm>

#include "assets/data/common_tables.h"
#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/menus/module_discription_tips.h"
#include "items/logic/item_logic.h"
#include "social/guild/msg_xianmeng.h"
#include "social/guild/xianmeng_buildings.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/guild/xianmeng_utils.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "ui/controls/tabbar.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace XianmengConst;

namespace {

constexpr float BOSS_SCALE = 0.75f;
constexpr int HELP_BOSS = 200901;
/// The unit values scale these award items: copper and experience.
constexpr int32_t ITEM_COPPER = 3, ITEM_EXPERIENCE = 17;

}  // namespace

// The guild boss

XianmengBossPanel::XianmengBossPanel(const Ref<XianmengBossPanelFields>& fields) : viewData(fields) {
    // With no row for this activity the label keeps the text of the layout.
    if (const Ref<Row> activity = DBUtils::GetDailyActivities(XIANMENG_BOSS_ACTIVITY_ID)) {
        viewData->txtActiveTime->setText(
            formatText(XianmengString::BOSS_ACTIVE_TIME, MyJson::GetString(activity, "time")));
    }
    bossModel.load(XIANMENG_BOSS_MODEL_TYPEID, XIANMENG_BOSS_MODEL_RID, BOSS_SCALE);
    bossModel.place(viewData->roleRoot);
    viewData->btnStart->node()->setActive(false);
    viewData->btnStart->onClick.connect(this, [] { XianmengLogic::instance->ChallengeBoss(); });
    viewData->btnChallenge->onClick.connect(this, [] { XianmengLogic::instance->ChallengeBoss(); });
}

// The query's answer comes later; until then Update paints from what XianmengLogic already holds.
void XianmengBossPanel::Open() {
    MsgXianmeng::QueryBossIsDead();
    bossModel.setShown(true);
    viewData->node()->setActive(true);
    // Placed again after the node is active, so the figure follows the anchor to where it is now
    // rather than where it was when the constructor ran.
    bossModel.place(viewData->roleRoot);
    Update();
}

void XianmengBossPanel::Close() {
    bossModel.setShown(false);
    viewData->node()->setActive(false);
}

// Asks for the whole hierarchy, so it is false as well when only the outer panel is hidden; the
// outer panel's isOpen tests its own node alone.
bool XianmengBossPanel::isOpen() const {
    return viewData->node()->activeInHierarchy();
}

void XianmengBossPanel::Update() {
    // Hides each cell of both grids, also those that no render wraps yet; updateListBy hides only
    // cells with a render. If the boss has no row, both lists stay empty.
    for (const Ref<Grid>& grid : std::array<Ref<Grid>, 2>{viewData->memberAwardList, viewData->activeteEquipList}) {
        for (const Ref<Node>& child : grid->node()->children()) child->setActive(false);
    }
    RefreshOverTime();
    UpdateBtnState();
    if (const Ref<Row> boss = XianmengUtils::GetXianmengBossData(XianmengLogic::instance->bossId)) {
        updateListBy(MyJson::GetString(boss, "reward1"), *viewData->memberAwardList, rewardRenders);
        updateListBy(MyJson::GetString(boss, "reward2"), *viewData->activeteEquipList, equipRenders);
    }
}

// While the boss is being fought, 900 seconds belong to the fight and are taken off: 1000 left
// shows as 100, and from 900 down the label is hidden. In the other states the time shows as it
// is.
void XianmengBossPanel::RefreshOverTime() {
    const XianmengLogic& guild = *XianmengLogic::instance;
    int64_t left = guild.bossOverTime;
    if (guild.mySelfXianmengBossState == BOSS_FIGHTING) left -= BOSS_FIGHT_SECONDS;
    viewData->txtTime->node()->setActive(left > 0);
    if (left > 0) viewData->txtTime->setText(TimeUtils::TimeSecToString(left));
}

void XianmengBossPanel::UpdateBtnState() {
    // Up, it may be entered; with none yet today, a leader may summon one.
    const int state = XianmengLogic::instance->mySelfXianmengBossState;
    viewData->btnChallenge->node()->setActive(true);
    // States 0, 1 and 3 leave the button usable; 2 and 4 block it but keep it visible. One click
    // handler serves entering and summoning alike, so the choice between them is not made here.
    viewData->btnChallenge->setInteractable(state == BOSS_UP || state == BOSS_NONE || state == BOSS_IDLE);
}

// Fills cell i from entry i of a text such as "3*5|17*2". Renders are made when first needed and
// kept, so a vector must be used with the same grid each time. The loop ends at the shorter of the
// two: ten entries for eight cells show the first eight.
void XianmengBossPanel::updateListBy(const std::string& rewards, Grid& grid, std::vector<Ref<ItemRender>>& renders) {
    for (const Ref<ItemRender>& render : renders) render->displayObject()->setActive(false);
    const Ref<Row> unit = UnitValueUtils::GetUnitValeData(GameMain::playerInfo->level());
    if (rewards.empty()) return;
    const std::vector<std::string> entries = split(rewards, '|');
    const Ref<Node> node = grid.node();
    for (size_t i = 0; i < entries.size() && i < node->children().size(); ++i) {
        if (i >= renders.size()) {
            const Ref<ItemRender> slot = make<ItemRender>();
            slot->setDisplayObject(node->children()[i]);
            renders.push_back(slot);
        }
        const std::vector<std::string> parts = split(entries[i], '*');
        const int32_t type = parts.empty() ? 0 : tryParseNumber<int32_t>(parts[0]).value_or(0);
        // Items 3 and 17 are scaled by the row for the player's level: with money at 200, "3*5"
        // becomes 1000. Others keep a factor of 1.
        int64_t factor = 1;
        if (type == ITEM_COPPER) factor = MyJson::GetInt(unit, "money");
        if (type == ITEM_EXPERIENCE) factor = MyJson::GetInt(unit, "exp");
        ItemRender& slot = *renders[i];
        XianmengViews::fillAwardSlot(slot, entries[i], factor);
        slot.displayObject()->setActive(true);
    }
}

// The surrender devil

XianmengSurrenderDevilPanel::XianmengSurrenderDevilPanel(const Ref<XianmengSurrenderDevilPanelFields>& fields)
    : viewData(fields) {
    tabLeft = make<Tabbar>(std::vector<Ref<Toggle>>{viewData->tabBoss, viewData->tabChallenge}, 0);
    bossPanel = make<XianmengBossPanel>(viewData->bossPanel);
    // Set only after bossPanel exists, as the handler calls it.
    tabLeft->selectHandler = {this, &XianmengSurrenderDevilPanel::onSelectTab};
    viewData->btnClose->onClick.connect(this, [this] { Close(); });
    viewData->lockScreen->node()->getOrAdd<PointerListener>()->onClick.connect(this, [this] { Close(); });
    viewData->btnQuestion->onClick.connect(this, [this] { onBtnQuestionClick(); });
}

void XianmengSurrenderDevilPanel::Open() {
    viewData->node()->setActive(true);
    tabLeft->SetSelectedItem(viewData->tabBoss);
    // Called directly too, since choosing a tab that is already chosen need not reach onSelectTab.
    bossPanel->Open();
    UpdateRedPoint();
}

void XianmengSurrenderDevilPanel::Close() {
    // The inner panel goes first, because its Close also hides the figure; hiding the node below
    // would not call that.
    bossPanel->Close();
    viewData->node()->setActive(false);
}

bool XianmengSurrenderDevilPanel::isOpen() const {
    return viewData->node()->activeSelf();
}

void XianmengSurrenderDevilPanel::UpdateRedPoint() {
    viewData->BossRedPoint->setActive(XianmengLogic::instance->CheckBossStatePoint());
}

void XianmengSurrenderDevilPanel::onSelectTab(const Ref<Toggle>& toggle) {
    if (toggle == viewData->tabBoss) {
        bossPanel->Close();
        return bossPanel->Open();
    }
    // The second tab has no panel: the player gets a message and the choice goes back to tabBoss,
    // whose own case is the branch above.
    MessageLogic::ShowErrorMessage(SystemStrings::NOT_OPEN);
    tabLeft->SetSelectedItem(viewData->tabBoss);
}

void XianmengSurrenderDevilPanel::onBtnQuestionClick() {
    const Ref<Row> help = HelpNoticeUtils::GetData(HELP_BOSS);
    if (!help) return;
    ModuleDiscriptionTips::Show(MessageUtils::FormatString(MyJson::GetString(help, "desc"), 0),
                                MyJson::GetString(help, "title"));
}

}  // namespace jade
