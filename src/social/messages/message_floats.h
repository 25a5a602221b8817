#pragma once

#include <deque>

#include "core/time/timer_mgr.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "widgets/tween/tween.h"

// The texts that float over the game and belong to no panel. Features reach them through `MessageLogic`.

namespace jade {

/// Puts the floats of the layout "MessageUI" on the message layer, hidden, and hands them to the hub. Once.
void createMessageUI(const Ref<Node>& layout);

/// A stack of lines. Each new one pushes the others up, and they vanish oldest first. Its panel clips to three rows.
class MessageGain final : public Fields {
public:
    static constexpr int MAX_ITEM_SHOW_COUNT = 3;
    static constexpr int MAX_ITEM_UI_COUNT = 20;
    static constexpr int AUTO_HIDE_DELAY = 1700;

    /// The height of a row.
    int GRID_HEIGHT = 0;

    void ShowMessage(const std::string& text);
    void ResetMes() { resetAll(); }

private:
    void onBound() override;
    Ref<Label> takeLabel();
    void tweenToNextPos(int rows);
    void hideOldest();
    void autoHideUI();
    void resetAll();

    Field<Node> container{this, "container"};
    Field<Label> lineTemplate{this, "txtMessage"};

    /// Oldest first.
    std::deque<Ref<Label>> messageShowQueue_;
    std::deque<Ref<Label>> messageWaitQueue_;
    /// Of the shown lines, those inside the window.
    int curShowCount_ = 0;
    Vec3 tweenTargetPos_;
    Ref<Tween> tweener_;
    Timer autoHideTimer_;
};

/// A banner through which texts scroll from right to left, one after the other.
class MessageSystem final : public Fields {
public:
    static constexpr size_t MESSAGE_LIMIT = 15;

    /// A text that is scrolling or waiting already is ignored. With `isFirst` 1 it goes ahead of those that wait.
    void AppendText(const std::string& text, int isFirst = 0, bool canDrop = false);
    void ResetMes();

private:
    void onBound() override;
    void next();
    void showMessage();
    void onTweenComplete();

    Field<Widget> band{this, "band"};
    Field<Label> txtMessage1{this, "txtMessage1"};
    OptionalField<TextureWidget> bg{this, "bg"};

    std::deque<std::string> messages_;
    std::string lastText_;
    Ref<Tween> tweener_;
    Timer txtTimer_;
};

/// One line at a time slides in, rests and slides out.
class MessageUserInfo final : public Fields {
public:
    void ShowMessage(const std::string& text);

private:
    void showOne();
    void onCompleteFirst();
    void onCompleteTimer();

    Field<Label> txtMessage{this, "txtMessage"};

    std::deque<std::string> messages_;
    Timer timer_;
};

/// One line that rises and hides; a new one takes its place.
class MessageError final : public Fields {
public:
    void ShowMessage(const std::string& text);

private:
    void onComplete();
    void hideUI();

    Field<Label> txtMessage{this, "txtMessage"};

    Ref<Tween> tweener_;
    Timer timer_;
};

}  // namespace jade
