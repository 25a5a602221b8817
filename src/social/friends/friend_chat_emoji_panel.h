#pragma once

#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/fields.h"

namespace jade {

class Tabbar;

/// The private chat's emoticons, in pages that are swiped or turned by their marks. It closes after a choice, or a
/// tap beside it.
class FriendChatEmojiPanel final : public Fields {
public:
    static constexpr int EMOJI_COUNT = 38;
    static constexpr int COUNT_ONE_PAGE = 20;
    static constexpr int COUNT_ONE_COL = 5;

    /// With the name of the emoticon's sprite.
    Callback<void(const std::string&)> onSelectEmojiCallBack;

    void Open() { node()->setActive(true); }
    void Close() { node()->setActive(false); }

private:
    static constexpr int PAGE_COUNT = EMOJI_COUNT / COUNT_ONE_PAGE + 1;

    void onBound() override;
    void createPage(int page);
    void onSelectEmoji(const Ref<Node>& cell);
    void onSelectPage();
    void onScrollEnd();
    float scrollValueOfPage() const { return static_cast<float>(page_) / (PAGE_COUNT - 1); }

    Field<ScrollView> scrollView{this, "scrollView"};
    /// The pattern of a page; its first child is that of an emoticon.
    Field<Node> itemPage{this, "itemPage"};
    Field<Toggle> togPage{this, "togPage"};
    Field<Node> closeHandler{this, "closeHandler"};

    Ref<Tabbar> pageTabber_;
    int page_ = 0;
};

}  // namespace jade
