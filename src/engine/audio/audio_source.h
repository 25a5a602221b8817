#pragma once

#include "engine/scene/component.h"

namespace jade {

class AudioClip;

/// Plays one clip at a time, and stops with its node. Whether it is playing follows the game clock, so it answers the
/// same with and without a sound device.
class AudioSource final : public Component {
public:
    const Ref<AudioClip>& clip() const { return clip_; }
    /// Stops what is playing.
    void setClip(Ref<AudioClip> clip);

    bool loop() const { return loop_; }
    /// Holds from the next start of a clip.
    void setLoop(bool loop) { loop_ = loop; }

    /// From 0 to 1.
    float volume() const { return volume_; }
    void setVolume(float volume);

    /// Goes on where it was paused; otherwise starts the clip from its beginning. Does nothing without a clip.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;

private:
    enum class State { Stopped, Playing, Paused };
    static constexpr int NO_VOICE = -1;

    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }
    void startVoice();
    bool ownsVoice() const;
    bool ownsStream() const;

    Ref<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    State state_ = State::Stopped;
    /// While playing, the game time at which the clip ends; while paused, the seconds that are left.
    double end_ = 0;
    int voice_ = NO_VOICE;
};

}  // namespace jade
