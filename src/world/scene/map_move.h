#pragma once

#include <string>
#include <vector>

#include "core/value.h"
#include "engine/base/math.h"

namespace jade {

class LoadTask;
class MapThunk;
class Node;
class Tween;

/// The drifting pictures of a map: a background that stays under the camera, and perhaps a layer over the scene. Each
/// is two copies side by side that glide by one length and jump back. A subclass chooses the layers.
class MapMoveBase : public Object {
public:
    /// Starts loading the layers of a map row.
    void CreateMap(const Ref<Row>& mapData);
    /// Takes them away. Bundles that are still on their way are ignored.
    void Dispose();

protected:
    enum class Axis { X, Z };

    virtual void initMap() = 0;
    void loadBackground(Axis axis);
    void loadTopAlongZ();
    void loadTopAlongX();
    void loadMoon();

private:
    struct Copy {
        Ref<Node> parent;
        std::string prefix;
    };
    struct Layer {
        std::string folder;
        glm::ivec2 pixels;
        std::vector<Copy> copies;
        const char* shader;
        Vec3 shift{0};
        int renderLayer = 0;
        int queueOffset = 0;
        /// Skips the columns that the version list lacks.
        bool onlyListed = false;
    };

    void load(const Layer& layer, const Action& onSessionLoaded);
    void onLoad(const Layer& layer, LoadTask& task, int column);
    void scroll(const Ref<Node>& root, float height, const Ref<Node>& second, Vec3 length, float seconds);
    void OnPlayerMoving(Vec3 focus);
    void useTopCamera(bool used);
    std::string folder(std::string_view kind) const;

    Ref<Row> mapData_;
    glm::ivec2 backgroundPixels_{0};
    std::vector<Ref<MapThunk>> thunks_;
    std::vector<Ref<Tween>> tweens_;
    bool isLoaded_ = false;
};

namespace MapMoveFactory {
Ref<MapMoveBase> CreateMapMove(int64_t mapID);
}

}  // namespace jade
