/*
 * Keeps the size, frame rate and quality level in one static record, with size and quality held in
 * range; keeping awake goes straight to SDL.
 */
#include "engine/platform/screen.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>

namespace jade {

namespace {

constexpr int FINEST_QUALITY = 5;

struct {
    glm::ivec2 size{1920, 1080};
    int targetFrameRate = 60;
    int qualityLevel = FINEST_QUALITY;
} screen;

}  // namespace

glm::ivec2 Screen::size() {
    return screen.size;
}

void Screen::setSize(glm::ivec2 size) {
    // Each side is at least 1, because scales and aspects are worked out from it: 800 x 0 is kept
    // as 800 x 1.
    screen.size = glm::max(size, 1);
}

int Screen::targetFrameRate() {
    return screen.targetFrameRate;
}

void Screen::setTargetFrameRate(int framesPerSecond) {
    screen.targetFrameRate = framesPerSecond;
}

int Screen::qualityLevel() {
    return screen.qualityLevel;
}

void Screen::setQualityLevel(int level) {
    screen.qualityLevel = std::clamp(level, 0, FINEST_QUALITY);
}

void Screen::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace jade
