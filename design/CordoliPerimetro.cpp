#include "design/CordoliPerimetro.h"

#include "design/ConfiniZone.h"
#include "design/CordoloNelCalcestruzzo.h"
#include "design/EtichettaPosizione.h"
#include "design/GeometriaZona.h"
#include "design/ListaPosizioni.h"
#include "design/RegioneZona.h"
#include "model/FileArmature.h"
#include "model/Parete.h"
#include "model/PuntiCoincidenti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <ranges>

namespace {

// The side of the new outer perimeter (n vertices) from a to b or, turned
// round, from b to a; -1 when there is none.
int LatoTraEstremi(std::span<const Punto> dopo, int n, Punto a, Punto b) {
    for (const bool rovescio : {false, true})
        for (int k = 0; k < n; ++k)
            if (PuntiCoincidenti(dopo[k], rovescio ? b : a) &&
                PuntiCoincidenti(dopo[k + 1], rovescio ? a : b))
                return k;
    return -1;
}

// How far the side c-d lies across from the side a-b when it runs the same
// way, parallel to it or in line with it, and beside it along some length;
// none otherwise.
std::optional<double> DistanzaAccanto(Punto a, Punto b, Punto c, Punto d) {
    constexpr double Parallelo = 1.0e-4;  // sine of the angle between the two
    constexpr double Accanto = 1.0;       // cm the two must run beside each other
    const double ux = b.X - a.X, uy = b.Y - a.Y, lu = std::hypot(ux, uy);
    const double vx = d.X - c.X, vy = d.Y - c.Y, lv = std::hypot(vx, vy);
    if (lu == 0.0 || lv == 0.0 || ux * vx + uy * vy <= 0.0) return std::nullopt;
    const double daC = std::fabs((c.X - a.X) * uy - (c.Y - a.Y) * ux) / lu;
    const double daD = std::fabs((d.X - a.X) * uy - (d.Y - a.Y) * ux) / lu;
    const bool parallelo = std::fabs(ux * vy - uy * vx) <= Parallelo * lu * lv;
    // Ends within LatiInLinea of the line run along it, whatever the angle.
    if (!parallelo && std::max(daC, daD) > LatiInLinea) return std::nullopt;
    // Along a-b, from a: where c-d begins and ends.
    const double inizio = ((c.X - a.X) * ux + (c.Y - a.Y) * uy) / lu;
    const double fine = ((d.X - a.X) * ux + (d.Y - a.Y) * uy) / lu;
    if (std::min(fine, lu) - std::max(inizio, 0.0) < Accanto) return std::nullopt;
    return parallelo ? daC : std::max(daC, daD);
}

// How far the side a-b lies from the side c-d that runs the same way and
// along which it lies, both its ends within accosto of it (the analysis
// joined a side bent a little at a vertex it dropped); none otherwise.
std::optional<double> DistanzaLungo(Punto a, Punto b, Punto c, Punto d, double accosto) {
    const double ux = b.X - a.X, uy = b.Y - a.Y;
    const double vx = d.X - c.X, vy = d.Y - c.Y;
    if (ux * vx + uy * vy <= 0.0) return std::nullopt;
    const PuntoPreciso pc{c.X, c.Y}, pd{d.X, d.Y};
    const double lontano = std::max(DistanzaDalLato(pc, pd, {a.X, a.Y}), DistanzaDalLato(pc, pd, {b.X, b.Y}));
    if (!(lontano <= accosto)) return std::nullopt;
    return lontano;
}

// For side j of the old outer perimeter prima, which no side of the new
// one (n vertices, another count) has both ends of: the side it moved to,
// the nearest of those that run beside it (DistanzaAccanto) and have no
// other old side nearer, so that a side a beam's own side merely lies
// across from (an inner side of a U, a step joined to the next) keeps its
// own beam alone. -1 when there is none, or, after an edit, when the side
// still lies along the perimeter, its ends and its middle (it was split or
// joined to the next one, and a ring beam on it lies on the edge as it
// stands); on another outline the side it lies along is its own.
int LatoParallelo(std::span<const Punto> dopo, int n, std::span<const Punto> prima, int numPrima, int j,
                  NuovoPerimetro nuovo, double accosto) {
    constexpr double SulBordo = 0.1;  // cm, the tenth the files keep
    const Punto a = prima[j], b = prima[j + 1];
    const Punto medio{(a.X + b.X) / 2.0f, (a.Y + b.Y) / 2.0f};
    const std::vector<PuntoPreciso> perimetro = AnelloPreciso(std::vector<Punto>(dopo.begin(), dopo.end()), n);
    if (nuovo == NuovoPerimetro::Modificato &&
        std::ranges::all_of(std::array{a, b, medio},
                            [&](Punto p) { return DistanzaDalBordo(perimetro, {p.X, p.Y}) < SulBordo; }))
        return -1;
    int migliore = -1;
    double vicina = std::numeric_limits<double>::infinity();
    for (int k = 0; k < n; ++k) {
        const std::optional<double> distanza = DistanzaAccanto(a, b, dopo[k], dopo[k + 1]);
        if (!distanza || *distanza >= vicina) continue;
        const auto piuVicino = [&](int i) {
            const std::optional<double> altra = DistanzaAccanto(prima[i], prima[i + 1], dopo[k], dopo[k + 1]);
            return i != j && altra && *altra < *distanza;
        };
        if (std::ranges::any_of(std::views::iota(0, numPrima), piuVicino)) continue;
        vicina = *distanza;
        migliore = k;
    }
    if (migliore >= 0) return migliore;
    // No side runs beside it: the one it lies along, if any.
    for (int k = 0; k < n; ++k) {
        const std::optional<double> distanza = DistanzaLungo(a, b, dopo[k], dopo[k + 1], accosto);
        if (!distanza || *distanza >= vicina) continue;
        vicina = *distanza;
        migliore = k;
    }
    return migliore;
}

// Where the vertices of the old outer perimeter went in the new one of the
// same count n: vertex i to (Inizio + Verso * i) mod n.
struct Corrispondenza {
    int Inizio = 0;
    int Verso = 1;

    // Turned round, side j runs from where vertex j + 1 went to where j went.
    [[nodiscard]] int Lato(int j, int n) const {
        const int v = Verso > 0 ? j : j + 1;
        return ((Inizio + Verso * v) % n + n) % n;
    }
};

// The rotation and direction that keep the most vertices of prima in dopo;
// the identity where none is kept, or as many as by any other.
Corrispondenza CorrispondenzaVertici(std::span<const Punto> prima, std::span<const Punto> dopo,
                                     int n) {
    // dopo's vertices by x, so that each of prima's is looked for among the
    // few with its x, not among all.
    std::vector<int> perX(n);
    std::iota(perX.begin(), perX.end(), 0);
    const auto x = [&](int k) { return dopo[k].X; };
    std::ranges::sort(perX, {}, x);
    std::vector<int> avanti(n, 0), indietro(n, 0);
    for (int i = 0; i < n; ++i) {
        auto k = std::ranges::lower_bound(perX, prima[i].X - TolleranzaCoincidenti, {}, x);
        for (; k != perX.end() && dopo[*k].X < prima[i].X + TolleranzaCoincidenti; ++k) {
            if (!PuntiCoincidenti(dopo[*k], prima[i])) continue;
            ++avanti[(*k - i + n) % n];
            ++indietro[(*k + i) % n];
        }
    }
    Corrispondenza migliore;
    int tenuti = avanti[0];
    for (int s = 0; s < n; ++s) {
        if (avanti[s] > tenuti) {
            migliore = {s, 1};
            tenuti = avanti[s];
        }
        if (indietro[s] > tenuti) {
            migliore = {s, -1};
            tenuti = indietro[s];
        }
    }
    return migliore;
}

// The index in the new outer perimeter of side j of prima, -1 when it is gone.
int LatoDopo(const Parete& parete, std::span<const Punto> prima, int numPrima, int j,
             const Corrispondenza& corrispondenza, NuovoPerimetro nuovo, double accosto) {
    const int n = parete.NumPuntiEst;
    const std::span<const Punto> dopo = parete.PerimetroEsterno;
    if (j < 0 || j >= numPrima || static_cast<int>(prima.size()) <= numPrima ||
        static_cast<int>(dopo.size()) <= n)
        return -1;
    // Where the side did not move it keeps its index.
    if (n == numPrima && PuntiCoincidenti(dopo[j], prima[j]) &&
        PuntiCoincidenti(dopo[j + 1], prima[j + 1]))
        return j;
    const int k = LatoTraEstremi(dopo.first(n + 1), n, prima[j], prima[j + 1]);
    if (k >= 0) return k;
    // Vertices of another outline are no edit of the old ones: an index
    // kept says nothing of where a side went.
    if (n != numPrima || nuovo == NuovoPerimetro::AltroContorno)
        return LatoParallelo(dopo.first(n + 1), n, prima, numPrima, j, nuovo, accosto);
    return corrispondenza.Lato(j, n);
}

// Ring beam i built again on side lato, as its dialog's "Ok" stores it; one
// whose band there is its stored band keeps it exactly.
void SegueLato(Parete& parete, int i, int lato, NuovoPerimetro nuovo) {
    PosizioneArm pos = parete.Posizioni[i];
    pos.LatoPerimetro = lato;
    // The analysis cuts a side into as many as its mesh has nodes along it:
    // the beam runs the line it lay on.
    if (nuovo == NuovoPerimetro::AltroContorno) pos.SuTuttaLaLinea = true;
    if (!LatoCordoloEsiste(parete, pos)) return;
    BandaCordolo banda = CalcolaCordolo(parete, pos);
    // A side with no room left for it in the concrete keeps it on its side,
    // uncut, for the engineer to see and remove: an edit deletes no beam.
    if (banda.Poligono.empty()) banda = CalcolaBandaCordolo(parete, pos);
    if (BandaUguale(pos, parete.PoligoniPos[i], banda)) {
        parete.Posizioni[i].LatoPerimetro = lato;
        parete.Posizioni[i].SuTuttaLaLinea = pos.SuTuttaLaLinea;
        return;
    }
    std::vector<Punto> poligono;
    PosaBandaCordolo(pos, poligono, banda);
    PoligonoScritto(poligono);
    // The label keeps its place across the side.
    CalcolaPosRuotata(pos, poligono, false);
    // Stored in place: the list keeps its order.
    MemorizzaPosizione(parete, i, pos, poligono, static_cast<int>(poligono.size()) - 1);
}

}  // namespace

void PosaBandaCordolo(PosizioneArm& pos, std::vector<Punto>& poligono, const BandaCordolo& banda) {
    pos.Vertici = banda.Vertici;
    RiquadroZona(pos);
    pos.Angolo = banda.Angolo;
    poligono.assign(banda.Poligono.begin(), banda.Poligono.end());
}

bool CordoliSeguonoPerimetro(Parete& parete, std::span<const Punto> prima, int numPrima, NuovoPerimetro nuovo) {
    if (std::ranges::equal(parete.PerimetroEsterno, prima) && parete.NumPuntiEst == numPrima)
        return false;
    const int n = parete.NumPuntiEst;
    const Corrispondenza corrispondenza =
        n == numPrima && nuovo == NuovoPerimetro::Modificato && n > 0 && static_cast<int>(prima.size()) >= n &&
                static_cast<int>(parete.PerimetroEsterno.size()) >= n
            ? CorrispondenzaVertici(prima.first(n), std::span(parete.PerimetroEsterno).first(n), n)
            : Corrispondenza{};
    const int ultima = std::min({parete.UltPosizione, static_cast<int>(parete.Posizioni.size()) - 1,
                                 static_cast<int>(parete.PoligoniPos.size()) - 1});
    for (int i = 0; i <= ultima; ++i) {
        const PosizioneArm& pos = parete.Posizioni[i];
        if (pos.Tipo != Cordolo || pos.PoligonoLato >= 0) continue;
        const int lato =
            LatoDopo(parete, prima, numPrima, pos.LatoPerimetro, corrispondenza, nuovo, pos.CopriferroCordolo);
        if (lato >= 0) SegueLato(parete, i, lato, nuovo);
    }
    TrovaLatiCordoli(parete);
    return true;
}
