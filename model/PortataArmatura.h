#pragma once

#include "model/Punto.h"

#include <vector>

// Where the distributed bars may lie besides the contour of their layer: the
// region the zones are cut to (design/ConfiniZone.h), the reinforcement
// outline where it is a true offset of the outer perimeter, else the pieces
// of the wall at least the cover inside it; less the holes. A layer's contour
// is built side by side from the two perimeters: once the editor has moved
// a perimeter's vertex far off its outline vertex, or where the wall is
// narrower than two covers, its sides may meet outside the concrete or
// within the cover. A contour of the outline itself beside perimeters of
// other vertex counts (a design written before the outline was kept) lies
// in the concrete and has no bound.
struct PortataArmatura {
    bool Limita = false;                    // false: no bound
    std::vector<std::vector<Punto>> Pezzi;  // closed rings; none: no room for a bar
    std::vector<std::vector<Punto>> Buchi;  // closed rings

    bool operator==(const PortataArmatura&) const = default;
};

// What a zone is cut to: the reinforcement outline, or the pieces of the
// wall it stands for where the cover leaves a narrow part of the wall
// without reinforcement, less the enlarged openings; in double, as the
// wall within the cover comes.
struct ConfiniZone {
    std::vector<std::vector<PuntoPreciso>> Contorni;
    std::vector<std::vector<PuntoPreciso>> Fori;

    bool operator==(const ConfiniZone&) const = default;
};
