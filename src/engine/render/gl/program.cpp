/*
 * Turns a shader and a set of feature bits into one linked GL program, then feeds it uniforms at
 * three rates: per pass, per material and per object. Construction joins header, prelude and stage
 * text, links them, looks up the locations and fixes which texture unit each sampler reads. The
 * setters write to whichever program GL has in use, so `use()` must come before them. Pass,
 * material values and tint are compared with what was sent last, and that memory holds only while
 * nothing else writes this program's uniforms.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/render/gl/shader_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace jade {
namespace {

constexpr int MAX_MESSAGE = 2048;
constexpr int MAX_UNIFORM_NAME = 64;

const PropertyId MAIN_TEX(Material::MAIN_TEXTURE);

// GLSL ES wants `#version` on the very first line, so this text leads both stages. Features 5,
// which is bits 0 and 2, add the defines TEXTURED and ALPHA_TEST; bit n must stay in step with
// `NAMES[n]`.
std::string header(const Shader& shader, uint32_t features) {
    std::string text = fmt::format("#version 300 es\n#define MAX_JOINTS {}\n#define SHIFTS_A_ROW {}\n{}",
                                   SkinnedMeshRenderer::MAX_JOINTS, SHIFTS_A_ROW, shader.defines);
    for (size_t bit = 0; bit < std::size(ShaderFeature::NAMES); ++bit) {
        if (features & (1u << bit)) text += fmt::format("#define {}\n", ShaderFeature::NAMES[bit]);
    }
    return text;
}

void attachStage(GLuint program, GLenum type, const std::string& text, std::string_view shaderName) {
    const GLuint stage = glCreateShader(type);
    const char* source = text.c_str();
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char message[MAX_MESSAGE] = {};
    glGetShaderInfoLog(stage, MAX_MESSAGE, nullptr, message);
    glAttachShader(program, stage);
    // It goes when the program does.
    glDeleteShader(stage);
    if (!compiled) throw Error("shader \"{}\" does not compile: {}", shaderName, message);
}

void link(GLuint program, const Shader& shader, uint32_t features) {
    const std::string head = header(shader, features);
    attachStage(program, GL_VERTEX_SHADER, fmt::format("{}{}{}", head, VERTEX_PRELUDE, shader.source->vertex),
                shader.name);
    attachStage(program, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", head, FRAGMENT_PRELUDE, shader.source->fragment),
                shader.name);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[MAX_MESSAGE] = {};
    glGetProgramInfoLog(program, MAX_MESSAGE, nullptr, message);
    throw Error("shader \"{}\" does not link: {}", shader.name, message);
}

}  // namespace

Program::Program(const Shader& shader, uint32_t features) {
    program_.ensure();
    link(program_.id(), shader, features);
    use();
    // A uniform that this set of features leaves unused has location -1. GL ignores writes to -1,
    // so the setters need no checks for it.
    rows_ = locate("uRows");
    tint_ = locate("uTint");
    viewProjection_ = locate("uViewProjection");
    eye_ = locate("uEye");
    lightDirections_ = locate("uLightDirections");
    lightColors_ = locate("uLightColors");
    time_ = locate("uTime");
    readsBackdrop_ = locate("uBackdrop") >= 0;
    // Sampler units belong to the program's own state, so setting them once here is enough. These
    // calls reach this program only because `use()` ran first.
    glUniform1i(locate("uGlyphs"), GLYPH_UNIT);
    glUniform1i(locate("uBackdrop"), BACKDROP_UNIT);
    glUniform1i(locate("uMask"), MASK_UNIT);
    glUniform1i(locate("uShifts"), SHIFT_UNIT);
    maskRect_ = locate("uMaskRect");
    findMaterialUniforms();
}

int Program::locate(const char* name) const {
    return glGetUniformLocation(program_.id(), name);
}

void Program::findMaterialUniforms() {
    GLint count = 0;
    glGetProgramiv(program_.id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[MAX_UNIFORM_NAME] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_.id(), index, MAX_UNIFORM_NAME, nullptr, &size, &type, name);
        // Only active uniforms are listed, so a material property that the compiled features do
        // not read costs nothing later.
        if (name[0] != '_') continue;
        if (type == GL_SAMPLER_2D) {
            // Units follow the order of discovery: with FIRST_MATERIAL_UNIT at 4, the second
            // sampler found reads unit 5. `setMaterial` binds in the same order.
            glUniform1i(locate(name), FIRST_MATERIAL_UNIT + static_cast<int>(samplers_.size()));
            samplers_.emplace_back(name);
        } else {
            // Linking sets uniforms to zero, so a `current` of zero matches what GL holds.
            values_.push_back({name, locate(name), type == GL_FLOAT, propertyDefault(name), Vec4(0)});
        }
    }
}

void Program::use() const {
    glUseProgram(program_.id());
}

void Program::setPass(const PassUniforms& pass, uint64_t serial) {
    // `pass_` starts at 0, so serials must start above it for the first pass to be sent.
    if (pass_ == serial) return;
    pass_ = serial;
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &pass.viewProjection[0].x);
    glUniform4fv(eye_, 1, &pass.eye.x);
    glUniform3fv(lightDirections_, static_cast<GLsizei>(pass.lightDirections.size()), &pass.lightDirections[0].x);
    glUniform3fv(lightColors_, static_cast<GLsizei>(pass.lightColors.size()), &pass.lightColors[0].x);
    glUniform1f(time_, pass.time);
}

void Program::setMaterial(const Material& material, Texture* mainTexture, Texture& blank) {
    for (ValueUniform& uniform : values_) {
        const Vec4* own = material.findVector(uniform.name);
        // A property the material lacks is reset to its default, as the previous material may have
        // left its own value in the program.
        const Vec4& value = own ? *own : uniform.fallback;
        if (value == uniform.current) continue;
        uniform.current = value;
        if (uniform.scalar) {
            glUniform1f(uniform.location, value.x);
        } else {
            glUniform4fv(uniform.location, 1, &value.x);
        }
    }
    GLenum unit = GL_TEXTURE0 + FIRST_MATERIAL_UNIT;
    for (const PropertyId sampler : samplers_) {
        Texture* texture = mainTexture && sampler == MAIN_TEX ? mainTexture : material.findTexture(sampler);
        glActiveTexture(unit++);
        (texture ? *texture : blank).bind();
    }
}

void Program::setObject(std::span<const Vec4> rows, Color tint) {
    // Rows go out on every call, three to a matrix, so two joints send six. The span must not be
    // empty, because its first element is addressed.
    glUniform4fv(rows_, static_cast<GLsizei>(rows.size()), &rows[0].x);
    if (tint == currentTint_) return;
    currentTint_ = tint;
    glUniform4fv(tint_, 1, &tint.x);
}

void Program::setMaskRect(Vec4 rect) const {
    if (maskRect_ >= 0) glUniform4fv(maskRect_, 1, &rect.x);
}

}  // namespace jade
