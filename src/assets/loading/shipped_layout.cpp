#include "assets/loading/shipped_layout.h"

#include "engine/data/bundle.h"
#include "engine/platform/device.h"
#include "engine/scene/node.h"
#include "widgets/atlas.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

struct OwnAtlas final : Cloned<OwnAtlas> {
    Ref<Atlas> atlas;
};

}  // namespace

Ref<Node> loadShippedLayout(const std::string& path) {
    const Ref<Bundle> bundle = Bundle::fromFile(Device::packagePath() + "/" + path);
    const std::string name = path.substr(path.rfind('/') + 1);
    const Ref<Atlas> atlas = bundle->load<Atlas>(name + "-res");
    const Ref<Node> layout = bundle->require<Node>(name);
    layout->add<OwnAtlas>()->atlas = atlas;
    for (const Ref<Sprite>& sprite : layout->getAllInChildren<Sprite>()) sprite->setAtlas(atlas);
    return layout;
}

}  // namespace jade
