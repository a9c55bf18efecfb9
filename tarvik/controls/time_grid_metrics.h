#pragma once
// Sizes the time grid's files share, in pixels.

namespace tarvik::time_grid {

// The band of the date navigator above the grid.
constexpr int kNavigatorBand = 22;
// How near a bar's end the mouse resizes it instead of moving it.
constexpr int kEdgeGrip = 4;
// How far the mouse moves before a press becomes a drag.
constexpr int kDragThreshold = 4;

} // namespace tarvik::time_grid
