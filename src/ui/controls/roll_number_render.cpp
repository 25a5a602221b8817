/*
 * Rolls one digit by sliding two sprites upwards in turn. An update first sets the final state,
 * then, if there is something to roll, starts from 0 and chains one tween per figure until the
 * target is reached. Each step moves the shown sprite out and the waiting one in, cropping both to
 * the digit's height. At rest only the first sprite is active, in the layout's place, and every
 * roll starts and ends there.
 */
#include "ui/controls/roll_number_render.h"

#include <numbers>

#include "assets/ui_resource.h"
#include "widgets/sprite.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

/// Added to the sine that paces the steps, so that none is too short to see.
constexpr float STEP_FLOOR = 0.1f;

}  // namespace

// Both places and the height are read from the layout before anything moves, since all later
// positions are reckoned from them. The second sprite is expected one digit height below the
// first.
RollNumberRender::RollNumberRender(const Ref<Node>& goNum, std::string numPrefix, const Ref<Atlas>& uiAtlas)
    : goNum_(goNum),
      widget_(goNum->get<Widget>()),
      imgNums_{goNum->at<Sprite>("imgNum1"), goNum->at<Sprite>("imgNum2")},
      shownPosition_(imgNums_[0]->node()->localPosition()),
      waitingPosition_(imgNums_[1]->node()->localPosition()),
      imgHeight_(static_cast<float>(imgNums_[0]->height())),
      numPrefix_(std::move(numPrefix)) {
    if (uiAtlas) {
        for (const Ref<Sprite>& sprite : imgNums_) sprite->setAtlas(uiAtlas);
    }
    showAtRest(FIRST_DIGIT);
}

int RollNumberRender::width() const {
    return widget_ ? widget_->width() : 0;
}

Vec3 RollNumberRender::localPosition() const {
    return goNum_->localPosition();
}

void RollNumberRender::setLocalPosition(Vec3 position) {
    goNum_->setLocalPosition(position);
}

void RollNumberRender::Update(int endNum, float duration) {
    if (isDispose_ || endNum == endNum_) return;
    // Stops a running roll and records the new target. With no duration, or a target of 0, this is
    // already the end result.
    showAtRest(endNum);
    if (duration <= 0 || endNum <= 0) return;
    duration_ = duration;
    nextNum_ = 1;
    put(*imgNums_[0], 0, shownPosition_);
    imgNums_[1]->node()->setActive(true);
    beginStep();
}

void RollNumberRender::UpdateDelay(int delayMs, int endNum, float duration) {
    delayTimer_.setTimeout({this, [=, this] { Update(endNum, duration); }}, delayMs);
}

void RollNumberRender::SetActive(bool isActive) {
    // Cleared when showing as well, so an update that was still waiting cannot replace what the
    // caller sets next.
    delayTimer_.clear();
    if (isDispose_) return;
    goNum_->setActive(isActive);
    if (!isActive) showAtRest(endNum_);
}

void RollNumberRender::AddBaseLayers(int addLayer) {
    for (const Ref<Sprite>& sprite : imgNums_) sprite->setDepth(sprite->depth() + addLayer);
}

void RollNumberRender::Reset() {
    delayTimer_.clear();
    // Prefix and atlas change before the digit is shown, because the sprite name is built from the
    // prefix.
    numPrefix_ = DEFALUT_NUM_PREFIX;
    for (const Ref<Sprite>& sprite : imgNums_) sprite->setAtlas(UIResource::iconCommon());
    showAtRest(FIRST_DIGIT);
    setLocalPosition({});
}

void RollNumberRender::Dispose() {
    if (std::exchange(isDispose_, true)) return;
    delayTimer_.clear();
    showAtRest(FIRST_DIGIT);
}

void RollNumberRender::showAtRest(int digit) {
    // The slide stops first, so it cannot move the sprites again once they are placed.
    Tween::stop(slide_);
    endNum_ = digit;
    put(*imgNums_[0], digit, shownPosition_);
    put(*imgNums_[1], digit, waitingPosition_);
    imgNums_[1]->node()->setActive(false);
}

void RollNumberRender::put(Sprite& sprite, int digit, Vec3 position) {
    sprite.setSpriteName(numPrefix_ + std::to_string(digit));
    sprite.node()->setLocalPosition(position);
    crop(sprite);
}

void RollNumberRender::crop(Sprite& sprite) {
    const float above = sprite.node()->localPosition().y - shownPosition_.y;
    sprite.setFill(above > 0 ? SpriteFill::Up : SpriteFill::Down);
    // At a height of 40, a sprite 10 above its place keeps 0.75 of itself, while the one coming
    // in, 30 below, shows 0.25. Together they fill exactly one digit.
    sprite.setFillAmount(1 - std::abs(above) / imgHeight_);
}

void RollNumberRender::beginStep() {
    // Even figures use the first sprite and odd ones the second, so the sprite that just slid out
    // is reused for the next figure.
    put(*imgNums_[nextNum_ % 2], nextNum_, waitingPosition_);
    const auto steps = static_cast<float>(endNum_);
    // Rises with each step, so the roll slows down. For a target of 3 in 0.9 seconds the steps
    // take about 0.18, 0.29 and 0.33, or 0.80 in all.
    const float pace = std::sin(static_cast<float>(nextNum_) / steps * std::numbers::pi_v<float> * 0.5f) + STEP_FLOOR;
    slide_ = Tween::value(unowned([] { return 0.0; }), {this, &RollNumberRender::onSlide}, 1, duration_ / steps * pace);
    slide_->onComplete({this, &RollNumberRender::endStep});
}

void RollNumberRender::onSlide(double progress) {
    const Vec3 rise(0, imgHeight_ * progress, 0);
    Sprite& coming = *imgNums_[nextNum_ % 2];
    Sprite& going = *imgNums_[1 - nextNum_ % 2];
    coming.node()->setLocalPosition(waitingPosition_ + rise);
    going.node()->setLocalPosition(shownPosition_ + rise);
    crop(coming);
    crop(going);
}

void RollNumberRender::endStep() {
    // Resting moves the final figure to the first sprite, which matters for odd targets, as those
    // end on the second.
    if (nextNum_ == endNum_) return showAtRest(endNum_);
    ++nextNum_;
    beginStep();
}

}  // namespace jade
