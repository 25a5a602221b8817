#include "scene/camera/camera_resize.h"

#include "core/game_main.h"
#include "engine/render/camera.h"

namespace jade {

void CameraResize::Init() {
    // A camera of size 5 shows 768 map pixels.
    orthographicSize = GameMain::mainCamera->orthographicSize = vHeight * 5 / 768;
}

}  // namespace jade
