#include "drawing/IntersezSezione.h"

#include "model/Geometria.h"
#include "model/LimiteScansione.h"
#include "model/Parete.h"
#include "model/TrattiInterni.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Distance from the line within which a vertex counts as lying on it.
constexpr double TolleranzaLinea = 0.001;

struct PuntoTelaio {
    double u = 0.0;  // along the section
    double v = 0.0;  // across it
};

PuntoTelaio NelTelaio(int orizzontale, const Punto& p) {
    float u = 0.0f, v = 0.0f;
    RuotaInDirezione(orizzontale, p.X, p.Y, u, v);
    return {u, v};
}

// The section line in its own frame, from the lower to the higher abscissa.
struct Linea {
    PuntoTelaio a, b;
    double lunghezza = 0.0;

    // Signed distance of p: positive on the side away from the end marks.
    double Scarto(const PuntoTelaio& p) const {
        return ((b.u - a.u) * (p.v - a.v) - (b.v - a.v) * (p.u - a.u)) / lunghezza;
    }
    bool Oltre(const PuntoTelaio& p) const { return Scarto(p) > TolleranzaLinea; }
    // Within the cut, its ends included to TolleranzaLinea: an end of a cut
    // on a skewed line stands on the level of the side it crosses, where the
    // crossing found falls on either side of it by the rounding alone.
    bool SullaLineaDiTaglio(const PuntoTelaio& p) const {
        const double lungo = ((p.u - a.u) * (b.u - a.u) + (p.v - a.v) * (b.v - a.v)) / lunghezza;
        return lungo >= -TolleranzaLinea && lungo <= lunghezza + TolleranzaLinea;
    }
};

// Where side p-q, whose ends lie on different sides, meets the line: an end
// on the line is itself the crossing.
PuntoTelaio Incrocio(const Linea& linea, const PuntoTelaio& p, const PuntoTelaio& q) {
    const double sp = linea.Scarto(p), sq = linea.Scarto(q);
    if (std::fabs(sp) <= TolleranzaLinea) return p;
    if (std::fabs(sq) <= TolleranzaLinea) return q;
    const double t = sp / (sp - sq);
    return {p.u + t * (q.u - p.u), p.v + t * (q.v - p.v)};
}

// The section line in its own frame, or none when it has no length.
std::optional<Linea> LineaDi(const LineaSezione& sezione) {
    const int o = sezione.Orizzontale;
    Linea linea{NelTelaio(o, sezione.P0), NelTelaio(o, sezione.P1)};
    if (linea.b.u < linea.a.u) std::swap(linea.a, linea.b);
    linea.lunghezza = std::hypot(linea.b.u - linea.a.u, linea.b.v - linea.a.v);
    if (linea.lunghezza < TolleranzaLinea) return std::nullopt;
    return linea;
}

// The model point of the section line at abscissa u.
Punto PuntoDellaSezione(const LineaSezione& sezione, const Linea& linea, float u) {
    const double lungo = linea.b.u - linea.a.u;
    const double v = lungo > 0.0 ? linea.a.v + (u - linea.a.u) * (linea.b.v - linea.a.v) / lungo
                                 : linea.a.v;
    Punto p;
    RuotaDaDirezione(sezione.Orizzontale, u, static_cast<float>(v), p.X, p.Y);
    return p;
}

std::vector<Punto> Apertura(const Parete& parete, int k) {
    std::vector<Punto> anello(parete.PuntiApertura[k]);
    for (int j = 0; j < static_cast<int>(anello.size()); ++j)
        anello[j] = {parete.XApertura(k, j), parete.YApertura(k, j)};
    return anello;
}

// The first n points of punti (all of them when fewer).
std::span<const Punto> Primi(const std::vector<Punto>& punti, int n) {
    const int quanti = std::clamp(n, 0, static_cast<int>(punti.size()));
    return std::span(punti).first(static_cast<std::size_t>(quanti));
}

// The pieces of section k inside the ring contorno and the bound portata
// (none when null) and outside every ring of fori, as ascending pairs; none
// for a k outside 0..UltSezione. A piece begins and ends at crossings; with
// finoAgliEstremi also at the ends of the cut, where a region reaching beyond
// them is cut off.
std::vector<float> TrattiNellaRegione(const Parete& parete, int k, std::span<const Punto> contorno,
                                      std::span<const std::vector<Punto>> fori,
                                      const PortataArmatura* portata, bool finoAgliEstremi) {
    std::vector<float> pezzi;
    if (k < 0 || k > parete.UltSezione || k >= static_cast<int>(parete.Sezioni.size()))
        return pezzi;
    const LineaSezione& sezione = parete.Sezioni[k];
    const std::optional<Linea> linea = LineaDi(sezione);
    if (!linea) return pezzi;
    std::vector<float> ascisse;
    AggiungiAttraversamenti(sezione, contorno, ascisse);
    for (const std::vector<Punto>& foro : fori) AggiungiAttraversamenti(sezione, foro, ascisse);
    if (finoAgliEstremi) {
        ascisse.push_back(static_cast<float>(linea->a.u));
        ascisse.push_back(static_cast<float>(linea->b.u));
    }
    std::sort(ascisse.begin(), ascisse.end());
    if (portata != nullptr) {
        std::vector<float> limite;
        for (const std::vector<Punto>& pezzo : portata->Pezzi)
            AggiungiAttraversamenti(sezione, pezzo, limite);
        for (const std::vector<Punto>& buco : portata->Buchi)
            AggiungiAttraversamenti(sezione, buco, limite);
        AggiungiIncrociPortata(ascisse, limite);
    }
    const RegioneMuro regione{contorno, fori, portata};
    std::vector<std::pair<float, float>> tratti;
    TrattiInterni(
        ascisse, [&](float u) { return regione.Contiene(PuntoDellaSezione(sezione, *linea, u)); },
        tratti);
    for (const auto& [a, b] : tratti) {
        pezzi.push_back(a);
        pezzi.push_back(b);
    }
    return pezzi;
}

// The enlarged openings, closed rings as CalcolaContorniArmatura leaves them.
std::vector<std::vector<Punto>> ForiAllargati(const Parete& parete) {
    std::vector<std::vector<Punto>> fori;
    const int n = std::min(parete.NumAperture, static_cast<int>(parete.ForiArmatura.size()));
    for (int a = 0; a < n; ++a) {
        const auto anello = Primi(parete.ForiArmatura[a], parete.PuntiApertura[a] + 1);
        fori.emplace_back(anello.begin(), anello.end());
    }
    return fori;
}

// The pieces of section k where the distributed bars of direzione (0
// direction 1) lie: inside its reinforcement contour, within its bound and
// outside the enlarged openings, the very region the elevation lays them in,
// as far as the cut reaches.
std::vector<float> TrattiDiffusa(const Parete& parete, int k, int direzione) {
    const std::vector<Punto>& contorno = direzione == 0 ? parete.ContornoDir1 : parete.ContornoDir2;
    return TrattiNellaRegione(parete, k, Primi(contorno, parete.NumPuntiArm), ForiAllargati(parete),
                              &parete.PortataStrati, true);
}

}  // namespace

void AggiungiAttraversamenti(const LineaSezione& sezione, std::span<const Punto> anello,
                             std::vector<float>& ascisse) {
    const std::optional<Linea> linea = LineaDi(sezione);
    if (!linea) return;
    const int o = sezione.Orizzontale;
    const int n = static_cast<int>(anello.size());
    for (int i = 0; i < n; ++i) {
        const PuntoTelaio p = NelTelaio(o, anello[i]);
        const PuntoTelaio q = NelTelaio(o, anello[(i + 1) % n]);
        if (linea->Oltre(p) == linea->Oltre(q)) continue;
        const PuntoTelaio x = Incrocio(*linea, p, q);
        if (linea->SullaLineaDiTaglio(x)) ascisse.push_back(static_cast<float>(x.u));
    }
}

std::vector<float> IntersezSezPerimEst(const Parete& parete, int k) {
    std::vector<std::vector<Punto>> aperture;
    for (int a = 0; a < parete.NumAperture; ++a) aperture.push_back(Apertura(parete, a));
    const std::span<const Punto> perimetro = Primi(parete.PerimetroEsterno, parete.NumPuntiEst);
    return TrattiNellaRegione(parete, k, perimetro, aperture, nullptr, false);
}

std::vector<float> TrattiDiffusaTagliata(const Parete& parete, int k) {
    if (k < 0 || k >= static_cast<int>(parete.Sezioni.size())) return {};
    // A horizontal section cuts the vertical bars of direction 1, a vertical
    // one the bars of direction 2; these lie only on the scan lines of their
    // layer, whose stretch runs along the section.
    const int direzione = parete.Sezioni[k].Orizzontale != 0 ? 0 : 1;
    const TrattoScansione tratto = TrattoStrato(parete, direzione);
    // The bar frame's across axis is -x for direction 1, y for direction 2.
    const float da = direzione == 0 ? -tratto.Max : tratto.Min;
    const float a = direzione == 0 ? -tratto.Min : tratto.Max;
    std::vector<float> pezzi;
    const std::vector<float> tratti = TrattiDiffusa(parete, k, direzione);
    for (std::size_t i = 0; i + 1 < tratti.size(); i += 2) {
        const float inizio = std::max(tratti[i], da), fine = std::min(tratti[i + 1], a);
        if (!(inizio < fine)) continue;
        pezzi.push_back(inizio);
        pezzi.push_back(fine);
    }
    return pezzi;
}

std::vector<float> TrattiDiffusaNelPiano(const Parete& parete, int k) {
    if (k < 0 || k >= static_cast<int>(parete.Sezioni.size())) return {};
    // A vertical section holds the bars of direction 1, a horizontal one those of direction 2.
    return TrattiDiffusa(parete, k, parete.Sezioni[k].Orizzontale != 0 ? 1 : 0);
}
