#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace jade {

class Atlas;
class Sprite;

/// Steps the sprite of its node through the pictures of its atlas whose names begin with a prefix. It plays from the
/// moment it is added.
class SpriteAnimation : public Cloned<SpriteAnimation> {
public:
    int framesPerSecond = 10;
    bool loop = true;
    /// Gives the sprite each frame's own size.
    bool snap = false;

    const std::string& namePrefix() const { return prefix_; }
    /// Another prefix starts from its first frame.
    void setNamePrefix(std::string_view prefix);

    /// False when paused, and after the last frame of one that does not loop.
    bool isPlaying() const { return playing_; }
    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    /// Plays from the first frame.
    void resetToBeginning();

protected:
    void onEnable() override;
    void remap(const CloneMap& map) override;

private:
    void update() override;
    /// False while there are none, as before the atlas has loaded.
    bool findFrames();
    void showFrame();

    std::string prefix_;
    Handle<Sprite> sprite_;
    Handle<Atlas> framesAtlas_;
    std::vector<std::string> frames_;
    size_t frame_ = 0;
    float elapsed_ = 0;
    bool playing_ = true;
};

}  // namespace jade
