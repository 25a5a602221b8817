#pragma once

#include "engine/data/bundle.h"
#include "engine/scene/node.h"
#include "support/paths.h"

#include <filesystem>
#include <string>

// The layouts of the packed sample content, each built from its bundle (build the target `content` first).

namespace jade::test {

/// The bundle of a layout: served, or else shipped in the app under a folder of its own.
std::string layoutBundle(const std::string& layout);

/// Builds each layout of the content from its bundle, and hands it on with its name.
template <typename Visit>
void forEachLayout(Visit visit) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourceDir() + "/content/layouts")) {
        if (file.path().extension() != ".xml") continue;
        const std::string name = file.path().stem();
        visit(name, Bundle::fromFile(layoutBundle(name))->require<Node>(name));
    }
}

}  // namespace jade::test
