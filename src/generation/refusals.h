// What the prompt line says when a command cannot do as it was asked.
#pragma once

namespace refusal {

// An open line of one point adds no segment. A closed one adds a segment of no length, so it gets
// past this refusal and meets kNoExtent instead.
constexpr const char* kNoSplines = "No picked spline has a segment to build the surface from.";
constexpr const char* kNoExtent = "The splines have no extent when seen from above.";
// Also given for numbers that are not finite, which are tested before the extent.
constexpr const char* kBadCoordinates = "The splines' coordinates are too large, or too coarse for their extent.";
// A platform's X and Y need only stay within the limit, but its heights must also be fine enough
// for the mesh.
constexpr const char* kBadPlatform = "A platform's coordinates are too large for this terrain.";
constexpr const char* kGridTooLarge = "The grid would not fit in memory at this number of iterations.";
constexpr const char* kNoMesh = "The surface could not be meshed. Try another number of iterations.";
constexpr const char* kOutOfMemory = "There is not enough memory to finish the surface.";
constexpr const char* kFlatTransform = "The terrain node's transform cannot be inverted.";
constexpr const char* kInsertsFailed =
    "The inserts were not applied, because their outlines could not be triangulated.";

}  // namespace refusal
