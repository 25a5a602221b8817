/*
 * Fills two small windows: one describes a single fragment slot, the other sums up what all
 * collections grant. The slot tip is opened through Show, which stores the collection and slot
 * before opening, because onOpened reads them from there. It borrows the map travel page's atlases
 * while open and drops them on closing. Both windows read their values from MapTravelLogic once
 * per opening and do not follow later changes.
 */
#include "meta/map_travel/map_travel_tips.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "items/model/item_utils.h"
#include "meta/map_travel/map_travel_info.h"
#include "meta/map_travel/map_travel_logic.h"
#include "meta/map_travel/map_travel_utils.h"
#include "social/messages/message_utils.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

JADE_FIELDS(MapTravelItemIconTipFields, "MapTravelItemIconTip");
JADE_FIELDS(MapTravelPropertyTipFields, "MapTravelPropertyTip");

namespace {

/// "[colour]name[-]"; a grade beyond the colours shows white.
std::string colouredName(const Ref<Row>& item) {
    // A negative grade becomes 0 before the cast; as an unsigned number it would turn huge.
    const auto grade = static_cast<size_t>(std::max(0, MyJson::GetInt(item, "color")));
    const char* colour =
        SystemConst::SYSTEM_COLOR_STRING.at(grade < SystemConst::SYSTEM_COLOR_STRING.size() ? grade : 0);
    return formatText("[{0}]{1}[-]", colour, MyJson::GetString(item, "name"));
}

}  // namespace

void MapTravelItemIconTip::Show(int32_t mapTraType, int slotIndex) {
    const Ref<MapTravelItemIconTip> tip = instance();
    tip->mapTraType = mapTraType;
    // From the caller's count to the config's: the fifth slot arrives as 4 and is kept as 5.
    tip->index = slotIndex + 1;
    tip->Open();
}

// The atlases have to be in the dictionary before the base class opens the window.
void MapTravelItemIconTip::Open(const Value& param, int id) {
    initAtlasDictionary();
    CoreUI::Open(param, id);
}

void MapTravelItemIconTip::initAtlasDictionary() {
    // The slot icons are the map travel page's; the tip borrows its atlases at each opening.
    const Ref<CoreUI> panel = UIMgr::GetPanel(GameFunID::MAP_TRAVEL_PANEL);
    // Without the page nothing is borrowed and the tip still opens.
    if (!panel) return;
    for (const auto& [name, atlas] : panel->atlasDictionary) atlasDictionary[name] = atlas;
}

void MapTravelItemIconTip::Close() {
    // Cleared first, so the base class no longer finds the page's atlases here when it closes the
    // tip.
    atlasDictionary.clear();
    CoreUI::Close();
}

void MapTravelItemIconTip::onUIReady() {
    fields->btnClose->onClick.connect(this, &MapTravelItemIconTip::Close);
    PointerListener::of(fields->goCloseHandler)->onClick.connect(this, &MapTravelItemIconTip::Close);
}

void MapTravelItemIconTip::onOpened() {
    MapTravelItemIconTipFields& f = *fields;
    // Keeps the slot inside the icon table: 0 becomes 1 and 9 becomes 5.
    const int slot = std::clamp(index, 1, MapTravelConst::ITEM_MAXCOUNT);
    f.imgIcon->setSpriteName(MapTravelConst::MAP_TRAVEL_ITEM_ICON.at(static_cast<size_t>(slot - 1)));
    const Ref<Row> row = MapTravelUtils::GetMapTravelData(mapTraType);
    const int32_t itemType = MapTravelUtils::slotValue(row, "needitem", slot);
    const int32_t maximum = MapTravelUtils::slotValue(row, "maxnum", slot);
    const Ref<Row> item = ItemUtils::GetItemData(toText(itemType));
    f.txtItemName->setText(colouredName(item));
    const MapTravelInfo* info = MapTravelLogic::instance ? MapTravelLogic::instance->infoOf(mapTraType) : nullptr;
    // Without the logic or a record the tip shows a count of 0.
    const int32_t count = info ? info->nums.at(static_cast<size_t>(slot - 1)) : 0;
    f.txtCollectProgress->setText(formatText(MapTravelStrings::MAP_TRAVEL_ITEM_TIP_STRINGS[0], count, maximum));
    // Reads as the attribute's name, then " +" and the gain, such as " +12".
    f.txtProp->setText(PropertyUtils::property(MapTravelUtils::slotValue(row, "attrtype", slot)) + " +" +
                       toText(MapTravelUtils::slotValue(row, "attrvalue", slot)));
    f.txtItemDescAndPath->setText(MessageUtils::FormatString(MyJson::GetString(item, "desc"), 0));
}

void MapTravelPropertyTip::onUIReady() {
    MapTravelPropertyTipFields& f = *fields;
    mFightPower = make<ProfileImageNumRender>(f.objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    f.btnClose->onClick.connect(this, &MapTravelPropertyTip::Close);
    // The mask is optional in the layout; without it only the button closes the window.
    if (f.goMaskBg) PointerListener::of(f.goMaskBg)->onClick.connect(this, &MapTravelPropertyTip::Close);
    // The rows are taken in the layout's order, which has to match PROPERTY_ID.
    for (const Ref<Node>& row : f.property->children()) _ListProperty.push_back(bindFields<PropertyRender>(row));
}

void MapTravelPropertyTip::onOpened() {
    if (!MapTravelLogic::instance) return;
    MapTravelAttribute& layer = *MapTravelLogic::instance->mapTravelAttribute;
    mFightPower->Update(layer.fightPower());
    // Stops at the shorter list: with five rows in the layout, only the first five attributes
    // show. Rows beyond the attributes are left untouched.
    for (size_t i = 0; i < MapTravelConst::PROPERTY_ID.size() && i < _ListProperty.size(); ++i) {
        const int type = MapTravelConst::PROPERTY_ID[i];
        _ListProperty[i]->HideAddAttr(true);
        _ListProperty[i]->SetAttrName(PropertyUtils::property(type));
        _ListProperty[i]->SetAttrValue(toText(layer.GetAttribute(type)));
    }
}

}  // namespace jade
