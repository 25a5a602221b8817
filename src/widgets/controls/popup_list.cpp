/*
 * Drops down a list of texts by cloning a hidden template row once per item, and destroys the
 * clones on closing. `setParts` has to come before the first opening. Opening adds the rows, sizes
 * the background and places the list by their number, and only then shows it. A picked row closes
 * the list and hands its text to `setValue`, which updates the label and raises `onChange` if the
 * value is new.
 */
#include "widgets/controls/popup_list.h"

#include <fmt/core.h>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "widgets/controls/button.h"
#include "widgets/input/hit_area.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

/// Above every window: the list closes as soon as anything else is pressed.
constexpr int LIST_DEPTH = 1 << 20;
constexpr float LIST_PADDING = 8;

}  // namespace

void PopupList::setValue(std::string value) {
    if (value == value_) return;
    value_ = std::move(value);
    if (label_) label_->setText(value_);
    onChange();
}

bool PopupList::isOpen() const {
    return list_ && list_->activeSelf();
}

void PopupList::open() {
    if (isOpen() || items.empty()) return;
    const Rect cell = list_->at<Widget>("Item")->localRect();
    for (const std::string& text : items) {
        // `addRow` lengthens `rows_`, so its size is the index of the row to come. With a cell 40
        // high the rows' upper edges lie at -8, -48 and -88.
        const float top = -LIST_PADDING - cell.size().y * static_cast<float>(rows_.size());
        addRow(text, {-cell.center().x, top - cell.max.y, 0});
    }
    placeList();
    list_->at<Panel>("")->setDepth(LIST_DEPTH);
    list_->setActive(true);
}

void PopupList::close() {
    if (list_) list_->setActive(false);
    // The member is emptied before any row is destroyed, and rows that are already gone are
    // skipped.
    for (const Handle<Node>& row : std::exchange(rows_, {})) {
        if (row) row->destroy();
    }
}

void PopupList::setAtlas(const Ref<Atlas>& atlas) {
    for (const Ref<Sprite>& sprite : list_->getAllInChildren<Sprite>()) {
        if (sprite->uiAtlasName == uiAtlasName) sprite->setAtlas(atlas);
    }
}

void PopupList::setParts(const Ref<Label>& label, const Ref<Node>& list) {
    label_ = label;
    list_ = list;
    label->setText(value_);
    // The template stays hidden for good; `addRow` activates each copy once it is filled in.
    list->at("Item")->setActive(false);
    close();
}

void PopupList::awake() {
    node()->getOrAdd<HitArea>();
}

void PopupList::remap(const CloneMap& map) {
    map(label_);
    map(list_);
    for (Handle<Node>& row : rows_) map(row);
}

void PopupList::update() {
    if (!Input::pointerWentDown() || !isOpen()) return;
    const Ref<Node> pressed = Pointer::pressedObject();
    // A press within the control is left to the click that follows. Closing here would destroy a
    // row before its click, or let a click on the control open the list again.
    if (!pressed || !pressed->isInside(node())) close();
}

void PopupList::addRow(const std::string& text, Vec3 position) {
    const Ref<Node> row = list_->at("Item")->clone(list_);
    row->setName(fmt::format("Item{}", rows_.size()));
    row->setLocalPosition(position);
    row->at<Label>("Label")->setText(text);
    if (const Ref<Node> mark = row->find("Checkmark")) mark->setActive(text == value_);
    row->getOrAdd<Button>()->onClick.connect(this, [this, text] {
        close();
        setValue(text);
    });
    row->setActive(true);
    rows_.emplace_back(row);
}

/// The list hangs from its origin: under the control or, when that would leave the screen, over it.
void PopupList::placeList() {
    const Rect face = node()->at<Widget>("")->localRect();
    const auto rowHeight = static_cast<float>(list_->at<Widget>("Item")->height());
    const float height = rowHeight * static_cast<float>(rows_.size()) + 2 * LIST_PADDING;

    const Ref<Widget> background = list_->at<Widget>("Background");
    background->setPivot(Pivot::Top);
    background->setHeight(static_cast<int>(height));
    background->node()->setLocalPosition({});
    background->node()->getOrAdd<HitArea>();

    const Ref<Camera> camera = Camera::forLayer(node()->layer());
    // Screen y below 0 is off the lower edge; without a camera the list is taken to fit.
    const bool fitsUnder = !camera || camera->worldToScreen(node()->toWorld({0, face.min.y - height, 0})).y >= 0;
    list_->setLocalPosition({face.center().x, fitsUnder ? face.min.y : face.max.y + height, 0});
}

}  // namespace jade
