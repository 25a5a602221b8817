/*
 * Draws one skin of a list from state that its owner sets, and reports clicks with the skin's id.
 * Update redraws the cell from the public fields, while UpdateSelected and UpdateUnrealState
 * change single marks without storing them there.
 */
#include "growth/common/ride_scroll_cell.h"

#include "core/text/text.h"
#include "engine/scene/node.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

constexpr auto NAME_SELECTED = "[00eaff]{0}[-]";
constexpr auto NAME_UNSELECTED = "[98afd2]{0}[-]";

}  // namespace

RideScrollCell::RideScrollCell(const Ref<Node>& displayObject, int32_t type,
                               Callback<void(int32_t)> onScrollCellClickHandler)
    : typeID(type),
      displayObject_(displayObject),
      imgSelected_(displayObject->at("ImgSelected")),
      objFullStar_(displayObject->at("FullUnreal")),
      txtName_(displayObject->at<Label>("TxtRideName")),
      onScrollCellClickHandler_(std::move(onScrollCellClickHandler)) {
    displayObject->setName(std::to_string(type));
    // The parts looked up from here on may be absent from a layout, so each use tests them for
    // null.
    if (const Ref<Node> icon = displayObject->findDescendant("icon")) texIcon_ = icon->get<TextureWidget>();
    iconMask_ = displayObject->findDescendant("iconMask");
    txtUnreal_ = displayObject->findDescendant("txtUnreal");
    traRedPoint_ = displayObject->findDescendant("redPoint");
    PointerListener::of(displayObject)->onClick.connect(this, &RideScrollCell::onScrollCellClick);
}

void RideScrollCell::onScrollCellClick() {
    // A click on the chosen cell is dropped, so the owner isn't told twice.
    if (!isClicked_) onScrollCellClickHandler_(typeID);
}

void RideScrollCell::Update() {
    // An id below 1, such as 0, marks an empty cell: it is hidden and nothing else is redrawn.
    displayObject_->setActive(typeID >= 1);
    if (typeID < 1) return;
    // A late texture of another id is dropped by the slot itself.
    if (texIcon_ && !resID.empty()) showTexture(*texIcon_, resID);
    UpdateSelected(isSelected);
    objFullStar_->setActive(isFullStar);
    if (traRedPoint_) traRedPoint_->setActive(isNotify);
}

void RideScrollCell::UpdateSelected(bool selected) {
    // isSelected is not touched, so a later Update goes back to the owner's value.
    isClicked_ = selected;
    imgSelected_->setActive(selected);
    txtName_->setText(formatText(selected ? NAME_SELECTED : NAME_UNSELECTED, strName));
}

void RideScrollCell::UpdateUnrealState(bool isShow) {
    if (!iconMask_ || !txtUnreal_) return;
    iconMask_->setActive(isShow);
    txtUnreal_->setActive(isShow);
}

void RideScrollCell::Reset() {
    // resID is kept, so the next Update shows the icon again.
    if (texIcon_) clearTexture(*texIcon_);
}

}  // namespace jade
