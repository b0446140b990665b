#pragma once

// A rectangle 500 x 300 or the L of the sample wall (500 x 400 beside 300 x
// 250) with up to three vertices put along each side, nudged off it by up to
// 0.01 cm or kept at the file's tenth: vertices where the ring runs on
// almost straight, as the perimeter editor leaves them.

#include "model/Punto.h"

#include "Sorteggio.h"

#include <vector>

struct AnelloQuasiInLinea {
    std::vector<PuntoPreciso> Punti;  // clockwise
    bool Elle = false;
};

// Drawn by c: the shape, then whether at the tenth, then each side's vertices.
[[nodiscard]] AnelloQuasiInLinea AnelloConVerticiSuiLati(Sorteggio& c);
