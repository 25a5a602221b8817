/*
 * Stretches a textured line between two nodes for a set time, using pooled objects. Start keeps
 * the arguments and asks for the texture; its arrival shows the line and sets two timers, one to
 * follow the nodes and one to stop. Stopping, releasing and resetting end in Reset, which keeps
 * the line renderer for the next use.
 */
#include "scene/effects/link_effect.h"

#include "core/constants/system_const.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "core/pool/object_pool.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

constexpr int FOLLOW_MS = 50;

ObjectPool<LinkEffect> pools(10);

}  // namespace

Ref<LinkEffect> LinkEffect::Request() {
    const Ref<LinkEffect> link = pools.request();
    link->self_.hold(link);
    return link;
}

void LinkEffect::Release(const Ref<LinkEffect>& link) {
    pools.release(link);
}

std::string LinkEffect::EffectCount() {
    return pools.EffectCount();
}

void LinkEffect::Start(const std::string& url, const Ref<Node>& startTarget, const Ref<Node>& target, float time,
                       float speed, float width, Action stopCallBack) {
    // The flag is set here and cleared in Reset, so a second Start is ignored even while the first
    // still waits for its texture.
    if (!alive() || std::exchange(isPlaying_, true)) return;
    startTarget_ = startTarget;
    target_ = target;
    time_ = time;
    speed_ = speed;
    lineWidth_ = width;
    stopCallBackHandler_ = std::move(stopCallBack);
    texture_.load(url, TEXTURE_TYPE::NORMAL, {this, &LinkEffect::OnTexture});
}

void LinkEffect::OnTexture(const Ref<Texture>& texture) {
    // Going through Stop lets the caller's callback run even though no line was shown.
    if (!texture || !startTarget_ || !target_) return Stop();
    if (!lineRender_) {
        lineRender_ = Node::create("linkEffect", GameMain::RootEffectPool)->add<LineRenderer>();
        lineRender_->setMaterial(Material::withShader(SystemConst::SHADER_UV_MOVE));
    }
    LineRenderer& line = *lineRender_;
    line.setEnabled(true);
    line.startWidth = line.endWidth = lineWidth_;
    texture->setWrap(TextureWrap::Repeat);
    line.material()->setMainTexture(texture);
    line.material()->setFloat("_uvSpeed", speed_);
    // Sets the points at once; otherwise a reused line would show its previous ones until the
    // first 50 ms tick.
    onUpdate();
    playEndTimer_.setTimeout({this, &LinkEffect::Stop}, truncateTo(time_));
    updateTimer_.setInterval({this, &LinkEffect::onUpdate}, FOLLOW_MS);
}

void LinkEffect::onUpdate() {
    if (startTarget_ && target_) lineRender_->points = {startTarget_->position(), target_->position()};
}

void LinkEffect::Stop() {
    // Taken out before the release, because Reset clears the handler.
    const Action stopped = std::exchange(stopCallBackHandler_, {});
    Release(this);
    stopped();
}

void LinkEffect::Reset() {
    playEndTimer_.clear();
    updateTimer_.clear();
    stopCallBackHandler_.reset();
    texture_.clear();
    if (lineRender_) {
        lineRender_->setEnabled(false);
        lineRender_->material()->setMainTexture(nullptr);
    }
    isPlaying_ = false;
    self_.reset();
}

void LinkEffect::Dispose() {
    // Reset drops self_, which may be the last reference, and lineRender_ is still read after it.
    const Ref<LinkEffect> kept = this;
    Reset();
    if (lineRender_) lineRender_->node()->destroy();
}

}  // namespace jade
