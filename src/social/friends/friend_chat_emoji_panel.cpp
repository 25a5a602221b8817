/*
 * Builds the emoticon pages by cloning patterns from the layout, then keeps the page marks and the
 * scroll position in step. `page_` is the shared state: a tapped mark or a finished swipe sets it,
 * and the scroll view is then moved to the value derived from it. A tapped emoticon is reported by
 * its node's name.
 */
#include "social/friends/friend_chat_emoji_panel.h"

#include "core/text/text.h"
#include "social/chat/chat_strings.h"
#include "ui/controls/tabbar.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

constexpr int PAGE_PITCH = 610, PAGE_TOGGLE_PITCH = 40;
constexpr Vec2 FIRST_EMOJI{22, -16}, EMOJI_PITCH{121, -108};
constexpr float WHEEL_FACTOR = 2;
/// The share of the whole scrolling range that turns a page.
constexpr float SHORTEST_SWIPE = 0.01f;

Ref<Node> cloneBeside(const Ref<Node>& pattern, int distance) {
    const Ref<Node> copy = pattern->clone(pattern->parent());
    copy->setLocalPosition(pattern->localPosition() + Vec3(distance, 0, 0));
    return copy;
}

}  // namespace

void FriendChatEmojiPanel::onBound() {
    std::vector<Ref<Toggle>> togPages{togPage};
    for (int page = 0; page < PAGE_COUNT; ++page) {
        // The first mark is the pattern itself; the others are copies, each 40 further right.
        if (page > 0) togPages.push_back(cloneBeside(togPage->node(), page * PAGE_TOGGLE_PITCH)->get<Toggle>());
        createPage(page);
    }
    // The page pattern is hidden only after the loop has taken its copies.
    itemPage->setActive(false);
    pageTabber_ = make<Tabbar>(togPages, 0);
    pageTabber_->selectHandler = {this, &FriendChatEmojiPanel::onSelectPage};

    scrollView->scrollWheelFactor = WHEEL_FACTOR;
    scrollView->isCalcValue = true;
    scrollView->onStoppedMoving.connect(this, &FriendChatEmojiPanel::onScrollEnd);
    PointerListener::of(closeHandler)->onClick.connect(this, &FriendChatEmojiPanel::Close);
}

void FriendChatEmojiPanel::createPage(int page) {
    const Ref<Node> sheet = cloneBeside(itemPage, page * PAGE_PITCH);
    const Ref<Node> pattern = sheet->child(0);
    const int before = page * COUNT_ONE_PAGE;
    // The last page holds only the remainder: with 38 emoticons, page 1 starts after 20 and gets
    // 18 cells.
    for (int place = 0; place < std::min(COUNT_ONE_PAGE, EMOJI_COUNT - before); ++place) {
        const Ref<Node> cell = pattern->clone(sheet);
        // Numbers start at 1 and run on across pages. The node's name doubles as the sprite's
        // name, and `onSelectEmoji` passes it on.
        cell->setName(formatText(ChatString::EMOJI_SPRITE_NAME_MODE, before + place + 1));
        cell->get<Sprite>()->setSpriteName(cell->name());
        // Cells fill row by row: place 7 is column 2 of row 1, at x = 22 + 2 * 121 = 264 and y =
        // -16 - 108 = -124.
        cell->setLocalPosition({FIRST_EMOJI + EMOJI_PITCH * Vec2(place % COUNT_ONE_COL, place / COUNT_ONE_COL), 0});
        PointerListener::of(cell)->onClick.connect(this, &FriendChatEmojiPanel::onSelectEmoji);
    }
    pattern->setActive(false);
}

void FriendChatEmojiPanel::onSelectEmoji(const Ref<Node>& cell) {
    onSelectEmojiCallBack(cell->name());
    Close();
}

void FriendChatEmojiPanel::onSelectPage() {
    // A tapped page mark turns to its page, so that the marks always tell the page in view.
    page_ = pageTabber_->selectedIndex;
    scrollView->SetDragAmount(scrollValueOfPage(), 0);
}

void FriendChatEmojiPanel::onScrollEnd() {
    const float swipe = scrollView->valueX - scrollValueOfPage();
    if (std::abs(swipe) < SHORTEST_SWIPE) return;
    // However long the swipe, it turns one page. With two pages the resting values are 0 and 1:
    // stopping at 0.3 from page 0 turns to page 1, while 0.995 from page 1 is too short to count.
    page_ = std::clamp(page_ + (swipe > 0 ? 1 : -1), 0, PAGE_COUNT - 1);
    pageTabber_->SetSelectedIndex(page_);
    // Set here too, so that the sheet snaps back into place when the clamp has left the page
    // unchanged.
    scrollView->SetDragAmount(scrollValueOfPage(), 0);
}

}  // namespace jade
