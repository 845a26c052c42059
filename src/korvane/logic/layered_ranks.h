#pragma once
// Columns for the layered layout with the least total edge length: the fewest dummies,
// and so on dense graphs markedly fewer crossings than a longest path gives.
#include <vector>

#include "korvane/logic/layered_layout.h"

namespace korvane::logic {

// Network simplex over the acyclic edges dag (from, to), started from layer, a layering
// in which every edge runs rightwards; each connected part is solved alone and moved so
// that its leftmost node stands in column 0. Gives up after maxSteps exchanges with the
// best layering found by then.
std::vector<int> shortestLayers(int n, const std::vector<EdgeEnds>& dag, std::vector<int> layer,
                                int maxSteps);

} // namespace korvane::logic
