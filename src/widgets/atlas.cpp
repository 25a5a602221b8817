/*
 * Reads atlas descriptions out of bundles and finds sprites by name, in one atlas or across all
 * that are loaded. Each atlas enters itself in a shared list when it is constructed and leaves it
 * when destroyed, and both moments invalidate the widgets, as a sprite name may now lead
 * elsewhere.
 */
#include "widgets/atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/data/bundle.h"
#include "engine/render/texture.h"
#include "widgets/widget.h"

namespace jade {
namespace {

// The pointers own nothing; the destructor takes them out. New ones go to the end, so the list
// runs from oldest to newest.
std::vector<Atlas*>& loadedAtlases() {
    static std::vector<Atlas*> atlases;
    return atlases;
}

glm::ivec4 readFour(const nlohmann::json& numbers) {
    // `at` throws when there are fewer than four numbers.
    return {numbers.at(0).get<int>(), numbers.at(1).get<int>(), numbers.at(2).get<int>(), numbers.at(3).get<int>()};
}

AtlasSprite readSprite(const nlohmann::json& entry) {
    // Left, top, width and height. Without a border the whole picture stretches.
    const glm::ivec4 rect = readFour(entry.at("rect"));
    return {.position = {rect.x, rect.y},
            .size = {rect.z, rect.w},
            .border = entry.contains("border") ? readFour(entry.at("border")) : glm::ivec4(0)};
}

Ref<Object> decodeAtlas(Bundle& bundle, const std::string& entry) {
    const auto description = nlohmann::json::parse(bundle.text(entry));
    Atlas::Sprites sprites;
    for (const auto& sprite : description.at("sprites").items()) sprites[sprite.key()] = readSprite(sprite.value());
    const Ref<Texture> texture = bundle.require<Texture>(description.at("texture").get<std::string>());
    return make<Atlas>(std::string(Bundle::assetNameOf(entry)), texture, std::move(sprites));
}

// Exists for its initializer, which registers the decoder during static initialization.
const bool registered = Bundle::registerDecoder<Atlas>(".atlas", &decodeAtlas);

}  // namespace

Atlas::Atlas(std::string name, Ref<Texture> texture, Sprites sprites)
    : name_(std::move(name)), texture_(std::move(texture)), sprites_(std::move(sprites)) {
    loadedAtlases().push_back(this);
    Widget::invalidateAll();
}

Atlas::~Atlas() {
    std::erase(loadedAtlases(), this);
    Widget::invalidateAll();
}

const AtlasSprite* Atlas::sprite(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

std::vector<std::string> Atlas::spriteNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map is sorted, so names with one prefix stand together and the walk can stop at the
    // first that lacks it.
    for (auto at = sprites_.lower_bound(prefix); at != sprites_.end() && at->first.starts_with(prefix); ++at) {
        names.push_back(at->first);
    }
    // The map yields "fx_10" before "fx_2"; sorting by length turns them round, and being stable
    // it keeps names of equal length in alphabetical order.
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return names;
}

Atlas* Atlas::holding(std::string_view spriteName) {
    for (Atlas* atlas : loadedAtlases()) {
        if (atlas->alive() && atlas->sprite(spriteName)) return atlas;
    }
    return nullptr;
}

}  // namespace jade
