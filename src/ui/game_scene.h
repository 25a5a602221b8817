#pragma once

namespace jade::GameScene {

/// The main camera's far plane while the map shows.
inline constexpr float MAIN_FAR_CLIP = 100;

/// Builds the empty scene and publishes it in `GameMain`: the start-up node `cameraRoot` if need be, every camera with
/// its effects, the lights, the roots of the map and its actors, and the UI layers, scaled as `GameConfig` says. So
/// call it after `GameConfig::Init`; it needs no manager.
///
/// The cameras draw in this order: the map and its actors; the map's top layer; names and floating numbers; the dialog
/// mask; the role-creation stage; the widgets; the models over widgets; the effects over all. The widget cameras stand
/// at the origin and see one unit above and below it; the model cameras see five, or 108 design units to a unit.
void build();

}  // namespace jade::GameScene
