// The inputs that the fuzzers of fuzz/ found or started from, replayed through the same entries: one case a fuzzer,
// each input after the other, as the fuzzer fed them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/data/files.h"
#include "fuzz/fuzzing.h"
#include "support/paths.h"

namespace jade::fuzz {
namespace {

namespace fs = std::filesystem;

class Replay : public testing::TestWithParam<const Target*> {};

TEST_P(Replay, KeptInputsRaiseNoFault) {
    const Target& target = *GetParam();
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(test::sourceDir() + "/tests/fuzz/cases/" + target.name)) {
        inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "keep a seed at least";

    target.start();
    for (const fs::path& input : inputs) {
        EXPECT_EQ(target.feed(files::read(input.string())), std::vector<std::string>{}) << input.filename();
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, Replay, testing::ValuesIn(targets()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace jade::fuzz
