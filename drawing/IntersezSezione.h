#pragma once

#include "model/Punto.h"

#include <span>
#include <vector>

struct LineaSezione;
struct Parete;

// Where a section line runs inside the wall, for the sheet of sections.
//
// A place on the section is given by its abscissa: the model x of a
// horizontal section line, the model y of a vertical one (the first
// coordinate of RuotaInDirezione with the line's Orizzontale). The lists come
// ascending, in pairs (0, 1), (2, 3), ...: the pieces of the cut P0-P1 that
// lie inside a contour and outside every opening, whatever the openings'
// place (one that an outline edit left outside the wall, or two that
// overlap, bound no piece). A crossing left alone (a cut line ending inside)
// bounds none either.
//
// Every vertex lies on one side of the line through P0-P1; a vertex within
// 0.001 cm of the line counts on the side of the end marks (below a
// horizontal line, right of a vertical one). A polygon side whose two ends lie
// on different sides gives one crossing, kept when it falls on the cut line
// P0-P1 itself. So a line passing through a vertex crosses there once, a line
// touching a vertex crosses there 0 or 2 times (two pieces that meet), and a
// side lying along the line gives none. There is no limit on the number of
// crossings.

// Appends the crossings of the section line with the closed ring anello (its
// last side closes on the first vertex), unsorted.
void AggiungiAttraversamenti(const LineaSezione& sezione, std::span<const Punto> anello,
                             std::vector<float>& ascisse);

// The pieces of section k inside the outer reinforcement perimeter and
// outside the openings: the concrete the view of the section shows. A view
// of the section needs one. A k outside 0..UltSezione gives none.
std::vector<float> IntersezSezPerimEst(const Parete& parete, int k);

// Where the section cuts the distributed bars across (direction 1 in a
// horizontal section, direction 2 in a vertical one): the pieces of the cut
// inside the reinforcement contour of that direction and outside the
// enlarged openings, within the stretch of its scan lines (TrattoStrato):
// where the elevation lays those bars. Empty until the contours are built.
std::vector<float> TrattiDiffusaTagliata(const Parete& parete, int k);

// The distributed bars lying in the plane of section k (direction 1 in a
// vertical section, direction 2 in a horizontal one): the pieces of the cut
// inside that direction's reinforcement contour and outside the enlarged
// openings, each the straight stretch of a bar as the elevation lays it.
std::vector<float> TrattiDiffusaNelPiano(const Parete& parete, int k);
