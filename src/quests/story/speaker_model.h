#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace jade {

class RoleBase;
class Tween;

/// The figure of whoever speaks a line of the story: an NPC, or for the id 0 the hero. One at a time.
class SpeakerModel final : public Object {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;

    struct Pose {
        float scale = 1;
        /// Above its marker, in the units of the models.
        float height = 0;
        float yaw = 0;
    };
    /// From the columns "scale" and "y" with this number of the NPC's row.
    static Pose poseOfNPC(uint32_t npcID, int columnNumber, float yaw);
    static std::string nameOf(uint32_t speaker);

    SpeakerModel();
    ~SpeakerModel() override;

    /// The figure stays hidden until `slideIn`. For an NPC without a row there is none, and `onLoaded` runs at once.
    void load(uint32_t speaker, const Pose& pose, const Action& onLoaded);
    /// Between two points of the widgets' world.
    void slideIn(Vec3 from, Vec3 to);
    void release();

private:
    Ref<RoleBase> model_;
    float height_ = 0;
    Handle<Tween> slide_;
};

}  // namespace jade
