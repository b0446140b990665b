#pragma once

#include "model/IntervalliPerFasce.h"
#include "design/PredicatiEsatti.h"

#include <span>
#include <vector>

// A ring (closed from its last vertex back to the first) whose sides are
// sorted into horizontal bands, so that what happens at one level (an
// inside test, a point's nearest sides, a scan line's crossings) looks at
// the few sides that reach that level rather than at every side. The
// answers are those of the plain tests over every side. A band holds the
// sides a horizontal line crosses there, a handful for any wall.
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
        fasce_.Tra(y0, y1, f);
    }

    [[nodiscard]] std::span<const PuntoPreciso> Punti() const { return anello_; }

private:
    std::vector<PuntoPreciso> anello_;
    IntervalliPerFasce fasce_;
};
