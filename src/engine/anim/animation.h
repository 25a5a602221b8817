#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace jade {

class Drawable;

/// A clip as one `Animation` plays it.
struct AnimationState {
    std::string name;
    Ref<AnimationClip> clip;
    WrapMode wrap = WrapMode::Once;
    float speed = 1;

    /// In seconds, at speed 1.
    float length() const { return clip->length(); }
};

/// Plays named clips on its node and those below it, one at a time. Time runs whether or not anything is drawn; only
/// the posing of a skinned model that no camera sees is put off until one does.
class Animation : public Cloned<Animation> {
public:
    /// Adds or replaces a clip, which may come from another model with the same node paths. Tracks whose node is
    /// missing are left out. The nodes' transforms at this moment count as their rest.
    void addClip(const Ref<AnimationClip>& clip, std::string name);
    bool hasClip(std::string_view name) const { return indexOf(name) != NONE; }
    /// In the order added.
    const std::vector<AnimationState>& states() const { return states_; }
    /// Null when there is no such clip; good until the next `addClip`.
    AnimationState* state(std::string_view name);
    /// In seconds; 0 when there is no such clip.
    float length(std::string_view name) const;

    /// What `play()` plays; empty for none.
    const std::string& defaultClip() const { return defaultClip_; }
    void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    /// Whether the default clip starts when this is enabled with nothing playing.
    bool playAutomatically = true;

    /// Plays from the start; a repeating clip that is playing already just goes on. False when there is no such clip.
    bool play(std::string_view name) { return crossFade(name, 0); }
    bool play() { return play(defaultClip_); }
    /// Like `play`, but blends over from what played before.
    bool crossFade(std::string_view name, float seconds);
    /// Leaves the nodes as they stand. Disabling the component or its node only pauses it.
    void stop();

    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view name) const { return playing_ && states_[current_.state].name == name; }

protected:
    void onEnable() override;
    void onDisable() override;
    void remap(const CloneMap& map) override;

private:
    friend class Roster<Animation>;
    static constexpr int NONE = -1;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Color color;
    };
    /// A node that some clip moves. Kept small: every frame walks them.
    struct Target {
        Handle<Node> node;
        Handle<Drawable> tinted;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    /// How the tracks of one state's clip meet the targets.
    struct Binding {
        /// For each track, the index in `targets_` of its node.
        std::vector<int> targets;
        /// The targets that no track moves, which are held at rest.
        std::vector<int> resting;
        /// Some target has more than one track, each going on from what the one before left.
        bool stacked = false;
    };
    struct Playback {
        int state = NONE;
        float time = 0;
    };

    static void advanceAll();

    int indexOf(std::string_view name) const;
    int bindTarget(const AnimationTrack& track);
    void findResting();
    void advance(float seconds);
    void sample(const Playback& playback, std::vector<Pose>& poses) const;
    void applyPose();
    void pose(size_t index, const Pose& pose);
    /// Poses straight from the tracks, reading a rest only where a track leaves it out.
    void poseFromTracks(const Playback& playback);

    std::vector<AnimationState> states_;
    /// One for each state.
    std::vector<Binding> bindings_;
    std::vector<Target> targets_;
    /// Of each target: what a clip leaves out shows this.
    std::vector<Pose> rests_;
    std::string defaultClip_;
    Handle<Drawable> skin_;
    Playback current_;
    Playback fading_;
    float fadeLength_ = 0;
    float fadeLeft_ = 0;
    bool playing_ = false;
    bool startsDefault_ = false;
    size_t rosterIndex_ = 0;
};

}  // namespace jade
