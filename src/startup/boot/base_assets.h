#pragma once

#include "engine/base/callback.h"

/// What start-up loads once and the game then keeps. `done` runs when all loads have ended, well or not.
namespace jade::BaseAssets {

/// Fills `UIResource::allCommonAtlas`.
void loadCommonAtlases(Action done);
/// The shared templates, and the objects that exist once. They need the atlases.
void loadTemplates(Action done);

}  // namespace jade::BaseAssets
