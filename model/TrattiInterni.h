#pragma once

#include "model/IndiceLati.h"
#include "model/PortataArmatura.h"
#include "model/Punto.h"
#include "model/SpazzataLati.h"

#include <algorithm>
#include <iterator>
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

    // Work buffers of TrattiOrizzontali, reused from line to line.
    struct Lavoro {
        struct Incrocio {
            double X = 0.0;
            int Anello = 0;  // 0 the contour, then the openings, the pieces, the holes
        };
        std::vector<Incrocio> Incroci;
        std::vector<char> Dispari;  // a ring crossed an odd number of times so far
        std::vector<std::pair<double, double>> Sopra, Sotto;
    };

    // tratti := the stretches of the horizontal line y, from xa to xb, that
    // lie in the region, its sides included, ascending. Each ring's
    // crossings follow the half-open rule on the exact coordinates (a side
    // counts when one end lies above the line and the other at or below it),
    // so that none is lost or invented whatever the number, length or
    // direction of the sides; where a vertex lies on the line the rule is
    // taken from below as well, and a line running along a side keeps the
    // stretch it runs along. Stretches that meet are one; none is kept of
    // TolleranzaBordo or less. A crossing of the bound within TolleranzaBordo
    // of one of the contour or an opening is that one, as with
    // AggiungiIncrociPortata.
    void TrattiOrizzontali(float y, float xa, float xb, Lavoro& lavoro,
                           std::vector<std::pair<float, float>>& tratti) const;

    // A ring with its sides (from point i to the next, the last back to the
    // first) in a sweep, for the scan lines going up, and filed by both
    // coordinates, for the tests of a point.
    struct Anello {
        std::span<const Punto> Punti;
        SpazzataLati Linee;
        IndiceLati Lati;

        explicit Anello(std::span<const Punto> punti) : Punti(punti), Linee(punti), Lati(punti) {}
    };
    // The contour and the openings; the bound's pieces and holes (none
    // without a bound).
    [[nodiscard]] std::vector<const Anello*> AnelliDelContorno() const;
    [[nodiscard]] std::vector<const Anello*> AnelliDellaPortata() const;

private:
    enum class Posizione { Fuori, SulBordo, Dentro };
    enum class Verso { DaSopra, DaSotto };
    void Incroci(float y, Verso verso, Lavoro& lavoro, bool& vertice) const;
    void Percorri(Lavoro& lavoro, std::vector<std::pair<double, double>>& tratti) const;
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

// Appends the stretch [a, b] to the stretches tratti, whose starts ascend up
// to a: one that overlaps or meets the last is joined to it.
template <typename T>
void AccodaTratto(std::vector<std::pair<T, T>>& tratti, T a, T b) {
    if (!tratti.empty() && a <= tratti.back().second)
        tratti.back().second = std::max(tratti.back().second, b);
    else
        tratti.emplace_back(a, b);
}

// tratti := the union of the ascending stretches tratti and altri, ascending;
// stretches that overlap or meet are one.
template <typename T>
void UnisciTratti(std::vector<std::pair<T, T>>& tratti, const std::vector<std::pair<T, T>>& altri) {
    if (altri.empty()) return;
    std::vector<std::pair<T, T>> tutti;
    tutti.reserve(tratti.size() + altri.size());
    std::merge(tratti.begin(), tratti.end(), altri.begin(), altri.end(), std::back_inserter(tutti));
    tratti.clear();
    for (const auto& [a, b] : tutti) AccodaTratto(tratti, a, b);
}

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
