#pragma once

namespace jade {

/// Owns one name in the GL context. It is created on first use, so that whatever holds one works without a context, and
/// it is created anew after the renderer has been restarted.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : kind_(kind) {}
    ~GlObject() { reset(); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    /// Makes sure that the name exists; true when it is new and has to be filled.
    bool ensure();
    void reset();
    unsigned id() const { return id_; }

    /// Forgets every name, because their context goes away.
    static void abandonAll();

private:
    Kind kind_;
    unsigned id_ = 0;
    unsigned context_ = 0;
};

}  // namespace jade
