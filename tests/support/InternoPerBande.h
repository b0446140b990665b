#pragma once

// The wall within the cover built as the reinforcement outline's own
// construction describes it, kept as the oracle of the program's offset:
// the wall less a band the cover deep on either hand of every run of sides,
// mitred at the corners between, and the mitre of every reflex corner,
// joined by a union of polygons and checked, trying the bands from another
// corner where the union is wrong. Its time grows far faster than the
// vertex count: the tests give it walls of tens of vertices.

#include "design/RegioneZona.h"

#include <span>

// The region, or NonCalcolabile where no start vertex resolves it. A
// library's exception escapes.
[[nodiscard]] RegioneCalcolata InternoPerBande(std::span<const PuntoPreciso> perimetro, double copriferro);
