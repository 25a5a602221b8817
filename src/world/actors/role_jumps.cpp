// How a living actor jumps: one or more arcs, each followed by a pause.

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/map/map_const.h"
#include "core/text/text.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "scene/camera/camera_resize.h"
#include "widgets/tween/tween.h"
#include "world/actors/role.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

// The rise and the fall, 0.32 and 0.48, must add up to this, so that the height is back at 0 as
// the glide lands.
constexpr float ARC_SECONDS = 0.8f;
constexpr float RISE_SECONDS = 0.32f;
constexpr float FALL_SECONDS = 0.48f;
constexpr float ARC_HEIGHT = 4;
/// What the camera's size grows by at the top of the hero's arc.
constexpr float CAMERA_STRETCH = 6;
constexpr int LANDING_PAUSE_MS = 350;
constexpr const char* LANDING_EFFECT = "c_tiaoyueluoditexiao";

void SetCameraSize(double size) {
    GameMain::mainCamera->orthographicSize = GameMain::MapTopCamera->orthographicSize = static_cast<float>(size);
}

/// A value that goes from `low` to `high` and back in the time of one arc.
Ref<Tween> upAndDown(const Callback<void(double)>& set, double low, double high, Ease up, Ease down) {
    const auto leg = [&](double from, double to, float seconds) {
        return Tween::value(unowned([from] { return from; }), set, to, seconds);
    };
    return make<TweenSequence>()
        ->append(leg(low, high, RISE_SECONDS)->ease(up))
        ->append(leg(high, low, FALL_SECONDS)->ease(down));
}

// A column of "12-15" gives 12 and 15; an empty one gives no coordinates.
std::vector<uint16_t> coordinatesOf(const Ref<Row>& jump, std::string_view column) {
    const std::string list = MyJson::GetString(jump, column);
    std::vector<uint16_t> coordinates;
    if (list.empty()) return coordinates;
    for (const std::string& piece : split(list, '-')) coordinates.push_back(parseNumber<uint16_t>(piece));
    return coordinates;
}

}  // namespace

void Role::Jump(const Ref<Row>& jump) {
    const std::vector<uint16_t> columns = coordinatesOf(jump, "midx"), rows = coordinatesOf(jump, "midy");
    midJump_.clear();
    // Middle cells pair up by position, and a coordinate without a partner is dropped: columns
    // "12-15" with rows "30" give just (12, 30).
    for (size_t i = 0; i < std::min(columns.size(), rows.size()); ++i) midJump_.emplace_back(columns[i], rows[i]);
    // The destination goes in last and unconditionally, so the list is not empty when its front is
    // taken below.
    midJump_.emplace_back(MyJson::GetUShort(jump, "tox"), MyJson::GetUShort(jump, "toy"));
    isCameraZoom_ = MyJson::GetInt(jump, "iscamerazoom") == 1;

    const Cell first = midJump_.front();
    midJump_.pop_front();
    (onJumpHandler ? onJumpHandler : onJumpHandlerLua)(true);
    startArc(first);
}

void Role::StartJump(const Ref<MapNode>& landing) {
    startArc({landing->column(), landing->row()});
}

void Role::startArc(Cell landing) {
    if (!IsUseable()) return;
    // This clears `moving_`, so the flags are set after it. `endArc` then puts away the tweens and
    // the pause of an arc still under way.
    killTween();
    endArc();
    jumping_ = moving_ = true;
    SwitchAction(AnimationType::JUMP);
    // The glide's updates keep the cell, the moving hook and the range trigger at work in the air.
    // On completion the cell is pinned to the exact landing before the pause starts.
    jumpMove_ = glideTo(groundAt(landing), ARC_SECONDS)->ease(Ease::InOutQuad)->onComplete({this, [this, landing] {
                                                                                                nodeX = landing.x;
                                                                                                nodeY = landing.y;
                                                                                                onLanded();
                                                                                            }});
    jumpHeight_ = upAndDown({this, &Role::SetRoleHigh}, 0, ARC_HEIGHT, Ease::OutQuad, Ease::InQuad);

    // The first map's jumps are staged by its story.
    if (!isHero() || (MapLogic::instance && MapLogic::instance->pMapID() == GameMapConst::FIRST_MAPID)) return;
    if (isCameraZoom_) {
        const float size = CameraResize::orthographicSize;
        cameraStretch_ = upAndDown(&SetCameraSize, size, size + CAMERA_STRETCH, Ease::Linear, Ease::Linear);
    }
    playJumpEffect();
}

void Role::SetRoleHigh(double height) {
    if (!mesh()) return;
    // The glide moves the root meanwhile, so each step adds the height to where the root is now.
    const Vec3 base = root->position();
    mesh()->setPosition({base.x, base.y + height, base.z});
}

void Role::onLanded() {
    endArc();
    jumpTimer_.setTimeout({this, &Role::continueJump}, LANDING_PAUSE_MS);
    jumpEndEffect_ = attachEffect(LANDING_EFFECT, root);
}

// The pause is over. Middle cells still waiting start another arc; otherwise the jump ends and a
// move asked for in the air begins.
void Role::continueJump() {
    if (!midJump_.empty()) {
        const Cell next = midJump_.front();
        midJump_.pop_front();
        SwitchAction(AnimationType::STAND);
        return startArc(next);
    }
    // Copied first because `endJump` resets it. The move starts only once `jumping_` is false, or
    // `WalkTo` would just put it off again.
    const std::optional<Move> move = moveAfterJump_;
    endJump();
    SwitchAction(AnimationType::STAND);
    if (move && move->kind == MoveKind::Walk) WalkTo(move->to.x, move->to.y);
    if (move && move->kind == MoveKind::Run) RunTo(move->to.x, move->to.y);
    if (move && move->kind == MoveKind::Flash) FlashTo(move->to.x, move->to.y);
    onJumpHandler(false);
    afterJump();
}

// Cuts the jump short: the arcs left and the postponed move are discarded, and `afterJump` runs
// only if there was a jump.
void Role::StopJump() {
    const bool wasJumping = jumping_;
    endJump();
    SwitchAction(AnimationType::STAND);
    if (wasJumping) afterJump();
}

void Role::endArc() {
    Tween::stop(jumpMove_);
    jumpTimer_.clear();
    // Puts the mesh back onto its root, wherever the height tween left it. This test and the
    // camera's below ask whether a tween is held, so each comes before its `stop`.
    if (jumpHeight_ && mesh()) mesh()->setLocalPosition({});
    Tween::stop(jumpHeight_);
    if (cameraStretch_) SetCameraSize(CameraResize::orthographicSize);
    Tween::stop(cameraStretch_);
}

void Role::endJump() {
    endArc();
    midJump_.clear();
    moveAfterJump_.reset();
    jumping_ = false;
    // A grid move still held in `move_` counts as moving after the jump is gone.
    moving_ = static_cast<bool>(move_);
}

}  // namespace jade
