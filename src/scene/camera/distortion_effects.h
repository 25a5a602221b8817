#pragma once

#include "engine/anim/curve.h"
#include "engine/render/texture.h"
#include "scene/camera/image_effects.h"

// Image effects that come with the camera of a template, from its `<passThrough>` and `<distort>` elements.

namespace jade {

/// Sucks the picture towards a point and lets it go again, as if the viewer passed through it.
class PassthoughEffect final : public MaterialImageEffect {
public:
    PassthoughEffect() : MaterialImageEffect("Image/PassThrough") {}

    float distortFactor = 1;
    float distortStrength = 1;
    Vec2 distortCenter{0.5f};
    Ref<Texture> NoiseTexture;

    /// In seconds. The curves run from 0 to 1 over it, and drive the two values above.
    float passThoughTime = 4;
    Curve<float> scaleCurve;
    float scaleCurveFactor = 0.2f;
    Curve<float> distortCurve;
    float distortCurveFactor = 1;

    void StartPassThoughEffect();

private:
    Ref<Component> copy() const override { return make<PassthoughEffect>(*this); }
    void update() override;
    void setProperties(Material& material) override;

    float currentTime_ = 0;
    bool isRunning_ = false;
};

/// Makes the picture waver wherever the objects of one layer cover it. A second camera draws those into a mask.
class DistortEffect final : public MaterialImageEffect {
public:
    static constexpr int DISTORT_LAYER = 15;

    DistortEffect();
    /// A copy makes its own mask.
    DistortEffect(const DistortEffect& other);

    float DistortTimeFactor = 0.15f;
    float DistortStrength = 0.01f;
    Ref<Texture> NoiseTexture;
    /// What the mask camera draws with.
    const Shader* maskObjShader;
    /// How many times the mask is halved.
    int downSample = 4;

private:
    Ref<Component> copy() const override { return make<DistortEffect>(*this); }
    void awake() override { InitAdditionalCam(); }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void setProperties(Material& material) override;

    void InitAdditionalCam();
    void SetAdditionalCam();

    Handle<Camera> additionalCam_;
    TemporaryTarget renderTexture_;
};

}  // namespace jade
