#pragma once

#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/base/object.h"

namespace jade {

enum class WrapMode {
    Once,  ///< stops in its last pose
    Loop,
    PingPong,
};

/// What a clip does to one node; an empty curve leaves that part at rest. Times are seconds.
struct AnimationTrack {
    /// Below the node of the `Animation`; empty for that node itself.
    std::string path;
    Curve<Vec3> position;
    Curve<Quat> rotation;
    Curve<Vec3> scale;
    /// The tint of the node's drawable.
    Curve<Color> color;

    float endTime() const {
        return std::max({position.endTime(), rotation.endTime(), scale.endTime(), color.endTime()});
    }
};

/// A motion that never changes, shared by every model that plays it.
class AnimationClip : public Object {
public:
    AnimationClip(std::vector<AnimationTrack> tracks, WrapMode wrap) : tracks_(std::move(tracks)), wrap_(wrap) {
        for (const AnimationTrack& track : tracks_) length_ = std::max(length_, track.endTime());
    }

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    WrapMode wrap() const { return wrap_; }
    /// In seconds.
    float length() const { return length_; }

private:
    std::vector<AnimationTrack> tracks_;
    WrapMode wrap_;
    float length_ = 0;
};

}  // namespace jade
