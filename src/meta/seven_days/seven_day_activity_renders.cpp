/*
 * Draws the reward rows and the rank lists that the race page hands its data to. A row takes its
 * title and items from the table and its button state from the logic, while the player's name
 * comes separately, later, from the page. A rank list has a fixed set of lines that each SetData
 * fills again, with placeholders where records run out. Neither keeps a copy of the race's data
 * beyond what a tap needs: the type, the index and the named player.
 */
#include "meta/seven_days/seven_day_activity_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_utils.h"
#include "hud/menus/menu_list.h"
#include "meta/recharge/award_cells.h"
#include "meta/seven_days/detail/activity_panel.h"
#include "meta/seven_days/seven_day_activity_logic.h"
#include "meta/seven_days/seven_day_activity_strings.h"
#include "meta/seven_days/seven_day_activity_utils.h"
#include "meta/wheels/turn_table_data.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_2d_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite_animation.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace seven_day_panel;

namespace {

using Utils = SevenDayActivityUtils;
using namespace SevenDayActivityStrings;

// Holds a placeholder of its own: updateTitle first puts this text in place of %1 and then formats
// the value into it.
constexpr auto TITLE_NUMBER = "[c][6bff1b] {0} [-]";

constexpr auto TITLE_COLOR = "[bdd6ea]{0}[-]";

// The first placeholder is the colour code and the second the text.
constexpr auto RANK_LINE = "[{0}]{1}[-]";
constexpr auto PLAIN_RANK_COLOR = "bdd6ea";
constexpr auto EVEN_LINE_SPRITE = "qr_bt_gz";
// Odd lines show the list's own ground: no picture of their own.
constexpr auto ODD_LINE_SPRITE = "";

/// The distinct item ids of a reward's `items`, in order, each with the count it first came with.
std::vector<std::pair<int, int>> itemsOf(const std::string& text) {
    // Entries are separated by commas and read as id*count. For example, "101*2,102,101*5" gives
    // 101 twice and 102 once, and the last entry is dropped because 101 is already listed. Entries
    // with more than two parts, or with an id that is zero or unreadable, are skipped.
    std::vector<std::pair<int, int>> items;
    for (const std::string& entry : split(text, ',')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = split(entry, '*');
        if (parts.size() > 2) continue;
        const int id = tryParseNumber<int>(parts[0]).value_or(0);
        if (id == 0) continue;
        // An entry without a count means one item; a count that cannot be read becomes 0, and the
        // entry is still kept.
        const int count = parts.size() == 2 ? tryParseNumber<int>(parts[1]).value_or(0) : 1;
        if (std::ranges::find(items, id, &std::pair<int, int>::first) == items.end()) items.emplace_back(id, count);
    }
    return items;
}

// Compares the text of the place, so "1", "2" and "3" get their own colours and anything else the
// plain one.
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
    // The cells are made once and start without data; updateItem later fills or hides them.
    for (int slot = 0; slot < ITEM_SLOTS; ++slot) {
        itemRenderList_.add(itemList_, {}, ITEM_SCALE)->SetPosition(ITEM_STEP * static_cast<float>(slot), 0);
    }
    // The effect is created once and hidden, then switched on and off with the button's state. The
    // first row has a button of its own look and takes a different effect.
    gainButtonEffect_ = Effect2DUtils::CreateUIEffect(
        btnReceive_->node(), index == 0 ? Effect2DName::fx_qiandao : Effect2DName::fx_qiandao_Scale2);
    gainButtonEffect_->node()->setActive(false);
    btnReceive_->onClick.connect(this, &SevenDayActivityRender::onClickReceive);
    PointerListener::of(txtPlayerName_->node())->onClick.connect(this, &SevenDayActivityRender::onClickPlayerName);
}

// The type is stored first because the button state, and later the claim, are asked for with
// type_. Table row 0 is the page's header, so index 0 reads row 1.
void SevenDayActivityRender::UpdateRenderStatus(int type) {
    type_ = type;
    const Ref<Row> reward = rowOf(type, static_cast<size_t>(index_) + 1);
    updateTitle(reward);
    updateReceiveStatus();
    updateItem(reward);
}

// With %1 in the text the title is built in two steps. "Reach %1" and the value 30 first become
// "Reach [c][6bff1b] {0} [-]"; then 30 is filled in and the whole is wrapped in the title colour.
// Without %1 the value is simply appended, with no added colour.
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
    // Starts from the enabled look with no effect, so nothing remains from the previous race or
    // from a tap; the cases below then change what differs.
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
        // A reward not yet reached carries the same words as a claimable one, but its button is
        // greyed and takes no taps.
        default:
            txtBtnReceive_->setText(STRINGS_RECEIVE_STATUS[0]);
            disable();
            break;
    }
}

void SevenDayActivityRender::updateItem(const Ref<Row>& reward) {
    const std::vector<std::pair<int, int>> items = itemsOf(MyJson::GetString(reward, "items"));
    // Visits the unused cells as well, so that items of a longer reward shown earlier are hidden.
    // With two items, cells 0 and 1 are filled and 2 and 3 go dark.
    for (size_t slot = 0; slot < itemRenderList_.size(); ++slot) {
        const Ref<ItemRender>& cell = itemRenderList_.at(slot);
        cell->displayObject()->setActive(slot < items.size());
        if (slot < items.size()) cell->setData(ItemRender::awardOf(items[slot].first, items[slot].second));
    }
}

void SevenDayActivityRender::onClickReceive() {
    // One tap, one claim: the button comes back with the server's next state.
    btnReceive_->setInteractable(false);
    gainButtonEffect_->node()->setActive(false);
    // Uses the type from the latest refresh, so the claim matches the reward on screen. The button
    // is enabled again by updateReceiveStatus.
    logic().toGain(type_, index_, {});
}

void SevenDayActivityRender::UpdateRenderName(uint64_t id, const std::string& name) {
    // The page may offer a name to any row, so the row itself refuses when its labels are hidden.
    // Otherwise the id is kept beside the name for the player menu.
    if (!isShowPlayerName) return;
    playerId_ = id;
    playerName_ = name;
    txtPlayerName_->setText(name);
}

// Hides the caption and the name, and clears the flag so that a later UpdateRenderName is ignored.
void SevenDayActivityRender::SetNoPlayerName() {
    isShowPlayerName = false;
    labelPlayerName_->node()->setActive(false);
    txtPlayerName_->node()->setActive(false);
}

void SevenDayActivityRender::onClickPlayerName() {
    // The menu needs both a name and an id, so a place without a real player opens nothing.
    if (playerName_.empty() || playerId_ == 0) return;
    MenuList::Show(MENULIST_MODE_NORMAL, playerId_, playerName_);
}

// The button and the name's listener hold handlers bound to this row, and both must be cut before
// it goes, or a later tap would call into a dead object.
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
    // Positions count from 0, so the first, third and later odd-numbered lines on screen are the
    // ones with the picture.
    go->at<Sprite>("bg")->setSpriteName(position % 2 == 0 ? EVEN_LINE_SPRITE : ODD_LINE_SPRITE);
}

void SevenDayActivityRankRender::SetData(const std::string& rankOrder, const std::string& name,
                                         const std::string& power, const std::string& level) {
    // One colour serves all four columns. For place "2" the name Lin becomes "[ff8916]Lin[-]".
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
    // Copies are taken while the template is there to clone, each with its position as sort id,
    // and the grid is laid out once at the end.
    for (int position = 0; position < RANK_ITEM_MAX_COUNT; ++position) {
        const Ref<Node> copy = line->clone(grid);
        copy->setActive(true);
        copy->getOrAdd<MyGridSortFields>()->id = position;
        rankItemList.push_back(make<SevenDayActivityRankRender>(copy, position));
    }
    line->setActive(false);
    grid->get<Grid>()->Reposition();
    btnClose_->onClick.connect(this, &SevenDayActivityRankPanel::onClose);
    // Read while the list is still unscrolled; taken later, it could record a scrolled position as
    // the top.
    scrollViewInitLocalPos_ = scrollView_->node()->localPosition();
}

// Refills the existing lines instead of building new ones, then returns the view to the top, so a
// list that was scrolled down does not open in the middle.
void SevenDayActivityRankPanel::SetData(const std::vector<RankInfo>& rankList, const std::string& title,
                                        const std::string& myRank) {
    const size_t shown = std::min(rankList.size(), static_cast<size_t>(RANK_ITEM_MAX_COUNT));
    for (size_t line = 0; line < rankItemList.size(); ++line) {
        if (line < shown) {
            const RankInfo& record = rankList[line];
            // The second data value is turned into a stage text for type 2 only; type 1 gets an
            // empty column.
            const std::string stage =
                rankPanelType_ == 2 ? Utils::GetRankPowerString(record.type, static_cast<int>(record.dwData2)) : "";
            rankItemList[line]->SetData(toText(record.rankNo), record.name, toText(record.dwData1), stage);
        } else {
            // The place number still goes through the colour choice, so in an empty list the first
            // three lines keep their special colours.
            rankItemList[line]->SetData(toText(line + 1), RANK_RENDER_DEFAULT_STRINGS[0],
                                        RANK_RENDER_DEFAULT_STRINGS[1], RANK_RENDER_DEFAULT_STRINGS[2]);
        }
    }
    txtTitle_->setText(title);
    txtMyRank_->setText(myRank);
    ScrollToTop();
}

void SevenDayActivityRankPanel::ScrollToTop() {
    // Moves the view by a spring and not in one jump; the target takes x and y from the saved
    // position and sets z to 0.
    SpringPanel::Begin(scrollView_->node(), {scrollViewInitLocalPos_.x, scrollViewInitLocalPos_.y, 0}, SPRING_STRENGTH);
}

void SevenDayActivityRankPanel::onScrollEnd() {
    ScrollToTop();
}

void SevenDayActivityRankPanel::onClose() {
    // Closing goes through the opened page, which hides both lists; if no page is open there is
    // nothing to do.
    if (const Ref<SevenDayActivityPanel> panel = SevenDayActivityPanel::opened()) panel->OnClickCloseRankPanel();
}

// Drops the lines and disconnects the close button, whose handler is bound to this object.
void SevenDayActivityRankPanel::Dispose() {
    rankItemList.clear();
    btnClose_->onClick.disconnectAll(this);
}

}  // namespace jade
