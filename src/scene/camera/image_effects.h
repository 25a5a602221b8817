#pragma once

#include "engine/render/camera.h"

namespace jade {

/// Base of the effects on a camera that copy its picture through one material.
class MaterialImageEffect : public ImageEffect {
public:
    /// Each effect starts with its own. Without one the picture passes unchanged.
    const Shader* curShader;

    void processImage(Texture& source, RenderTarget* destination) final;

protected:
    explicit MaterialImageEffect(std::string_view shaderName);
    /// A copy makes its own material.
    MaterialImageEffect(const MaterialImageEffect& other) : ImageEffect(other), curShader(other.curShader) {}

    /// Gives the material this frame's values.
    virtual void setProperties(Material& material) = 0;
    virtual void draw(Texture& source, RenderTarget* destination, const Material& material);

private:
    Ref<Material> curMaterial_;
};

/// Blurs the scene behind dialogs.
class BlurEffect final : public MaterialImageEffect {
public:
    BlurEffect() : MaterialImageEffect("Tavel/BlurEffect") {}

    float BlurRadius = 1;
    /// How many times the picture is halved first.
    int downSample = 2;
    int iteration = 3;

private:
    void setProperties(Material& material) override;
    void draw(Texture& source, RenderTarget* destination, const Material& material) override;
};

/// Drains the picture of its colours.
class GrayScale final : public MaterialImageEffect {
public:
    GrayScale() : MaterialImageEffect("Tavel/GrayScale") {}

    /// From 0 to 1.
    float grayScaleAmout = 1;

private:
    void setProperties(Material& material) override;
};

/// Smears the picture away from a point.
class RadialBlurEffect final : public MaterialImageEffect {
public:
    RadialBlurEffect() : MaterialImageEffect("Tavel/RadialBlurShader1") {}

    float blurFactor = 0;
    /// In shares of the screen.
    Vec2 blurCenter{0.5f};

private:
    void setProperties(Material& material) override;
};

/// A ripple that spreads over the screen. Lengths are in screen heights.
class WaterWaveEffect final : public MaterialImageEffect {
public:
    WaterWaveEffect() : MaterialImageEffect("Tavel/WaterWaveEffect") {}

    /// How dense, how quick and how high the waves are.
    float distanceFactor = 60;
    float timeFactor = -30;
    float totalFactor = 1;
    float waveWidth = 0.3f;
    float waveSpeed = 0.3f;
    bool isMoveDirByX = true;
    bool isMoveDirByY = true;
    bool isTwoTexture = false;
    float textureAlpha = 0.5f;
    /// Whether a touch starts a ripple.
    bool canTouchWater = true;

    /// In screen pixels.
    void PlayTouchWaterWaveEffectAt(Vec2 position);
    /// Where the last ripple began, in shares of the screen.
    Vec2 startPos() const { return startPos_; }

private:
    void update() override;
    void setProperties(Material& material) override;

    Vec2 startPos_{0.5f};
    double waveStartTime_ = 0;
};

}  // namespace jade
