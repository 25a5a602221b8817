/*
 * Shows chat messages as rows in a scrolling table and recycles them. A new message takes a row
 * from the pool of its kind, or a fresh clone of that kind's pattern; once the list is full, the
 * oldest row goes back to its pool first. Scrolling to the end is delayed by a timer, and the
 * position it reaches is the mark from which `distanceScrolledBack` measures.
 */
#include "social/chat/chat_message_list.h"

#include "assets/ui_resource.h"
#include "core/text/text.h"
#include "social/chat/chat_const.h"
#include "widgets/panel.h"

namespace jade {
namespace {

constexpr float OUT_OF_SIGHT = -10000;

}  // namespace

void ChatMessageList::addMessageRenderBy(const Ref<ChatMessageData>& data, MESSAGE_RENDER_TYPE type) {
    // Released before a row is fetched, so that the oldest row can serve the new message at once
    // if the kinds match.
    if (isFull()) releaseOldest();
    const Ref<ChatMessageRender> render = getMessageRenderBy(type);
    if (!render) return;
    showingMessageRenders_.push_back(render);

    const Ref<Node> row = render->node();
    row->setName(formatText("{0}_{1}", zeroPadded(messageRenderIndex_++, 2), data->channel));
    // A reused row still has its old place among the children; this moves it behind the others.
    row->setSiblingIndex(contentList->node()->childCount());
    row->setActive(true);
    render->SetData(data);
    contentList->repositionNow();
}

Ref<ChatMessageRender> ChatMessageList::getMessageRenderBy(MESSAGE_RENDER_TYPE type) {
    const auto kind = static_cast<size_t>(type);
    if (auto& pool = freePools_[kind]; !pool.empty()) {
        const Ref<ChatMessageRender> render = pool.back();
        pool.pop_back();
        return render;
    }
    const std::array<Ref<Node>, KINDS> models{messageRenderModel, selfMessageRenderModel, systemMessageRenderModel};
    if (!models[kind]) return nullptr;
    // The atlas and the link handler are set once per clone and stay with the row through every
    // reuse.
    const auto render = bindFields<ChatMessageRender>(models[kind]->clone(contentList->node()));
    render->type = type;
    render->emojiAtlas = UIResource::dialogCommon1();
    render->onClickLinkHandler = {this, [this](const std::string& url) { linkClicked(url); }};
    return render;
}

void ChatMessageList::releaseOldest() {
    const Ref<ChatMessageRender> render = showingMessageRenders_.front();
    showingMessageRenders_.pop_front();
    render->node()->setActive(false);
    // The row's own type picks the pool, so a row never returns as another kind.
    freePools_[static_cast<size_t>(render->type)].push_back(render);
}

void ChatMessageList::clearAllMeessage() {
    while (!showingMessageRenders_.empty()) releaseOldest();
    messageRenderIndex_ = 0;
}

bool ChatMessageList::isFull() const {
    return showingMessageRenders_.size() >= ChatConst::MAX_SHOW_MESSAGE_COUNT;
}

void ChatMessageList::hideUntilScrolled() {
    scrollTo(OUT_OF_SIGHT);
}

void ChatMessageList::moveScrollToLast(int delay) {
    // A pending move is kept: in a flood of messages, one that began anew each time would never come.
    if (!delayMoveScroll_.pending())
        delayMoveScroll_.setTimeout({this, &ChatMessageList::delayMoveScrollToLast}, delay);
}

void ChatMessageList::delayMoveScrollToLast() {
    contentList->Reposition();
    const Rect window = listScrollView->panel()->clipRegion().value_or(Rect());
    // The distance by which the rows reach below the window: with the window's bottom at -300 and
    // the rows' at -500, the list moves up by 200. Rows that end at -100 fit, and the result is 0.
    curScrollViewPos_ =
        showingMessageRenders_.empty() ? 0 : std::max(0.0f, window.min.y - listScrollView->bounds().min.y);
    scrollTo(curScrollViewPos_);
}

void ChatMessageList::scrollTo(float position) {
    listScrollView->stop();
    listScrollView->node()->setLocalPosition({listScrollView->home() + Vec2(0, position), 0});
}

float ChatMessageList::distanceScrolledBack() const {
    // With the mark at 200 and the view now 50 above its home, the player has scrolled back 150.
    return curScrollViewPos_ - (listScrollView->node()->localPosition().y - listScrollView->home().y);
}

}  // namespace jade
