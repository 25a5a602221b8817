/*
 * Fits a fixed extent of units to the window each frame by scaling the root's node with the
 * smaller of the two axis scales.
 */
#include "widgets/ui_root.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "widgets/panel.h"

namespace jade {
namespace {

/// In the world, where the screen is two units high.
Vec2 halfScreen() {
    const Vec2 pixels = glm::max(Screen::size(), 1);
    return {pixels.x / pixels.y, 1};
}

}  // namespace

void UIRoot::awake() {
    extent_ = glm::max(Screen::size(), 1);
    node()->getOrAdd<Panel>();
    fit();
}

void UIRoot::setManualHeight(int height) {
    // A width of 1 leaves the height to decide: 720 gives a scale of 2 / 720 unless the window is
    // extremely narrow.
    extent_ = {1, std::max(height, 1)};
    fit();
}

Rect UIRoot::screenRect() const {
    const Vec2 half = halfScreen() / node()->localScale().x;
    return {-half, half};
}

float UIRoot::heightShare() const {
    const Vec2 scale = halfScreen() * 2.0f / extent_;
    // Started at 1600 by 800 and now 800 by 800, the scales are 2 / 1600 and 2 / 800, a share of
    // 0.5.
    return std::min(scale.x, scale.y) / scale.y;
}

float UIRoot::pixelScale() const {
    const Vec2 scale = halfScreen() * 2.0f / extent_;
    return std::min(scale.x, scale.y) * static_cast<float>(glm::max(Screen::height(), 1)) / 2;
}

void UIRoot::update() {
    fit();
}

void UIRoot::fit() {
    const Vec2 scale = halfScreen() * 2.0f / extent_;
    node()->setLocalScale(Vec3(std::min(scale.x, scale.y)));
}

}  // namespace jade
