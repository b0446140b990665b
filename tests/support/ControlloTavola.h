#pragma once

#include "ControlloDiffusa.h"

#include <vector>

struct Impostazioni;
struct Parete;

// The sheet of sections against the plan: a section cuts the distributed
// bars of one direction (direction 1 in a horizontal section, direction 2
// in a vertical one), and its view marks each bar it cuts.

// Where the bars of face lato among barre (the plan's) that section k cuts
// cross its cut P0-P1: the abscissae along it (the model x of a horizontal
// section, the model y of a vertical one), ascending.
[[nodiscard]] std::vector<double> BarreTagliate(const Parete& p, const std::vector<BarraDiffusa>& barre, int k,
                                                int lato);

// The bars the plan lays across the cuts of all sections, both faces.
[[nodiscard]] int BarreTagliateInPianta(const Parete& p, const Impostazioni& imp);

// Every section with a view, drawn on its own into the export drawing:
// face by face, each bar the plan lays across the cut has a marker within a
// spacing along the section (as the sheet spaces its markers) and a bar
// diameter (the sheet's runs start that far in), and each marker a bar, but
// the first of a run, which the sheet draws even on a piece of wall shorter
// than a spacing: no two markers in a row lack one. The sheet spaces its
// markers the layer's spacing over the sine of direction 2's angle, while
// the plan lays its bars along the axes: where that angle is no right angle
// the markers stand where no bar is, and only the first holds. Fails the
// current test otherwise.
void ControllaTavola(const Parete& p, const Impostazioni& imp);
