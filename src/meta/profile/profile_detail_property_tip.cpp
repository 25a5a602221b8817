/*
 * Fills a fixed list of special attributes for the hero or another player and shows a description
 * beside the finger while a row is held. The rows are created once when the UI is ready and get
 * new values at each opening, from the hero's attributes or from the OtherSpecial record in
 * ProfileLogic. Each row reports presses back to the tip with its attribute type.
 */
#include "meta/profile/profile_detail_property_tip.h"

#include "core/constants/property_strings.h"
#include "core/text/text.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_strings.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// Treats an entry with an empty name like a missing one, so callers have only null to test for.
const SpecialPropertyStruct* specialOf(int type) {
    const SpecialPropertyStruct* entry = PropertyStrings::PROPERTY_SPECIAL.find(type);
    return entry && *entry->name != '\0' ? entry : nullptr;
}

}  // namespace

ProfileDetailPropertyTip_PropertyRender::ProfileDetailPropertyTip_PropertyRender(const Ref<Node>& row, int type,
                                                                                 PressHandler handler)
    : displayObject(row), propType(type), pressHandler(std::move(handler)) {
    txtPropName = row->at("txtAttrName")->get<Label>();
    txtPropValue = row->at("txtBaseValue")->get<Label>();
    // Reads propType at the moment of the press, so a row that Update has given another type
    // reports the new one.
    PointerListener::of(row)->onPress.connect(this, [this](bool down) { pressHandler(down, propType); });
}

void ProfileDetailPropertyTip_PropertyRender::Update(int type, int64_t value) {
    propType = type;
    propValue = value;
    const SpecialPropertyStruct* entry = specialOf(type);
    // The type and value are already stored by now, but the labels keep their former text.
    if (!entry) return;
    txtPropName->setText(formatText(ProfileStrings::PROPERTY_NAME, entry->name));
    txtPropValue->setText(toText(value));
}

void ProfileDetailPropertyTip::onUIReady() {
    const std::vector<Ref<Node>>& rows = fields->property->children();
    // Pairs rows and types by position, the first child with 27 and the second with 30, so the
    // order of the children matters. The shorter list sets the end: with 15 children, the last two
    // types get no row.
    for (size_t i = 0; i < rnumArr.size() && i < rows.size(); ++i) {
        ListPropRender.push_back(make<ProfileDetailPropertyTip_PropertyRender>(
            rows[i], rnumArr[i],
            ProfileDetailPropertyTip_PropertyRender::PressHandler(this, &ProfileDetailPropertyTip::onPressHandler)));
    }
    fields->btnClose->onClick.connect(this, &ProfileDetailPropertyTip::Close);
    PointerListener::of(fields->mask)->onClick.connect(this, &ProfileDetailPropertyTip::Close);
}

void ProfileDetailPropertyTip::onOpened() {
    closeWithTheDialogs();
    // Only a boolean true selects the other player; no data, or data of another kind, means the
    // hero.
    const bool other = data.kind() == Value::Kind::Bool && data.asBool();
    if (other) {
        const std::optional<OtherSpecial>& special = ProfileLogic::instance->GetOtherSpecial();
        if (special && !ListPropRender.empty()) {
            for (const Ref<ProfileDetailPropertyTip_PropertyRender>& row : ListPropRender) {
                const auto found = special->special.find(row->propType);
                row->Update(row->propType, found != special->special.end() ? found->second : 0);
            }
        }
    } else {
        for (const Ref<ProfileDetailPropertyTip_PropertyRender>& row : ListPropRender) {
            row->Update(row->propType, GameMain::playerInfo->GetAttribute(row->propType));
        }
    }
    fields->objPropDescTip->setActive(false);
}

void ProfileDetailPropertyTip::onPressHandler(bool isPress, int propType) {
    if (!isPress) return fields->objPropDescTip->setActive(false);
    fields->objPropDescTip->setActive(true);
    const SpecialPropertyStruct* entry = specialOf(propType);
    if (!entry) return fields->objPropDescTip->setActive(false);
    const Vec3 touch = GameMain::uiCamera->screenToWorld({Input::pointerPosition(), 0});
    const Vec3 at = fields->objPropDescTip->position();
    // Shifts the description sideways only, from a touch at x 2.0 to 1.9, and keeps its own z so
    // that its depth doesn't change.
    fields->objPropDescTip->setPosition({touch.x + POPUP_SHIFT, touch.y, at.z});
    fields->txtPropTipContent->setText(formatText(ProfileStrings::PROPERTY_DESCRIPTION, entry->name, entry->des));
}

}  // namespace jade
