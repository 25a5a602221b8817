#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.h"

namespace jade {

template <class T>
T interpolate(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

/// Along the shorter arc. Not quite even in speed, which does not show between keys that lie close.
inline Quat interpolate(const Quat& from, const Quat& to, float share) {
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

/// Values at rising times, joined by straight lines and held beyond the ends. Two keys at one time make a step.
template <class T>
struct Curve {
    struct Key {
        float time;
        T value;
    };

    std::vector<Key> keys;

    bool empty() const { return keys.empty(); }
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// `fallback` when there are no keys.
    T at(float time, const T& fallback = T()) const {
        if (keys.empty()) return fallback;
        if (time <= keys.front().time) return keys.front().value;
        const auto next =
            std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
        if (next == keys.end()) return keys.back().value;
        const Key& previous = next[-1];
        return interpolate(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
    }
};

}  // namespace jade
