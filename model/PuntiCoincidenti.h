#pragma once

#include "model/Punto.h"

#include <cmath>

// How far apart two points the perimeter editor takes as one may lie in x
// and in y (strictly less).
inline constexpr float TolleranzaCoincidenti = 0.0001f;  // cm

// Two points the perimeter editor takes as one: x and y each differ by less
// than TolleranzaCoincidenti.
[[nodiscard]] inline bool PuntiCoincidenti(Punto a, Punto b) {
    return std::fabs(a.X - b.X) < TolleranzaCoincidenti &&
           std::fabs(a.Y - b.Y) < TolleranzaCoincidenti;
}
