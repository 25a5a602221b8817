/*
 * Turns the configured ways of getting an item into a list of rows, and carries out the one that
 * is tapped. ItemSourcesPanel splits the item's links into ids and hands them to
 * ItemGuideTipsFields, which makes a row for each; the row looks up its own record and hides
 * itself outside its days. A tap splits the record's text into a kind and its arguments, then
 * opens a dialog or panel, starts grinding or sends the hero to a place. The row then raises the
 * static signal closeGuideTips, to which each ready panel is connected, so a row needs no pointer
 * to the panel that holds it.
 */
#include "items/panels/item_guide_tips.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/map/point2d_utils.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "hud/gate/distribute_utils.h"
#include "meta/investments/investment_utils.h"
#include "meta/shops/consumer_guide_utils.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr Vec2 CORNER{-270, 280};
// A list longer than this can be scrolled; a shorter one stays fixed.
constexpr size_t ROWS_THAT_FIT = 3;
/// A source that the review build does not name.
constexpr auto APPLE_REVIEW_HIDE_LINK = "56";
constexpr auto NO_GUILD = "你还没有仙盟！";

// A field that is missing or is no number of type T counts as 0, so callers can read short or
// malformed records without checking their length.
template <class T = int>
T numberAt(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? tryParseNumber<T>(fields[index]).value_or(0) : 0;
}

/// "FUNCTION" or "FUNCTION-VALUE-VALUE...".
struct Link {
    int funID = 0;
    /// The values that are integers, joined as they came; none when the link has only its function.
    std::optional<std::string> param;
};

// Reads the second field of a record. From "dialog|12-3-4" the fields are "dialog" and "12-3-4",
// which gives function 12 and the parameter "3-4". No link results when the part before the first
// dash is no integer. Taking the front relies on split giving at least one part even for empty
// text.
std::optional<Link> linkOf(const std::vector<std::string>& fields) {
    const std::vector<std::string> parts = split(fields.size() > 1 ? fields[1] : "", '-');
    const std::optional<int> funID = tryParseNumber(parts.front());
    if (!funID) return std::nullopt;
    if (parts.size() == 1) return Link{*funID};
    std::string param;
    for (size_t i = 1; i < parts.size(); ++i) {
        // Parts that are no integers are left out, so "12-x-4" gives "4". With "12-x" the
        // parameter is empty but still present, which openDialog tells apart from a link that has
        // none.
        if (const auto value = tryParseNumber(parts[i])) param += (param.empty() ? "" : "-") + toText(*value);
    }
    return Link{*funID, param};
}

void openDialog(const Link& link) {
    if (!DistributeUtils::CheckOpenTagByFunID(link.funID, true)) return;
    // The check for a guild applies to the bare link; one that carries a parameter goes straight
    // to the dialog.
    if (!link.param && link.funID == GameFunID::TASK_DAILY_XIANMENG && !LoopTaskGangLogic::hasXianmeng()) {
        return MessageLogic::ShowErrorMessage(NO_GUILD);
    }
    DialogUtils::OpenDialog(link.funID, toValue(link.param));
}

/// Starts the auto fight when the next run ends, if that is the run to this place and not a later one.
void fightOnArrival(int64_t mapID, uint16_t nodeX, uint16_t nodeY) {
    /// A run to a blocked node ends beside it.
    constexpr int ARRIVAL_RANGE = 3;
    // Owns the one pending listener. Being static, it is shared by all calls and by the callback,
    // which therefore does not capture it; the place is captured by value because the function has
    // long returned when the run ends.
    static Ref<Object> waiting;
    if (waiting) waiting->retire();
    waiting = make<Object>();
    GameMain::evtMgr->listen(CommonEvent::MAP_AUTORUN_END, waiting.get(), [=] {
        // Retired before the place is compared, so the first run that ends uses up the wait
        // wherever it stops. A run cut short thus cannot leave a fight that starts on some later
        // trip.
        waiting->retire();
        const RolePlayer& hero = *GameMain::player;
        const bool hasArrived = MapLogic::instance->pMapID() == mapID &&
                                Point2DUtils::IsInRangeNode(hero.nodeX, hero.nodeY, nodeX, nodeY, ARRIVAL_RANGE);
        // A fight that the player has meanwhile begun is left as it is.
        if (hasArrived && !AutoFightLogic::isAutoFighting()) AutoFightLogic::StartFight(0, true);
    });
}

/// False when no monster suits the hero.
bool goGrinding() {
    const Ref<Row> advice = MonsterUtils::getHangMonsterData(GameMain::playerInfo->level());
    const Ref<Row> monster = MonsterUtils::getMonsterData(MyJson::GetUInt(advice, "monster"));
    // Checked before anything is stopped, so that without a suitable monster the hero's present
    // fight and run go on.
    if (!monster) return false;
    const int64_t mapID = MyJson::GetLong(monster, "mapid");
    const uint16_t nodeX = MyJson::GetUShort(monster, "posx"), nodeY = MyJson::GetUShort(monster, "posy");
    // Both stops come before the listener is set, so an end of run that they might raise is not
    // taken for the arrival of the new one.
    AutoFightLogic::Stop();
    MapLogic::instance->StopAutoRun();
    // First, because a hero who stands there arrives at once.
    fightOnArrival(mapID, nodeX, nodeY);
    MapLogic::instance->AutoRunToMpos(mapID, nodeX, nodeY, true, 0, true);
    DialogUtils::CloseAllDialog();
    return true;
}

}  // namespace

void ItemGuideResourceRender::onBound() {
    btnGo->onClick.connect(this, &ItemGuideResourceRender::onClickGo);
}

// Rows are used again for other sources, so the visibility that an earlier one left is put back
// first.
void ItemGuideResourceRender::SetData(int id) {
    node()->setActive(true);
    XianShi->setActive(false);
    guideResourceData_ = ConsumerGuideUtils::GetItemGuideResourceData(id);
    if (!guideResourceData_) return;
    txtName->setText(MyJson::GetString(guideResourceData_, "txt"));

    const std::string time = MyJson::GetString(guideResourceData_, "time");
    // "0" stands for a source without a season: it stays visible and without the XianShi mark.
    if (time == "0") return;
    const std::vector<std::string> days = split(time, '-');
    const int day = InvestmentUtils::GetOpenServerDay();
    XianShi->setActive(true);
    // The first day is exclusive and the last inclusive: "3-7" shows the row on days 4 to 7 of the
    // server. A missing last day reads as 0 and hides the row.
    node()->setActive(numberAt(days, 0) < day && day <= numberAt(days, 1));
}

// The first field picks the action and the rest are its arguments. A link that cannot be read
// opens nothing, but the tips close all the same.
void ItemGuideResourceRender::onClickGo() {
    if (!guideResourceData_) return;
    const std::vector<std::string> fields = split(MyJson::GetString(guideResourceData_, "jointype"), '|');
    const std::string& kind = fields.front();
    if (kind == "dialog") {
        if (const auto link = linkOf(fields)) openDialog(*link);
    } else if (kind == "panel") {
        const auto link = linkOf(fields);
        if (link) DialogUtils::OpenPanel(link->funID, GameMain::GameDialogUI, nullptr, link->param.value_or(""));
    } else if (kind == "hangmonster") {
        // When there is nowhere to grind the tips stay open, so the player can choose another
        // source.
        if (!goGrinding()) return;
    } else if (kind == "getposition") {
        // The fields are map, x and y, as in "getposition|101|40|52".
        MapLogic::instance->AutoRunToMpos(numberAt<int64_t>(fields, 1), numberAt<uint16_t>(fields, 2),
                                          numberAt<uint16_t>(fields, 3), true, 0, true);
    }
    closeGuideTips();
}

// Rows are added as needed and kept. Going from five links to two fills the first two rows again
// and hides the other three; going from one row to four makes three copies.
void ItemGuideTipsFields::RefreshData(std::string_view title, const std::vector<std::string>& links) {
    txtItemName->setText(title);
    const Ref<Node> list = rows->node();
    while (list->children().size() < links.size()) itemResorceRenderObj->node()->clone(list);
    for (size_t i = 0; i < list->children().size(); ++i) {
        const Ref<Node>& row = list->children()[i];
        i < links.size() ? bindFields<ItemGuideResourceRender>(row)->SetData(numberAt(links, i))
                         : row->setActive(false);
    }
    // Laid out after the rows have been shown or hidden, then scrolled back to the start, since
    // the list may still stand where the player left it.
    rows->Reposition();
    itemscrollView->placeAt(itemscrollView->home());
    itemscrollView->setEnabled(links.size() > ROWS_THAT_FIT);
}

void ItemSourcesPanel::onUIReady() {
    fields->btnClose->onClick.connect(this, &CoreUI::Close);
    PointerListener::of(fields->closeBg)->onClick.connect(this, &CoreUI::Close);
    ItemGuideResourceRender::closeGuideTips.connect(this, &ItemSourcesPanel::onSourceFollowed);
}

void ItemSourcesPanel::onOpened() {
    const Ref<Row> itemData = data.objectIf<Row>();
    if (!itemData) return;
    std::vector<std::string> links = split(MyJson::GetString(itemData, "linktype"), '|');
    // Empty parts are dropped because each remaining text becomes a row; an item without links
    // would otherwise get one for id 0.
    std::erase_if(links, [this](const std::string& link) { return link.empty() || hidesLink(link); });
    fields->RefreshData(MyJson::GetString(itemData, "note"), links);
}

bool ItemSourcesPanel::hidesLink(const std::string& link) const {
    return WebParam::isAppleReviewVersion && link == APPLE_REVIEW_HIDE_LINK;
}

// Looks up the tip with existing() rather than instance(), and leaves one alone that is still in
// its INIT state.
void ItemGuideTips::TryClose() {
    const Ref<ItemGuideTips> tip = existing();
    if (tip && tip->state != UIState::INIT) tip->Close();
}

void ItemGuideTips::delaySetPosition() {
    setPosition(CORNER.x, CORNER.y);
}

}  // namespace jade
