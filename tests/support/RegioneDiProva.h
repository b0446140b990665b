#pragma once

#include "design/PredicatiEsatti.h"
#include "model/Punto.h"

#include <vector>

// Where the checks of the tests let bars lie, judged in double on the
// stored floats, apart from the program's own regions.

using AnelloEsatto = std::vector<PuntoPreciso>;

// A point this close to a side counts as on it, cm.
inline constexpr double TolleranzaRegione = 0.01;

// Points 0 to n - 1 of punti (as many as there are).
[[nodiscard]] AnelloEsatto Precisi(const std::vector<Punto>& punti, int n);

// The distance from p to the nearest side of the closed ring.
[[nodiscard]] double DistanzaDalBordo(const AnelloEsatto& anello, PuntoPreciso p);

// The distance between the segments a-b and c-d.
[[nodiscard]] double DistanzaSegmenti(PuntoPreciso a, PuntoPreciso b, PuntoPreciso c, PuntoPreciso d);

// Appends to t the parameters (0 < t < 1 along a-b) where the segment a-b
// crosses a side of the closed ring.
void AggiungiTagli(PuntoPreciso a, PuntoPreciso b, const AnelloEsatto& anello, std::vector<double>& t);

// A ring less its holes; a segment in it keeps Copriferro from the ring's
// sides and CopriferroFori from the holes' sides.
struct RegioneDiProva {
    AnelloEsatto Contorno;
    std::vector<AnelloEsatto> Fori;
    double Copriferro = 0.0;
    double CopriferroFori = 0.0;

    // Inside the ring or on it, and inside no hole (the hole's sides count as
    // in the region), to TolleranzaRegione.
    [[nodiscard]] bool Contiene(PuntoPreciso p) const;

    // The segment split where it meets a side of the ring or of a hole:
    // every piece lies on one side of them, so its ends and middle tell
    // where it lies; then the covers.
    [[nodiscard]] bool ContieneSegmento(PuntoPreciso a, PuntoPreciso b) const;
};
