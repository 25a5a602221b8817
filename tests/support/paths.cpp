/*
 * Gives the tests their folders: two are fixed at compile time, and the scratch folder is made on
 * the first request and then remembered.
 */
#include "support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace jade::test {
namespace {

std::string scratch;

}  // namespace

std::string sourceDir() {
    return JADE_SOURCE_DIR;
}

std::string contentDir() {
    return JADE_BUILD_DIR "/content";
}

std::string scratchDir() {
    if (scratch.empty()) {
        scratch = std::filesystem::temp_directory_path() / "jadeway-test-XXXXXX";
        // mkdtemp replaces the Xs in place, so scratch holds the real name afterwards.
        if (!mkdtemp(scratch.data())) throw std::runtime_error("cannot create " + scratch);
    }
    return scratch;
}

void removeScratchDir() {
    // With an error code, a removal that fails does not throw.
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
}

}  // namespace jade::test
