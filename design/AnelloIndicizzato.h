#pragma once

#include "design/PredicatiEsatti.h"

#include <span>
#include <vector>

// A ring (closed from its last vertex back to the first) whose sides are
// sorted into horizontal bands, so that what happens at one level (an
// inside test, a point's nearest sides, a scan line's crossings) looks at
// the few sides that reach that level rather than at every side. The
// answers are those of the plain tests over every side. A band holds the
// sides a horizontal line crosses there, a handful for any wall; the bands
// are made coarser where long sides would fill too many of them, so that
// the index never holds more than a few entries a side.
class AnelloIndicizzato {
public:
    explicit AnelloIndicizzato(std::span<const PuntoPreciso> anello);

    // As PosizioneNellAnello over the whole ring.
    [[nodiscard]] PosizioneInAnello Posizione(PuntoPreciso p) const;

    // The distance from p to the nearest side when it is at most raggio, as
    // DistanzaDalBordo gives it; something larger than raggio otherwise.
    [[nodiscard]] double DistanzaEntro(PuntoPreciso p, double raggio) const;

    // Calls f(i) once for every side i (from vertex i to the next) whose
    // extent in y meets [y0, y1], and for some more beside them, in the
    // order of their index within each band.
    template <typename F>
    void LatiTra(double y0, double y1, F&& f) const {
        if (anello_.empty() || !(y1 >= yMin_) || !(y0 <= yMax_)) return;
        const int prima = Fascia(y0), ultima = Fascia(y1);
        for (int b = prima; b <= ultima; ++b)
            for (int k = inizio_[b]; k < inizio_[b + 1]; ++k) {
                const int lato = lati_[k];
                // A side is seen in the first band it shares with the range.
                if (b == prima || Fascia(BassoDelLato(lato)) == b) f(lato);
            }
    }

    [[nodiscard]] std::span<const PuntoPreciso> Punti() const { return anello_; }

private:
    [[nodiscard]] int Fascia(double y) const;
    [[nodiscard]] double BassoDelLato(int lato) const;

    std::vector<PuntoPreciso> anello_;
    double yMin_ = 0.0, yMax_ = 0.0, altezza_ = 1.0;
    int fasce_ = 0;
    std::vector<int> inizio_;  // band b holds lati_[inizio_[b]] to lati_[inizio_[b + 1] - 1]
    std::vector<int> lati_;
};
