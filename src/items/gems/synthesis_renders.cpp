/*
 * Builds and drives the headers, recipe lines and group lists of the synthesis panel. A tap on a
 * header flips its open state, redraws its arrows and reports to the owner; a tap on a line goes
 * through its list, which moves the selection mark before passing group and index on. Counts and
 * recipe rows come from the shared synthesis logic, looked up by group and index, so the order of
 * the item types given to a list must match that of the rows. Shifts of position add up until
 * ResetPosition puts back the place recorded at construction.
 */
#include "items/gems/synthesis_panel.h"

#include "assets/data/my_json.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/gems/synthesis_logic.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

using namespace SysthesisStrings;

// Needs the logic to exist already, as the locked handle is dereferenced at once.
const SynthesisLogic& logic() {
    return *SynthesisLogic::Instance.lock();
}

}  // namespace

// The header

SynthesisGroupRender::SynthesisGroupRender(const Ref<Node>& header, int group, float height,
                                           Callback<void(int, bool)> onClick)
    : node_(header),
      btnUp_(header->at("btnUp")),
      btnDown_(header->at("btnDown")),
      imgNotice_(header->at("imgNotice")),
      txtName_(header->at<Label>("txtName")),
      home_(header->localPosition()),
      group_(group),
      height_(height),
      onClick_(std::move(onClick)) {
    // The whole header is the tap target, not its arrows.
    for (const Ref<Node>& arrow : {btnUp_, btnDown_}) {
        // An arrow node without a Button is left as it is.
        if (const Ref<Button> button = arrow->get<Button>()) button->setEnabled(false);
    }
    PointerListener::of(node_)->onClick.connect(this, [this] {
        // The state flips before the callback runs, so the owner receives the new one: a tap on a
        // closed header reports true.
        isActiveList = !isActiveList;
        Update();
        onClick_(group_, isActiveList);
    });
}

void SynthesisGroupRender::Update() {
    imgNotice_->setActive(isNeedNotice);
    btnUp_->setActive(isActiveList);
    btnDown_->setActive(!isActiveList);
    txtName_->setText(name);
}

// Moves relative to the present place: at y -40, a call with 60 gives -100, and a second one -160.
// Call ResetPosition before laying the groups out anew.
void SynthesisGroupRender::ReducePositionY(float y) {
    const Vec3 at = node_->localPosition();
    node_->setLocalPosition({at.x, at.y - y, at.z});
}

void SynthesisGroupRender::ResetPosition() {
    node_->setLocalPosition(home_);
}

// A recipe line

SynthesisChildRender::SynthesisChildRender(const Ref<Node>& line, int itemType, int group, int index,
                                           Callback<void(int)> onClick)
    : node_(line),
      imgSelected_(line->at("imgSelected")),
      txtName_(line->at<Label>("txtName")),
      itemType_(itemType),
      group_(group),
      index_(index) {
    PointerListener::of(node_)->onClick.connect(this, [this, onClick] { onClick(index_); });
}

// The limit itself is enough: with a limit of 30, level 30 passes and 29 does not. A missing row
// or absent player info counts as not reached.
bool SynthesisChildRender::isOfLevel() const {
    const Ref<Row> row = logic().GetSynthesisData(group_, index_);
    return row && GameMain::playerInfo && GameMain::playerInfo->level() >= MyJson::GetInt(row, "limit");
}

bool SynthesisChildRender::isCanSynthesis() const {
    return logic().GetCanSynthesisCount(group_, index_, false) != 0;
}

// Refreshes mark, text and visibility together. A line of item type 0 is left untouched, and one
// whose type has no data gets its mark but keeps its old text and visibility.
void SynthesisChildRender::Update() {
    if (itemType_ == 0) return;
    imgSelected_->setActive(isSelected);
    const Ref<Row> item = ItemUtils::GetItemData(itemType_);
    if (!item) return;
    // The same query as in isCanSynthesis, so the number in the text agrees with the filter. A
    // count of 0 picks the text without a number.
    const int count = logic().GetCanSynthesisCount(group_, index_, false);
    const std::string name = MyJson::GetString(item, "name");
    txtName_->setText(count != 0 ? formatText(SYSTHESIS_PANEL_STRINGS[1], name, count)
                                 : formatText(SYSTHESIS_PANEL_STRINGS[0], name));
    SetActive(isOfLevel() && isShow);
}

// Changes the mark alone, so a tap needs no new counts or texts.
void SynthesisChildRender::UpdateSelected(bool selected) {
    isSelected = selected;
    imgSelected_->setActive(selected);
}

void SynthesisChildRender::SetActive(bool active) {
    node_->setActive(active);
}

// A group's list

SynthesisListRender::SynthesisListRender(const Ref<Node>& list, int group, const std::vector<int>& itemTypes,
                                         Callback<void(int, int)> onClick)
    : node_(list),
      grid_(list->at<Grid>("grid")),
      widget_(list->at<Widget>("widget")),
      home_(list->localPosition()),
      mGroup(group),
      mChildRenderHeight(grid_->cellHeight),
      onClick_(std::move(onClick)) {
    // The list's own child serves as the template: it is cloned into the grid once per item type
    // and hidden afterwards, so it never shows as a line itself.
    const Ref<Node> model = list->at("SynthesisChildRender");
    for (size_t i = 0; i < itemTypes.size(); ++i) {
        const Ref<Node> line = model->clone(grid_->node());
        line->setLocalScale(Vec3(1));
        line->setActive(true);
        lines_.push_back(make<SynthesisChildRender>(line, itemTypes[i], group, static_cast<int>(i),
                                                    Callback<void(int)>{this, &SynthesisListRender::select}));
        // Starts with the height of all lines, whether visible or not; ResetHeight later narrows
        // it to the visible ones.
        mHeight += mChildRenderHeight;
    }
    model->setActive(false);
    widget_->setHeight(static_cast<int>(mHeight));
    grid_->Reposition();
}

void SynthesisListRender::select(int index) {
    mCurSelect = index;
    for (const Ref<SynthesisChildRender>& line : lines_) line->UpdateSelected(line->index() == index);
    onClick_(mGroup, index);
}

// Updating a line can switch it on or off, hence the new grid layout at the end. The height stays
// as it was; ResetHeight is what recomputes it.
void SynthesisListRender::Update(int selected) {
    mCurSelect = selected;
    for (const Ref<SynthesisChildRender>& line : lines_) {
        line->isSelected = line->index() == selected;
        line->Update();
    }
    grid_->Reposition();
}

// The filter's part is the result of the last ResetHeight, while the level is read afresh.
bool SynthesisListRender::isVisible(int index) const {
    if (index < 0 || index >= count()) return false;
    const Ref<SynthesisChildRender>& line = lines_[static_cast<size_t>(index)];
    return line->isShow && line->isOfLevel();
}

void SynthesisListRender::SetActive(bool active) {
    node_->setActive(active);
}

// A hidden list ignores the shift, so it has to be activated before it is moved.
void SynthesisListRender::ReducePositionY(float y) {
    if (!shown()) return;
    const Vec3 at = node_->localPosition();
    node_->setLocalPosition({at.x, at.y - y, at.z});
}

void SynthesisListRender::ResetPosition() {
    node_->setLocalPosition(home_);
}

// Applies the filter and measures what remains. With cells 40 high and five lines, of which three
// pass both filter and level, the height becomes 120; with none visible it is 0.
void SynthesisListRender::ResetHeight(bool showAll) {
    int visible = 0;
    for (const Ref<SynthesisChildRender>& line : lines_) {
        line->isShow = showAll || line->isCanSynthesis();
        const bool shown = line->isShow && line->isOfLevel();
        line->SetActive(shown);
        visible += shown ? 1 : 0;
    }
    mHeight = mChildRenderHeight * static_cast<float>(visible);
    widget_->setHeight(static_cast<int>(mHeight));
    grid_->Reposition();
}

}  // namespace jade
