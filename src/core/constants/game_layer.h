#pragma once

/// The scene's layers, by which each camera chooses what it draws.
namespace jade::GameLayer {

inline constexpr int DEFAULT = 0;
inline constexpr int UI = 5;
inline constexpr int UI3D = 8;
inline constexpr int UIBack = 9;
inline constexpr int LifeBar = 10;
inline constexpr int UIEffect = 11;
inline constexpr int MapTop = 12;
inline constexpr int UIDialogMask = 13;
inline constexpr int Scene3D = 14;
/// The refusals that float over everything, the figures that stand over the widgets included.
inline constexpr int UIMessage = 15;

}  // namespace jade::GameLayer
