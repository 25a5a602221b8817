/*
 * Declares a shared tip panel that keeps its texts in members between Show and the drawing in
 * onOpened.
 */
#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"

namespace jade {

struct ModuleDiscriptionTipsFields : Fields {
    Field<Label> txtTitle{this, "txtTitle"};
    Field<Label> txtContent{this, "txtContent"};
    Field<ScrollView> view{this, "view"};
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> lockScene{this, "lockScene"};
};
JADE_FIELDS(ModuleDiscriptionTipsFields, "ModuleDiscriptionTips");

/// What a question mark opens: a title and a text.
class ModuleDiscriptionTips final : public PanelOf<ModuleDiscriptionTipsFields>,
                                    public SingleUI<ModuleDiscriptionTips> {
public:
    // The content comes before the title; both are strings, so swapped arguments would still
    // compile.
    static void Show(const std::string& content, const std::string& title);

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    // Set before opening, since onOpened takes no arguments.
    std::string title_;
    std::string content_;
};

}  // namespace jade
