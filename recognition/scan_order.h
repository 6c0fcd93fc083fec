// The orders a search visits its candidates in.
#pragma once

namespace recognition {

// 1 rows top to bottom, 2 rows bottom to top (each row left to right), 3
// columns left to right, 4 columns right to left (each column top to
// bottom), 5 rings from the outside in.
enum ScanOrder : int { kTopDown = 1, kBottomUp = 2, kLeftRight = 3, kRightLeft = 4, kRings = 5 };

}  // namespace recognition
