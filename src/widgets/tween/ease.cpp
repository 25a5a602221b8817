/*
 * Maps a time to an eased progress and finds an easing by its name. Each curve is written only in
 * its "in" form, from which `eased` derives the other two by mirroring. The number of an `Ease`
 * encodes both curve and form, so the enum, `CURVES` and `FORMS` have to keep the same order.
 */
#include "widgets/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace jade {

namespace {

using std::numbers::pi;

double backIn(double t) {
    constexpr double OVERSHOOT = 1.70158;  // swings 10% past the start
    // Negative until t is about 0.63, then rises to exactly 1 at t = 1.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double elasticIn(double t) {
    constexpr double PERIOD = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / PERIOD);
}

/// A fall and three ever lower hops, played backwards.
double bounceIn(double t) {
    struct Hop {
        double end, middle, depth;
    };
    constexpr std::array<Hop, 4> HOPS{{{1, 0, 1}, {2, 1.5, 1 / 4.0}, {2.5, 2.25, 1 / 16.0}, {2.75, 2.625, 1 / 64.0}}};
    // Time runs backwards over the hops: t = 0.5 gives 1.375, which falls in the second hop and
    // yields 0.25 - 0.125 * 0.125 = 0.234.
    const double time = (1 - t) * HOPS.back().end;
    for (const Hop& hop : HOPS) {
        if (time < hop.end) return hop.depth - (time - hop.middle) * (time - hop.middle);
    }
    return 0;
}

struct Curve {
    std::string_view name;
    double (*in)(double);
};

/// In the order of `Ease`, which lists the three forms of each curve after `Linear`.
constexpr std::array<Curve, 10> CURVES{{
    {"sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
    {"quad", [](double t) { return t * t; }},
    {"cubic", [](double t) { return t * t * t; }},
    {"quart", [](double t) { return t * t * t * t; }},
    {"quint", [](double t) { return t * t * t * t * t; }},
    {"expo", [](double t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", backIn},
    {"elastic", elasticIn},
    {"bounce", bounceIn},
}};
constexpr std::array<std::string_view, 3> FORMS{"in-", "out-", "in-out-"};
enum Form { In, Out, InOut };

}  // namespace

double eased(Ease ease, double time) {
    // Pins both ends, since some curves, such as "expo" with about 0.001 at 0, do not start at
    // exactly 0.
    if (time <= 0 || time >= 1) return time <= 0 ? 0 : 1;
    if (ease == Ease::Linear) return time;
    // Value 5 gives index 4, which is curve 1, "quad", in form 1, "out". At time 0.25 that is 1 -
    // 0.75 * 0.75 = 0.4375.
    const auto index = static_cast<size_t>(ease) - 1;
    const auto in = CURVES.at(index / FORMS.size()).in;
    switch (index % FORMS.size()) {
        case In: return in(time);
        case Out: return 1 - in(1 - time);
        default: return time < 0.5 ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    for (size_t index = 0; index < CURVES.size() * FORMS.size(); ++index) {
        if (name == std::string(FORMS[index % FORMS.size()]).append(CURVES[index / FORMS.size()].name)) {
            // The reverse of the split in `eased`: "in-out-quad" is found at index 5 and becomes
            // value 6.
            return static_cast<Ease>(index + 1);
        }
    }
    return std::nullopt;
}

}  // namespace jade
