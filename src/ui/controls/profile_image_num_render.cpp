/*
 * Draws a number with one sprite for each character, in the slots that the layout keeps under
 * "values". `Update` lays the figures out from the left, fits the widths of the values and of the
 * whole display, and reports the display's width to the handler after a delay.
 */
#include "ui/controls/profile_image_num_render.h"

#include "core/time/timer_mgr.h"
#include "engine/scene/node.h"
#include "widgets/sprite.h"

namespace jade {

ProfileImageNumRender::ProfileImageNumRender(const Ref<Node>& displayObject, std::string numPrefix,
                                             const Ref<Atlas>& uiAtlas)
    : displayObject_(displayObject),
      widgetFightPower_(displayObject->get<Widget>()),
      numPrefix_(std::move(numPrefix)),
      uiAtlas_(uiAtlas) {
    const Ref<Node> values = displayObject->at("values");
    widgetValue_ = values->get<Widget>();
    for (const Ref<Node>& slot : values->children()) listAllSprite_.emplace_back(slot->get<Sprite>());
    // The first slot's width is taken as the step for every figure.
    if (values->childCount() > 0) simpleSpriteWidth_ = values->child(0)->get<Widget>()->width();
}

void ProfileImageNumRender::Update(int64_t value, CompleteHandler onComplete) {
    onCompleteHandler_ = std::move(onComplete);
    valueWidth_ = 0;
    const std::string figures = std::to_string(value);
    for (size_t i = 0; i < listAllSprite_.size(); ++i) {
        Sprite& sprite = *listAllSprite_[i];
        if (i >= figures.size()) {
            sprite.node()->setActive(false);
            continue;
        }
        sprite.node()->setActive(true);
        if (uiAtlas_) sprite.setAtlas(uiAtlas_);
        // The sprite's name is the prefix and the character: with prefix "fp_", the figure 7 uses
        // "fp_7".
        sprite.setSpriteName(numPrefix_ + figures[i]);
        tempPosition_.x = valueWidth_;
        sprite.node()->setLocalPosition(tempPosition_);
        // A sprite without an atlas adds no width, so the next figure takes the same place.
        if (sprite.atlas()) valueWidth_ += static_cast<float>(simpleSpriteWidth_);
    }
    const int drawn = static_cast<int>(valueWidth_);
    // Must be read before the values get their new width below, since the old one is subtracted. A
    // display of 200 with values of 80 that now draw 100 becomes 220.
    fightPowerWidth_ = widgetFightPower_->width() + drawn - widgetValue_->width();
    widgetValue_->setWidth(drawn);
    // The display grows and shrinks with its figures, so that a caller can place it by the width it reports.
    widgetFightPower_->setWidth(fightPowerWidth_);

    // Each update reports on its own, with the width at that moment, even after a newer one.
    if (!onCompleteHandler_) return;
    const Handle<Node> display = displayObject_;
    const Handle<Widget> widget = widgetFightPower_;
    // The callback holds handles and a copy of the handler, not `this`, so it does not depend on
    // this object. If the display is gone by then, nothing is reported.
    TimerMgr::intance->setTimeout(unowned([display, widget, handler = onCompleteHandler_] {
                                      if (display && widget) handler(Ref<Node>(display), widget->width());
                                  }),
                                  COMPLETE_DELAY_MS);
}

}  // namespace jade
