/*
 * Advances a frame counter by elapsed time and gives the sprite the matching name from its atlas.
 * The steps go through findFrames(), which looks up the sprite and the names when needed, so
 * playback waits until an atlas is there.
 */
#include "widgets/sprite_animation.h"

#include "engine/loop/clock.h"
#include "widgets/sprite.h"

namespace jade {

void SpriteAnimation::setNamePrefix(std::string_view prefix) {
    if (prefix == prefix_) return;
    prefix_ = prefix;
    // An empty list makes findFrames() collect the names for the new prefix.
    frames_.clear();
    frame_ = 0;
    elapsed_ = 0;
    showFrame();
}

void SpriteAnimation::resetToBeginning() {
    frame_ = 0;
    elapsed_ = 0;
    playing_ = true;
    showFrame();
}

void SpriteAnimation::onEnable() {
    showFrame();
}

void SpriteAnimation::remap(const CloneMap& map) {
    map(sprite_);
}

void SpriteAnimation::update() {
    if (!playing_ || framesPerSecond <= 0 || !findFrames()) return;
    elapsed_ += Clock::deltaTime();
    const auto steps = static_cast<size_t>(elapsed_ * static_cast<float>(framesPerSecond));
    // Only whole frames are taken off: 0.25 seconds at 10 frames a second make 2 steps and leave
    // 0.05.
    elapsed_ -= static_cast<float>(steps) / static_cast<float>(framesPerSecond);
    frame_ += steps;
    if (frame_ >= frames_.size()) {
        frame_ = loop ? frame_ % frames_.size() : frames_.size() - 1;
        playing_ = loop;
    }
    showFrame();
}

bool SpriteAnimation::findFrames() {
    if (!sprite_) sprite_ = node()->get<Sprite>();
    const Ref<Atlas> atlas = sprite_ ? sprite_->atlas() : nullptr;
    if (!atlas || prefix_.empty()) return false;
    if (frames_.empty() || framesAtlas_ != atlas) {
        framesAtlas_ = atlas;
        frames_ = atlas->spriteNames(prefix_);
    }
    return !frames_.empty();
}

void SpriteAnimation::showFrame() {
    if (!findFrames()) return;
    // The remainder keeps the index in range when another atlas has fewer frames.
    sprite_->setSpriteName(frames_[frame_ % frames_.size()]);
    if (snap) sprite_->makePixelPerfect();
}

}  // namespace jade
