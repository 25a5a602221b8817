#include "engine/data/bundle.h"
#include "support/layout_bundles.h"
#include "support/paths.h"
#include "support/ui.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

#include <filesystem>
#include <functional>

namespace jade {
namespace {

/// The rim of a tab and its round corners (the pictures tab_off and tab_on).
constexpr float TAB_RIM = 8;

void eachNode(const Ref<Node>& node, const std::function<void(const Ref<Node>&)>& visit) {
    visit(node);
    for (const Ref<Node>& child : node->children()) eachNode(child, visit);
}

// The boss dialog's tab "Quvarden战场" ran from rim to rim of its tab. Every tab of every layout holds the caption
// that its layout gives it within its rim and round corners, whether it is chosen or not.
TEST(Layouts, EveryTabHoldsItsCaptionWithinItsRims) {
    test::startUI();
    int tabs = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(test::sourceDir() + "/content/layouts")) {
        if (file.path().extension() != ".xml") continue;
        const std::string name = file.path().stem();
        const Ref<Node> layout = Bundle::fromFile(test::layoutBundle(name))->require<Node>(name);
        eachNode(layout, [&](const Ref<Node>& node) {
            const Ref<Sprite> ground = node->get<Sprite>();
            if (!node->get<Toggle>() || !ground || ground->spriteName() != "tab_off") return;
            ++tabs;
            const Rect frame = ground->rectIn(node.get());
            for (const Ref<Node>& owner : {node, node->find("Checkmark")}) {
                const Ref<Node> caption = owner ? owner->find("Label") : nullptr;
                const Ref<Label> label = caption ? caption->get<Label>() : nullptr;
                if (!label || label->text().empty()) continue;
                const Rect text = label->rectIn(node.get());
                EXPECT_GE(text.min.x, frame.min.x + TAB_RIM) << name << ": " << label->text() << " reaches its rim";
                EXPECT_LE(text.max.x, frame.max.x - TAB_RIM) << name << ": " << label->text() << " reaches its rim";
            }
        });
    }
    EXPECT_GT(tabs, 50);
}

}  // namespace
}  // namespace jade
