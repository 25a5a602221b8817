/*
 * Tracks of each added clip are bound once to indices into a shared target list, so a frame needs
 * no lookup by path. Once per frame a system advances the enabled instances: the current
 * playback's clock moves on, wraps or ends, a fade runs down beside it, and the nodes are posed.
 * Posing has two routes, a direct one from tracks to nodes and a buffered one for blending. States
 * pair with bindings, and targets with rests, by index, so each pair must grow together.
 */
#include "engine/anim/animation.h"

#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

/// Where in its clip a state is after playing for `time`.
float clipTime(const AnimationState& state, float time) {
    // A one-shot clip needs no clamping, since curves hold their end values. Ping-pong folds a
    // double length back: with length 2, time 3 gives 2 - |3 - 2| = 1, on the way back.
    const float length = state.length();
    if (state.wrap == WrapMode::Once || length <= 0) return time;
    if (state.wrap == WrapMode::Loop) return glm::mod(time, length);
    return length - std::abs(glm::mod(time, 2 * length) - length);
}

}  // namespace

int Animation::indexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return NONE;
}

AnimationState* Animation::state(std::string_view name) {
    const int index = indexOf(name);
    return index == NONE ? nullptr : &states_[index];
}

float Animation::length(std::string_view name) const {
    const int index = indexOf(name);
    return index == NONE ? 0 : states_[index].length();
}

void Animation::addClip(const Ref<AnimationClip>& clip, std::string name) {
    Binding binding;
    // A missing node still adds NONE, so the list stays in step with the clip's tracks when both
    // are walked together.
    for (const AnimationTrack& track : clip->tracks()) binding.targets.push_back(bindTarget(track));
    int index = indexOf(name);
    if (index == NONE) {
        index = static_cast<int>(states_.size());
        states_.emplace_back();
        bindings_.emplace_back();
    }
    // Replacing a clip keeps its index but resets wrap to the clip's own and speed to 1.
    states_[index] = {std::move(name), clip, clip->wrap()};
    bindings_[index] = std::move(binding);
    findResting();

    // Only a model that is one skin and nothing else can be left unposed while that skin is out of sight.
    const auto drawables = node()->getAllInChildren<Drawable>();
    skin_ = drawables.size() == 1 ? drawables[0].as<SkinnedMeshRenderer>() : nullptr;
}

int Animation::bindTarget(const AnimationTrack& track) {
    const Ref<Node> moved = track.path.empty() ? node() : node()->find(track.path);
    if (!moved) return NONE;
    // Tracks from different clips that reach the same node share one target.
    auto target = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.node == moved; });
    if (target == targets_.end()) {
        // Taken only when the node is first bound; later clips that move it keep this rest.
        rests_.push_back({moved->localPosition(), moved->localRotation(), moved->localScale(), Color(1)});
        target = targets_.insert(target, {moved, nullptr});
    }
    // The flags gather over all clips. A part that no clip animates stays unset, and posing leaves
    // it as it finds it.
    target->moves |= !track.position.empty();
    target->turns |= !track.rotation.empty();
    target->scales |= !track.scale.empty();
    if (!track.color.empty() && !target->tinted) {
        target->tinted = moved->get<Drawable>();
        if (target->tinted) rests_[target - targets_.begin()].color = target->tinted->tint;
    }
    return static_cast<int>(target - targets_.begin());
}

// A clip added later may bring targets that the earlier ones leave at rest.
void Animation::findResting() {
    // If one clip moves targets 0 and 1 and a later one 1 and 2, the first must hold 2 at rest and
    // the second 0.
    std::vector<int> tracks;
    for (Binding& binding : bindings_) {
        tracks.assign(targets_.size(), 0);
        for (const int target : binding.targets) {
            if (target != NONE) ++tracks[target];
        }
        binding.resting.clear();
        binding.stacked = false;
        for (size_t target = 0; target < tracks.size(); ++target) {
            if (tracks[target] == 0) binding.resting.push_back(static_cast<int>(target));
            binding.stacked |= tracks[target] > 1;
        }
    }
}

void Animation::remap(const CloneMap& map) {
    map(skin_);
    // Bindings and rests hold indices and values, so only the handles need mapping.
    for (Target& target : targets_) {
        map(target.node);
        map(target.tinted);
    }
}

bool Animation::crossFade(std::string_view name, float seconds) {
    const int index = indexOf(name);
    if (index == NONE) return false;
    // A start by name overrides the pending default clip; an unknown name has returned above and
    // leaves it pending.
    startsDefault_ = false;
    const AnimationState& next = states_[index];
    if (playing_ && current_.state == index && next.wrap != WrapMode::Once) return true;
    fading_ = current_;
    // With nothing to blend from, the fade length is zero and the new clip shows at once.
    fadeLength_ = fadeLeft_ = fading_.state == NONE ? 0 : seconds;
    // A clip played backwards starts at its end.
    current_ = {index, next.speed < 0 ? next.length() : 0};
    playing_ = true;
    return true;
}

void Animation::stop() {
    playing_ = false;
    startsDefault_ = false;
    // Clearing the state also keeps the next start from fading out of the stopped clip.
    current_ = {};
    fadeLeft_ = 0;
}

void Animation::onEnable() {
    static bool scheduled = false;
    if (!std::exchange(scheduled, true)) FrameLoop::addSystem(FrameLoop::Stage::Animation, &Animation::advanceAll);
    Roster<Animation>::add(this);
    // Starting waits for the next advance, so a clip played in between wins. One that was paused
    // by disabling simply goes on.
    startsDefault_ = !playing_;
}

void Animation::onDisable() {
    Roster<Animation>::remove(this);
}

void Animation::advanceAll() {
    for (Animation* animation : Roster<Animation>::all()) animation->advance(Clock::deltaTime());
}

void Animation::advance(float seconds) {
    // The exchange comes first, so the flag is spent even when automatic play is off.
    if (std::exchange(startsDefault_, false) && playAutomatically) play();
    if (!playing_) return;

    const AnimationState& playing = states_[current_.state];
    current_.time += seconds * playing.speed;
    if (playing.wrap == WrapMode::Once) {
        playing_ = playing.speed < 0 ? current_.time > 0 : current_.time < playing.length();
    } else if (playing.length() > 0) {
        // Kept small, or a float would grow too coarse.
        current_.time = glm::mod(current_.time, 2 * playing.length());
    }
    // A clip that ends drops its fade, so its last pose shows unblended.
    fadeLeft_ = playing_ ? std::max(fadeLeft_ - seconds, 0.0f) : 0;
    if (fadeLeft_ > 0) fading_.time += seconds * states_[fading_.state].speed;

    // A clip that has just ended is posed even when culled, because later frames return early and
    // would never write its last pose.
    if (!playing_ || !skin_ || !skin_.get()->wasCulled()) applyPose();
}

void Animation::sample(const Playback& playback, std::vector<Pose>& poses) const {
    poses.assign(rests_.begin(), rests_.end());

    const AnimationState& state = states_[playback.state];
    const float time = clipTime(state, playback.time);
    const int* target = bindings_[playback.state].targets.data();
    for (const AnimationTrack& track : state.clip->tracks()) {
        const int index = *target++;
        if (index == NONE) continue;
        Pose& pose = poses[index];
        // The fallback is the pose so far, so a second track on one node replaces only the parts
        // it has keys for.
        pose = {track.position.at(time, pose.position), track.rotation.at(time, pose.rotation),
                track.scale.at(time, pose.scale), track.color.at(time, pose.color)};
    }
}

void Animation::applyPose() {
    // Stacked tracks need the buffer: written directly, a second track would put the parts it
    // lacks back to rest.
    if (fadeLeft_ > 0 || bindings_[current_.state].stacked) {
        // Shared by all instances to save allocations; sampling refills them whole, so nothing
        // carries over.
        static std::vector<Pose> poses;
        static std::vector<Pose> fadingPoses;
        sample(current_, poses);
        if (fadeLeft_ > 0) {
            sample(fading_, fadingPoses);
            // The old pose's weight: with 0.3 of 0.4 seconds left it is 0.75, falling to 0.
            const float share = fadeLeft_ / fadeLength_;
            for (size_t i = 0; i < poses.size(); ++i) {
                const Pose &now = poses[i], &old = fadingPoses[i];
                poses[i] = {interpolate(now.position, old.position, share),
                            interpolate(now.rotation, old.rotation, share), interpolate(now.scale, old.scale, share),
                            interpolate(now.color, old.color, share)};
            }
        }
        for (size_t i = 0; i < targets_.size(); ++i) pose(i, poses[i]);
    } else {
        poseFromTracks(current_);
    }
}

void Animation::pose(size_t index, const Pose& pose) {
    const Target& target = targets_[index];
    Node* moved = target.node.get();
    if (!moved) return;
    moved->setLocalTransform(target.moves ? pose.position : moved->localPosition(),
                             target.turns ? pose.rotation : moved->localRotation(),
                             target.scales ? pose.scale : moved->localScale());
    if (Drawable* tinted = target.tinted.get()) tinted->tint = pose.color;
}

void Animation::poseFromTracks(const Playback& playback) {
    const AnimationState& state = states_[playback.state];
    const Binding& binding = bindings_[playback.state];
    const float time = clipTime(state, playback.time);
    const int* index = binding.targets.data();
    for (const AnimationTrack& track : state.clip->tracks()) {
        const int i = *index++;
        if (i == NONE) continue;
        const Target& target = targets_[i];
        Node* moved = target.node.get();
        if (!moved) continue;
        // A curve reads its fallback only when it has no keys.
        const Pose& rest = rests_[i];
        moved->setLocalTransform(target.moves ? track.position.at(time, rest.position) : moved->localPosition(),
                                 target.turns ? track.rotation.at(time, rest.rotation) : moved->localRotation(),
                                 target.scales ? track.scale.at(time, rest.scale) : moved->localScale());
        if (Drawable* tinted = target.tinted.get()) tinted->tint = track.color.at(time, rest.color);
    }
    // Without this, nodes moved only by another clip would keep its last pose.
    for (const int i : binding.resting) pose(i, rests_[i]);
}

}  // namespace jade
