#pragma once

#include <optional>
#include <string_view>

namespace jade {

/// The pace of a tween. `In` starts slowly, `Out` ends slowly, `InOut` does both.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The eased progress for a share of the time from 0 to 1: exactly 0 and 1 at the ends, beyond them in between for
/// the back and elastic eases.
double eased(Ease ease, double time);

/// "linear", or "in-", "out-" or "in-out-" and a curve: "out-cubic", "in-out-back".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace jade
