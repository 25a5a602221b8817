/*
 * Keeps a cache of loaded sounds by name and decides what happens to each when it is asked for or
 * arrives. Play() starts a cached sound directly; otherwise it notes the name as a waiting effect
 * or as the one waiting track, and onMusicLoaded() looks there to see what to do with the new
 * sound. Music passes through TruelyPlayBGM(), which keeps the current track in bgm_ even while
 * the music is off, so that it can be resumed.
 */
#include "assets/sound/sound_mgr.h"

#include "assets/data/common_tables.h"
#include "assets/loading/load_mgr.h"
#include "assets/sound/sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace jade {

void SoundMgr::awake() {
    instance = this;
    if (bgmPlayer) return;
    bgmPlayer = node()->add<AudioSource>();
    bgmPlayer->setLoop(true);
}

void SoundMgr::Play(const std::string& name, bool needPlay) {
    if (name.empty() || (!needPlay && !isPlaySound())) return;
    const auto cached = soundCache_.find(name);
    if (cached == soundCache_.end()) {
        // There is one waiting track, so the last one asked for wins. It is noted even when the
        // name is loading already, which turns a plain preload into the music.
        if (needPlay) {
            waitingTrack_ = name;
        } else if (!soundLoading_.contains(name)) {
            // Tested before Load(), which enters the name in soundLoading_.
            waitingEffects_.insert(name);
        }
        Load(name);
    } else if (needPlay) {
        TruelyPlayBGM(cached->second);
    } else if (!cached->second->IsPlaying() || EffectSoundUtils::CheckSoundUrlIsEffectSound(name)) {
        cached->second->playAsEffect();
    }
}

void SoundMgr::PlayBGM(const std::string& name) {
    if (bgm_) std::exchange(bgm_, nullptr)->Release();
    // Without this, a track asked for earlier could still arrive and become the music.
    waitingTrack_.clear();
    if (isPlayBGM()) Play(name, true);
}

void SoundMgr::Load(const std::string& name) {
    if (soundCache_.contains(name) || !soundLoading_.insert(name).second) return;
    LoadMgr::instance->LoadResource("sound/" + name, LoadType::MP3, {this, &SoundMgr::onMusicLoaded}, {.rURI = name});
}

void SoundMgr::onMusicLoaded(LoadTask& task) {
    const std::string& name = task.rURI;
    // The notes are cleared before the clip is checked, so a name whose load failed can be asked
    // for again.
    soundLoading_.erase(name);
    const bool isEffect = waitingEffects_.erase(name) > 0;
    const bool isTrack = waitingTrack_ == name;
    if (isTrack) waitingTrack_.clear();

    const Ref<AudioClip> clip = task.getResource<AudioClip>();
    if (!clip) return;
    const Ref<Sound> sound = soundCache_[name] = make<Sound>(clip);
    if (isTrack) {
        TruelyPlayBGM(sound);
    } else if (isEffect) {
        sound->playAsEffect();
    }
}

void SoundMgr::TruelyPlayBGM(const Ref<Sound>& sound) {
    waitingTrack_.clear();
    // The same sound is not released, so asking for the current track again does not end it first.
    if (bgm_ && bgm_ != sound) bgm_->Release();
    bgm_ = sound;
    if (isPlayBGM()) {
        bgm_->playOn(bgmPlayer);
    } else {
        bgm_->Pause();
    }
}

void SoundMgr::setPlayBGM(bool on) {
    isPlayBGM_ = on;
    if (bgm_) {
        // Tests isPlayBGM() rather than `on`, because the player's own choice can still keep the
        // music off.
        isPlayBGM() ? bgm_->playOn(bgmPlayer) : bgm_->Pause();
    } else if (isPlayBGM()) {
        playCurMapBgm();
    }
}

void SoundMgr::setPlaySound(bool on) {
    isPlaySound_ = on;
    if (!on) StopAndDisposAllSounds();
}

void SoundMgr::StopAndDisposAllSounds() {
    for (const auto& [name, sound] : soundCache_) {
        // Stopping comes first, since DisposAll() keeps whatever is still playing.
        if (sound != bgm_) sound->Release();
    }
    DisposAll();
}

void SoundMgr::DisposAll() {
    // soundLoading_ stays as it is: a load under way is not requested twice, and its sound is
    // still cached when it arrives.
    waitingEffects_.clear();
    waitingTrack_.clear();
    std::erase_if(soundCache_,
                  [this](const auto& entry) { return entry.second != bgm_ && !entry.second->IsPlaying(); });
}

bool SoundMgr::isPlaying(const std::string& name) const {
    const auto cached = soundCache_.find(name);
    return cached != soundCache_.end() && cached->second->IsPlaying();
}

}  // namespace jade
