#include "design/RegioneZona.h"

#include "design/PoligoniBoost.h"
#include "model/IndiceLati.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace PoligoniBoost;

namespace {

// The region dentro cut to the outline, less the openings.
RegioneCalcolata NellaParete(const RegioneBg& dentro, const ConfiniZone& confini) {
    RegioneBg bordo;
    for (const std::vector<PuntoPreciso>& contorno : confini.Contorni) {
        PoligonoBg pezzo;
        if (!Poligono(contorno, pezzo)) return {StatoRegione::NonDefinita, {}};
        bordo.push_back(std::move(pezzo));
    }
    RegioneBg regione;
    // One outline, as a polygon: its pieces are what the cut has always given.
    if (bordo.size() == 1) bg::intersection(dentro, bordo.front(), regione);
    else if (!bordo.empty()) bg::intersection(dentro, bordo, regione);
    bg::model::box<PuntoBg> riquadro;
    if (!regione.empty()) bg::envelope(regione, riquadro);
    for (const std::vector<PuntoPreciso>& apertura : confini.Fori) {
        PoligonoBg foro;
        if (!Poligono(apertura, foro)) return {StatoRegione::NonDefinita, {}};
        if (regione.empty()) break;
        if (bg::disjoint(riquadro, bg::return_envelope<bg::model::box<PuntoBg>>(foro))) continue;
        RegioneBg resto;
        bg::difference(regione, foro, resto);
        regione = std::move(resto);
    }
    return Pezzi(regione);
}

template <typename Calcolo>
RegioneCalcolata Protetta(Calcolo calcolo) noexcept {
    try {
        return calcolo();
    } catch (const bg::exception&) {
        return {StatoRegione::NonDefinita, {}};
    } catch (...) {
        // The rescaling to integers overflows far from the origin (a numeric
        // cast), or memory ran out.
        return {StatoRegione::NonCalcolabile, {}};
    }
}

}  // namespace

RegioneCalcolata RegioneZona(std::span<const PuntoPreciso> zona, const ConfiniZone& confini) noexcept {
    return Protetta([&] {
        RegioneBg dentro;
        PoligonoBg quadrilatero;
        // A zone of no width holds no bars.
        if (Poligono(zona, quadrilatero)) dentro.push_back(std::move(quadrilatero));
        return NellaParete(dentro, confini);
    });
}

RegioneCalcolata TagliaRegione(const std::vector<PezzoZona>& pezzi, const ConfiniZone& confini) noexcept {
    return Protetta([&] {
        RegioneBg dentro;
        for (const PezzoZona& pezzo : pezzi) {
            PoligonoBg p;
            for (const PuntoPreciso& v : pezzo.Esterno) p.outer().emplace_back(v.X, v.Y);
            for (const std::vector<PuntoPreciso>& buco : pezzo.Buchi) {
                p.inners().emplace_back();
                for (const PuntoPreciso& v : buco) p.inners().back().emplace_back(v.X, v.Y);
            }
            bg::correct(p);
            dentro.push_back(std::move(p));
        }
        return NellaParete(dentro, confini);
    });
}

bool AnelloSemplice(std::span<const PuntoPreciso> anello) noexcept {
    try {
        PoligonoBg p;
        return Poligono(anello, p);
    } catch (...) {
        return false;
    }
}

namespace {

double Distanza2(PuntoPreciso a, PuntoPreciso b) {
    return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

// Inserts the ring altro into anello through a slit from the nearest pair of
// vertices, the first of them in the order of anello's vertices, then of
// altro's: ... a, b, (altro from b round to b), b, a, ...
void Cuci(std::vector<PuntoPreciso>& anello, const std::vector<PuntoPreciso>& altro) {
    if (altro.empty() || anello.empty()) return;
    const IndiceLati vertici = IndiceLati::DeiPunti(std::span<const PuntoPreciso>(anello));
    // The least distance, from each vertex of altro to its nearest; then
    // every pair within it, looked for by place and compared exactly.
    double minima = std::numeric_limits<double>::infinity();
    for (const PuntoPreciso& b : altro)
        minima = std::min(minima, Distanza2(anello[static_cast<std::size_t>(vertici.PiuVicino(b.X, b.Y))], b));
    const double raggio = std::sqrt(minima) * (1.0 + 1e-9) + 1e-9;
    std::size_t ia = 0, ib = 0;
    double migliore = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < altro.size(); ++j) {
        const PuntoPreciso b = altro[j];
        for (const int vertice : vertici.Tra({b.X - raggio, b.Y - raggio, b.X + raggio, b.Y + raggio})) {
            const std::size_t i = static_cast<std::size_t>(vertice);
            const double d = Distanza2(anello[i], b);
            if (d < migliore || (d == migliore && std::pair{i, j} < std::pair{ia, ib})) {
                migliore = d;
                ia = i;
                ib = j;
            }
        }
    }
    std::vector<PuntoPreciso> inserto;
    inserto.reserve(altro.size() + 2);
    for (std::size_t s = 0; s <= altro.size(); ++s) inserto.push_back(altro[(ib + s) % altro.size()]);
    inserto.push_back(anello[ia]);
    anello.insert(anello.begin() + static_cast<std::ptrdiff_t>(ia) + 1, inserto.begin(), inserto.end());
}

}  // namespace

std::vector<PuntoPreciso> AnelloUnico(const std::vector<PezzoZona>& pezzi) {
    if (pezzi.empty()) return {};
    std::vector<PuntoPreciso> anello = pezzi.front().Esterno;
    for (std::size_t k = 1; k < pezzi.size(); ++k) Cuci(anello, pezzi[k].Esterno);
    for (const PezzoZona& pezzo : pezzi)
        for (const std::vector<PuntoPreciso>& buco : pezzo.Buchi) Cuci(anello, buco);
    return anello;
}

double DistanzaDalLato(PuntoPreciso a, PuntoPreciso b, PuntoPreciso p) noexcept {
    const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0.0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}

double DistanzaDalBordo(std::span<const PuntoPreciso> anello, PuntoPreciso p) noexcept {
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < anello.size(); ++i)
        d = std::min(d, DistanzaDalLato(anello[i], anello[i + 1 == anello.size() ? 0 : i + 1], p));
    return d;
}

MuroIndicizzato::MuroIndicizzato(const ConfiniZone& confini) {
    for (const std::vector<PuntoPreciso>& contorno : confini.Contorni) contorni_.emplace_back(contorno);
    for (const std::vector<PuntoPreciso>& foro : confini.Fori) fori_.emplace_back(foro);
}

bool MuroIndicizzato::Contiene(PuntoPreciso p, double tolleranza) const {
    // The distance first: a point on a side (a vertex of the clipping's
    // walk) is told by it without the exact inside test's slow path.
    const auto vicino = [&](const AnelloIndicizzato& anello) { return anello.DistanzaEntro(p, tolleranza) <= tolleranza; };
    const auto nel = [&](const AnelloIndicizzato& contorno) {
        return vicino(contorno) || contorno.Posizione(p) != PosizioneInAnello::Fuori;
    };
    if (std::none_of(contorni_.begin(), contorni_.end(), nel)) return false;
    return std::none_of(fori_.begin(), fori_.end(), [&](const AnelloIndicizzato& foro) {
        return !vicino(foro) && foro.Posizione(p) == PosizioneInAnello::Dentro;
    });
}
