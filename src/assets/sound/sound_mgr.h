#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace jade {

class AudioSource;
class LoadTask;
class Sound;

/// Plays the music and the sound effects, by the name of their bundle below "sound/", and keeps what it has loaded.
class SoundMgr final : public Component {
public:
    static inline Handle<SoundMgr> instance;
    /// The source of the music. Unless the scene has set one, the manager makes its own.
    static inline Handle<AudioSource> bgmPlayer;

    /// The player's choices, which the settings keep current. They take effect with the next switch or play.
    static inline bool isMusic = true;
    static inline bool isSoundEffect = true;
    /// Asked for the music of the current map, when the music is switched on and there is no track to resume.
    static inline Action playCurMapBgm;

    /// Plays an effect, or with `needPlay` makes the sound the music. An effect that is still loading or playing is not
    /// started again, except that the sounds of visual effects restart.
    void Play(const std::string& name, bool needPlay = false);
    /// Ends the current track, and starts this one if the music is on.
    void PlayBGM(const std::string& name);
    /// Loads without playing.
    void Load(const std::string& name);

    /// The game's own switches, for example while a voice message plays. Both also need the player's choice.
    bool isPlayBGM() const { return isPlayBGM_ && isMusic; }
    bool isPlaySound() const { return isPlaySound_ && isSoundEffect; }
    void setPlayBGM(bool on);
    void setPlaySound(bool on);

    /// Stops every effect, then does as DisposAll().
    void StopAndDisposAllSounds();
    /// Frees the sounds that are neither playing nor the music. What is still loading will not play.
    void DisposAll();

    bool isPlaying(const std::string& name) const;

private:
    void awake() override;

    void onMusicLoaded(LoadTask& task);
    void TruelyPlayBGM(const Ref<Sound>& sound);

    // All by name
    std::unordered_map<std::string, Ref<Sound>> soundCache_;
    std::unordered_set<std::string> soundLoading_;
    std::unordered_set<std::string> waitingEffects_;
    /// The track that becomes the music when it arrives; empty for none.
    std::string waitingTrack_;

    Ref<Sound> bgm_;
    bool isPlayBGM_ = true;
    bool isPlaySound_ = true;
};

}  // namespace jade
