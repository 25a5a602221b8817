#include "chat_fixture.h"
#include "widgets/text/markup.h"

// What other players wrote, as the chat window shows it.

namespace jade::test {
namespace {

class ChatLines : public ChatTest {};

// A "<br>" that a player typed broke his line in everyone's chat window, though a line break of his is a blank.
TEST_F(ChatLines, ALineBreakTagThatAPlayerTypedShowsAsTypedOnOneLine) {
    openChat();
    // As a client sends what was typed, and as one that escapes nothing would.
    receive("一&lt;br&gt;二 三<br/>四");
    wait(100);
    EXPECT_EQ(stripMarkup(textOf("00_2000/txtContent")), "一<br>二 三<br/>四");
}

}  // namespace
}  // namespace jade::test
