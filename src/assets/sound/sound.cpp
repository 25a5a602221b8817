#include "assets/sound/sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

/// A play is released this long after its clip's end, so that the device's buffer can run out.
constexpr int END_MARGIN_MS = 200;

}  // namespace

void Sound::playAsEffect() {
    Release();
    player_ = Node::create("SoundPlayer")->add<AudioSource>();
    ownsPlayer_ = true;
    start();
}

void Sound::playOn(const Ref<AudioSource>& source) {
    if (isPlaying_ && player_ == source) return;
    if (player_ != source) Release();
    player_ = source;
    start();
}

void Sound::start() {
    if (player_->clip() != clip_) player_->setClip(clip_);
    player_->play();
    isPlaying_ = true;
    if (player_->loop()) return;
    const int delay = static_cast<int>(clip_->length() * 1000 + END_MARGIN_MS);
    playingTimer_.setTimeout({this, &Sound::Release}, delay);
}

void Sound::Pause() {
    isPlaying_ = false;
    playingTimer_.clear();
    if (player_) player_->pause();
}

void Sound::Release() {
    playingTimer_.clear();
    if (player_) {
        player_->stop();
        if (ownsPlayer_) player_->node()->destroy();
    }
    player_.reset();
    ownsPlayer_ = isPlaying_ = false;
}

}  // namespace jade
