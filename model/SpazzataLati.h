#pragma once

#include "model/Punto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

// The sides of a ring (from vertex i to the next, the last back to the
// first) that horizontal lines going up meet: a sweep. The sides are sorted
// once by their lowest end; each line takes in those that begin at or below
// it and lets go of those that ended below it, so that a sweep of many lines
// costs the sort and the sides each line meets, however many sides share
// one height (a finely meshed near-horizontal edge, a crenellation). A line
// lower than the last starts the sweep again. A side with a coordinate that
// is no finite number has no height to file: every line looks at it.
class SpazzataLati {
public:
    explicit SpazzataLati(std::span<const Punto> anello) {
        const std::size_t n = anello.size();
        basso_.resize(n);
        alto_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Punto a = anello[i], b = anello[i + 1 == n ? 0 : i + 1];
            basso_[i] = std::min(a.Y, b.Y);
            alto_[i] = std::max(a.Y, b.Y);
            const bool finito = std::isfinite(a.X) && std::isfinite(a.Y) && std::isfinite(b.X) && std::isfinite(b.Y);
            if (finito)
                perBasso_.push_back({basso_[i], static_cast<int>(i)});
            else
                sempre_.push_back(static_cast<int>(i));
        }
        std::ranges::stable_sort(perBasso_);
    }

    // lato(i) once for every side i whose heights include y, in no set order.
    // Where the sweep stands is kept inside, as work of the sweep and no part
    // of the ring: one sweep at a time.
    template <typename Lato>
    void AllAltezza(float y, Lato&& lato) const {
        Cursore& c = cursore_;
        if (!(y >= c.Ultima)) c = Cursore{};
        c.Ultima = y;
        while (c.Prossimo < perBasso_.size() && perBasso_[c.Prossimo].first <= y)
            c.Attivi.push_back(perBasso_[c.Prossimo++].second);
        for (std::size_t k = 0; k < c.Attivi.size();) {
            const int i = c.Attivi[k];
            if (alto_[static_cast<std::size_t>(i)] < y) {
                c.Attivi[k] = c.Attivi.back();
                c.Attivi.pop_back();
                continue;
            }
            lato(i);
            ++k;
        }
        for (const int i : sempre_) lato(i);
    }

private:
    // The next side to take in, and those taken in and not yet let go.
    struct Cursore {
        std::size_t Prossimo = 0;
        std::vector<int> Attivi;
        float Ultima = -std::numeric_limits<float>::infinity();
    };

    std::vector<float> basso_, alto_;
    std::vector<std::pair<float, int>> perBasso_;  // the finite sides by their lowest end
    std::vector<int> sempre_;    // the others
    mutable Cursore cursore_;
};
