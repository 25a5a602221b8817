// The elements of an object template that the engine itself knows.

#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/template/attributes.h"
#include "engine/template/template_reader.h"

namespace jade {
namespace {

/// The largest turn between two keys; it keeps full turns from being cut short, and their speed even.
constexpr float MAX_KEY_DEGREES = 30;
// Also bounds the loop in `toRotations` when the angles in a template are enormous.
constexpr float MAX_KEYS_PER_TURN = 1000;
// Caps both a single burst and the "max" attribute.
constexpr int MAX_PARTICLES = 10000;

/// `names` are in the order of the enumeration.
template <class Enum>
Enum readEnum(const XmlNode& element, std::string_view attribute, std::initializer_list<std::string_view> names) {
    return static_cast<Enum>(element.choice(attribute, names));
}

// The part that meshes, particles and lines have in common.
void readDrawable(TemplateReader& reader, const XmlNode& element, const Ref<Drawable>& drawable) {
    drawable->sortingOrder = element.integer("order");
    reader.useMaterial(element, "material", drawable);
}

void readMaterial(TemplateReader& reader, const XmlNode& element, Node&) {
    reader.defineMaterial(element);
}

// Takes over the mesh and the materials of the first drawable in the model, not its whole tree. A
// model without a drawable is refused.
void copyFirstMesh(const XmlNode& element, const Node& model, MeshRenderer& renderer) {
    const Ref<Drawable> source = model.getInChildren<Drawable>();
    if (!source) element.fail(fmt::format("model \"{}\" has no mesh", model.name()));
    const Ref<MeshRenderer> rigid = source.as<MeshRenderer>();
    // The cast gives null for a skinned source, whose mesh is then fetched through its own type.
    renderer.mesh = rigid ? rigid->mesh : source.as<SkinnedMeshRenderer>()->mesh();
    // Each slot is copied, since a mesh of several parts has a material for each.
    for (int slot = 0; slot < source->materialCount(); ++slot) {
        renderer.setSharedMaterial(source->sharedMaterial(slot), slot);
    }
}

void readMesh(TemplateReader& reader, const XmlNode& element, Node& node) {
    allowAttributes(element, {"shape", "model", "material", "color", "order"});
    const Ref<MeshRenderer> renderer = node.add<MeshRenderer>();
    if (element.has("model")) {
        copyFirstMesh(element, *reader.asset<Node>(element, element.string("model")), *renderer);
    } else {
        renderer->mesh =
            Mesh::shape(readEnum<MeshShape>(element, "shape", {"quad", "plane", "cube", "sphere", "cylinder"}));
    }
    renderer->tint = element.color("color");
    // Comes after `copyFirstMesh`, so that a material given on the element is applied after the
    // model's own.
    readDrawable(reader, element, renderer);
}

// Puts a clone of the whole model below the node, unlike "model" on a mesh element, which borrows
// only one mesh. The asset itself is not changed, so several templates can use it.
void readModelCopy(TemplateReader& reader, const XmlNode& element, Node& node) {
    allowAttributes(element, {"name", "play"});
    const Ref<Node> model = reader.asset<Node>(element, element.required("name"))->clone(&node);
    // The clone comes with the layers of the asset; without this, cameras and lights that choose
    // by layer would treat it differently from its node.
    model->setLayerRecursively(node.layer());
    // Without "play" the default clip of the clone is left as it came.
    if (!element.has("play")) return;
    const Ref<Animation> animation = model->get<Animation>();
    if (!animation || !animation->hasClip(element.string("play"))) element.fail("the model has no such clip");
    animation->setDefaultClip(element.string("play"));
}

// Where a current setting is passed as the second argument, it is the value used for an absent
// attribute, so those defaults live in `ParticleSettings`.
void readEmission(const XmlNode& element, ParticleSettings& settings) {
    settings.duration = element.number("duration", settings.duration);
    // The negation refuses NaN along with zero and negative numbers.
    if (!(settings.duration > 0)) element.fail("the duration has to be above 0");
    settings.delay = element.number("delay");
    settings.loop = element.flag("loop");
    settings.prewarm = element.flag("prewarm");
    settings.rate = element.number("rate");
    // Bursts borrow the syntax of curves, with a count as the value: "0:20 0.5:10" releases 20 at
    // the start and 10 half a second later. The times must therefore not fall.
    for (const auto& burst : readCurve<float>(element, "burst").keys) {
        // Clamped while still a float, because casting one beyond the range of int is undefined.
        // Fractions are dropped, so 2.7 gives 2.
        settings.bursts.push_back({burst.time, static_cast<int>(std::clamp<float>(burst.value, 0, MAX_PARTICLES))});
    }
    settings.maxParticles = std::min(element.integer("max", settings.maxParticles), MAX_PARTICLES);
    settings.shape = readEnum<ParticleSettings::Shape>(
        element, "shape", {"point", "box", "cone", "sphere", "hemisphere", "circle", "disc"});
    settings.radius = element.number("radius");
    settings.coneAngle = element.number("angle", settings.coneAngle);
    settings.box = element.vec3("box", settings.box);
    settings.fromEdge = element.flag("edge");
}

void readMotion(const XmlNode& element, ParticleSettings& settings) {
    settings.life = readBetween(element, "life", settings.life);
    // Both ends are checked because `readBetween` accepts them in either order, as in "2~0".
    if (settings.life.low <= 0 || settings.life.high <= 0) element.fail("the life has to be above 0");
    settings.speed = readBetween(element, "speed", settings.speed);
    settings.rotation = readBetween(element, "rotation", settings.rotation);
    settings.spin = readBetween(element, "spin", settings.spin);
    settings.drift = element.vec3("velocity");
    settings.gravity = element.number("gravity");
    settings.drag = element.number("drag");
    settings.orbit = element.number("orbit");
    // `choice` gives the position of the word in the list, so 1 is "world".
    settings.worldSpace = element.choice("space", {"local", "world"}) == 1;
}

void readLook(const XmlNode& element, ParticleSettings& settings) {
    settings.size = readBetween(element, "size", settings.size);
    settings.color = readBetween(element, "color", settings.color);
    settings.sizeOverLife = readCurve<float>(element, "sizeOverLife");
    settings.colorOverLife = readCurve<Color>(element, "colorOverLife");
    settings.facing =
        readEnum<ParticleSettings::Facing>(element, "render", {"billboard", "upright", "ground", "stretch"});
    settings.aspect = element.number("aspect", settings.aspect);
    // At least one column and one row, whatever the template says.
    settings.sheet = glm::max(element.vec2("sheet"), 1.0f);
    settings.trailSeconds = element.number("trail");
}

// The list of allowed attributes has to cover all that `readEmission`, `readMotion` and `readLook`
// read, besides the materials and the order. An attribute added to one of them but not to this
// list is refused before it is ever read.
void readParticles(TemplateReader& reader, const XmlNode& element, Node& node) {
    allowAttributes(element, {"duration", "delay",  "loop",  "prewarm",      "rate",         "burst",         "max",
                              "shape",    "radius", "angle", "box",          "edge",         "life",          "speed",
                              "rotation", "spin",   "drag",  "velocity",     "gravity",      "orbit",         "space",
                              "size",     "color",  "sheet", "render",       "sizeOverLife", "colorOverLife", "aspect",
                              "material", "order",  "trail", "trailMaterial"});
    const Ref<ParticleSettings> settings = make<ParticleSettings>();
    readEmission(element, *settings);
    readMotion(element, *settings);
    readLook(element, *settings);
    const Ref<ParticleSystem> system = node.add<ParticleSystem>(settings);
    readDrawable(reader, element, system);
    // The trail has a slot of its own, so it can look different from the particles that draw it.
    reader.useMaterial(element, "trailMaterial", system, ParticleSystem::TRAIL_SLOT);
}

void readLine(TemplateReader& reader, const XmlNode& element, Node& node) {
    allowAttributes(element, {"points", "width", "color", "endColor", "space", "material", "order"});
    const Ref<LineRenderer> line = node.add<LineRenderer>();
    line->points = readPoints(element, "points");
    line->worldSpace = element.choice("space", {"local", "world"}) == 1;
    const Vec2 widths = element.vec2("width", Vec2(1));
    line->startWidth = widths.x;
    line->endWidth = widths.y;
    line->startColor = element.color("color");
    // Without "endColor" the line keeps its first colour along its whole length, which is why
    // `startColor` has to be set before.
    line->endColor = element.color("endColor", line->startColor);
    readDrawable(reader, element, line);
}

void readLight(TemplateReader&, const XmlNode& element, Node& node) {
    allowAttributes(element, {"color", "intensity", "layers"});
    const Ref<Light> light = node.add<Light>();
    light->color = element.color("color");
    light->intensity = element.number("intensity", light->intensity);
    // The layers that the light reaches; without the attribute that is all of them.
    light->cullingMask = readLayers(element);
}

void readCamera(TemplateReader&, const XmlNode& element, Node& node) {
    allowAttributes(element, {"size", "fov", "near", "far", "depth", "layers", "clear", "background"});
    const Ref<Camera> camera = node.add<Camera>();
    // There is no attribute for the projection: giving "size" is what makes the camera
    // orthographic. A "fov" beside it is still stored but does not change that choice.
    camera->orthographic = element.has("size");
    camera->orthographicSize = element.number("size", camera->orthographicSize);
    camera->fieldOfView = element.number("fov", camera->fieldOfView);
    camera->nearClip = element.number("near", camera->nearClip);
    camera->farClip = element.number("far", camera->farClip);
    camera->depth = element.number("depth");
    camera->cullingMask = readLayers(element);
    camera->clear = readEnum<CameraClear>(element, "clear", {"sky", "color", "depth", "none"});
    camera->background = element.color("background", camera->background);
}

void readSkybox(TemplateReader& reader, const XmlNode& element, Node& node) {
    allowAttributes(element, {"material"});
    // The material is required here, while the drawables above pass theirs through `useMaterial`.
    node.add<Skybox>()->material = reader.material(element, element.required("material"));
}

void readCollider(TemplateReader&, const XmlNode& element, Node& node) {
    allowAttributes(element, {"size", "center"});
    const Ref<BoxCollider> collider = node.add<BoxCollider>();
    // An absent size keeps the default of the collider.
    collider->size = element.vec3("size", collider->size);
    collider->center = element.vec3("center");
}

// Turns keys in Euler angles into quaternions, filling in keys on the way. Two quaternions know
// only the turn between them, not how many times it went round, so 0 to 360 degrees would be no
// movement at all; here it becomes 12 steps of 30 degrees. Keys at 0 s with 0 and at 1 s with 90
// degrees about one axis give keys at 0, 1/3, 2/3 and 1 s with 0, 30, 60 and 90.
Curve<Quat> toRotations(const Curve<Vec3>& angles) {
    Curve<Quat> rotations;
    for (size_t i = 0; i < angles.keys.size(); ++i) {
        // The first key is paired with itself, which gives a distance of 0, one step and so
        // exactly that key.
        const auto &from = angles.keys[i > 0 ? i - 1 : 0], &to = angles.keys[i];
        // The distance takes all three angles together. The lower bound keeps a key whose angles
        // equal those before it, so that pauses survive; the upper one makes the steps larger than
        // `MAX_KEY_DEGREES` once a turn exceeds 30000 degrees.
        const float steps =
            std::clamp(std::ceil(glm::distance(from.value, to.value) / MAX_KEY_DEGREES), 1.0f, MAX_KEYS_PER_TURN);
        // Starts at 1 because the key at `from` was added in the round before. The last step lands
        // on `to` itself.
        for (float step = 1; step <= steps; ++step) {
            rotations.keys.push_back(
                {glm::mix(from.time, to.time, step / steps), fromEuler(glm::mix(from.value, to.value, step / steps))});
        }
    }
    return rotations;
}

// The path is looked up from the node that holds the animation. An unknown one is refused while
// the line in the template can still be named; an empty path skips the lookup.
AnimationTrack readTrack(const XmlNode& element, const Node& animated) {
    allowAttributes(element, {"node", "position", "rotation", "scale", "color"});
    const std::string path = element.string("node");
    if (!path.empty() && !animated.find(path)) element.fail(fmt::format("there is no node \"{}\"", path));
    // The order is that of the fields of `AnimationTrack`. Only the rotation needs converting, as
    // templates write it in degrees.
    return {path, readCurve<Vec3>(element, "position"), toRotations(readCurve<Vec3>(element, "rotation")),
            readCurve<Vec3>(element, "scale"), readCurve<Color>(element, "color")};
}

void readAnimation(TemplateReader&, const XmlNode& element, Node& node) {
    allowAttributes(element, {"play"});
    // A node may have an `Animation` already; the clips are then added to it instead of to a
    // second component.
    const Ref<Animation> animation = node.getOrAdd<Animation>();
    for (const XmlNode& clip : element.children("clip")) {
        allowAttributes(clip, {"name", "wrap"});
        std::vector<AnimationTrack> tracks;
        for (const XmlNode& track : clip.children("track")) tracks.push_back(readTrack(track, node));
        const auto wrap = readEnum<WrapMode>(clip, "wrap", {"once", "loop", "pingpong"});
        animation->addClip(make<AnimationClip>(std::move(tracks), wrap), clip.required("name"));
    }
    // Checked after the loop, so that "play" can name a clip defined inside this very element as
    // well as one the component had before.
    if (element.has("play") && !animation->hasClip(element.string("play"))) element.fail("there is no such clip");
    animation->setDefaultClip(element.string("play"));
}

// Ties each element name to its reader. A new element needs a reader above and a line here. The
// result serves only to let a static constant make the call.
bool registerElements() {
    TemplateReader::registerElement("material", &readMaterial);
    TemplateReader::registerElement("mesh", &readMesh);
    TemplateReader::registerElement("model", &readModelCopy);
    TemplateReader::registerElement("particles", &readParticles);
    TemplateReader::registerElement("line", &readLine);
    TemplateReader::registerElement("light", &readLight);
    TemplateReader::registerElement("camera", &readCamera);
    TemplateReader::registerElement("collider", &readCollider);
    TemplateReader::registerElement("skybox", &readSkybox, TemplateReader::When::AfterTree);
    // Tracks are checked against the nodes below this one, so the children have to exist before
    // `readAnimation` runs, wherever the element stands in the template.
    return TemplateReader::registerElement("animation", &readAnimation, TemplateReader::When::AfterTree);
}

// Its initialisation runs the registration at program start; the value itself is not used.
const bool registered = registerElements();

}  // namespace
}  // namespace jade
