#include "engine/data/bundle.h"
#include "engine/data/files.h"
#include "support/paths.h"
#include "support/ui.h"
#include "widgets/fields.h"

#include <filesystem>

namespace jade {
namespace {

/// The bundle of a layout: served, or else shipped in the app under a folder of its own.
std::string bundleOf(const std::string& layout) {
    const std::string served = test::contentDir() + "/plain/ui/" + layout;
    if (files::exists(served)) return served;
    for (const auto& file : std::filesystem::recursive_directory_iterator(test::contentDir() + "/packaged")) {
        if (file.is_regular_file() && file.path().filename() == layout) return file.path();
    }
    throw Error("the layout {} was not packed", layout);
}

// Covers every panel: a layout that does not build, or lacks a widget that code asks for, fails here.
TEST(Layouts, AllBuildAndHaveWhatTheirFieldsAskFor) {
    test::startUI();
    std::map<std::string, Ref<Node>> layouts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(test::sourceDir() + "/content/layouts")) {
        if (file.path().extension() != ".xml") continue;
        const std::string name = file.path().stem();
        guarded(name, [&] { layouts[name] = Bundle::fromFile(bundleOf(name))->require<Node>(name); });
    }
    ASSERT_FALSE(FieldsUse::all().empty());
    for (const FieldsUse& use : FieldsUse::all()) {
        const auto layout = layouts.find(use.layout);
        if (layout == layouts.end()) {
            ADD_FAILURE() << use.type << " is meant for the layout " << use.layout << ", which is missing";
        } else {
            const Ref<Node> copy = layout->second->cloneDetached();
            guarded(use.type, [&] { use.check(copy); });
            copy->destroyNow();
        }
    }
}

}  // namespace
}  // namespace jade
