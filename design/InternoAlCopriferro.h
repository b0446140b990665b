#pragma once

#include "design/RegioneZona.h"

#include <span>

// The part of the wall inside perimetro (a ring either way round) that lies
// at least copriferro within it: each side moved inward by the cover, a
// reflex corner mitred as the reinforcement outline mitres it. Where that
// outline is a true offset of the perimeter this is the region it encloses;
// a part of the wall narrower than two covers leaves nothing, where the
// outline folds over it. The same whatever vertex perimetro starts at, in
// time that grows as n log n in its vertices.
// NonDefinita when perimetro is no simple polygon; NonCalcolabile when its
// coordinates lie beyond what the computation holds, or memory ran out.
[[nodiscard]] RegioneCalcolata InternoAlCopriferro(std::span<const PuntoPreciso> perimetro,
                                                   double copriferro) noexcept;
