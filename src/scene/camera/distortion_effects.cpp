/*
 * Provides two image effects that bend a camera's picture with a noise texture, and registers the
 * template elements that add them to a node. The pass-through effect runs for a set time once
 * started, and takes its values from two curves at each update. The distort effect has no end time
 * and reads a mask, which a second camera draws into a texture. InitAdditionalCam has to create
 * that camera before onEnable can set it up and switch it on.
 */
#include "scene/camera/distortion_effects.h"

#include "engine/loop/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/template/attributes.h"
#include "engine/template/template_reader.h"

namespace jade {
namespace {

constexpr const char* MASK_CAMERA = "additionalDistortCam";
// The mask has to be drawn before the main camera's effect reads it.
constexpr float BEFORE_ALL_CAMERAS = -999;

void readPassThrough(TemplateReader& reader, const XmlNode& element, Node& node) {
    allowAttributes(element, {"noise", "center", "time", "scale", "distort"});
    const Ref<PassthoughEffect> effect = node.add<PassthoughEffect>();
    effect->NoiseTexture = reader.asset<Texture>(element, element.required("noise"));
    // An attribute that is left out keeps the effect's own default; only the noise texture is
    // required.
    effect->distortCenter = element.vec2("center", effect->distortCenter);
    effect->passThoughTime = element.number("time", effect->passThoughTime);
    effect->scaleCurve = readCurve<float>(element, "scale");
    effect->distortCurve = readCurve<float>(element, "distort");
}

void readDistort(TemplateReader& reader, const XmlNode& element, Node& node) {
    allowAttributes(element, {"noise", "speed", "strength"});
    const Ref<DistortEffect> effect = node.add<DistortEffect>();
    effect->NoiseTexture = reader.asset<Texture>(element, element.required("noise"));
    effect->DistortTimeFactor = element.number("speed", effect->DistortTimeFactor);
    effect->DistortStrength = element.number("strength", effect->DistortStrength);
}

// Initialising this constant does the registering at program start. The second element is
// registered only if the first call returns true.
const bool registered = TemplateReader::registerElement("passThrough", &readPassThrough) &&
                        TemplateReader::registerElement("distort", &readDistort, TemplateReader::When::AfterTree);

}  // namespace

// Starting again during a run begins it anew.
void PassthoughEffect::StartPassThoughEffect() {
    currentTime_ = 0;
    isRunning_ = true;
}

void PassthoughEffect::update() {
    if (!isRunning_) return;
    // Tested before the time moves on, so the update after the end sets both values to 0, and
    // later ones return early. With a passThoughTime of 0 the run stops here, before anything is
    // divided by it.
    isRunning_ = currentTime_ < passThoughTime;
    currentTime_ += Clock::deltaTime();
    distortFactor = isRunning_ ? scaleCurve.at(currentTime_ / passThoughTime) * scaleCurveFactor : 0;
    distortStrength = isRunning_ ? distortCurve.at(currentTime_ / passThoughTime) * distortCurveFactor : 0;
}

void PassthoughEffect::setProperties(Material& material) {
    material.setTexture("_NoiseTex", NoiseTexture);
    material.setFloat("_DistortFactor", distortFactor);
    material.setVector("_DistortCenter", {distortCenter, 0, 0});
    material.setFloat("_DistortStrength", distortStrength);
}

DistortEffect::DistortEffect()
    : MaterialImageEffect("Image/Distort"), maskObjShader(Shader::find("Unlit/Transparent")) {}

// The mask camera and its texture are left out on purpose of sharing: a copy has neither until its
// own InitAdditionalCam and onEnable have run.
DistortEffect::DistortEffect(const DistortEffect& other)
    : MaterialImageEffect(other),
      DistortTimeFactor(other.DistortTimeFactor),
      DistortStrength(other.DistortStrength),
      NoiseTexture(other.NoiseTexture),
      maskObjShader(other.maskObjShader),
      downSample(other.downSample) {}

void DistortEffect::InitAdditionalCam() {
    // On a node without a camera no mask camera is made, and onEnable then does nothing.
    if (!node()->get<Camera>()) return;
    // A mask camera from an earlier call, or one cloned along with the node, would otherwise stay
    // beside the new one.
    if (const Ref<Node> stale = node()->find(MASK_CAMERA)) stale->destroy();
    additionalCam_ = Node::create(MASK_CAMERA, node())->add<Camera>();
    // It stays off until onEnable has given it its settings and a target.
    additionalCam_->setEnabled(false);
}

// Copies the main camera's projection, so that the mask lies exactly over the picture. This
// happens at each enabling.
void DistortEffect::SetAdditionalCam() {
    const Ref<Camera> mainCam = node()->get<Camera>();
    Camera& mask = *additionalCam_;
    mask.orthographic = mainCam->orthographic;
    mask.orthographicSize = mainCam->orthographicSize;
    mask.fieldOfView = mainCam->fieldOfView;
    mask.nearClip = mainCam->nearClip;
    mask.farClip = mainCam->farClip;
    mask.clear = CameraClear::Color;
    mask.background = Color(0);
    // Only objects on this layer are drawn, and the rest of the mask keeps the background colour.
    mask.cullingMask = layerMask(DISTORT_LAYER);
    mask.depth = BEFORE_ALL_CAMERAS;
    mask.replacementShader = maskObjShader;
    // Each step of downSample halves both sides: 1 turns 1920 x 1080 into 960 x 540. An existing
    // texture is kept when the effect is enabled again.
    if (!renderTexture_.get()) renderTexture_ = TemporaryTarget(Screen::size() >> downSample);
    mask.target = renderTexture_.get();
}

void DistortEffect::onEnable() {
    if (!additionalCam_) return;
    SetAdditionalCam();
    additionalCam_->setEnabled(true);
}

void DistortEffect::onDisable() {
    if (additionalCam_) additionalCam_->setEnabled(false);
}

void DistortEffect::onDestroy() {
    renderTexture_ = {};
    // The camera sits on a child node that this effect created, so the whole node goes.
    if (additionalCam_) additionalCam_->node()->destroy();
}

void DistortEffect::setProperties(Material& material) {
    material.setTexture("_NoiseTex", NoiseTexture);
    material.setFloat("_DistortTimeFactor", DistortTimeFactor);
    material.setFloat("_DistortStrength", DistortStrength);
    material.setTexture("_MaskTex", renderTexture_.get());
}

}  // namespace jade
