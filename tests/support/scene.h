#pragma once

#include <string>

namespace jade::test {

/// After `startAssets`, brings up what entities and effects need: their managers, the stand-in model, the floating
/// text's template, and the scene's roots unless the game scene has made them. Calling it again does nothing.
void startScene();

/// Makes "effects/ID" a template with these elements on its root.
void addEffect(const std::string& id, const std::string& elements);

/// Ends all loads, and lets the model loader build what they brought: one model each 20 ms.
void finishModels(int count = 1);

}  // namespace jade::test
