#pragma once

// The modes of the limit challenge, which index its per-mode state.

#include "modes/challenges/limit_challenge_const.h"

namespace jade::limit_challenge {

inline size_t at(int mode) {
    return static_cast<size_t>(std::clamp(mode, 0, LimitChallengeConst::MODE_COUNT - 1));
}

inline bool validMode(int mode) {
    return mode >= 0 && mode < LimitChallengeConst::MODE_COUNT;
}

}  // namespace jade::limit_challenge
