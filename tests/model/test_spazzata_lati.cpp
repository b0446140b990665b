// The sweep of a ring's sides gives each line exactly the sides whose
// heights include it (and every side that is no finite number), whatever
// order the lines come in: going up, staying, or going down again, which
// starts the sweep anew. Checked against a plain pass over every side.

#include "model/SpazzataLati.h"

#include "Sorteggio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

std::set<int> LatiPerTutti(const std::vector<Punto>& anello, float y) {
    std::set<int> lati;
    const std::size_t n = anello.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Punto a = anello[i], b = anello[i + 1 == n ? 0 : i + 1];
        const bool finito = std::isfinite(a.X) && std::isfinite(a.Y) && std::isfinite(b.X) && std::isfinite(b.Y);
        if (!finito || (std::min(a.Y, b.Y) <= y && y <= std::max(a.Y, b.Y))) lati.insert(static_cast<int>(i));
    }
    return lati;
}

TEST(SpazzataLati, EachLineMeetsTheSidesAPlainPassFinds) {
    Sorteggio c(2026);
    for (int prova = 0; prova < 30; ++prova) {
        SCOPED_TRACE("ring " + std::to_string(prova));
        // Heights on a grid of 5, so that lines fall on vertices and on
        // horizontal sides; now and then a coordinate that is no number.
        std::vector<Punto> anello;
        const int n = c.Intero(1, 300);
        for (int i = 0; i < n; ++i) {
            Punto p{c.Tra(-100.0f, 100.0f), 5.0f * static_cast<float>(c.Intero(-10, 10))};
            if (c.Intero(0, 40) == 0) p.Y = std::numeric_limits<float>::quiet_NaN();
            if (c.Intero(0, 40) == 0) p.X = std::numeric_limits<float>::infinity();
            anello.push_back(p);
        }
        const SpazzataLati spazzata(anello);
        float y = -60.0f;
        for (int linea = 0; linea < 80; ++linea) {
            const int passo = c.Intero(0, 9);
            // Mostly up by a step or half of one, sometimes the same line or a
            // line below.
            y += passo < 6 ? 2.5f * static_cast<float>(c.Intero(1, 2)) : passo < 8 ? 0.0f : -20.0f;
            std::multiset<int> visti;
            spazzata.AllAltezza(y, [&](int i) { visti.insert(i); });
            const std::set<int> attesi = LatiPerTutti(anello, y);
            EXPECT_EQ(std::set<int>(visti.begin(), visti.end()), attesi) << "line y " << y;
            EXPECT_EQ(visti.size(), attesi.size()) << "a side twice on line y " << y;
        }
        // A line that is no number meets only the sides that are none.
        std::set<int> visti;
        spazzata.AllAltezza(std::numeric_limits<float>::quiet_NaN(), [&](int i) { visti.insert(i); });
        EXPECT_EQ(visti, LatiPerTutti(anello, std::numeric_limits<float>::quiet_NaN()));
    }
}

}  // namespace
