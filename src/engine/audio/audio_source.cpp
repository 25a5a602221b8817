#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/loop/clock.h"

namespace jade {
namespace {

constexpr int FOREVER = -1;
constexpr int ANY_GROUP = -1;

/// Who last started each of the mixer's voices: one that has run out is handed to the next source that plays.
std::map<int, Handle<AudioSource>> voiceOwners;

}  // namespace

void AudioSource::setClip(Ref<AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (ownsVoice()) Mix_Volume(voice_, static_cast<int>(volume_ * MIX_MAX_VOLUME));
}

void AudioSource::play() {
    if (!clip_) return;
    if (state_ == State::Paused) {
        if (ownsVoice()) Mix_Resume(voice_);
    } else {
        stop();
        startVoice();
        end_ = loop_ ? std::numeric_limits<double>::infinity() : clip_->length();
    }
    end_ += Clock::time();
    state_ = State::Playing;
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    if (ownsVoice()) Mix_Pause(voice_);
    end_ -= Clock::time();
    state_ = State::Paused;
}

void AudioSource::stop() {
    if (ownsVoice()) Mix_HaltChannel(voice_);
    voice_ = NO_VOICE;
    state_ = State::Stopped;
}

bool AudioSource::isPlaying() const {
    return state_ == State::Playing && Clock::time() < end_;
}

/// With every voice busy the clip runs its time unheard.
void AudioSource::startVoice() {
    voice_ = Mix_GroupAvailable(ANY_GROUP);
    if (voice_ == NO_VOICE) return;
    voiceOwners[voice_] = this;
    setVolume(volume_);
    Mix_PlayChannel(voice_, clip_->samples_, loop_ ? FOREVER : 0);
}

bool AudioSource::ownsVoice() const {
    return voice_ != NO_VOICE && voiceOwners.at(voice_) == this;
}

}  // namespace jade
