#include "design/RegioneZona.h"

// The rescaling policy of Boost.Geometry 1.74 leaves fields unset on paths
// that never read them, which GCC's flow analysis cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace bg = boost::geometry;

namespace {

using PuntoBg = bg::model::d2::point_xy<double>;
using PoligonoBg = bg::model::polygon<PuntoBg, true, false>;  // clockwise, open
using RegioneBg = bg::model::multi_polygon<PoligonoBg>;

// A ring given either way round, with or without its closing repeat;
// false when it is not a simple polygon of some area.
bool Poligono(std::span<const PuntoPreciso> anello, PoligonoBg& p) {
    p.clear();
    for (const PuntoPreciso& v : anello) p.outer().emplace_back(v.X, v.Y);
    bg::correct(p);
    return bg::is_valid(p) && bg::area(p) > 0.0;
}

std::vector<PuntoPreciso> Anello(const auto& anello) {
    std::vector<PuntoPreciso> r;
    r.reserve(anello.size());
    for (const PuntoBg& v : anello) r.push_back({v.x(), v.y()});
    return r;
}

// The polygons of the region that have some area, with their holes.
RegioneCalcolata Pezzi(const RegioneBg& regione) {
    RegioneCalcolata r;
    for (const PoligonoBg& p : regione) {
        if (!(bg::area(p) > 0.0)) continue;
        PezzoZona pezzo{Anello(p.outer()), {}};
        for (const auto& buco : p.inners()) pezzo.Buchi.push_back(Anello(buco));
        r.Pezzi.push_back(std::move(pezzo));
    }
    return r;
}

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

PuntoPreciso Somma(PuntoPreciso a, PuntoPreciso b, double k) { return {a.X + k * b.X, a.Y + k * b.Y}; }

PuntoPreciso Differenza(PuntoPreciso a, PuntoPreciso b) { return {a.X - b.X, a.Y - b.Y}; }

double Vettoriale(PuntoPreciso a, PuntoPreciso b) { return a.X * b.Y - a.Y * b.X; }

// Adds the polygon of the given vertices, either way round, to the region.
void Unisci(RegioneBg& regione, std::initializer_list<PuntoPreciso> vertici) {
    PoligonoBg p;
    for (const PuntoPreciso& v : vertici) p.outer().emplace_back(v.X, v.Y);
    bg::correct(p);
    if (!(bg::area(p) > 0.0)) return;
    RegioneBg unione;
    bg::union_(regione, p, unione);
    regione = std::move(unione);
}

// Drops the vertices where the ring runs straight on (the editor can put one
// halfway along a side): the bands of two sides in line overlap along their
// whole length, which the union does not always resolve (a sliver's bands
// then took nothing off the wall).
void SenzaVerticiInLinea(std::vector<PuntoPreciso>& v) {
    constexpr double InLinea = 1.0e-6;  // sine of the turn between the two sides
    for (std::size_t i = 0; v.size() > 3 && i < v.size();) {
        const PuntoPreciso h = v[(i + v.size() - 1) % v.size()], k = v[(i + 1) % v.size()];
        const PuntoPreciso prima = Differenza(v[i], h), dopo = Differenza(k, v[i]);
        const double lunghezze = std::hypot(prima.X, prima.Y) * std::hypot(dopo.X, dopo.Y);
        const bool avanti = prima.X * dopo.X + prima.Y * dopo.Y > 0.0;
        if (avanti && std::fabs(Vettoriale(prima, dopo)) <= InLinea * lunghezze)
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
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

RegioneCalcolata InternoAlCopriferro(std::span<const PuntoPreciso> perimetro, double copriferro) noexcept {
    return Protetta([&]() -> RegioneCalcolata {
        PoligonoBg muro;
        if (!Poligono(perimetro, muro)) return {StatoRegione::NonDefinita, {}};
        // The ring clockwise, each point once: the wall lies right of every side.
        std::vector<PuntoPreciso> v;
        for (const PuntoBg& q : muro.outer())
            if (v.empty() || !(PuntoPreciso{q.x(), q.y()} == v.back())) v.push_back({q.x(), q.y()});
        while (v.size() > 1 && v.front() == v.back()) v.pop_back();
        SenzaVerticiInLinea(v);
        const std::size_t n = v.size();
        std::vector<PuntoPreciso> lato(n), normale(n);
        for (std::size_t i = 0; i < n; ++i) {
            lato[i] = Differenza(v[(i + 1) % n], v[i]);
            const double l = std::hypot(lato[i].X, lato[i].Y);
            normale[i] = {lato[i].Y / l, -lato[i].X / l};
        }
        // What lies within the cover of a side: a band along each side and,
        // at a reflex corner, the mitre between the bands of its two sides.
        // The bands reach as far outside the wall as in, so that no side of
        // theirs runs along the perimeter and leaves slivers of rounding.
        RegioneBg copriferri;
        for (std::size_t i = 0; i < n; ++i) {
            const PuntoPreciso a = v[i], b = v[(i + 1) % n];
            Unisci(copriferri, {Somma(a, normale[i], -copriferro), Somma(b, normale[i], -copriferro),
                                Somma(b, normale[i], copriferro), Somma(a, normale[i], copriferro)});
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t h = (i + n - 1) % n;
            const double svolta = Vettoriale(lato[h], lato[i]);
            if (!(svolta > 0.0)) continue;  // a clockwise ring turns left at a reflex corner
            const PuntoPreciso p0 = Somma(v[i], normale[h], copriferro), p1 = Somma(v[i], normale[i], copriferro);
            const PuntoPreciso spigolo = Somma(p0, lato[h], Vettoriale(Differenza(p1, p0), lato[i]) / svolta);
            Unisci(copriferri, {v[i], p0, spigolo, p1});
        }
        RegioneBg interno;
        bg::difference(muro, copriferri, interno);
        return Pezzi(interno);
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
// vertices: ... a, b, (altro from b round to b), b, a, ...
void Cuci(std::vector<PuntoPreciso>& anello, const std::vector<PuntoPreciso>& altro) {
    if (altro.empty()) return;
    std::size_t ia = 0, ib = 0;
    double migliore = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < anello.size(); ++i) {
        for (std::size_t j = 0; j < altro.size(); ++j) {
            const double d = Distanza2(anello[i], altro[j]);
            if (d < migliore) {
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

double DistanzaDalBordo(std::span<const PuntoPreciso> anello, PuntoPreciso p) noexcept {
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const PuntoPreciso a = anello[i];
        const PuntoPreciso b = anello[i + 1 == anello.size() ? 0 : i + 1];
        const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
        const double t =
            l2 > 0.0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy));
    }
    return d;
}

bool PuntoNelMuro(PuntoPreciso p, const ConfiniZone& confini, double tolleranza) noexcept {
    const auto nel = [&](const std::vector<PuntoPreciso>& contorno) {
        return PosizioneNellAnello(contorno, p) != PosizioneInAnello::Fuori ||
               DistanzaDalBordo(contorno, p) <= tolleranza;
    };
    if (std::none_of(confini.Contorni.begin(), confini.Contorni.end(), nel)) return false;
    return std::none_of(confini.Fori.begin(), confini.Fori.end(), [&](const std::vector<PuntoPreciso>& foro) {
        return PosizioneNellAnello(foro, p) == PosizioneInAnello::Dentro &&
               DistanzaDalBordo(foro, p) > tolleranza;
    });
}
