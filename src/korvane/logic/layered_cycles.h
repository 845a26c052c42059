#pragma once
// Cycle cutting for the layered layout: which edges run backwards in it.
#include <vector>

#include "korvane/logic/layered_layout.h"

namespace korvane::logic {

using Adjacency = std::vector<std::vector<int>>;

// Edges that close a cycle, found by an iterative depth-first walk from every node in
// index order (start first), so a deep chain cannot overflow the stack. out: the edge
// indices leaving each node.
std::vector<bool> backEdges(int n, const std::vector<EdgeEnds>& edges, const Adjacency& out);

// Edges within a cycle that point back in breadth-first order from the nodes nothing leads
// to (then from the first node not reached yet, and so on): by level, then, with colours,
// by a colouring of each level, then index.
std::vector<bool> breadthBackEdges(int n, const std::vector<bool>& in,
                                   const std::vector<EdgeEnds>& edges, const Adjacency& out,
                                   bool colours);

} // namespace korvane::logic
