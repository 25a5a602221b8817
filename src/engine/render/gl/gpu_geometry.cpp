/*
 * Sends meshes and quads to GL buffers and issues the indexed draws. Each draw runs `prepare`
 * first, then an upload that binds the vertex array and refills buffers only when they are new or
 * changed, then `submit`, which reads whichever vertex array is bound. Meshes bring their own
 * indices, while all quad buffers share one index buffer that grows with the largest of them.
 */
#include <GLES3/gl3.h>

#include <bit>

#include "engine/render/gl/gpu.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/shader_source.h"

namespace jade {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's four vertices must
// go round its edge.
constexpr uint32_t QUAD_CORNERS[] = {0, 1, 2, 0, 2, 3};
constexpr uint32_t INDICES_PER_QUAD = std::size(QUAD_CORNERS);

template <class T>
void fill(GLenum kind, GlObject& buffer, const std::vector<T>& content, GLenum usage) {
    // An element array binding is stored in the bound vertex array, so the layout must be bound
    // before indices are filled.
    buffer.ensure();
    glBindBuffer(kind, buffer.id());
    glBufferData(kind, static_cast<GLsizeiptr>(content.size() * sizeof(T)), content.data(), usage);
}

template <class Vertex>
void describe(GLuint attribute, int components, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // The attribute remembers the buffer bound to `GL_ARRAY_BUFFER` at this moment, so the
    // vertices have to be filled first. When normalized, a byte of 255 reaches the shader as 1.0,
    // otherwise as 255.0.
    glVertexAttribPointer(attribute, components, type, normalized, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class Vertex>
void describeCommon() {
    describe<Vertex>(VertexAttribute::POSITION, 3, GL_FLOAT, false, offsetof(Vertex, position));
    describe<Vertex>(VertexAttribute::UV, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    describe<Vertex>(VertexAttribute::COLOR, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
}

}  // namespace

void Gpu::drawMesh(Mesh& mesh, MeshPart part, const DrawStyle& style) {
    if (!prepare(style, &mesh)) return;
    upload(mesh);
    submit(part.firstIndex, part.indexCount);
}

void Gpu::drawQuads(QuadBuffer& buffer, uint32_t firstQuad, uint32_t quadCount, const DrawStyle& style) {
    const bool shifted = !buffer.shifts_.empty();
    if (quadCount == 0 || firstQuad + quadCount > buffer.quadCount() ||
        !prepare(style, nullptr, shifted ? ShaderFeature::SHIFTED : 0)) {
        return;
    }
    upload(buffer);
    if (shifted) uploadShifts(buffer);
    submit(firstQuad * INDICES_PER_QUAD, quadCount * INDICES_PER_QUAD);
}

void Gpu::upload(Mesh& mesh) {
    const bool fresh = mesh.layout_.ensure();
    glBindVertexArray(mesh.layout_.id());
    // The layout's newness stands for both buffers too: a mesh is sent once per context, and again
    // only if its layout is reset.
    if (!fresh) return;
    fill(GL_ARRAY_BUFFER, mesh.vertexBuffer_, mesh.vertices_, GL_STATIC_DRAW);
    fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer_, mesh.indices_, GL_STATIC_DRAW);
    describeCommon<MeshVertex>();
    describe<MeshVertex>(VertexAttribute::NORMAL, 3, GL_FLOAT, false, offsetof(MeshVertex, normal));
    describe<MeshVertex>(VertexAttribute::JOINTS, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joints));
    describe<MeshVertex>(VertexAttribute::WEIGHTS, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, weights));
    ++stats.bufferUploads;
}

void Gpu::upload(QuadBuffer& buffer) {
    const bool fresh = buffer.layout_.ensure();
    glBindVertexArray(buffer.layout_.id());
    // The exchange stands first so that it runs for a new layout as well; otherwise the flag would
    // stay set and the next draw would upload the same vertices again.
    if (std::exchange(buffer.dirty_, false) || fresh) {
        fill(GL_ARRAY_BUFFER, buffer.buffer_, buffer.vertices_, GL_DYNAMIC_DRAW);
        reserveQuadIndices(buffer.quadCount());
        ++stats.bufferUploads;
    }
    if (!fresh) return;
    describeCommon<QuadVertex>();
    describe<QuadVertex>(VertexAttribute::INK, 1, GL_UNSIGNED_BYTE, false, offsetof(QuadVertex, ink));
    describe<QuadVertex>(VertexAttribute::SHIFT, 1, GL_UNSIGNED_SHORT, false, offsetof(QuadVertex, shift));
    // An earlier buffer may have reserved enough indices already, in which case nothing above has
    // bound them to this layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_.id());
}

void Gpu::uploadShifts(QuadBuffer& buffer) {
    const bool fresh = buffer.shiftTexture_.ensure();
    glActiveTexture(GL_TEXTURE0 + Program::SHIFT_UNIT);
    glBindTexture(GL_TEXTURE_2D, buffer.shiftTexture_.id());
    if (!std::exchange(buffer.shiftsDirty_, false) && !fresh) return;
    // Whole rows, so that the texture can be sent as it stands.
    std::vector<Vec4>& shifts = buffer.shifts_;
    // Rounds up, so one shift more than `SHIFTS_A_ROW` takes two rows.
    const auto rows = static_cast<GLsizei>((shifts.size() + SHIFTS_A_ROW - 1) / SHIFTS_A_ROW);
    const size_t texels = static_cast<size_t>(rows) * SHIFTS_A_ROW;
    shifts.resize(texels);
    const bool resized = std::exchange(buffer.shiftRows_, rows) != rows;
    if (fresh || resized) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, SHIFTS_A_ROW, rows, 0, GL_RGBA, GL_FLOAT, shifts.data());
        // Textures of 32-bit floats can't be filtered linearly in plain OpenGL ES 3.0, and
        // blending neighbouring shifts would mix unrelated entries.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SHIFTS_A_ROW, rows, GL_RGBA, GL_FLOAT, shifts.data());
    }
    ++stats.bufferUploads;
}

void Gpu::reserveQuadIndices(uint32_t quadCount) {
    if (quadCount <= indexedQuads_) return;
    // Rounding up to a power of two keeps a slowly growing buffer from rebuilding the indices each
    // time: 5 quads reserve 8, which is 48 indices. Layouts that hold this buffer stay valid,
    // since its name is kept.
    indexedQuads_ = std::bit_ceil(quadCount);
    std::vector<uint32_t> indices;
    indices.reserve(indexedQuads_ * INDICES_PER_QUAD);
    for (uint32_t quad = 0; quad < indexedQuads_; ++quad) {
        // Quad 2 starts at vertex 8 and yields 8, 9, 10, 8, 10, 11.
        for (const uint32_t corner : QUAD_CORNERS) indices.push_back(quad * 4 + corner);
    }
    fill(GL_ELEMENT_ARRAY_BUFFER, quadIndices_, indices, GL_STATIC_DRAW);
}

void Gpu::submit(uint32_t firstIndex, uint32_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace jade
