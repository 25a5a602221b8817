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
/// Who last started a stream. The mixer plays one at a time, which is the music.
Handle<AudioSource> streamOwner;

}  // namespace

void AudioSource::setClip(Ref<AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    const int level = static_cast<int>(volume_ * MIX_MAX_VOLUME);
    if (ownsStream()) {
        Mix_VolumeMusic(level);
    } else if (ownsVoice()) {
        Mix_Volume(voice_, level);
    }
}

void AudioSource::play() {
    if (!clip_) return;
    if (state_ == State::Paused) {
        if (ownsStream()) Mix_ResumeMusic();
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
    if (ownsStream()) Mix_PauseMusic();
    if (ownsVoice()) Mix_Pause(voice_);
    end_ -= Clock::time();
    state_ = State::Paused;
}

void AudioSource::stop() {
    if (ownsStream()) {
        Mix_HaltMusic();
        streamOwner = nullptr;
    }
    if (ownsVoice()) Mix_HaltChannel(voice_);
    voice_ = NO_VOICE;
    state_ = State::Stopped;
}

bool AudioSource::isPlaying() const {
    return state_ == State::Playing && Clock::time() < end_;
}

/// With every voice busy the clip runs its time unheard.
void AudioSource::startVoice() {
    if (clip_->isStreamed()) {
        // The stream that played before is cut off, and its source runs its time unheard.
        streamOwner = this;
        setVolume(volume_);
        Mix_PlayMusic(clip_->decoded_.stream, loop_ ? FOREVER : 0);
        return;
    }
    voice_ = Mix_GroupAvailable(ANY_GROUP);
    if (voice_ == NO_VOICE) return;
    voiceOwners[voice_] = this;
    setVolume(volume_);
    Mix_PlayChannel(voice_, clip_->decoded_.samples, loop_ ? FOREVER : 0);
}

bool AudioSource::ownsStream() const {
    return streamOwner == this;
}

bool AudioSource::ownsVoice() const {
    return voice_ != NO_VOICE && voiceOwners.at(voice_) == this;
}

}  // namespace jade
