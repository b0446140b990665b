#pragma once

#include <vector>

struct FormatoQuote;
struct Parete;

// After the design was fitted to another outline or other openings (prima
// is the wall it was made on, with its extents): no dimension measures a
// wall that is no longer there. The dimensions of every view on the lines of
// the chains of the automatic dimensioning of prima, where the new wall's
// chains differ, are dropped and the chains built again on it, with their
// level marks. Of any other dimension, a
// measured point that lay on a side of prima's outline or openings and lies
// on none of the new wall's moves with the vertex of the old outline it
// was, where the new outline has that vertex (the same count), the line and
// text following along the dimension; a dimension with a point that cannot
// follow is removed. A point that lay on no side of prima measures what the
// engineer chose and stays. Gives the numbers (index + 1 as the design was
// opened) of the dimensions removed.
[[nodiscard]] std::vector<int> AdattaQuote(Parete& parete, const Parete& prima, const FormatoQuote& formato);
