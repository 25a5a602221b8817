/*
 * Runs the map travel page: it builds the collection list once, picks a collection at each
 * opening, and redraws the list marks, the disc with its slots and the right side from the config
 * rows and MapTravelLogic's records. Choosing an entry stores its id in mSelectMapTraType, which
 * the later refreshes and click handlers read. Hand-ins go out through SubmitTo; the counts are
 * not changed here, so new ones appear at the next UpdateMapTravelPanel or selection. onUIReady
 * has to run before onOpened, which uses the toggles, renders and digits made there. Closing gives
 * back the textures, the timer and the slots' masks.
 */
#include "meta/map_travel/map_travel_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/my_texture.h"
#include "assets/textures/texture_mgr.h"
#include "assets/textures/texture_slot.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/property_utils.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/map/map_node.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/gems/gem_dialog.h"
#include "items/logic/item_logic.h"
#include "meta/map_travel/map_travel_info.h"
#include "meta/map_travel/map_travel_logic.h"
#include "meta/map_travel/map_travel_tips.h"
#include "meta/map_travel/map_travel_utils.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/walk/auto_transfer_info.h"

namespace jade {

JADE_FIELDS(MapTravelPanelFields, "MapTravelPanel");

namespace {

using namespace MapTravelStrings;

// Shown behind both the left and the right side.
constexpr auto LEFT_BG = "bg/gem_center_bg";
constexpr auto CENTER_BG = "gem/maptravel_center_yuan";
constexpr float SPRING_STRENGTH = 8;
// The wait between updating the fight power digits and centring them; each redraw starts it again.
constexpr int FIGHT_POWER_CENTRING_MS = 200;
constexpr Color NAME_ON{1, 1, 1, 1};
constexpr Color NAME_OFF{145 / 255.0f, 179 / 255.0f, 225 / 255.0f, 1};

// The locked handle is dereferenced at once, so callers may run only while the logic exists.
MapTravelLogic& logic() {
    return *MapTravelLogic::instance.lock();
}

/// The count of slot `slot` (1 to 5), 0 without a record.
int32_t countOf(const MapTravelInfo* info, int slot) {
    // Slots count from 1 and the record's array from 0: slot 5 reads nums[4].
    return info ? info->nums.at(static_cast<size_t>(slot - 1)) : 0;
}

/// The collection id of a list entry, from the piece of its name after the separator; 0 for none.
int32_t idOfEntry(const Ref<Toggle>& toggle) {
    // Reads back what initScrollViewBtns wrote: "btnMapTravelType_12" is cut at its last separator
    // and gives 12. A tail that is not a number gives 0, the same as a name without a separator.
    const std::string& name = toggle->node()->name();
    const size_t split = name.rfind(MapTravelPanel::mSplitChar);
    return split == std::string::npos ? 0
                                      : tryParseNumber<int32_t>(std::string_view(name).substr(split + 1)).value_or(0);
}

}  // namespace

void MapTravelPanel::init() {
    isNeedAtlas = true;
}

// Puts the page at the gem window's common page position; the depth from the layout is kept.
void MapTravelPanel::delaySetPosition() {
    const Vec3 at = displayObject->localPosition();
    displayObject->setLocalPosition({GemDialog::PAGE_X, GemDialog::PAGE_Y, at.z});
}

// Wires the page once. The award path is a label, not a button, so its clicks come through a
// PointerListener.
void MapTravelPanel::onUIReady() {
    MapTravelPanelFields& f = *fields;
    // Kept for DynaScrollToPos, which turns a number of rows into a distance.
    _cellHeight = f.grid->cellHeight;
    mFightPower = make<ProfileImageNumRender>(f.objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    f.btnAuto->onClick.connect(this, &MapTravelPanel::onBtnAutoSubmitClick);
    f.btnAllProperty->onClick.connect(this, &MapTravelPanel::onBtnAllPropertyClick);
    PointerListener::of(f.txtAwardPath->node())->onClick.connect(this, &MapTravelPanel::onTxtAwardPathClick);
    f.btnFly->onBtnTransferClickHandler = {this, &MapTravelPanel::onBtnFlyClick};
    initScrollViewBtns();
    initCenterYuanPan();
}

void MapTravelPanel::initScrollViewBtns() {
    std::vector<Ref<Row>>& rows = MapTravelUtils::GetAllMapTravelData();
    // The shared list is sorted in place, once for all who read it; rows of one level keep the table's order.
    std::stable_sort(rows.begin(), rows.end(), [](const Ref<Row>& a, const Ref<Row>& b) {
        // Ascending by required level. Rows and list entries are paired by position below, so the
        // collection with the lowest level stands first.
        return MyJson::GetInt(a, "needlevel") < MyJson::GetInt(b, "needlevel");
    });
    // The entries already stand in the layout and none are created here: row i fills child i. With
    // 8 rows and 11 entries, the last three are hidden.
    const std::vector<Ref<Node>> entries = fields->grid->node()->children();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Ref<Node>& entry = entries[i];
        if (i >= rows.size()) {
            // An entry without a collection would stand empty.
            entry->setActive(false);
            continue;
        }
        const int32_t id = MyJson::GetInt(rows[i], "id");
        // The id travels in the node's name. idOfEntry depends on this form, so prefix, separator
        // and parser must change together.
        entry->setName(mMTBtnTypeName + std::to_string(id));
        entry->at<Label>("txtName")->setText(MyJson::GetString(rows[i], "mapname"));
        const Ref<Toggle> toggle = entry->get<Toggle>();
        // No entry starts chosen; onOpened does the choosing.
        toggle->setStartsActive(false);
        btnToggles.push_back(toggle);
        // Keyed by id, because refreshLeftPanel asks the logic for a state by id and not by list
        // position.
        _DictSCBtnNotify[id] = entry->at("notice");
        toggle->onChange.connect(this, [this](const Ref<Toggle>&) { onSelectChanged(); });
    }
    // Rows beyond the last entry get no toggle and cannot be chosen; they are only logged.
    if (rows.size() > entries.size())
        logError("MapTravelPanel: {} collections for {} list entries", rows.size(), entries.size());
    fields->grid->Reposition();
    // Colours the names before any toggle has changed.
    onSelectChanged();
    // The tab bar is made from the filled toggle list, so it has to follow the loop.
    mTabBtnType = make<Tabbar>(btnToggles, 0);
    mTabBtnType->selectHandler = {this, &MapTravelPanel::onSelectBtnType};
}

// Recolours every name instead of the one that changed, so the toggle going off and the one coming
// on need no separate handling.
void MapTravelPanel::onSelectChanged() {
    for (const Ref<Toggle>& toggle : btnToggles)
        toggle->node()->at<Label>("txtName")->setColor(toggle->value() ? NAME_ON : NAME_OFF);
}

void MapTravelPanel::initCenterYuanPan() {
    MapTravelPanelFields& f = *fields;
    mMTCenterRender = make<MapTravelCenterRender>(f.centerProp);
    // The order here fixes each slot's index: propRender1 is index 0. A click reports that index,
    // and the config columns use index + 1.
    const std::array<Ref<Node>, MapTravelConst::ITEM_MAXCOUNT> slots{f.propRender1, f.propRender2, f.propRender3,
                                                                     f.propRender4, f.propRender5};
    for (size_t k = 0; k < slots.size(); ++k)
        mMTPropRenders[k] = make<MapTravelPropRender>(slots[k], static_cast<int>(k),
                                                      Callback<void(int)>{this, &MapTravelPanel::onMTPropRenderClick});
}

// Chooses the first collection that can take a fragment now, or the first entry if none can. If
// entries 0 to 3 cannot and entry 4 can, entry 4 is chosen and the search stops. The earlier
// selection is not restored on reopening.
void MapTravelPanel::onOpened() {
    MapTravelPanelFields& f = *fields;
    showTexture(*f.texLeftBg, LEFT_BG);
    showTexture(*f.texRightBg, LEFT_BG);
    showTexture(*f.texYuanCenter, CENTER_BG);
    // With no collections there is nothing to select, so the backgrounds are all that is set.
    if (btnToggles.empty()) return;
    size_t chosen = 0;
    for (size_t p = 0; p < btnToggles.size(); ++p) {
        if (logic().CheckState(idOfEntry(btnToggles[p])) == MapTravelLogic::STATE_TYPE_HOVER_SUBMIT) {
            chosen = p;
            break;
        }
    }
    refreshLeftPanel();
    const Ref<Toggle>& toggle = btnToggles[chosen];
    toggle->setValue(true);
    // Called directly, so the redraw does not depend on setValue reporting a change; a toggle that
    // was already on still gets fresh values.
    onSelectBtnType(toggle);
    DynaScrollToPos(static_cast<int>(chosen), MAX_SHOW_COUNT);
}

// Redraws for new data without moving the selection or the scroll. It does nothing until the
// widgets are bound. The whole list is marked again, as a change in the bag can concern
// collections other than the chosen one.
void MapTravelPanel::UpdateMapTravelPanel() {
    if (!fields) return;
    refreshLeftPanel();
    refreshCenterPanel(mSelectMapTraType);
    refreshRightPanel(mSelectMapTraType);
}

void MapTravelPanel::onSelectBtnType(const Ref<Toggle>& toggle) {
    // Stored first, since the hand-in, tip and path clicks read the id from here.
    mSelectMapTraType = idOfEntry(toggle);
    refreshCenterPanel(mSelectMapTraType);
    refreshRightPanel(mSelectMapTraType);
}

// Scrolls just far enough to make entry `index` the last visible row. With 11 rows shown, indexes
// 0 to 10 need no offset, index 11 moves one cell and index 13 three: 13 - 11 + 1. Only y changes.
void MapTravelPanel::DynaScrollToPos(int index, int maxShowCount) {
    const Ref<Node>& view = fields->scrollView;
    const Vec3 at = view->localPosition();
    const int rows = index < maxShowCount ? 0 : index - maxShowCount + 1;
    SpringPanel::Begin(view, {at.x, _cellHeight * static_cast<float>(rows), at.z}, SPRING_STRENGTH);
}

void MapTravelPanel::refreshLeftPanel() {
    for (const auto& [id, notice] : _DictSCBtnNotify)
        notice->setActive(logic().CheckState(id) == MapTravelLogic::STATE_TYPE_HOVER_SUBMIT);
}

// Fills the values of the slots and the disc, then lets each redraw itself. Without a record the
// counts are 0 and no slot is marked full on the disc.
void MapTravelPanel::refreshCenterPanel(int32_t type) {
    const Ref<Row> row = MapTravelUtils::GetMapTravelData(type);
    const MapTravelInfo* info = logic().infoOf(type);
    mMTCenterRender->propName = PropertyUtils::property(MyJson::GetInt(row, "exattrtype"));
    mMTCenterRender->propValue = MyJson::GetInt(row, "exattrvalue");
    for (int k = 0; k < MapTravelConst::ITEM_MAXCOUNT; ++k) {
        const int slot = k + 1;
        MapTravelPropRender& render = *mMTPropRenders.at(static_cast<size_t>(k));
        render.propName = PropertyUtils::property(MapTravelUtils::slotValue(row, "attrtype", slot));
        render.curProgress = countOf(info, slot);
        render.maxProgress = MapTravelUtils::slotValue(row, "maxnum", slot);
        render.Update();
        // The record is tested separately because 0 >= 0 would otherwise mark a slot with a
        // maximum of 0 as full. These flags have to be set before the disc's Update below.
        mMTCenterRender->isFullTypes.at(static_cast<size_t>(k)) =
            info && countOf(info, slot) >= MapTravelUtils::slotValue(row, "maxnum", slot);
    }
    mMTCenterRender->Update();
    const std::string level = MyJson::GetString(row, "level");
    // A level of "0" is left out of the text rather than printed.
    fields->txtAwardPath->setText(
        formatText(MAP_TRAVEL_STRINGS[0], level == "0" ? "" : level, MyJson::GetString(row, "mapname")));
    // A fresh object for each redraw, so nothing of the previous target remains in it.
    _autoTransferInfo = make<AutoTransferInfo>();
    const int64_t mapID = MyJson::GetLong(row, "mapid");
    if (MapUtils::GetMapData(mapID)) {
        _autoTransferInfo->mapID = mapID;
        const Ref<MapNode> spot = MapLogic::GetHookLocation(mapID);
        _autoTransferInfo->nodeX = spot->column();
        _autoTransferInfo->nodeY = spot->row();
        _autoTransferInfo->type = AutoTransferInfo::AUTO_HOOK;
        // The node is given back only after its column and row have been copied.
        MapNode::release(spot);
    }
    // A collection without a map leaves the fly button no target, rather than the last collection's.
    fields->btnFly->info = _autoTransferInfo;
    fields->btnFly->keepsInfo = true;
}

// The state decides which widget shows: the hand-in button for SUBMIT and HOVER_SUBMIT, the level
// text for NOTOPEN, the full mark for FULL. A state outside these shows none of them.
void MapTravelPanel::refreshRightPanel(int32_t type) {
    refreshProperty(type);
    MapTravelPanelFields& f = *fields;
    const int state = logic().CheckState(type);
    const bool open = state == MapTravelLogic::STATE_TYPE_SUBMIT || state == MapTravelLogic::STATE_TYPE_HOVER_SUBMIT;
    f.btnAuto->node()->setActive(open);
    f.txtNeedLevel->node()->setActive(state == MapTravelLogic::STATE_TYPE_NOTOPEN);
    f.fullActive->setActive(state == MapTravelLogic::STATE_TYPE_FULL);
    // The warning mark is a child of the button, so it needs setting only while the button shows.
    if (open) f.imgWaring->setActive(state == MapTravelLogic::STATE_TYPE_HOVER_SUBMIT);
    if (state == MapTravelLogic::STATE_TYPE_NOTOPEN) {
        const Ref<Row> row = MapTravelUtils::GetMapTravelData(type);
        f.txtNeedLevel->setText(formatText(MAP_TRAVEL_STRINGS[1], MyJson::GetInt(row, "needlevel")));
    }
}

// Writes the listed attributes into one label, with 0 for each when there is no record, then
// updates the power digits. Looking the key up first matters: at() throws for a collection the
// server has not reported.
void MapTravelPanel::refreshProperty(int32_t type) {
    const Ref<MapTravelInfo> info =
        logic().mapTravelInfoDict.contains(type) ? logic().mapTravelInfoDict.at(type) : nullptr;
    std::string lines;
    for (const int property : MapTravelConst::PROPERTY_ID)
        lines += formatText(MAP_TRAVEL_STRINGS[3], PropertyUtils::property(property),
                            info ? info->GetAttribute(property) : 0);
    fields->txtAttrDesc->setText(lines);
    mFightPower->Update(info ? info->fightPower() : 0);
    // Drops the pending run first, so switching quickly between collections leaves one centring,
    // counted from the last switch.
    GameMain::timerMgr->clearTask(setpostionTimer);
    setpostionTimer =
        GameMain::timerMgr->setTimeout({this, &MapTravelPanel::onResetFightPosition}, FIGHT_POWER_CENTRING_MS);
}

void MapTravelPanel::onResetFightPosition() {
    // This run has used up the timer, so its id must not reach a later clearTask.
    setpostionTimer = NO_TIMER;
    const Ref<Node>& digits = fields->objFightPower;
    const Ref<Widget> parent = digits->parent() ? digits->parent()->get<Widget>() : nullptr;
    const Ref<Node> ground = digits->find("bg");
    const Ref<Widget> bg = ground ? ground->get<Widget>() : nullptr;
    if (!parent || !bg) return;
    const Vec3 at = digits->localPosition();
    // Half of the spare width becomes the left offset: a parent 300 wide and a background 180 wide
    // give x = 60.
    digits->setLocalPosition({static_cast<float>(parent->width() - bg->width()) * 0.5f, at.y, at.z});
}

// Plays an effect on each slot that is short and has its fragment in the bag, then sends one
// request. The state check turns away full and closed collections before the bag is looked at.
void MapTravelPanel::onBtnAutoSubmitClick() {
    const MapTravelInfo* info = logic().infoOf(mSelectMapTraType);
    const int state = logic().CheckState(mSelectMapTraType);
    if (!info || (state != MapTravelLogic::STATE_TYPE_HOVER_SUBMIT && state != MapTravelLogic::STATE_TYPE_SUBMIT))
        return;
    const Ref<Row> row = MapTravelUtils::GetMapTravelData(mSelectMapTraType);
    bool played = false;
    for (int k = 0; k < MapTravelConst::ITEM_MAXCOUNT; ++k) {
        const int slot = k + 1;
        const uint32_t inBag =
            ItemLogic::instance->CheckItemCountInPackage(MapTravelUtils::slotValue(row, "needitem", slot));
        if (inBag < 1 || countOf(info, slot) >= MapTravelUtils::slotValue(row, "maxnum", slot)) continue;
        mMTPropRenders.at(static_cast<size_t>(k))->PlaySubmitEffect();
        played = true;
    }
    // Three slots playing still make one request. In the SUBMIT state the button is visible with
    // nothing to hand in, which ends in the message below.
    if (played) return logic().SubmitTo(mSelectMapTraType);
    MessageLogic::ShowErrorMessage(MAP_TRAVEL_STRINGS[4]);
}

// A slot that can take a fragment hands in for the whole collection, as the button does, but
// without the effect. Otherwise the tip opens for this slot.
void MapTravelPanel::onMTPropRenderClick(int index) {
    if (logic().CheckCanSubmit(mSelectMapTraType, index)) return logic().SubmitTo(mSelectMapTraType);
    MapTravelItemIconTip::Show(mSelectMapTraType, index);
}

void MapTravelPanel::onBtnAllPropertyClick() {
    MapTravelPropertyTip::instance()->Open();
}

void MapTravelPanel::onTxtAwardPathClick() {
    const Ref<Row> row = MapTravelUtils::GetMapTravelData(mSelectMapTraType);
    if (!row) return MessageLogic::ShowErrorMessage(MAP_TRAVEL_STRINGS[6]);
    const int64_t mapID = MyJson::GetLong(row, "mapid");
    const Ref<Row> map = MapUtils::GetMapData(mapID);
    if (!map) return;
    // A map of level 60 turns away a hero of level 59 and admits one of level 60.
    if (MyJson::GetInt(map, "level") > PlayerInfo::heroLevel())
        return MessageLogic::ShowErrorMessage(MAP_TRAVEL_STRINGS[5]);
    D::L("仙盟密藏自动寻路到密藏掉落位置");
    const Ref<MapNode> spot = MapLogic::GetHookLocation(mapID);
    if (MapLogic::instance)
        MapLogic::instance->AutoRunToMpos(mapID, spot->column(), spot->row(), true, 0, true, true, 0);
    MapNode::release(spot);
    if (const Ref<GemDialog> gem = GemDialog::opened()) DialogUtils::CloseDialog(gem, true);
    AutoFightLogic::Stop();
}

// Only closes the gem window once a transfer is reported; the target was given to the button in
// refreshCenterPanel.
void MapTravelPanel::onBtnFlyClick(bool isTransfer) {
    if (!isTransfer) return;
    if (const Ref<GemDialog> gem = GemDialog::opened()) DialogUtils::CloseDialog(gem, true);
}

void MapTravelPanel::releaseSlots() {
    // The slots are null if the page goes before onUIReady ran. Both closing and disposal come
    // here; the second pass finds no mask left to release.
    for (const Ref<MapTravelPropRender>& slot : mMTPropRenders)
        if (slot) slot->Reset();
}

void MapTravelPanel::onClosed() {
    MapTravelPanelFields& f = *fields;
    clearTexture(*f.texLeftBg);
    clearTexture(*f.texRightBg);
    clearTexture(*f.texYuanCenter);
    // Without this the centring could run on a closed page. The masks released below are requested
    // again by the slots' next Update.
    GameMain::timerMgr->clearTask(std::exchange(setpostionTimer, NO_TIMER));
    releaseSlots();
}

void MapTravelPanel::onDisposed() {
    releaseSlots();
    if (mTabBtnType) mTabBtnType->Dispose();
}

}  // namespace jade
