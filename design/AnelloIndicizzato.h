#pragma once

#include "design/PredicatiEsatti.h"
#include "model/IndiceLati.h"

#include <span>
#include <vector>

// A ring (closed from its last vertex back to the first) whose sides are
// indexed by both coordinates (model/IndiceLati.h), so that what happens at
// one place (an inside test, a point's nearest sides, a segment's crossings)
// looks at the few sides whose boxes reach it rather than at every side,
// however many share a height. The answers are those of the plain tests
// over every side.
class AnelloIndicizzato {
public:
    explicit AnelloIndicizzato(std::span<const PuntoPreciso> anello);

    // As PosizioneNellAnello over the whole ring.
    [[nodiscard]] PosizioneInAnello Posizione(PuntoPreciso p) const;

    // The distance from p to the nearest side when it is at most raggio, as
    // DistanzaDalBordo gives it; something larger than raggio otherwise.
    [[nodiscard]] double DistanzaEntro(PuntoPreciso p, double raggio) const;

    // Calls f(i) once for every side i (from vertex i to the next) whose box
    // meets the box of a and b, in ascending order.
    template <typename F>
    void LatiNelRiquadro(PuntoPreciso a, PuntoPreciso b, F&& f) const {
        for (const int lato : lati_.Tra({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)}))
            f(lato);
    }

    [[nodiscard]] std::span<const PuntoPreciso> Punti() const { return anello_; }

private:
    std::vector<PuntoPreciso> anello_;
    IndiceLati lati_;
};
