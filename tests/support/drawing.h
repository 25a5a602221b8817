#pragma once

#include <vector>

#include "engine/render/quads.h"
#include "widgets/atlas.h"

namespace jade::test {

/// A blank atlas of 100 x 100 with "plain" (10 x 20 at its corner), "frame" (30 x 30 at x 50, with borders of 10) and
/// the frames "fx_1", "fx_2" and "fx_10".
Ref<Atlas> smallAtlas();

/// What the widgets would have drawn now. Needs no GL context.
struct Drawing {
    struct Quad {
        Rect rect;
        Rect uv;
        Color32 color;
        QuadInk ink;
    };

    Drawing();

    std::vector<QuadDraw> calls;
    /// In the order of drawing, in the world.
    std::vector<Quad> quads;
};

}  // namespace jade::test

namespace jade {

void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace jade
