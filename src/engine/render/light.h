#pragma once

#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace jade {

/// Parallel light along its node's z. A camera uses the two brightest lights that share a layer with it; where there is
/// none, it lights what it sees from over the viewer's shoulder.
class Light : public Cloned<Light> {
public:
    Color color{1};
    float intensity = 1;
    uint32_t cullingMask = ALL_LAYERS;

protected:
    void onEnable() override { Roster<Light>::add(this); }
    void onDisable() override { Roster<Light>::remove(this); }

private:
    friend class Roster<Light>;
    size_t rosterIndex_ = 0;
};

}  // namespace jade
