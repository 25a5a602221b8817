/*
 * Finds the bundle file of a packed layout. The served copy under plain/ui wins; only without one
 * is the packaged tree searched by file name, at any depth.
 */
#include "support/layout_bundles.h"

#include "engine/base/log.h"
#include "engine/data/files.h"

namespace jade::test {

std::string layoutBundle(const std::string& layout) {
    const std::string served = contentDir() + "/plain/ui/" + layout;
    if (files::exists(served)) return served;
    for (const auto& file : std::filesystem::recursive_directory_iterator(contentDir() + "/packaged")) {
        if (file.is_regular_file() && file.path().filename() == layout) return file.path();
    }
    throw Error("the layout {} was not packed", layout);
}

}  // namespace jade::test
