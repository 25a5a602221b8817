/*
 * Drops down a list of the map's lines from a label with the current one, and passes a choice on
 * to MapLogic. UpdatePopList stores the line and the count and adds entries cloned from a hidden
 * pattern; they get their text and visibility only when a click opens the list. Entries are kept
 * for reuse, so the stored count, not the number of entries, tells how many to show. A chosen
 * entry calls back into onSelectLineClick, which closes the list and then asks for the change.
 */
#include "hud/head/role_info_line_pop_list.h"

#include "core/text/text.h"
#include "hud/main/world_strings.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/panel.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr int LINES_IN_VIEW = 4;
constexpr float SPRING_STRENGTH = 8;

}  // namespace

LineBtnRender::LineBtnRender(const Ref<Node>& button, Handler onSelectLineHandler)
    : goBtnLine(button), onSelectLineHandler_(std::move(onSelectLineHandler)) {}

void LineBtnRender::constructed() {
    const Ref<PointerListener> pointer = PointerListener::of(goBtnLine);
    pointer->onHover.connect(this, [this](bool isOver) { write(isOver ? "[6c97c7]{0}[-]" : "[ffffff]{0}[-]"); });
    pointer->onClick.connect(this, [this] { onSelectLineHandler_(line_); });
}

void LineBtnRender::Update(int line) {
    line_ = std::max(line, 1);
    write("[bdd6ea]{0}[-]");
}

void LineBtnRender::write(const char* format) const {
    goBtnLine->at<Label>("txtLine")->setText(formatText(format, RoleInfoLinePopList::GetLineContent(line_)));
}

void LineBtnRender::ShowSplitLine(bool isShow) const {
    if (const Ref<Node> splitLine = goBtnLine->find("line")) splitLine->setActive(isShow);
}

Ref<LineBtnRender> LineBtnRender::Clone() const {
    // The copy hangs under the same parent and shares the callback, but connects its own pointer
    // handlers when it is constructed.
    return make<LineBtnRender>(goBtnLine->clone(goBtnLine->parent()), onSelectLineHandler_);
}

RoleInfoLinePopList::RoleInfoLinePopList(const Ref<Node>& displayObject, int lineHeight)
    : fields_(bindFields<RoleInfoLinePopListFields>(displayObject)), lineHeight_(lineHeight) {}

void RoleInfoLinePopList::constructed() {
    pattern_ = make<LineBtnRender>(fields_->btnLine->node(),
                                   LineBtnRender::Handler{this, &RoleInfoLinePopList::onSelectLineClick});
    pattern_->SetActive(false);
    PointerListener::of(fields_->node())->onClick.connect(this, &RoleInfoLinePopList::onBtnLineClick);
    PointerListener::of(fields_->closeHandler)->onClick.connect(this, &RoleInfoLinePopList::onCloseHandlerClick);
    onCloseHandlerClick();
}

std::string RoleInfoLinePopList::GetLineContent(int line) {
    const auto& words = WorldStrings::ROLE_INFO_LINE_STRINGS;
    std::string name;
    // Word 0 is the suffix, words 1 to 9 are the digits, and the last word stands for the digit 0,
    // whose own index the suffix occupies.
    for (const char digit : toText(std::max(line, 0))) name += digit == '0' ? words.back() : words.at(digit - '0');
    return name + words.front();
}

void RoleInfoLinePopList::UpdatePopList(int curLine, int maxLine) {
    curLine_ = curLine;
    maxLine_ = maxLine;
    fields_->txtCurLine->setText(GetLineContent(curLine));
    while (maxLine > 1 && std::ssize(renders_) < maxLine) {
        const Ref<LineBtnRender> render = pattern_->Clone();
        // With three entries present and a button 60 high, the next lands 180 below the pattern.
        const Vec3 drop(0, std::ssize(renders_) * fields_->btnLine->height(), 0);
        render->goBtnLine->setLocalPosition(render->goBtnLine->localPosition() - drop);
        renders_.push_back(render);
    }
}

void RoleInfoLinePopList::Reset() {
    // With no lines counted, a click opens nothing until the next UpdatePopList.
    curLine_ = maxLine_ = 0;
    onCloseHandlerClick();
}

void RoleInfoLinePopList::onBtnLineClick() {
    if (fields_->goSCLinePart->activeSelf()) return onCloseHandlerClick();
    if (maxLine_ <= 1) return;

    fields_->scrollView->setEnabled(maxLine_ >= LINES_IN_VIEW);
    fields_->goSCLinePart->setActive(true);
    // Above every part of the main screen, whichever of them opened later.
    const Ref<Panel> ground = fields_->popListBg->panel();
    // Once raised, the depth is kept, so reopening the list does not push it higher each time. The
    // scroll panel goes one above its background so that the entries stay visible.
    ground->setDepth(std::max(ground->depth(), UIMgr::GetParentLayer(GAME_UILAYER::GameFixedUI) + 1));
    fields_->scrollView->panel()->setDepth(ground->depth() + 1);

    int line = 0;
    for (const Ref<LineBtnRender>& render : renders_) {
        render->Update(++line);
        // After a move from a map with 6 lines to one with 3, entries 4 to 6 are hidden and entry
        // 3 loses its separator.
        render->SetActive(line <= maxLine_);
        render->ShowSplitLine(line != maxLine_);
    }
    DynaScrollToPos(curLine_);
    fields_->popListBg->setHeight(lineHeight_ * std::min(maxLine_, LINES_IN_VIEW));
}

void RoleInfoLinePopList::DynaScrollToPos(int line) const {
    // The line stands last but one in the window, as far as the list reaches.
    const int above = std::clamp(line - (LINES_IN_VIEW - 1), 0, std::max(maxLine_ - LINES_IN_VIEW, 0));
    const Vec2 place = fields_->scrollView->home() + Vec2(0, above * fields_->btnLine->height());
    SpringPanel::Begin(fields_->scrollView->node(), {place, 0}, SPRING_STRENGTH);
}

void RoleInfoLinePopList::onSelectLineClick(int line) {
    curLine_ = line;
    fields_->txtCurLine->setText(GetLineContent(line));
    onCloseHandlerClick();
    MapLogic::instance->QueryChangeLine(line);
}

}  // namespace jade
