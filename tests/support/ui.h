#pragma once

#include <gtest/gtest.h>

#include "support/assets.h"
#include "ui/framework/dialog_utils.h"

// Panels under test, with the packed sample content (build the target `content` first).
//
// Paths are those of node_paths.h, as in journeys.

namespace jade::test {

/// Brings up the managers, the game scene, the dialog mask and the shared atlases. Calling it again does nothing.
void startUI();
/// The same, and draws from now on, so that `savePicture` works. Call it first.
void startUIWithPictures();
/// Registers the sample content's scripted dialogs and panels.
void registerScriptedUI();
/// Runs the sample content's scripts that the game runs at start-up, before any scripted piece: the tables that
/// those pieces build on are there. They need the bindings of every feature.
void runStartUpScripts();

/// Ends all loads and lets 100 ms pass, until nothing more is loading: enough for any opening, nested ones too.
void settle();

/// These open a registered piece, settle, and give it; they throw when it did not open.
Ref<DialogBase> openDialog(int funID, const Value& param = {});
Ref<CoreUI> openPanel(int funID, const Value& param = {});

/// Throws an error that names the path when no such node is shown.
Ref<Node> find(std::string_view path);
bool shows(std::string_view path);
/// The text of the node's label, with its markup.
std::string textOf(std::string_view path);
/// Every text that is shown on that node and below it, in tree order.
std::vector<std::string> textsIn(std::string_view path);
/// The digits that a rolling number shows: of each place, the one that fills most of it.
std::string digitsOf(const Ref<Node>& display);
std::string digitsOf(std::string_view path);
/// Taps through real hit testing, and settles. Throws when something covers the node.
void tap(std::string_view path);

/// Writes the screen to pictures/tests/NAME.png in the build folder.
void savePicture(const std::string& name);

/// For `TEST_F`: `startUI` before each case.
class UITest : public testing::Test {
protected:
    UITest() { startUI(); }
};

}  // namespace jade::test
