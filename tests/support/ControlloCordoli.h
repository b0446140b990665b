#pragma once

#include <gtest/gtest.h>

struct Parete;

// Ring beam i of p lies on its side of the outer perimeter (LatoPerimetro,
// PoligonoLato -1), a side of some length: its band and polygon are those
// its dialog builds there, and, where the concrete holds its band whole,
// its polygon's near edge (points 0 and 3) lies its cover to the right of
// the side.
[[nodiscard]] testing::AssertionResult CordoloSulLato(const Parete& p, int i);

// The ends of the near edge of ring beam i (points 0 and 3 of its polygon)
// lie inside the outer perimeter.
[[nodiscard]] testing::AssertionResult CordoloNelPerimetro(const Parete& p, int i);
