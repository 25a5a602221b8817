// What the packer generates is what the engine reads.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/data/bundle.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "support/paths.h"
#include "support/ui.h"
#include "widgets/atlas.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

/// Decodes the main asset of every bundle below a folder, and says how many there were.
template <class Asset>
int decodeAll(const std::string& folder) {
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(test::contentDir() + "/plain/" + folder)) {
        if (!file.is_regular_file()) continue;
        EXPECT_NO_THROW(Bundle::fromFile(file.path())->require<Asset>(file.path().filename().string())) << file.path();
        ++count;
    }
    return count;
}

TEST(SampleContent, EveryModelLoads) {
    EXPECT_GT(decodeAll<Node>("actors"), 0);
}

TEST(SampleContent, EveryEffectLoads) {
    EXPECT_GT(decodeAll<Node>("effects"), 0);
}

TEST(SampleContent, EverySoundLoads) {
    EXPECT_GT(decodeAll<AudioClip>("sound"), 0);
}

// Windows and popups stand over other pages, which would show through a ground that lets any light pass.
TEST(SampleContent, TheGroundsOfWindowsAndPopupsLetNothingThrough) {
    test::startUI();
    const Ref<Bundle> bundle = Bundle::fromFile(test::contentDir() + "/plain/ui/common-res");
    const Ref<Atlas> atlas = bundle->require<Atlas>("common-res");
    const Bytes png = bundle->bytes("common-res.png");
    const Image sheet = Image::decode({reinterpret_cast<const char*>(png.data()), png.size()}, "common-res.png");
    const auto expectOpaque = [&](const std::string& name, const std::string& owner) {
        const AtlasSprite* sprite = atlas->sprite(name);
        ASSERT_TRUE(sprite) << owner << " lays " << name << ", which is no common ground";
        // Inside its edges, where the ground stretches over the window.
        const glm::ivec2 at = sprite->position + glm::ivec2(sprite->border.x, sprite->border.y);
        const glm::ivec2 size =
            sprite->size - glm::ivec2(sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w);
        EXPECT_TRUE(sheet.crop(at.x, at.y, size.x, size.y).isOpaque()) << owner << ": " << name;
    };
    for (const char* name : {"window", "popup"}) expectOpaque(name, name);
    // The reminder beside the task list covers the world's names under it.
    for (const char* layout : {"GodTravelRemindTips"}) {
        const Ref<Node> panel = Bundle::fromFile(test::contentDir() + "/plain/ui/" + layout)->require<Node>(layout);
        const Ref<Node> ground = panel->find("bg");
        ASSERT_TRUE(ground && ground->get<Sprite>()) << layout;
        expectOpaque(ground->get<Sprite>()->spriteName(), layout);
    }
}

}  // namespace
}  // namespace jade
