#include "chat_fixture.h"
#include "core/text/word_filter.h"
#include "widgets/text/markup.h"

// The word filter over what other players wrote.

namespace jade::test {
namespace {

class ChatFilter : public ChatTest {
protected:
    ChatFilter() {
        for (const auto& [first, rest] :
             {std::pair("笨", "蛋"), {"外", "挂"}, {"私", "服"}, {"骗", "子"}, {"代", "练"}}) {
            WordFilter::addWord(first, rest);
        }
    }
};

// A tag typed into the middle of a forbidden word, even one that changes nothing, kept the word from the filter.
TEST_F(ChatFilter, AForbiddenWordSplitByTagsIsMaskedAsItShows) {
    openChat();
    receive("笨[-]蛋 外[u]挂[/u] 私[ff0000]服[-] 代[1,练] 笨蛋");
    wait(100);
    EXPECT_EQ(stripMarkup(textOf("00_2000/txtContent")), "** ** ** 代[1,练] **") << "brackets that make no tag show";
}

// A player's angle brackets travel as entities, and the chat shows them as the brackets, so that they make tags.
TEST_F(ChatFilter, AForbiddenWordSplitByATypedAngleTagIsMaskedAsItShows) {
    openChat();
    receive("私&lt;b&gt;服 笨&lt;u&gt;蛋&lt;/u&gt; 外&lt;font color=#ff0000&gt;挂 代&lt;1&gt;练");
    wait(100);
    EXPECT_EQ(stripMarkup(textOf("00_2000/txtContent")), "** ** ** 代<1>练") << "brackets that make no tag show";
}

}  // namespace
}  // namespace jade::test
