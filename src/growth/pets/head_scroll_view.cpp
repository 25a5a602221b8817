/*
 * Builds a row of pet heads by cloning a template child once for each type, and keeps the clones
 * in creation order beside their types. The owner fetches a cell, sets its flags and picture id,
 * calls the cell's Update, and then the row's Update to lay the grid out again. A click travels
 * from the cell through the row, which moves the selection frame, and on to the owner's handler.
 * Reset gives the pictures back.
 */
#include "growth/pets/head_scroll_view.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/scene/node.h"
#include "growth/pets/pet_utils.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/texture_widget.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto CELL_TEMPLATE = "HeadScrollCell";
constexpr float SPRING_STRENGTH = 8;

}  // namespace

// A head

HeadScrollCell::HeadScrollCell(const Ref<Node>& displayObject, int32_t type, Callback<void(int32_t)> handler)
    : typeID(type),
      displayObject_(displayObject),
      objSelectImg(displayObject->findDescendant("imgSelected")),
      objFullStar(displayObject->findDescendant("fullStar")),
      objFightTag(displayObject->findDescendant("fightTag")),
      goRedPoint(displayObject->findDescendant("redPoint")),
      onScrollCellHandler(std::move(handler)) {
    if (const Ref<Row> row = PetUtils::GetPetTypeData(type)) name = MyJson::GetString(row, "name");
    if (const Ref<Node> picture = displayObject->findDescendant("icon")) icon = picture->get<TextureWidget>();
    if (const Ref<Node> label = displayObject->findDescendant("txtName")) txtName = label->get<Label>();
    PointerListener::of(displayObject)->onClick.connect(this, &HeadScrollCell::onClick);
}

void HeadScrollCell::onClick() {
    if (typeID != 0) onScrollCellHandler(typeID);
}

void HeadScrollCell::Update() {
    // Either condition hides the cell, and a hidden cell takes none of its other flags and asks
    // for no picture until an Update shows it.
    const bool shows = typeID != 0 && isActive;
    displayObject_->setActive(shows);
    if (!shows) return;
    UpdateSelected(isSelected);
    if (objFullStar) objFullStar->setActive(isFullStar);
    if (objFightTag) objFightTag->setActive(isFight);
    // The slot drops a late picture of an id asked for earlier, and releases the one it replaces.
    if (icon && !resID.empty()) showTexture(*icon, resID, TEXTURE_TYPE::NORMAL, {this, &HeadScrollCell::OnTexture});
    if (goRedPoint) goRedPoint->setActive(isNotify);
}

void HeadScrollCell::OnTexture() {
    if (!icon || !icon->mainTexture()) return;
    // Ownership is looked up when the picture arrives, not when it is asked for; without a hero
    // the head is grey.
    const PlayerInfo* hero = GameMain::playerInfo.get();
    icon->setGray(!hero || !hero->GetPetInfoByType(typeID));
}

void HeadScrollCell::UpdateSelected(bool selected) {
    if (objSelectImg) objSelectImg->setActive(selected);
    if (txtName) txtName->setText(formatText(selected ? NAME_SELECTED : NAME_UNSELECTED, name));
}

void HeadScrollCell::Reset() {
    if (icon) clearTexture(*icon);
}

// The row

HeadScrollView::HeadScrollView(const Ref<Node>& displayObject, const std::vector<int32_t>* typeIDs,
                               Callback<void(int32_t)> handler, CoreUI* petDialog)
    : displayObject_(displayObject), onScrollCellClickHandler(std::move(handler)) {
    const Ref<Node> model = displayObject->findDescendant(CELL_TEMPLATE);
    // Returning here leaves the scroll view and the grid null and the cell list empty, which the
    // other methods check for or loop over harmlessly.
    if (!typeIDs) {
        if (model) model->setActive(false);
        displayObject->setActive(false);
        return;
    }
    sc = displayObject->get<ScrollView>();
    if (!sc) sc = displayObject->getInChildren<ScrollView>();
    grid = displayObject->get<Grid>();
    if (!grid) grid = displayObject->getInChildren<Grid>();
    if (!model) return;
    if (const Ref<Widget> widget = model->get<Widget>()) cellWidth_ = widget->width();
    if (sc && cellWidth_ > 0) {
        // Counts whole cells only: a panel 450 wide with cells 100 wide gives 4. The check above
        // keeps a zero width out of the division.
        maxShowCell_ = static_cast<int>(std::floor(sc->panel()->width() / static_cast<float>(cellWidth_)));
    }
    if (grid) grid->setEnabled(true);
    const Ref<Node> cellParent = model->parent();
    for (const int32_t type : *typeIDs) {
        const Ref<Node> copy = model->clone(cellParent);
        copy->setName(std::to_string(type));
        copy->setLocalPosition(Vec3(0));
        copy->setLocalScale(Vec3(1));
        copy->setActive(true);
        if (petDialog) petDialog->AddUISprites(copy);
        _DictScrollCells.emplace_back(
            type, make<HeadScrollCell>(copy, type, Callback<void(int32_t)>{this, &HeadScrollView::onScrollCellClick}));
    }
    // The template is hidden only after the loop, and each copy has been activated in its own
    // right.
    model->setActive(false);
    if (grid) grid->Reposition();
}

Ref<HeadScrollCell> HeadScrollView::GetHeadScrollCell(int32_t typeID) const {
    for (const auto& [type, cell] : _DictScrollCells) {
        if (type == typeID) return cell;
    }
    return nullptr;
}

void HeadScrollView::onScrollCellClick(int32_t typeID) {
    // Moves the frame at once without touching the isSelected flags, so a later Update of a cell
    // goes back to what its owner last set there.
    for (const auto& [type, cell] : _DictScrollCells) cell->UpdateSelected(type == typeID);
    onScrollCellClickHandler(typeID);
}

void HeadScrollView::SetActive(bool isActive) {
    displayObject_->setActive(isActive);
}

void HeadScrollView::Update() {
    if (!grid) return;
    grid->setEnabled(true);
    grid->Reposition();
}

int HeadScrollView::scrollTargetX(int place) const {
    // Up to maxShowCell_ the row rests at half a cell; beyond that it moves left one cell for each
    // extra place. With cells 100 wide and 4 showing, place 4 gives 50 and place 6 gives 100 * (4
    // - 6) + 50 = -150.
    return place > maxShowCell_ ? cellWidth_ * (maxShowCell_ - place) + cellWidth_ / 2 : cellWidth_ / 2;
}

void HeadScrollView::DynaScrollToPos(int32_t typeID) {
    if (!grid) return;
    // The place is 1-based. An empty row leaves it at 0, which scrollTargetX treats like any place
    // that needs no scrolling.
    int place = 0;
    for (const auto& [type, cell] : _DictScrollCells) {
        ++place;
        if (type == typeID) break;
    }
    const Ref<Node> moved = grid->node();
    // Only x is changed; y and z are carried over from the present position.
    const Vec3 at = moved->localPosition();
    SpringPanel::Begin(moved, {static_cast<float>(scrollTargetX(place)), at.y, at.z}, SPRING_STRENGTH);
}

void HeadScrollView::EnableScrollView(int count) {
    if (sc) sc->setEnabled(count > SCROLL_FROM);
}

void HeadScrollView::Reset() {
    for (const auto& [type, cell] : _DictScrollCells) cell->Reset();
}

}  // namespace jade
