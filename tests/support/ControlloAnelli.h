#pragma once

#include "RegioneDiProva.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

struct Parete;

// The rule of the wall's outline and perimeters, judged in double apart from
// the program's own code, on the tenth of a cm the files keep.

// Points 0 to n - 1 of punti in tenths of a cm, whole numbers: every test on
// them is exact.
[[nodiscard]] AnelloEsatto InDecimi(const std::vector<Punto>& punti, int n);

// Twice the signed area of the ring: negative when it runs clockwise.
[[nodiscard]] double DoppiaAreaConSegno(const AnelloEsatto& anello);

// What keeps the ring (open: its last side closes on the first vertex) from
// being a simple polygon of some area: fewer than three distinct vertices,
// no area, or two sides that meet other than where one follows the other,
// or one running back along the other. A vertex repeated right after itself
// (a side of no length) is let be. Nothing when it is one; the coordinates
// of the message are the ring's.
[[nodiscard]] std::optional<std::string> DifettoAnello(const AnelloEsatto& anello);

// The outline and both perimeters of p obey the rule: each closed (element
// n repeats element 0), simple, of positive area and clockwise; and the
// outline has as many vertices as the outer perimeter.
[[nodiscard]] testing::AssertionResult AnelliRegolari(const Parete& p);
