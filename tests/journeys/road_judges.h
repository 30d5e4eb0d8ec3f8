// Judges of what the whole road leaves behind. Each reads one output file on its own terms, or asks
// an outside reader, and holds it against the board in the kernel.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::journeys {

// Every body lies inside the outline, and no two of them meet.
testing::AssertionResult PlacedApart(Kernel& kernel);

// Every pad and via that has a size on the layer, copper or mask, is flashed in its place at that
// size, and every track of the layer is exposed along its length. The film's coordinates run from
// the outline's lower left corner.
testing::AssertionResult LayerOnFilm(Kernel& kernel, Layer layer, const std::string& film);

// The tape drills each hole of the board in its place, with a tool of its diameter.
testing::AssertionResult DrilledWhole(Kernel& kernel, const std::string& tape);

// Each component is listed once, on its side, with its value and with pin 1 in its place.
testing::AssertionResult ListedForPlacing(Kernel& kernel, const std::string& list);

// The drawing passes the outside reader's audit, has each track on its layer and each via and
// component inserted in its place.
testing::AssertionResult DrawnInDxf(Kernel& kernel, const std::filesystem::path& drawing);

// All that the board holds, as texts to compare: components, nets, traces and vias.
std::vector<std::string> BoardContents(Kernel& kernel);

}  // namespace etchwork::journeys
