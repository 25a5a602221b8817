/*
 * Shows a list of skill ids as rows of clickable icons. The panel cuts the list into slices, each
 * row gets one slice, and the row gives each icon one id. Rows and icons are clones of hidden
 * templates; they are kept and switched off when a shorter list comes, so cloning happens only
 * when a list outgrows the earlier ones.
 */
#include "ui/controls/skills/extra_skill_panel.h"

#include "widgets/controls/table.h"
#include "widgets/widget.h"

namespace jade {
namespace {

constexpr size_t SKILLS_PER_ROW = 7;
constexpr int ICON_GAP = 20;
/// Long enough for the table to have made its first layout, which would undo the move.
constexpr int ALIGN_DELAY_MS = 30;

}  // namespace

ExtraRowPart::ExtraRowPart(const Ref<Node>& goExtraRowPart, SimpleSkillRender::ClickHandler onSimpleSkillClickHandler)
    : widget_(goExtraRowPart->at<Widget>("")),
      onSimpleSkillClickHandler_(std::move(onSimpleSkillClickHandler)),
      template_(make<SimpleSkillRender>(goExtraRowPart->at("SimpleSkillRender"), onSimpleSkillClickHandler_)) {
    template_->SetActive(false);
}

Vec3 ExtraRowPart::localPosition() const {
    return widget_->node()->localPosition();
}

void ExtraRowPart::setLocalPosition(Vec3 position) {
    widget_->node()->setLocalPosition(position);
}

// The first icon lands on the template's own place and the next ones go left of it. With an icon
// 60 wide the step is 80, so three icons stand at x, x - 80 and x - 160, and the row becomes 3 *
// 80 + 20 = 260 wide.
void ExtraRowPart::Update(std::span<const int32_t> rowSkillList) {
    const int step = template_->width() + ICON_GAP;
    while (icons_.size() < rowSkillList.size()) {
        const Vec3 first = template_->localPosition();
        const float x = first.x - static_cast<float>(std::ssize(icons_) * step);
        icons_.emplace_back(template_->Clone())->setLocalPosition({x, first.y, 0});
    }
    for (size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->SetActive(i < rowSkillList.size());
        if (i < rowSkillList.size()) icons_[i]->Update(rowSkillList[i]);
    }
    widget_->setWidth(static_cast<int>(rowSkillList.size()) * step + ICON_GAP);
}

void ExtraRowPart::SetActive(bool isActive) {
    widget_->node()->setActive(isActive);
}

void ExtraRowPart::Reset() {
    for (const Ref<SimpleSkillRender>& icon : icons_) icon->Reset();
}

// The panel clones only its template row, which gets no Update and so has no icon clones under its
// node that the new object would not know of.
Ref<ExtraRowPart> ExtraRowPart::Clone() const {
    return make<ExtraRowPart>(widget_->node()->clone(widget_->node()->parent()), onSimpleSkillClickHandler_);
}

ExtraSkillPanel::ExtraSkillPanel(const Ref<Node>& displayObject,
                                 SimpleSkillRender::ClickHandler onSimpleSkillClickHandler)
    : table_(displayObject->at<Table>("")),
      template_(make<ExtraRowPart>(displayObject->at("ExtraRowPart"), std::move(onSimpleSkillClickHandler))) {
    template_->SetActive(false);
}

void ExtraSkillPanel::Update(const std::vector<int32_t>& skillList) {
    // Rounds up: 15 skills give (15 + 6) / 7 = 3 rows of 7, 7 and 1, and an empty list gives none.
    const size_t rowCount = (skillList.size() + SKILLS_PER_ROW - 1) / SKILLS_PER_ROW;
    while (rows_.size() < rowCount) rows_.push_back(template_->Clone());
    for (size_t row = 0; row < rows_.size(); ++row) {
        rows_[row]->SetActive(row < rowCount);
        if (row >= rowCount) continue;
        const auto rest = std::span(skillList).subspan(row * SKILLS_PER_ROW);
        rows_[row]->Update(rest.first(std::min(rest.size(), SKILLS_PER_ROW)));
    }
    table_->setEnabled(true);
    table_->Reposition();
    SetActive(true);

    // Drops the move left by an earlier update, whose last row may now be hidden or in the middle.
    // It comes before the return so that an empty list cancels it too.
    alignTimer_.clear();
    if (rowCount == 0) return;
    // Puts the row at x = 0 and keeps the y and z that the table gave it.
    const auto alignLastRow = [last = rows_[rowCount - 1]] {
        last->setLocalPosition(last->localPosition() * Vec3(0, 1, 1));
    };
    alignTimer_.setTimeout({this, alignLastRow}, ALIGN_DELAY_MS);
}

void ExtraSkillPanel::SetActive(bool isActive) {
    table_->node()->setActive(isActive);
    if (!isActive) Reset();
}

void ExtraSkillPanel::Reset() {
    for (const Ref<ExtraRowPart>& row : rows_) row->Reset();
}

}  // namespace jade
