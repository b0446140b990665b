#pragma once

// Model points where a test clicks to pick a part of the wall.

#include "model/Punto.h"

struct Parete;
struct Quota;

// The vertex of the outer perimeter lowest and furthest to the side verso
// (-1 left, 1 right): a bottom corner.
Punto AngoloInBasso(const Parete& p, int verso);

// The middle of the dimension's line, where a click picks it.
Punto MezzoQuota(const Quota& q);
