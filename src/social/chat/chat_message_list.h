#pragma once

#include <deque>

#include "core/time/timer_mgr.h"
#include "social/chat/chat_message_render.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"

namespace jade {

/// The scrolling rows of a chat: the latest fifty, reused by kind. Its layout is a scroll view "listScrollView" that
/// holds a table "contentList", and the hidden patterns of the rows.
class ChatMessageList final : public Fields {
public:
    Field<ScrollView> listScrollView{this, "listScrollView"};
    /// With the address of a link that was tapped.
    Signal<std::string> linkClicked;

    /// Adds a row below the others; none when the layout has no pattern of that kind.
    void addMessageRenderBy(const Ref<ChatMessageData>& data, MESSAGE_RENDER_TYPE type);
    void clearAllMeessage();
    bool isFull() const;

    /// Moves the rows out of sight, until `moveScrollToLast` brings them back.
    void hideUntilScrolled();
    /// After `delay` milliseconds.
    void moveScrollToLast(int delay);
    /// How far the player has scrolled back from where `moveScrollToLast` left the list.
    float distanceScrolledBack() const;

private:
    static constexpr size_t KINDS = 3;

    Ref<ChatMessageRender> getMessageRenderBy(MESSAGE_RENDER_TYPE type);
    void releaseOldest();
    void scrollTo(float position);
    void delayMoveScrollToLast();

    Field<Table> contentList{this, "contentList"};
    Field<Node> messageRenderModel{this, "messageRenderModel"};
    Field<Node> selfMessageRenderModel{this, "selfMessageRenderModel"};
    OptionalField<Node> systemMessageRenderModel{this, "systemMessageRenderModel"};

    std::deque<Ref<ChatMessageRender>> showingMessageRenders_;
    std::array<std::vector<Ref<ChatMessageRender>>, KINDS> freePools_;
    int messageRenderIndex_ = 0;
    float curScrollViewPos_ = 0;
    Timer delayMoveScroll_;
};

}  // namespace jade
