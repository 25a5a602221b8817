// What the packer generates is what the engine reads.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/data/bundle.h"
#include "engine/scene/node.h"
#include "support/paths.h"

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

}  // namespace
}  // namespace jade
