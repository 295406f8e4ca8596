#pragma once
// The search state of the path finder and the quick reachability tests: one
// search at a time, each search overwrites it.

#include <cstdint>
#include <vector>

// Every square the walk has stood on, in order; entries 1 to count (entry 0 unused).
inline std::vector<int32_t> glngPathSquares;
inline int32_t glngPathSquareCount = 0;
// Squares found to have no usable neighbour; entries 1 to count.
inline std::vector<int32_t> glngDeadEndSquares;
inline int32_t glngDeadEndCount = 0;
// The full finders' step list: the start and every square stepped onto; entries 1 to count.
inline std::vector<int32_t> glngFoundPathSquares;
inline int32_t glngFoundPathCount = 0;
// Clock reading (milliseconds) at the start of the search.
inline int32_t glngPathStartTime = 0;
// The mover's next square, row and column from 1.
inline int16_t gintNextRow = 0;
inline int16_t gintNextCol = 0;
