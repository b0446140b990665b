// The pieces of a region as one ring: each hole joins the ring through a
// slit from the nearest pair of vertices, the first such pair in the order
// of the ring's vertices and then of the hole's, as every pair compared
// finds it, on seeded holes of many vertices, some at equal distances.

#include "design/RegioneZona.h"

#include "Sorteggio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using Anello = std::vector<PuntoPreciso>;

// The nearest pair (i in anello, j in foro) by every pair, the first in order.
std::pair<std::size_t, std::size_t> CoppiaPiuVicina(const Anello& anello, const Anello& foro) {
    std::pair<std::size_t, std::size_t> migliore{0, 0};
    double minima = INFINITY;
    for (std::size_t i = 0; i < anello.size(); ++i)
        for (std::size_t j = 0; j < foro.size(); ++j) {
            const double dx = anello[i].X - foro[j].X, dy = anello[i].Y - foro[j].Y, d = dx * dx + dy * dy;
            if (d < minima) {
                minima = d;
                migliore = {i, j};
            }
        }
    return migliore;
}

// A circle about (cx, cy) at the tenth, counter-clockwise as a hole goes.
Anello Cerchio(double cx, double cy, double r, int n) {
    Anello c;
    for (int k = 0; k < n; ++k) {
        const double a = 2.0 * std::numbers::pi * k / n;
        c.push_back({std::round((cx + r * std::cos(a)) * 10.0) / 10.0, std::round((cy + r * std::sin(a)) * 10.0) / 10.0});
    }
    return c;
}

TEST(AnelloUnico, IlForoEntraDallaCoppiaDiVerticiPiuVicina) {
    for (unsigned seme = 0; seme < 30; ++seme) {
        SCOPED_TRACE(seme);
        Sorteggio c(seme);
        // A square outline meshed along its sides (many vertices level with
        // each other), and a round hole somewhere inside it.
        Anello esterno;
        const int lato = c.Intero(1, 300);
        for (int k = 0; k < lato; ++k) esterno.push_back({0.0, 1000.0 * k / lato});
        for (int k = 0; k < lato; ++k) esterno.push_back({1000.0 * k / lato, 1000.0});
        for (int k = 0; k < lato; ++k) esterno.push_back({1000.0, 1000.0 - 1000.0 * k / lato});
        for (int k = 0; k < lato; ++k) esterno.push_back({1000.0 - 1000.0 * k / lato, 0.0});
        const Anello foro = Cerchio(c.Tra(200.0f, 800.0f), c.Tra(200.0f, 800.0f), c.Tra(10.0f, 190.0f), c.Intero(3, 2000));

        const Anello unico = AnelloUnico({PezzoZona{esterno, {foro}}});
        const auto [i, j] = CoppiaPiuVicina(esterno, foro);
        // ... a, b, (the hole from b round to b), b, a, ...
        Anello atteso(esterno.begin(), esterno.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        for (std::size_t s = 0; s <= foro.size(); ++s) atteso.push_back(foro[(j + s) % foro.size()]);
        atteso.push_back(esterno[i]);
        atteso.insert(atteso.end(), esterno.begin() + static_cast<std::ptrdiff_t>(i) + 1, esterno.end());
        ASSERT_EQ(unico, atteso);
    }
}

}  // namespace
