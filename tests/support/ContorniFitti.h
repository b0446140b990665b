#pragma once

// Walls whose outline carries a vertex at every mesh node of its edges, as
// the analysis writes a stair wall's slope, an arched top or a round wall:
// hundreds to tens of thousands of vertices, each at the file's tenth of a
// cm, so that vertices meant to lie on one line or arc are not quite on it.
// The speed tests of the outline passes and their property tests share them.

#include "design/PredicatiEsatti.h"

#include <ostream>
#include <string>
#include <vector>

enum class FormaFitta {
    // The triangle (0, 0) (1,000, 350) (1,000, 0), the slope in lati segments.
    Scala,
    // 800 x 300: the left side straight, the top falling along a curve in
    // lati segments to meet the bottom at (800, 0) two degrees apart, so
    // that the wall ends in a wedge thinner than two covers.
    ArcoACuneo,
    // A strip 4 cm wide and 10 cm a vertex long, its two sides bent 0.3 cm
    // up and down at each vertex: lati vertices in all, thinner than two
    // covers everywhere.
    StrisciaPiegata,
    // 1,000 x 300 under a gable rising to 450 at x = 500, each slope in lati
    // segments, with two openings 150 x 140 beneath it.
    Capanna,
    // A disc 4,000 across with lati vertices.
    Tonda,
};

struct PareteFitta {
    const char* nome;
    FormaFitta forma;
    int lati;
};

inline void PrintTo(const PareteFitta& p, std::ostream* os) { *os << p.nome; }

// The outline, clockwise, from the wall's origin (its smallest x and y are 0).
[[nodiscard]] std::vector<PuntoPreciso> ContornoFitto(FormaFitta forma, int lati);

// The openings of the wall, each clockwise.
[[nodiscard]] std::vector<std::vector<PuntoPreciso>> ApertureFitte(FormaFitta forma);

// The wall file: the outline and openings above, 30 cm thick with 3 cm of
// cover, 10 mm bars at 20 cm both ways along the axes, and a node every
// passoNodi cm inside the wall requiring 3 to 6 cm2/m.
[[nodiscard]] std::string TestoPareteFitta(FormaFitta forma, int lati, double passoNodi = 50.0);

// The same wall file for any outline and openings (clockwise, from the
// wall's origin), every coordinate written moved by spostamento: a wall the
// analysis placed away from its zero.
[[nodiscard]] std::string TestoPareteDaAnelli(const std::vector<PuntoPreciso>& contorno,
                                              const std::vector<std::vector<PuntoPreciso>>& aperture,
                                              double passoNodi = 50.0, PuntoPreciso spostamento = {0.0, 0.0});
