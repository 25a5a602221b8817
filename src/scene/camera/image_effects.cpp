/*
 * Passes a camera's picture through one material per effect. processImage makes sure there is a
 * material for the current shader, lets the subclass fill it through setProperties, and hands it
 * to draw, which is a single blit unless a subclass replaces it, as BlurEffect does. The water
 * ripple stores only where and when it began, and its spread is worked out from the clock for each
 * picture.
 */
#include "scene/camera/image_effects.h"

#include "engine/loop/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace jade {

MaterialImageEffect::MaterialImageEffect(std::string_view shaderName) : curShader(Shader::find(shaderName)) {}

void MaterialImageEffect::processImage(Texture& source, RenderTarget* destination) {
    if (!curShader) return Renderer::blit(source, destination);
    // The material is built on first use, and again after curShader has been changed, so a new
    // shader takes effect with the next picture.
    if (!curMaterial_ || curMaterial_->shader() != curShader) curMaterial_ = make<Material>(curShader);
    setProperties(*curMaterial_);
    draw(source, destination, *curMaterial_);
}

void MaterialImageEffect::draw(Texture& source, RenderTarget* destination, const Material& material) {
    Renderer::blit(source, destination, &material);
}

void BlurEffect::setProperties(Material& material) {
    material.setFloat("_BlurRadius", BlurRadius);
}

void BlurEffect::draw(Texture& source, RenderTarget* destination, const Material& material) {
    constexpr int MAX_HALVINGS = 8;
    // Shifting right halves both sides each time: 1280 x 720 with a downSample of 2 becomes 320 x
    // 180. The clamp keeps a negative or very large setting from becoming an invalid shift.
    const glm::ivec2 size = source.size() >> std::clamp(downSample, 0, MAX_HALVINGS);
    const TemporaryTarget first(size);
    const TemporaryTarget second(size);
    Renderer::blit(source, first.get());
    // Each round goes from first to second and back, because a target cannot be read while it is
    // drawn to. The result therefore ends in first after any number of rounds; with 0 rounds the
    // picture is only scaled down and up.
    for (int round = 0; round < iteration; ++round) {
        Renderer::blit(*first, second.get(), &material);
        Renderer::blit(*second, first.get(), &material);
    }
    Renderer::blit(*first, destination);
}

void GrayScale::setProperties(Material& material) {
    material.setFloat("_LuminosityAmount", std::clamp(grayScaleAmout, 0.f, 1.f));
}

void RadialBlurEffect::setProperties(Material& material) {
    material.setFloat("_BlurFactor", blurFactor);
    material.setVector("_BlurCenter", {blurCenter, 0, 0});
}

void WaterWaveEffect::update() {
    // While the pointer stays down this restarts the ripple on every update, so it spreads freely
    // only from the moment of release.
    if (canTouchWater && Input::pointerHeld()) PlayTouchWaterWaveEffectAt(Input::pointerPosition());
}

void WaterWaveEffect::PlayTouchWaterWaveEffectAt(Vec2 position) {
    startPos_ = position / Vec2(Screen::size());
    waveStartTime_ = Clock::time();
}

void WaterWaveEffect::setProperties(Material& material) {
    material.setFloat("_distanceFactor", distanceFactor);
    material.setFloat("_timeFactor", timeFactor);
    material.setFloat("_totalFactor", totalFactor);
    material.setFloat("_waveWidth", waveWidth);
    // With a waveSpeed of 0.3 the ripple has travelled 0.6 two seconds after its start. The times
    // are subtracted as doubles before narrowing, so the distance stays exact when the clock has
    // run for long.
    material.setFloat("_curWaveDis", static_cast<float>(Clock::time() - waveStartTime_) * waveSpeed);
    material.setVector("_startPos", {startPos_, 0, 0});
    material.setFloat("_IsTwoTexture", isTwoTexture);
    material.setFloat("_IsMoveDirByX", isMoveDirByX);
    material.setFloat("_IsMoveDirByY", isMoveDirByY);
    material.setFloat("_alpha", textureAlpha);
}

}  // namespace jade
