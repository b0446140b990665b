/*
 * Converts between a wall's stored openings and closed rings of points, and compares rings by
 * content. Every comparison first snaps each ring onto the integer grid of the files' decimals. It
 * then drops repeated and in-line vertices, turns it clockwise and starts it from its smallest
 * vertex, so equal shapes become equal vectors. ConfrontaAperture pairs identical rings first,
 * then pairs leftovers whose boxes overlap. Traslazione checks that one integer shift maps the
 * recorded outline, and optionally the openings, onto the current ones.
 */
#include "model/ApertureParete.h"

#include "model/FileArmature.h"
#include "model/Parete.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// A ring on the grid of the tenth of a cm the files keep, in one form
// whatever vertex it was listed from, its way round and the vertices in line
// on its sides: clockwise, from its smallest vertex. Empty for a ring of no
// area.
using PuntoGriglia = std::pair<long long, long long>;
using AnelloGriglia = std::vector<PuntoGriglia>;

// Rounds to the nearest step, halves away from zero: with DecimaliPerimetro 1, 12.34 cm becomes
// 123.
long long SullaGriglia(float v) {
    double passi = 1.0;
    for (int i = 0; i < DecimaliPerimetro; ++i) passi *= 10.0;
    return std::llround(static_cast<double>(v) * passi);
}

// The cross product of b - a and c - a: zero when the three are in line, positive for a left turn.
// It is 128-bit so that the product of two long long differences cannot overflow.
__int128 Prodotto(PuntoGriglia a, PuntoGriglia b, PuntoGriglia c) {
    return static_cast<__int128>(b.first - a.first) * (c.second - a.second) -
           static_cast<__int128>(b.second - a.second) * (c.first - a.first);
}

AnelloGriglia Canonico(const std::vector<Punto>& anello) {
    AnelloGriglia g;
    for (const Punto& v : anello) {
        const PuntoGriglia p{SullaGriglia(v.X), SullaGriglia(v.Y)};
        // Consecutive vertices that land on the same grid point count once.
        if (g.empty() || g.back() != p) g.push_back(p);
    }
    while (g.size() > 1 && g.back() == g.front()) g.pop_back();
    // Each turn removes a vertex or passes one: at most twice the count.
    std::size_t i = 0;
    for (std::size_t passi = 2 * g.size() + 2; passi > 0 && g.size() >= 3 && i < g.size(); --passi) {
        const std::size_t n = g.size();
        // A zero product also catches a spike that doubles straight back. After an erase the index
        // steps back, so the previous vertex is tested again against its new neighbour.
        if (Prodotto(g[(i + n - 1) % n], g[i], g[(i + 1) % n]) == 0) {
            g.erase(g.begin() + static_cast<std::ptrdiff_t>(i));
            if (i > 0) --i;
        } else {
            ++i;
        }
    }
    if (g.size() < 3) return {};
    __int128 area = 0;
    // The shoelace sum gives twice the signed area, positive counter-clockwise. The reverse on the
    // next lines makes every ring clockwise.
    for (std::size_t k = 0; k < g.size(); ++k) area += Prodotto({0, 0}, g[k], g[(k + 1) % g.size()]);
    if (area == 0) return {};
    if (area > 0) std::reverse(g.begin(), g.end());
    // Smallest by x, then y.
    std::rotate(g.begin(), std::min_element(g.begin(), g.end()), g.end());
    return g;
}

// The openings of some area, each with its number (index + 1).
std::vector<std::pair<AnelloGriglia, int>> Canonici(const AperturePareti& aperture) {
    std::vector<std::pair<AnelloGriglia, int>> r;
    for (std::size_t k = 0; k < aperture.size(); ++k)
        if (AnelloGriglia g = Canonico(aperture[k]); !g.empty()) r.emplace_back(std::move(g), static_cast<int>(k) + 1);
    return r;
}

AnelloGriglia Spostato(AnelloGriglia g, PuntoGriglia t) {
    for (PuntoGriglia& p : g) p = {p.first + t.first, p.second + t.second};
    return g;
}

struct Riquadro {
    long long XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};

// Needs a non-empty ring; Sovrapposte checks that before calling it.
Riquadro RiquadroDi(const AnelloGriglia& g) {
    Riquadro r{g.front().first, g.front().second, g.front().first, g.front().second};
    for (const PuntoGriglia& p : g) {
        r.XMin = std::min(r.XMin, p.first);
        r.XMax = std::max(r.XMax, p.first);
        r.YMin = std::min(r.YMin, p.second);
        r.YMax = std::max(r.YMax, p.second);
    }
    return r;
}

// Two openings share some area of their boxes.
bool Sovrapposte(const AnelloGriglia& a, const AnelloGriglia& b) {
    if (a.empty() || b.empty()) return false;
    const Riquadro ra = RiquadroDi(a), rb = RiquadroDi(b);
    // The comparisons are strict: boxes that only touch along an edge do not overlap.
    return ra.XMin < rb.XMax && rb.XMin < ra.XMax && ra.YMin < rb.YMax && rb.YMin < ra.YMax;
}

}  // namespace

AperturePareti ApertureDi(const Parete& parete) {
    AperturePareti aperture;
    for (int k = 0; k < parete.NumAperture; ++k) {
        std::vector<Punto> anello;
        for (int j = 0; j < parete.PuntiApertura[k]; ++j) anello.push_back({parete.XApertura(k, j), parete.YApertura(k, j)});
        // An opening with no points stays an empty ring.
        if (!anello.empty()) anello.push_back(anello.front());
        aperture.push_back(std::move(anello));
    }
    return aperture;
}

void ImpostaAperture(Parete& parete, const AperturePareti& aperture) {
    parete.NumAperture = 0;
    // The wall's opening lists are emptied before the rings are added again.
    parete.PuntiApertura.assign(1, 0);
    parete.InizioApertura.clear();
    parete.XAperture.clear();
    parete.YAperture.clear();
    for (const std::vector<Punto>& anello : aperture) {
        // Kept open, as the wall file's reader keeps them.
        const int vertici = static_cast<int>(anello.size()) - 1;
        // A ring with fewer than two entries is skipped, and the next one takes its number.
        if (vertici < 1) continue;
        const int k = parete.NumAperture;
        for (int j = 0; j < vertici; ++j) parete.AggiungiVerticeApertura(k, j, anello[j].X, anello[j].Y);
        parete.PuntiApertura[k] = vertici;
        ++parete.NumAperture;
    }
}

ConfrontoAperture ConfrontaAperture(const AperturePareti& registrate, const AperturePareti& attuali) {
    const auto prima = Canonici(registrate), dopo = Canonici(attuali);
    // A multimap, so that two identical openings match two identical recorded ones one for one.
    std::multimap<AnelloGriglia, std::size_t> libere;
    for (std::size_t i = 0; i < prima.size(); ++i) libere.emplace(prima[i].first, i);
    std::vector<bool> primaUsata(prima.size(), false);
    std::vector<std::size_t> nuove;
    for (std::size_t k = 0; k < dopo.size(); ++k) {
        const auto uguale = libere.find(dopo[k].first);
        if (uguale == libere.end()) {
            nuove.push_back(k);
            continue;
        }
        primaUsata[uguale->second] = true;
        libere.erase(uguale);
    }
    ConfrontoAperture r;
    // Each new ring takes the first recorded one still unmatched whose box it overlaps, in list
    // order, and counts as changed; with none it is added.
    for (const std::size_t k : nuove) {
        std::size_t i = 0;
        while (i < prima.size() && (primaUsata[i] || !Sovrapposte(prima[i].first, dopo[k].first))) ++i;
        if (i < prima.size()) {
            primaUsata[i] = true;
            r.Cambiate.push_back(dopo[k].second);
        } else {
            r.Aggiunte.push_back(dopo[k].second);
        }
    }
    // Recorded openings matched neither way are gone.
    for (std::size_t i = 0; i < prima.size(); ++i)
        if (!primaUsata[i]) r.Tolte.push_back(prima[i].second);
    return r;
}

std::optional<PuntoPreciso> Traslazione(const std::vector<Punto>& contornoRegistrato,
                                        const AperturePareti* apertureRegistrate,
                                        const std::vector<Punto>& contorno, const AperturePareti& aperture) {
    const AnelloGriglia prima = Canonico(contornoRegistrato), dopo = Canonico(contorno);
    if (prima.empty() || prima.size() != dopo.size()) return std::nullopt;
    // Canonical rings start from their smallest vertex, and a shift keeps that order, so the shift
    // is read from the two first vertices. The whole ring is then checked on the next line.
    const PuntoGriglia t{dopo.front().first - prima.front().first, dopo.front().second - prima.front().second};
    if (Spostato(prima, t) != dopo) return std::nullopt;
    if (apertureRegistrate) {
        const auto soli = [](const auto& numerati) {
            std::vector<AnelloGriglia> anelli;
            for (const auto& [anello, numero] : numerati) anelli.push_back(anello);
            // Sorted, so that the openings compare whatever order they are listed in.
            std::ranges::sort(anelli);
            return anelli;
        };
        std::vector<AnelloGriglia> fori = soli(Canonici(*apertureRegistrate));
        for (AnelloGriglia& foro : fori) foro = Spostato(std::move(foro), t);
        std::ranges::sort(fori);
        if (fori != soli(Canonici(aperture))) return std::nullopt;
    }
    // The grid steps in one cm turn the integer shift back into cm.
    const double passi = static_cast<double>(SullaGriglia(1.0f));
    return PuntoPreciso{static_cast<double>(t.first) / passi, static_cast<double>(t.second) / passi};
}
