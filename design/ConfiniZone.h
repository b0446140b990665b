#pragma once

#include "design/RegioneZona.h"
#include "model/Punto.h"

#include <vector>

struct Parete;

// What the zones of the wall are cut to (model/PortataArmatura.h), which
// the contours of the wall keep in Confini once built: the
// reinforcement outline ContornoArmatura and the enlarged openings
// ForiArmatura. Where the outline is no true offset of the outer perimeter
// (a part of the wall narrower than two covers folds it over: its sides
// cross, or one runs back the other way) it encloses parts within the cover
// or outside the wall; the zones are then cut to the part of the wall at
// least the cover within the outer perimeter, the region the outline
// encloses wherever it is a true offset.
[[nodiscard]] ConfiniZone ConfiniDelleZone(const Parete& parete);

// Points 0 to n - 1 of punti (as many as there are) in double.
[[nodiscard]] std::vector<PuntoPreciso> AnelloPreciso(const std::vector<Punto>& punti, int n);
