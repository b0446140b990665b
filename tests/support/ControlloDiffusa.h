#pragma once

#include "design/PredicatiEsatti.h"

#include <string>
#include <vector>

struct Impostazioni;
struct Parete;

// A distributed bar as the plan draws it (into the export drawing at scale
// 1, so in model cm).
struct BarraDiffusa {
    int Lato = 0;       // 0 "lato +", 1 "lato -"
    int Direzione = 0;  // 0 direction 1 ("ARM_DIFFUSA1"), 1 direction 2
    PuntoPreciso A, B;

    bool operator==(const BarraDiffusa&) const = default;
};

// The bars of both faces, "lato +" first, in drawing order.
[[nodiscard]] std::vector<BarraDiffusa> BarreDiffuse(const Parete& p, const Impostazioni& imp);

// How many distributed bars there are and how many lie where no bar may:
// outside the reinforcement contour of their direction or inside an
// enlarged opening (where the layer is laid), or in no concrete at the
// cover: not within the outline or a reinforcement perimeter (a band takes
// the bars into a slab or a transverse wall) at least the cover from its
// sides, or nearer than the cover to an opening, wherever the outline left
// it. Prima tells the first of those.
struct EsameDiffusa {
    int Totale = 0;
    int Fuori = 0;
    std::string Prima;
};
[[nodiscard]] EsameDiffusa EsaminaDiffusa(const Parete& p, const Impostazioni& imp);
