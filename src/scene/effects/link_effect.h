#pragma once

#include "assets/textures/texture_slot.h"
#include "core/pool/keep_alive.h"
#include "core/time/timer_mgr.h"

namespace jade {

class LineRenderer;
class Node;

/// A line with a streaming texture between two moving nodes, such as a bolt of lightning. Like an `Effect` it plays by
/// itself and then returns to its pool, so keep it in a `Handle`.
class LinkEffect final : public Object {
public:
    static Ref<LinkEffect> Request();
    /// Ends it without its stop callback.
    static void Release(const Ref<LinkEffect>& link);
    static std::string EffectCount();

    /// Shows the line for `time` milliseconds from when the loose texture `url` has loaded. Ignored while it plays.
    void Start(const std::string& url, const Ref<Node>& startTarget, const Ref<Node>& target, float time, float speed,
               float width, Action stopCallBack = {});
    void Stop();

    /// For its pool.
    void Reset();
    void Dispose();

private:
    void OnTexture(const Ref<Texture>& texture);
    void onUpdate();

    /// Keeps it alive from `Request` to its release.
    KeepAlive self_;
    TextureSlot texture_;
    Handle<LineRenderer> lineRender_;
    Handle<Node> startTarget_;
    Handle<Node> target_;
    Action stopCallBackHandler_;
    Timer playEndTimer_;
    Timer updateTimer_;
    float time_ = 0;
    float speed_ = 0;
    float lineWidth_ = 0;
    bool isPlaying_ = false;
};

}  // namespace jade
