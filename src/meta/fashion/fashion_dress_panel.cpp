/*
 * Shows the dresses by kind in folding lists, with the chosen one's parts, bonuses and model.
 * updateFashionDressInfo groups the server's records by the table's sort column,
 * initFashionDressList builds a header and a list per kind, and clicks on these set
 * selectedFashionDressInfo, which the refresh methods then draw. updateFashionDressInfo also
 * resets that member, so a method that must keep the choice saves its id first. Wearing a dress
 * only sends a request; replies come back through RefreshFashionDressPanel, which delays the
 * redraw.
 */
#include "meta/fashion/fashion_dress_panel.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/text/text.h"
#include "core/time/date_time.h"
#include "core/time/time_utils.h"
#include "hud/gate/distribute_logic.h"
#include "hud/gate/distribute_utils.h"
#include "items/bag/package_dialog.h"
#include "items/model/item_utils.h"
#include "meta/fashion/fashion_dress_attribute_tip.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_strings.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/investments/investment_utils.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

using namespace FashionDressStrings;

/// Below the bag's header, like its other pages.
constexpr Vec2 PAGE_POSITION{180, -112};
// Shown while no dress is worn, provided the server has listed it.
constexpr int DEFAULT_DRESS = 17;
constexpr int FOUR_PARTS = 1;
constexpr int REFRESH_DELAY_MS = 500, PLACE_DELAY_MS = 200;
constexpr int HEADER_PITCH = 105, SHOWN_ROWS = 5, ACTIVITY_SORT = 3;
constexpr float SCROLL_STRENGTH = 10;

FashionDressLogic& logic() {
    return *FashionDressLogic::instance;
}

std::string partColumn(int position) {
    return "item" + toText(position);
}

/// The last of the base attributes that the item has, as one line.
std::string GetItemPropertyString(int itemID) {
    const Ref<Row> item = ItemUtils::GetItemData(itemID);
    std::string line;
    for (const int type : PropertyUtils::PROPERTY_BASE_TYPES) {
        const int64_t value = MyJson::GetLong(item, PropertyUtils::PROPERTY_INDEX2NAME.at(type));
        if (value > 0) line = formatText(FASHION_DRESS_STRINGS[1], PropertyUtils::property(type), value);
    }
    // The line break is added even if no attribute was found, so each part keeps its line in the
    // joined text.
    return line + "\n";
}

std::string setPositionLabel(const FashionDressInfo& dress, int position) {
    if (!dress.isActivePosition(position)) return POSITION_NOT_ACTIVE;
    // An expired part gives a negative number and is labelled not active, though its flag bit is
    // still set. 0 means no limit, so only a positive number is shown as a countdown.
    const int64_t left = dress.getTime(position);
    if (left > 0) return formatText(POSITION_ACTIVE_LIMIT, TimeUtils::TimeSecToString(left));
    return left == 0 ? POSITION_ACTIVE : POSITION_NOT_ACTIVE;
}

int today() {
    const DateTime now = GameMain::timerMgr->serverDateTime();
    // The factors leave two digits each for month and day, so days compare as plain numbers, in
    // the same form as the eight digits in the time column.
    return now.year() * 10000 + now.month() * 100 + now.day();
}

}  // namespace

void FashionDressPanel::init() {
    isNeedAtlas = true;
}

void FashionDressPanel::onUIReady() {
    for (const Ref<Node>& spot : fields->itemRenders)
        itemRenders.add(spot, fashionSlotData(RenderData::STATE_NONE_DATA, true));
    mFightPowerRender =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    // Read before anything scrolls; ScrollTo measures from it.
    _scrollViewInitStartPosY = fields->scrollView->node()->localPosition().y;
    // Has to run before initFashionDressList, which builds from sortCount and the grouped dresses.
    updateFashionDressInfo();
    initFashionDressList();
    fields->btnWear->onClick.connect(this, &FashionDressPanel::onClickEquip);
    fields->btnSuitAttribute->onClick.connect(this, &FashionDressPanel::onClickSuitAttribue);
    fields->btnDressCombine->onClick.connect(this, &FashionDressPanel::onClickDressCombine);
}

void FashionDressPanel::updateFashionDressInfo() {
    const auto& rows = FashionDressUtils::ReadAllFashionDressDatasOrderByRank();
    selectedFashionDressInfo = logic().SelectedDressInfo();
    if (!selectedFashionDressInfo) selectedFashionDressInfo = logic().dressOf(DEFAULT_DRESS);
    sortCount = 0;
    allDressDatas.clear();
    std::map<int, std::vector<Ref<FashionDressInfo>>> bySort;
    for (const auto& [id, row] : rows) {
        const int kind = MyJson::GetInt(row, "sort");
        // A kind is counted even if the server lists none of its dresses. The loop below runs from
        // 1 to this count, so kinds must be numbered without gaps: with kinds 1, 2 and 4 the count
        // is 3 and kind 4 is left out.
        if (!bySort.contains(kind)) ++sortCount;
        std::vector<Ref<FashionDressInfo>>& kindDresses = bySort[kind];
        // A row that the server did not list has no record, and no cell.
        if (const Ref<FashionDressInfo> dress = logic().dressOf(MyJson::GetInt(row, "id")))
            kindDresses.push_back(dress);
    }
    for (int kind = 1; kind <= sortCount; ++kind) {
        if (bySort.contains(kind)) allDressDatas[kind] = bySort[kind];
    }
}

void FashionDressPanel::initFashionDressList() {
    for (int kind = 1; kind <= sortCount; ++kind) {
        const Ref<Node> header = fields->scrollView->node()->find("btnSort" + toText(kind));
        if (!header) {
            logError("Error:未找到时装栏按钮");
            continue;
        }
        _ListGroupRenders.push_back(make<FashionDressGroupRender>(
            header, kind, FashionDressGroupRender::SortHandler{this, &FashionDressPanel::onBtnSortClick}));
        // Each list is a copy of the template, named after its kind and hidden until its header
        // opens it. The template itself is hidden after the loop, once nothing more is copied from
        // it.
        const Ref<Node> list = fields->dresses->clone(fields->scrollView->node());
        list->setName("dresses" + toText(kind));
        list->setLocalPosition(fields->dresses->localPosition());
        list->setLocalScale(Vec3(1));
        const auto found = allDressDatas.find(kind);
        _DictListRenders[kind] = make<FashionDressListRender>(
            list, kind, found == allDressDatas.end() ? nullptr : &found->second,
            FashionDressListRender::DressHandler{this, &FashionDressPanel::onBtnDressClick});
        _DictListRenders[kind]->SetActive(false);
        AddUISprites(list);
    }
    fields->dresses->setActive(false);
}

void FashionDressPanel::onOpened() {
    updateFashionDressInfo();
    UpdateFashionDressPanel();
    // Must come before sort is overwritten below, as it folds the list of the kind that was open
    // last.
    initGroupRenderState();
    if (data.isNull()) return;
    // The text is "kind-rank": "3-7" opens kind 3 and picks its seventh dress, index 6. A missing
    // or unreadable number becomes 0, and kind 0 leaves the lists folded.
    const std::vector<std::string> parts = split(data.toString(), '-');
    const int kind = parts.empty() ? 0 : tryParseNumber<int>(parts[0]).value_or(0);
    rank = parts.size() > 1 ? tryParseNumber<int>(parts[1]).value_or(0) : 0;
    sort = kind;
    if (kind == 0) return;
    const auto header = std::ranges::find_if(_ListGroupRenders, [&](const auto& each) { return each->sort == kind; });
    if (header == _ListGroupRenders.end()) return;
    (*header)->OnBtnUpOrDownClick();
    const Ref<FashionDressListRender> list = _DictListRenders[kind];
    // Comes after the header's click, because onBtnSortClick moves the choice to the first dress
    // of the kind. A rank outside the list is ignored.
    if (list && rank >= 1 && rank <= static_cast<int>(list->_ListCellRenders.size()))
        list->_ListCellRenders[rank - 1]->OnBtnDressClick();
    if (kind == ACTIVITY_SORT) ScrollTo();
}

void FashionDressPanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
}

void FashionDressPanel::onClosed() {
    for (const auto& [kind, list] : _DictListRenders) list->Reset();
    // Drops the waiting refresh and the waiting placement of the digits, so that neither is left
    // over for the next opening.
    _selectTimer.clear();
    setpostionTimer.clear();
}

void FashionDressPanel::initGroupRenderState() {
    if (!isActiveList) return;
    if (const Ref<FashionDressListRender> list = _DictListRenders[sort]) {
        list->SetActive(false);
        list->ResetPosition();
    }
    for (const Ref<FashionDressGroupRender>& header : _ListGroupRenders) {
        header->isActiveList = false;
        header->Update();
        header->ResetPosition();
    }
    isActiveList = false;
    fields->scrollView->node()->setLocalPosition({fields->scrollView->home(), 0});
}

void FashionDressPanel::ScrollTo() {
    const int n = static_cast<int>(allDressDatas[sort].size());
    // Stops the scroll where the last five rows are in view. Rank 7 of 20 dresses in kind 3 gives
    // c 7 and adds 315 plus six row heights to the start; with only 8 dresses c is 3 and two row
    // heights are added.
    const int c = std::min(rank, n - SHOWN_ROWS);
    const float y = _scrollViewInitStartPosY + static_cast<float>(sort * HEADER_PITCH + c * ITEM_HEIGHT - ITEM_HEIGHT);
    SpringPanel::Begin(fields->scrollView->node(), {fields->scrollView->home().x, y, 0}, SCROLL_STRENGTH);
}

std::map<int, FoldListRender*> FashionDressPanel::lists() const {
    std::map<int, FoldListRender*> all;
    // The pointers are borrowed: use the map only while _DictListRenders holds its Refs.
    for (const auto& [kind, list] : _DictListRenders) all[kind] = list.get();
    return all;
}

void FashionDressPanel::onBtnSortClick(int kind, bool open) {
    isActiveList = open;
    sort = kind;
    const Ref<FashionDressListRender> list = _DictListRenders[kind];
    if (!open) return FoldGroups::shut(_ListGroupRenders, list.get(), fields->scrollView);
    FoldGroups::closeOthers(_ListGroupRenders, lists(), kind);
    // An empty kind stops here: front() below needs at least one dress, and the dress on show
    // stays.
    if (!list || list->count() == 0) return;
    FoldGroups::open(_ListGroupRenders, *list, kind, fields->scrollView);
    list->Update(allDressDatas[kind]);
    selectedFashionDressInfo = allDressDatas[kind].front();
    UpdateFashionDressPanel();
}

void FashionDressPanel::onBtnDressClick(int /*kind*/, Ref<FashionDressInfo> dress) {
    selectedFashionDressInfo = std::move(dress);
    refreshDressAttrDesc();
    refreshLeftPanel();
}

void FashionDressPanel::UpdateFashionDressPanel() {
    refreshLeftPanel();
    refreshRightPanel();
}

void FashionDressPanel::refreshRightPanel() {
    refreshDressAttrDesc();
    refreshDressSelect();
}

void FashionDressPanel::refreshDressSelect() {
    for (const Ref<FashionDressGroupRender>& header : _ListGroupRenders) {
        header->Update();
        const Ref<FashionDressListRender> list = _DictListRenders[header->sort];
        if (allDressDatas.contains(header->sort)) list->Update(allDressDatas[header->sort]);
        list->SetActive(header->isActiveList);
    }
    // Keep the mark on the dress shown, which a refill moved to the first.
    if (selectedFashionDressInfo) {
        for (const auto& [kind, list] : _DictListRenders) {
            for (const Ref<FashionDressCellRender>& cell : list->_ListCellRenders) {
                // Compared by id, not by Ref, because a new text from the server puts new record
                // objects in place of the old ones. A cell without a dress is unmarked.
                cell->isSelected = cell->isClick =
                    cell->mDressInfo && cell->mDressInfo->id == selectedFashionDressInfo->id;
                cell->Update();
            }
        }
    }
}

void FashionDressPanel::refreshDressAttrDesc() {
    const Ref<FashionDressInfo> dress = selectedFashionDressInfo;
    const Ref<Row> row = dress ? dress->dressData : nullptr;
    if (!row) return;
    fields->txtDressName->setText(MyJson::GetString(row, "name"));
    // The number comes from the table row, so it does not depend on which parts are active.
    mFightPowerRender->Update(MyJson::GetLong(row, "fightpower"));
    setpostionTimer.setTimeout(
        whileOpen([this] {
            const Ref<Node> digits = fields->objFightPower;
            const Ref<Widget> frame = digits->parent()->get<Widget>();
            const Ref<Widget> ground = digits->find("bg") ? digits->find("bg")->get<Widget>() : nullptr;
            if (!frame || !ground) return;
            const Vec3 at = digits->localPosition();
            // Centres the ground in its frame: widths of 300 and 200 put x at 50. Both are read
            // when the timer fires, not when the dress is chosen.
            digits->setLocalPosition({static_cast<float>(frame->width() - ground->width()) * 0.5f, at.y, at.z});
        }),
        PLACE_DELAY_MS);
    std::string base;
    for (int p = 1; p <= FashionDressInfo::ITEM_COUNT; ++p)
        base += GetItemPropertyString(MyJson::GetInt(row, partColumn(p)));
    fields->txtBaseAttrDesc->setText(base);

    const int bits = dress->suitFlag();
    const auto bonuses = dress->PositionSuitProperty();
    std::string suit;
    for (int j = 0; j < 3; ++j) {
        // Bit j stands for j + 2 parts: bits 5 (binary 101) gives the lines for two and four
        // parts, from strings 3 and 5.
        if (!(bits >> j & 1)) continue;
        const auto& bonus = bonuses.at(j + 2);
        suit += formatText(FASHION_DRESS_STRINGS[3 + j], bonus.at("name"), bonus.at("property"));
    }
    fields->txtSuitAttrDesc->setText(suit);

    const std::string call = MyJson::GetString(row, "call");
    // Both an empty text and "0" mean no skill; the labels are then emptied, so the last dress's
    // skill does not stay in view.
    const bool skill = !call.empty() && call != "0";
    fields->labelSkill->setText(skill ? FASHION_DRESS_STRINGS[6] : "");
    fields->txtDressSkillDesc->setText(skill ? MessageUtils::FormatString(call, 0) : "");
    fields->line->setActive(skill);
}

void FashionDressPanel::refreshLeftPanel() {
    const Ref<FashionDressInfo> dress = selectedFashionDressInfo;
    if (!dress) return;
    const Ref<Row> row = dress->dressData;
    showParts(row);
    const bool worn = logic().myEquipDressID == dress->id;
    // Exactly one of these three shows: where to get an incomplete dress, the button for a
    // complete one, or the mark that it is worn.
    fields->txtGetDressDesc->node()->setActive(!dress->isActive());
    fields->btnWear->node()->setActive(dress->isActive() && !worn);
    fields->labelEquiping->setActive(dress->isActive() && worn);
    if (!dress->isActive()) showWhereToGet(row);
    if (const Ref<PackageDialog> bag = PackageDialog::opened()) {
        const std::string rid = MyJson::GetString(row, "rid");
        bag->ChangeModel(rid.empty() ? "0" : rid, MyJson::GetString(row, "id"));
    }
}

void FashionDressPanel::showParts(const Ref<Row>& row) {
    const Ref<FashionDressInfo> dress = selectedFashionDressInfo;
    const bool fourParts = MyJson::GetInt(row, "type") == FOUR_PARTS;
    for (int p = 1; p <= FashionDressInfo::ITEM_COUNT; ++p) {
        const Ref<ItemRender>& slot = itemRenders.at(p - 1);
        Label& state = *fields->txtItemsDesc.at(p - 1);
        slot->displayObject()->setActive(fourParts);
        // Cleared before the type test, so a dress without part slots does not keep the labels of
        // the one before it.
        state.setText("");
        if (!fourParts) continue;
        const int id = MyJson::GetInt(ItemUtils::GetItemData(MyJson::GetString(row, partColumn(p))), "id");
        slot->setData(fashionSlotData(id, true));
        state.setText(setPositionLabel(*dress, p));
        luaSetFashionBtn(p, id, dress->isActivePosition(p));
    }
    if (!fourParts) luaCloseItemBtnJiHuo();
}

void FashionDressPanel::showWhereToGet(const Ref<Row>& row) {
    const std::string where = MyJson::GetString(row, "param");
    const bool listed = !where.empty() && where != "0";
    fields->txtGetDressDesc->setText(formatText(FASHION_GET, listed ? where : std::string(ACTIVE_NORMAL)));
    const int link = MyJson::GetInt(row, "linktype");
    auto& tapped = PointerListener::of(fields->txtGetDressDesc->node())->onClick;
    // The node is reused from dress to dress; without this, handlers would pile up and one tap
    // would also open the links of dresses shown earlier.
    tapped.disconnectAll(this);
    if (!listed || link == 0) return;
    const int timeType = MyJson::GetInt(row, "timetype");
    const std::string time = MyJson::GetString(row, "time");
    tapped.connect(this, [this, link, timeType, time] { onClickGetDressDesc(link, timeType, time); });
}

void FashionDressPanel::onClickGetDressDesc(int linkType, int timeType, const std::string& time) {
    if (!DistributeUtils::CheckOpenTagByFunID(linkType, true)) return;
    const int day = InvestmentUtils::GetOpenServerDay();
    const auto open = [linkType] { DialogUtils::OpenDialog(linkType, {}, false); };
    // Type 1 gives a range of server days, both ends included: "3-7" opens on days 3 to 7, is not
    // open on day 2 and is over on day 8. A missing second number reads as 0, so from day 1 the
    // activity counts as over.
    if (timeType == 1) {
        const std::vector<std::string> days = split(time, '-');
        const int first = days.empty() ? 0 : tryParseNumber<int>(days[0]).value_or(0);
        const int last = days.size() < 2 ? 0 : tryParseNumber<int>(days[1]).value_or(0);
        if (last < day) return MessageLogic::ShowErrorMessage(ACTIVITY_IS_END);
        if (day >= first) return open();
        return MessageLogic::ShowErrorMessage(ACTIVITY_NOT_OPEN);
    }
    if (timeType == 2) {
        const int first = tryParseNumber<int>(time.substr(0, 8)).value_or(0);
        // Type 2 holds two eight-digit days with one character between them, at 0 to 7 and 9 to
        // 16, hence at least 17 characters. The size test also keeps substr from throwing on a
        // short text, which then counts as over.
        const int last = time.size() >= 17 ? tryParseNumber<int>(time.substr(9, 8)).value_or(0) : 0;
        if (last < today()) return MessageLogic::ShowErrorMessage(ACTIVITY_IS_END);
        if (today() < first) return MessageLogic::ShowErrorMessage(ACTIVITY_NOT_OPEN);
        return open();
    }
    // Any other type has no time limit.
    open();
}

void FashionDressPanel::onClickEquip() {
    const Ref<FashionDressInfo> dress = selectedFashionDressInfo;
    if (!dress || dress->id == RenderData::STATE_LOCKED || dress->id == RenderData::STATE_NONE_DATA) return;
    if (dress->isActive()) return logic().EquipDress(dress->id);
    MessageLogic::ShowErrorMessage(DRESS_NOT_ACTIVE);
}

void FashionDressPanel::onClickSuitAttribue() {
    FashionDressAttributeTip::instance()->Open();
}

void FashionDressPanel::onClickDressCombine() {
    if (DistributeLogic::IsOpen(GameFunID::FASHION_DRESS_COMBINE, true))
        DialogUtils::OpenDialog(GameFunID::FASHION_DRESS_COMBINE, {}, true);
}

/// Keeps the dress on show: after a reply while none is worn it stays the chosen one, in its new record.
void FashionDressPanel::RefreshFashionDressPanel() {
    const int32_t shown = selectedFashionDressInfo ? selectedFashionDressInfo->id : 0;
    selectedFashionDressInfo = logic().dressOf(shown);
    if (!selectedFashionDressInfo) selectedFashionDressInfo = logic().SelectedDressInfo();
    // Replies within the 500 ms share one redraw; delayRefresh reads the records when it runs, so
    // the later replies are in it.
    if (_selectTimer.pending()) return;
    _selectTimer.setTimeout(whileOpen(&FashionDressPanel::delayRefresh), REFRESH_DELAY_MS);
}

void FashionDressPanel::delayRefresh() {
    _selectTimer.clear();
    // updateFashionDressInfo sets the choice back to the worn or default dress, so the id is kept
    // here and looked up again afterwards.
    const int32_t shown = selectedFashionDressInfo ? selectedFashionDressInfo->id : 0;
    updateFashionDressInfo();
    selectedFashionDressInfo = logic().dressOf(shown);
    refreshDressAttrDesc();
    refreshLeftPanel();
    const auto list = _DictListRenders.find(sort);
    if (list == _DictListRenders.end() || !selectedFashionDressInfo) return;
    if (allDressDatas.contains(sort)) list->second->Update(allDressDatas[sort]);
    // The refill moves the mark to the first cell; this puts it back, but only if the list of the
    // current kind holds the dress.
    if (list->second->indexOf(shown) >= 0) list->second->onBtnDressClick(selectedFashionDressInfo);
}

Ref<Row> FashionDressPanel::SelectedFashionDressInfo() const {
    return selectedFashionDressInfo ? selectedFashionDressInfo->dressData : nullptr;
}

}  // namespace jade
