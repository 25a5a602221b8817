/*
 * Turns an arranged label into textured quads, one for each visible glyph and one for each
 * underlined character. Painting goes in passes over the same layout, the outline or shadow first
 * and the face after it, so that the face is drawn on top. Fetching a glyph can replace the atlas
 * texture, which is why a paint starts from an empty mesh and can be repeated.
 */
#include "engine/render/quads.h"
#include "engine/render/texture.h"
#include "widgets/label.h"
#include "widgets/text/glyph_atlas.h"

namespace jade {
namespace {

// As fractions of the font size, from the baseline.
constexpr float UNDERLINE_TOP = -0.14f;
constexpr float UNDERLINE_BOTTOM = -0.2f;

}  // namespace

// The defaults describe a plain layer: not shifted, not outlined, and keeping its own colours.
struct Label::Pass {
    Vec2 offset;
    float outline = 0;
    /// At the bottom and the top of a line.
    Color bottom;
    Color top;
    /// Otherwise a colour of the markup only fades it.
    bool takesMarkupColor = false;

    Color32 colorOf(const MarkedChar& character, float aboveBaseline) const {
        if (character.colored && takesMarkupColor) return character.color;
        // Adding the baseline's height turns the argument into a fraction of the line, 0 at the
        // bottom and 1 at the top. Parts that reach beyond the line keep the end colour.
        Color color = glm::mix(bottom, top, glm::clamp(aboveBaseline + Font::BASELINE, 0.0f, 1.0f));
        // An outline or shadow thus fades along with its letter: a markup alpha of 51 leaves a
        // fifth of its own.
        if (character.colored) color.a *= character.color.a / 255.0f;
        return Color32::from(color);
    }
};

void Label::buildMesh(WidgetMesh& mesh) {
    if (layout_.text.chars.empty()) return;
    mesh.ink = QuadInk::Glyph;
    paint(mesh);
    // The glyph texture filled up on the way and was replaced.
    if (mesh.texture != GlyphAtlas::instance().texture()) paint(mesh);
}

void Label::paint(WidgetMesh& mesh) const {
    mesh.vertices.clear();
    mesh.texture = GlyphAtlas::instance().texture();
    if (effect_ == TextEffect::Outline) {
        paintPass(mesh, {.outline = effectDistance_, .bottom = effectColor_, .top = effectColor_});
    } else if (effect_ == TextEffect::Shadow) {
        // The y axis points up, so the negative offset puts the shadow below.
        paintPass(mesh, {.offset = {effectDistance_, -effectDistance_}, .bottom = effectColor_, .top = effectColor_});
    }
    paintPass(mesh, {.bottom = tint() * gradientBottom_, .top = tint() * gradientTop_, .takesMarkupColor = true});
}

void Label::paintPass(WidgetMesh& mesh, const Pass& pass) const {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    Font& typeface = font();
    const float size = layout_.format.fontSize;
    GlyphKey key{.size = atlas.rasterSize(size), .bold = bold_};
    // The thickness is converted from label units to those of the rasterised glyph: 2 at font size
    // 20 becomes 4 when the raster size is 40. At least 1 keeps a thin outline from rounding to
    // nothing.
    if (pass.outline > 0) key.outline = std::max(1, static_cast<int>(std::lround(pass.outline * key.size / size)));

    for (size_t line = 0; line < layout_.lines.size(); ++line) {
        // lineOrigin is halfway up the line, while the baseline is measured from its bottom, hence
        // the half taken off.
        const Vec2 baseline = lineOrigin(line) + pass.offset + Vec2(0, (Font::BASELINE - 0.5f) * size);
        for (uint32_t i = layout_.lines[line].begin; i < layout_.lines[line].end; ++i) {
            const MarkedChar& character = layout_.text.chars[i];
            const Vec2 pen = baseline + Vec2(layout_.cells[i].x, 0);
            const auto add = [&](const Rect& em, const Rect& uv) {
                mesh.addQuad({pen + em.min * size, pen + em.max * size}, uv, pass.colorOf(character, em.min.y),
                             pass.colorOf(character, em.max.y));
            };
            if (character.code > U' ') {
                key.code = character.code;
                const GlyphAtlas::Glyph glyph = atlas.glyph(typeface, key);
                add(glyph.rect, glyph.uv);
            }
            if (character.underlined && character.code != U'\n') {
                // Spacing is included so that the underline runs on unbroken between characters.
                // The division undoes the scaling in add.
                const float width = (layout_.cells[i].width + spacing_.x) / size;
                add({{0, UNDERLINE_BOTTOM}, {width, UNDERLINE_TOP}}, atlas.solidUv());
            }
        }
    }
}

}  // namespace jade
