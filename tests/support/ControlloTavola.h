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
// spacing along the section (the spacing over the sine of the angle between
// the directions), and each marker a bar, but a lone marker (one always
// stands on a piece of wall shorter than a spacing). Fails the current test
// otherwise.
void ControllaTavola(const Parete& p, const Impostazioni& imp);
