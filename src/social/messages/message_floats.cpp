/*
 * Builds the floating texts from one layout and animates them. createMessageUI clones the nodes
 * and stores them in MessageLogic, after which callers only hand over texts. The stack recycles a
 * fixed pool of labels, the banners and the user info line queue their texts, and the error line
 * replaces its text at once. Each float moves on through timers and tween callbacks, so cutting
 * one short means stopping both its timer and its tween.
 */
#include "social/messages/message_floats.h"

#include <algorithm>

#include "assets/textures/texture_slot.h"
#include "assets/ui_atlas_utils.h"
#include "core/constants/game_layer.h"
#include "core/numbers.h"
#include "social/messages/message_logic.h"
#include "widgets/panel.h"

namespace jade {
namespace {

constexpr float SLIDE_SECONDS = 0.3f;

// Panel depths: gains lie under the dialogs, banners over them, and refusals over the message boxes too.
constexpr int GAIN_DEPTH = 10;
constexpr int BANNER_DEPTH = 1001;
constexpr int ERROR_DEPTH = 1502;

constexpr int GAIN_ROW = 36;
constexpr int ERROR_ROW = 40;
/// The refusals and notes rest this far below where the layout puts their stack.
constexpr float ERROR_DROP = 60;
/// The first line of a stack rises by this many rows.
constexpr int ENTRY_ROWS = 2;

constexpr float BANNER_SECONDS_PER_WIDTH = 3;
constexpr float BANNER_TEXT_Y = 15;
constexpr int BANNER_PAUSE = 100;
constexpr int BANNER_RETRY = 1000;

constexpr float USER_INFO_TRAVEL = 50;
constexpr int USER_INFO_REST = 500;
constexpr float ERROR_RISE = 150;
constexpr int ERROR_REST = 700;

void setY(const Ref<Node>& node, float y) {
    node->setLocalPosition({node->localPosition().x, y, node->localPosition().z});
}

template <class T>
Ref<T> addFloat(const Ref<Node>& layout, std::string_view name, int depth) {
    const Ref<Node> node = layout->at(name)->clone(GameMain::GameMessageUI);
    // A figure of a dialog would otherwise stand over a refusal that names what is wrong with it.
    if (depth == ERROR_DEPTH) node->setLayerRecursively(GameLayer::UIMessage);
    // Each float starts hidden and is activated when it gets a text.
    node->setActive(false);
    node->at<Panel>("")->setDepth(depth);
    UIAtlasUtils::SetTargetAtlasAndFont(node);
    return bindFields<T>(node);
}

Ref<MessageGain> addStack(const Ref<Node>& layout, std::string_view name, int depth, int rowHeight) {
    const Ref<MessageGain> stack = addFloat<MessageGain>(layout, name, depth);
    // Setting the height after binding is early enough: onBound only clones labels, and rows are
    // first measured in ShowMessage.
    stack->GRID_HEIGHT = rowHeight;
    return stack;
}

}  // namespace

JADE_FIELDS(MessageGain, "MessageUI", "MessageGain");
JADE_FIELDS(MessageSystem, "MessageUI", "MessageFlower");
JADE_FIELDS(MessageUserInfo, "MessageUI", "MessageUserInfo");
JADE_FIELDS(MessageError, "MessageUI", "MessageError");

void createMessageUI(const Ref<Node>& layout) {
    MessageLogic::messageGain = addStack(layout, "MessageGain", GAIN_DEPTH, GAIN_ROW);
    // Refusals and notes share the MessageGain type with the gains, but have their own depth and
    // row height.
    MessageLogic::messageErrorAndUserInfo = addStack(layout, "MessageErrorAndUserInfo", ERROR_DEPTH, ERROR_ROW);
    const Ref<Node> refusals = MessageLogic::messageErrorAndUserInfo->node();
    setY(refusals, refusals->localPosition().y - ERROR_DROP);
    MessageLogic::messageSystemBroadcast = addFloat<MessageSystem>(layout, "MessageSystem", BANNER_DEPTH);
    MessageLogic::messageUserSpecial = addFloat<MessageSystem>(layout, "UserSpecial", BANNER_DEPTH);
    MessageLogic::messageFlowerBroadcast = addFloat<MessageSystem>(layout, "MessageFlower", BANNER_DEPTH);
    MessageLogic::messageUserInfo = addFloat<MessageUserInfo>(layout, "MessageUserInfo", BANNER_DEPTH);
    MessageLogic::messageError = addFloat<MessageError>(layout, "MessageError", ERROR_DEPTH);
}

// MessageGain

void MessageGain::onBound() {
    lineTemplate->node()->setActive(false);
    // The stack creates no other labels. These 20 move between the waiting and the shown queue for
    // as long as it lives.
    for (int i = 0; i < MAX_ITEM_UI_COUNT; ++i) {
        messageWaitQueue_.push_back(lineTemplate->node()->clone(container)->at<Label>(""));
    }
}

void MessageGain::ShowMessage(const std::string& text) {
    node()->setActive(true);
    const bool isFirst = curShowCount_ == 0;
    if (isFirst) resetAll();
    // Lines keep their place and the container moves instead. With rows of 36 they sit at 0, -36,
    // -72 and so on. The shown queue holds at least curShowCount_ lines, so back() is valid for
    // any line but the first.
    const float y = isFirst ? 0 : messageShowQueue_.back()->node()->localPosition().y - static_cast<float>(GRID_HEIGHT);

    const Ref<Label> label = takeLabel();
    label->setText(text);
    setY(label->node(), y);
    label->node()->setActive(true);
    messageShowQueue_.push_back(label);

    if (isFirst) tweenToNextPos(ENTRY_ROWS);
    // With three lines in the window, a fourth lifts the container one row and leaves the count at
    // 3. The line pushed out of the window stays in messageShowQueue_.
    if (curShowCount_ == MAX_ITEM_SHOW_COUNT) {
        tweenToNextPos(1);
    } else {
        ++curShowCount_;
    }
    autoHideTimer_.setInterval({this, &MessageGain::autoHideUI}, AUTO_HIDE_DELAY);
}

Ref<Label> MessageGain::takeLabel() {
    // When all 20 labels are in use the oldest is hidden and taken again, so front() has a label
    // to return.
    if (messageWaitQueue_.empty()) hideOldest();
    const Ref<Label> label = messageWaitQueue_.front();
    messageWaitQueue_.pop_front();
    return label;
}

void MessageGain::tweenToNextPos(int rows) {
    // The rise is added to the target and not to the current position, so a slide that is cut off
    // still ends on a whole row: two quick calls from 0 with rows of 36 end at 72.
    tweenTargetPos_.y += static_cast<float>(rows * GRID_HEIGHT);
    Tween::stop(tweener_);
    tweener_ = Tween::move(container, tweenTargetPos_, SLIDE_SECONDS);
}

void MessageGain::hideOldest() {
    messageShowQueue_.front()->node()->setActive(false);
    messageWaitQueue_.push_back(messageShowQueue_.front());
    messageShowQueue_.pop_front();
}

void MessageGain::autoHideUI() {
    // When the last counted line goes, resetAll also hides lines that had left the window and
    // stops the interval.
    if (--curShowCount_ == 0) return resetAll();
    hideOldest();
    tweenToNextPos(1);
}

void MessageGain::resetAll() {
    while (!messageShowQueue_.empty()) hideOldest();
    curShowCount_ = 0;
    // Two rows below the resting place, -72 for rows of 36, so the first line's rise of ENTRY_ROWS
    // ends at 0.
    tweenTargetPos_ = {0, -ENTRY_ROWS * GRID_HEIGHT, 0};
    container->setLocalPosition(tweenTargetPos_);
    autoHideTimer_.clear();
    Tween::stop(tweener_);
}

// MessageSystem

void MessageSystem::onBound() {
    txtMessage1->node()->setActive(false);
    if (bg) showTexture(*bg, "bg/gg_bg");
}

void MessageSystem::AppendText(const std::string& text, int isFirst, bool canDrop) {
    // lastText_ holds the text that is scrolling, which has already left messages_, so both must
    // be checked.
    if (text == lastText_ || std::ranges::count(messages_, text) != 0) return;
    // Only droppable texts are refused when 15 wait; others are queued without limit.
    if (canDrop && messages_.size() >= MESSAGE_LIMIT) return;
    messages_.insert(isFirst == 1 ? messages_.begin() : messages_.end(), text);
    // A pending timer will call next by itself. Starting here as well would break into the text
    // that is scrolling.
    if (!txtTimer_.pending()) next();
}

void MessageSystem::next() {
    if (messages_.empty()) return;
    // An active label means its tween has not completed, so the queue is left alone and tried
    // again after a second.
    if (txtMessage1->node()->activeSelf()) return txtTimer_.setTimeout({this, &MessageSystem::next}, BANNER_RETRY);
    showMessage();
}

void MessageSystem::showMessage() {
    lastText_ = messages_.front();
    messages_.pop_front();
    node()->setActive(true);
    txtMessage1->node()->setActive(true);
    txtMessage1->setText(lastText_);

    const auto tipsLength = static_cast<float>(band->width());
    // Measured after setText, because the width depends on the text.
    const auto textLength = static_cast<float>(txtMessage1->width());
    // The text travels the band's width plus its own, so this keeps every text at one speed, a
    // band width in 3 seconds. A band of 600 and a text of 300 give 4.5 seconds, a path from 300
    // to -600, and the next text after 4600 ms.
    const float seconds = (textLength / tipsLength + 1) * BANNER_SECONDS_PER_WIDTH;
    txtMessage1->node()->setLocalPosition({tipsLength / 2, BANNER_TEXT_Y, 0});
    tweener_ = Tween::moveX(txtMessage1->node(), -tipsLength / 2 - textLength, seconds)
                   ->ease(Ease::Linear)
                   ->onComplete({this, &MessageSystem::onTweenComplete});
    txtTimer_.setTimeout({this, &MessageSystem::next}, truncateTo(seconds * MS_PER_SECOND) + BANNER_PAUSE);
}

void MessageSystem::onTweenComplete() {
    // Once forgotten here, the same text may be appended again.
    lastText_.clear();
    txtMessage1->node()->setActive(false);
    node()->setActive(false);
}

void MessageSystem::ResetMes() {
    txtTimer_.clear();
    Tween::stop(tweener_);
    messages_.clear();
    // Called by hand to hide a text that was stopped halfway.
    onTweenComplete();
}

// MessageUserInfo

void MessageUserInfo::ShowMessage(const std::string& text) {
    messages_.push_back(text);
    // An active node means a line is under way, and showOne will fetch this text when that line
    // has slid out.
    if (!node()->activeSelf()) showOne();
}

void MessageUserInfo::showOne() {
    // The active flag doubles as the busy sign, so it must go off when the queue runs empty or
    // later texts would never start.
    node()->setActive(!messages_.empty());
    if (messages_.empty()) return;
    txtMessage->setText(messages_.front());
    messages_.pop_front();
    setY(txtMessage->node(), -USER_INFO_TRAVEL);
    Tween::moveY(txtMessage->node(), 0, SLIDE_SECONDS)
        ->ease(Ease::OutQuad)
        ->onComplete({this, &MessageUserInfo::onCompleteFirst});
}

void MessageUserInfo::onCompleteFirst() {
    timer_.setTimeout({this, &MessageUserInfo::onCompleteTimer}, USER_INFO_REST);
}

void MessageUserInfo::onCompleteTimer() {
    Tween::moveY(txtMessage->node(), USER_INFO_TRAVEL, SLIDE_SECONDS)
        ->ease(Ease::InQuad)
        ->onComplete({this, &MessageUserInfo::showOne});
}

// MessageError

void MessageError::ShowMessage(const std::string& text) {
    // Without this, the timer of the previous text could hide the new one too early.
    timer_.clear();
    Tween::stop(tweener_);
    node()->setActive(true);
    txtMessage->setText(text);
    setY(node(), 0);
    tweener_ = Tween::moveY(node(), ERROR_RISE, SLIDE_SECONDS)->onComplete({this, &MessageError::onComplete});
}

void MessageError::onComplete() {
    timer_.setTimeout({this, &MessageError::hideUI}, ERROR_REST);
}

void MessageError::hideUI() {
    setY(node(), 0);
    node()->setActive(false);
}

}  // namespace jade
