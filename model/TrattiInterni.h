#pragma once

#include "model/IndiceLati.h"
#include "model/IntervalliPerFasce.h"
#include "model/PortataArmatura.h"
#include "model/Punto.h"

#include <span>
#include <utility>
#include <vector>

// The stretches of a straight line that lie inside a contour and outside
// every opening: the bars of a scan line of a distributed layer, the pieces
// of wall a section cuts. The crossings alone cannot tell them once an
// outline edit has left an opening outside the wall, partly or wholly, or
// where two openings overlap: the line crosses such an opening where no
// stretch begins or ends, and pairing the crossings in order would take the
// inside of the opening for wall. So each stretch between two consecutive
// crossings is judged by its middle; where the openings lie apart inside the
// contour that gives the pairs of crossings taken in order.

// A point this close to a side lies on it, cm.
inline constexpr double TolleranzaBordo = 0.001;

// A contour and its openings, in one frame; and the bound of the reinforcement
// in the same frame, none when it is null or bounds nothing. The rings are
// the caller's and must outlive it; their sides are indexed, so that a
// point is tested against the few sides along a short ray from it.
class RegioneMuro {
public:
    RegioneMuro(std::span<const Punto> contorno, std::span<const std::vector<Punto>> fori,
                const PortataArmatura* portata = nullptr);

    // Inside the contour or on it, and inside no opening; within the bound:
    // inside or on one of its pieces, inside none of its holes (on a side is
    // within TolleranzaBordo of it; the rings are open, or closed by a repeat
    // of their first point): a line running along a side of any lies in the
    // concrete, as a bar at the cover does.
    [[nodiscard]] bool Contiene(Punto p) const;

    // A ring with its sides (from point i to the next, the last back to the
    // first) filed by height, for the scan lines, and by both coordinates,
    // for the tests of a point.
    struct Anello {
        std::span<const Punto> Punti;
        IntervalliPerFasce Fasce;
        IndiceLati Lati;

        explicit Anello(std::span<const Punto> punti) : Punti(punti), Fasce(AltezzeDeiLati(punti)), Lati(punti) {}
    };
    // The contour and the openings; the bound's pieces and holes (none
    // without a bound).
    [[nodiscard]] std::vector<const Anello*> AnelliDelContorno() const;
    [[nodiscard]] std::vector<const Anello*> AnelliDellaPortata() const;

private:
    enum class Posizione { Fuori, SulBordo, Dentro };
    [[nodiscard]] static Posizione Dove(const Anello& anello, Punto p);

    Anello contorno_;
    std::vector<Anello> fori_, pezzi_, buchi_;
    bool limita_ = false;
};

// Adds the crossings of the bound, portata, to the ascending crossings of a
// contour and its openings, incroci, which stay ascending. One within
// TolleranzaBordo of a crossing already there is the same place, where the
// bound runs along the contour: a stretch the bound does not cut stays as the
// contour alone gives it, to the bit.
void AggiungiIncrociPortata(std::vector<float>& incroci, std::span<const float> portata);

// tratti := the stretches (start, end) between consecutive crossings of the
// ascending list incroci whose middle dentro(m) takes in; stretches of no
// length, no longer than TolleranzaBordo (two crossings of one place, as
// where a contour folded over meets itself), are left out, and stretches
// that meet at a crossing stay two.
template <typename Dentro>
void TrattiInterni(std::span<const float> incroci, Dentro&& dentro,
                   std::vector<std::pair<float, float>>& tratti) {
    tratti.clear();
    for (std::size_t i = 0; i + 1 < incroci.size(); ++i) {
        const float a = incroci[i], b = incroci[i + 1];
        if (b - a > TolleranzaBordo && dentro((a + b) / 2.0f)) tratti.emplace_back(a, b);
    }
}
