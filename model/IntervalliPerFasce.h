#pragma once

#include <algorithm>
#include <span>
#include <vector>

// Intervals of a line (the heights a ring's side spans, the slopes a side
// is seen at) sorted into bands, so that those meeting a value or a short
// range are found among the few filed in its bands rather than among all.
// A band holds the intervals that reach into it; the bands are made coarser
// where long intervals would fill too many of them, so that the index never
// holds more than a few entries an interval.
class IntervalliPerFasce {
public:
    struct Intervallo {
        double Basso = 0.0;
        double Alto = 0.0;  // no less than Basso
    };

    explicit IntervalliPerFasce(std::span<const Intervallo> intervalli);

    // Calls f(i) once for every interval i that meets [da, a], and for some
    // more filed beside them, in the order of their index within each band.
    template <typename F>
    void Tra(double da, double a, F&& f) const {
        if (intervalli_.empty() || (conLimiti_ && (!(a >= minimo_) || !(da <= massimo_)))) return;
        const int prima = Fascia(da), ultima = Fascia(a);
        for (int b = prima; b <= ultima; ++b)
            for (int k = inizio_[b]; k < inizio_[b + 1]; ++k) {
                const int i = voci_[k];
                // An interval is called in the first band it shares with the range.
                if (b == prima || Fascia(intervalli_[i].Basso) == b) f(i);
            }
    }

private:
    [[nodiscard]] int Fascia(double v) const;

    std::vector<Intervallo> intervalli_;
    // Without limits (an end no number, or infinite) every interval is in
    // one band, and every range looks at all.
    bool conLimiti_ = false;
    double minimo_ = 0.0, massimo_ = 0.0, larghezza_ = 1.0;
    int fasce_ = 1;
    std::vector<int> inizio_;  // band b holds voci_[inizio_[b]] to voci_[inizio_[b + 1] - 1]
    std::vector<int> voci_;
};

// The heights side i of the ring spans, from vertex i to the next (the last
// side back to vertex 0).
template <typename PuntoAnello>
[[nodiscard]] std::vector<IntervalliPerFasce::Intervallo> AltezzeDeiLati(std::span<const PuntoAnello> anello) {
    std::vector<IntervalliPerFasce::Intervallo> r;
    r.reserve(anello.size());
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const double a = anello[i].Y, b = anello[(i + 1) % anello.size()].Y;
        r.push_back({std::min(a, b), std::max(a, b)});
    }
    return r;
}
