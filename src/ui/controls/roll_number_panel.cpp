/*
 * Shows a number as a row of digits laid out from the left and rolls just those that change. Both
 * displays share this row, and each kind has its own pool. The panel borrows its node from the
 * caller, binds the digits on each request and lets go of everything when reset. The other display
 * owns a cloned node, keeps it and its digits through a reset, and destroys it only on disposal.
 */
#include "ui/controls/roll_number_panel.h"

#include "core/pool/object_pool.h"
#include "ui/controls/pools_ui.h"
#include "ui/controls/roll_number_render.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

constexpr int POOL_CAPACITY = 100;
constexpr int WIDTH_AT_REST = 40;

ObjectPool<RollNumberPanel> panelPool(POOL_CAPACITY);
ObjectPool<RollNumberAdvance> advancePool(POOL_CAPACITY);

// A null row is ignored. A failed return is logged as an error, a full pool only as information,
// since the row is then simply not kept.
template <class T>
void releaseInto(ObjectPool<T>& pool, const Ref<T>& row, std::string_view name) {
    if (!row) return;
    const PoolPushRet result = pool.release(row);
    if (result == PoolPushRet::STATUS_ERROR) logError("{}对象池归还错误！", name);
    if (result == PoolPushRet::FULL) logInfo("{}对象池已满，属性置null,未缓存", name);
}

}  // namespace

int RollNumberRow::panelWidth() const {
    return widgetValue_ ? widgetValue_->width() : 0;
}

// Appends to the list, so the digits of an earlier binding must be disposed of first. A missing
// child is skipped and the later ones move up: without "num3", "num4" serves as the third digit
// from the left.
void RollNumberRow::bindDigits(const Ref<Node>& values, const std::string& numPrefix, const Ref<Atlas>& atlas,
                               std::string_view missingDigit) {
    widgetValue_ = values->at<Widget>("");
    for (int place = 1; place <= MAX_NUM_COUNT; ++place) {
        if (const Ref<Node> goNum = values->find(fmt::format("num{}", place))) {
            rollNums_.push_back(make<RollNumberRender>(goNum, numPrefix, atlas));
        } else {
            logError("{}{}", missingDigit, place);
        }
    }
}

void RollNumberRow::show(int64_t value, float duration) {
    // Keeps the value as given, even where the digits show 0 or all nines instead.
    currentNumber_ = value;
    std::string digits = std::to_string(std::max<int64_t>(value, 0));
    // With 12 digits, a value of 13 figures shows as twelve nines.
    if (digits.size() > rollNums_.size()) digits.assign(rollNums_.size(), '9');

    int width = 0;
    for (size_t place = 0; place < rollNums_.size(); ++place) {
        // Places beyond the number are hidden, which also ends their roll; the others are set side
        // by side by their own widths.
        rollNums_[place]->SetActive(place < digits.size());
        if (place >= digits.size()) continue;
        rollNums_[place]->setLocalPosition({width, 0, 0});
        width += rollNums_[place]->width();
    }
    widgetValue_->setWidth(width);

    float changed = 0;
    // Goes from the right, so each further changed digit takes one share longer. From 1234 to 1356
    // in 1.2 seconds a share is 0.3: the 6 gets 0.3, the 5 gets 0.6, the 3 gets 0.9, and the 1
    // stays still. The comparison is with the digit's target, so one that is already rolling there
    // is not restarted.
    for (size_t place = digits.size(); place-- > 0;) {
        const int digit = digits[place] - '0';
        if (digit == rollNums_[place]->endNum()) continue;
        rollNums_[place]->Update(digit, duration / static_cast<float>(digits.size()) * ++changed);
    }
}

void RollNumberRow::disposeDigits() {
    // The list is emptied before the digits are disposed of, so a second call finds nothing to do.
    for (const Ref<RollNumberRender>& render : std::exchange(rollNums_, {})) render->Dispose();
    widgetValue_.reset();
    currentNumber_ = 0;
}

Ref<RollNumberPanel> RollNumberPanel::Request(const Ref<Node>& displayObject, const std::string& numPrefix,
                                              const Ref<Atlas>& uiAtlas) {
    const Ref<RollNumberPanel> panel = panelPool.request();
    panel->Init(displayObject, numPrefix, uiAtlas);
    return panel;
}

void RollNumberPanel::Release(const Ref<RollNumberPanel>& rollNumPanel) {
    releaseInto(panelPool, rollNumPanel, "RollNumberPanel");
}

void RollNumberPanel::Init(const Ref<Node>& displayObject, const std::string& numPrefix, const Ref<Atlas>& uiAtlas) {
    bindDigits(displayObject->at("values"), numPrefix, uiAtlas, "查找组件异常 , RollNumberPanel的 num");
    displayObject_ = displayObject;
}

void RollNumberPanel::Update(int64_t newFightPower, float duration) {
    if (!displayObject_) return;
    show(newFightPower, duration);
    displayObject_->setActive(true);
}

// The node belongs to the caller's layout, so it is only let go of, not destroyed; updates after
// this do nothing.
void RollNumberPanel::Dispose() {
    disposeDigits();
    displayObject_.reset();
}

Ref<RollNumberAdvance> RollNumberAdvance::Request(const std::string& numPrefix, const Ref<Atlas>& atlas) {
    const Ref<RollNumberAdvance> render = advancePool.request();
    // One that was released only after its panel had been destroyed has lost its display object with it.
    if (!render->displayObject_ || render->displayObject_->isDestroyed()) render->InitDisplayObject(numPrefix, atlas);
    render->displayObject_->setActive(true);
    return render;
}

void RollNumberAdvance::Release(const Ref<RollNumberAdvance>& render) {
    releaseInto(advancePool, render, "RollNumberAdvance");
}

void RollNumberAdvance::InitDisplayObject(const std::string& numPrefix, const Ref<Atlas>& atlas) {
    // Digits of a lost display must go first, because binding adds to the list.
    disposeDigits();
    displayObject_ = PoolsUI::Instance->CloneGoRollNumberAdvance();
    imgBg_ = displayObject_->at<Sprite>("bg");
    imgZhanLi_ = displayObject_->at<Sprite>("label");
    imgLight_ = displayObject_->at<Sprite>("light");
    bindDigits(displayObject_->at("rollNums/values"), numPrefix, atlas, "查找组件异常 , RollNumberAdvance 的 num");
}

void RollNumberAdvance::Update(int64_t newFightPower, float duration, bool isShowBg) {
    if (!displayObject_) return;
    imgBg_->node()->setActive(isShowBg);
    // Each update hides the light, whatever state it was left in.
    imgLight_->node()->setActive(false);
    show(newFightPower, duration);
    displayObject_->setActive(true);
}

void RollNumberAdvance::SetParent(const Ref<Node>& parent) {
    displayObject_->setParent(parent);
}

void RollNumberAdvance::SetPosition(float x, float y) {
    // Keeps the z that the node has.
    displayObject_->setLocalPosition({x, y, displayObject_->localPosition().z});
}

void RollNumberAdvance::SetScale(float scale) {
    displayObject_->setLocalScale(Vec3(scale));
}

void RollNumberAdvance::AddBaseLayers(int addLayer) {
    // The sum lets a reset undo all raises at once: after 10 and 5 it passes -15, which also
    // brings the sum back to 0.
    addedLayers_ += addLayer;
    for (const Ref<Sprite>& sprite : {imgBg_, imgZhanLi_, imgLight_}) sprite->setDepth(sprite->depth() + addLayer);
    for (const Ref<RollNumberRender>& render : rollNums_) render->AddBaseLayers(addLayer);
}

// Prepares the display for its next use: depths, digits and width go back to their resting state,
// and the hidden node is parked under the pool's parent.
void RollNumberAdvance::Reset() {
    if (!displayObject_) return;
    currentNumber_ = 0;
    AddBaseLayers(-addedLayers_);
    widgetValue_->setWidth(WIDTH_AT_REST);
    for (const Ref<RollNumberRender>& render : rollNums_) render->Reset();
    displayObject_->setActive(false);
    // The parent comes before the transform, so that the cleared transform is relative to the new
    // parent. Without an instance the node stays where it is.
    if (PoolsUI::Instance) displayObject_->setParent(PoolsUI::Instance->traRollNumberAdvancePool);
    displayObject_->resetLocalTransform();
}

void RollNumberAdvance::Dispose() {
    disposeDigits();
    if (!displayObject_) return;
    logInfo("--------------------------销毁RollNumberAdvance对象");
    // The field is emptied before the node is destroyed, so a later call returns early.
    std::exchange(displayObject_, nullptr)->destroy();
}

}  // namespace jade
