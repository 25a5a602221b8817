#pragma once

#include "core/time/timer_mgr.h"

namespace jade {

class AudioClip;
class AudioSource;

/// A loaded clip, and its one play.
class Sound final : public Object {
public:
    explicit Sound(Ref<AudioClip> clip) : clip_(std::move(clip)) {}
    ~Sound() override { Release(); }

    bool IsPlaying() const { return isPlaying_; }

    /// Starts over, on a player of its own that goes when the clip has ended.
    void playAsEffect();
    /// Starts on a source that outlives the play, or goes on there after a pause.
    void playOn(const Ref<AudioSource>& source);
    void Pause();
    /// Stops and lets go of the player.
    void Release();

private:
    void start();

    Ref<AudioClip> clip_;
    Handle<AudioSource> player_;
    bool ownsPlayer_ = false;
    bool isPlaying_ = false;
    Timer playingTimer_;
};

}  // namespace jade
