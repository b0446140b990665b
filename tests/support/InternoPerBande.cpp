#include "InternoPerBande.h"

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

PuntoPreciso Somma(PuntoPreciso a, PuntoPreciso b, double k) { return {a.X + k * b.X, a.Y + k * b.Y}; }

PuntoPreciso Differenza(PuntoPreciso a, PuntoPreciso b) { return {a.X - b.X, a.Y - b.Y}; }

double Vettoriale(PuntoPreciso a, PuntoPreciso b) { return a.X * b.Y - a.Y * b.X; }

// Adds the polygon of the given vertices, either way round, to the region;
// false, adding nothing, when they make no simple polygon.
bool Unisci(RegioneBg& regione, const std::vector<PuntoPreciso>& vertici) {
    PoligonoBg p;
    for (const PuntoPreciso& v : vertici) p.outer().emplace_back(v.X, v.Y);
    bg::correct(p);
    if (!(bg::area(p) > 0.0)) return true;
    if (!bg::is_valid(p)) return false;
    RegioneBg unione;
    bg::union_(regione, p, unione);
    regione = std::move(unione);
    return true;
}

// Drops the vertices where the ring runs straight on (the editor can put one
// halfway along a side): they bound nothing.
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

// The least distance from p to a side of the ring v other than sides h and i.
double DistanzaDagliAltriLati(std::span<const PuntoPreciso> v, PuntoPreciso p, std::size_t h, std::size_t i) {
    double minima = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0, n = v.size(); k < n; ++k)
        if (k != h && k != i) minima = std::min(minima, DistanzaDalLato(v[k], v[(k + 1) % n], p));
    return minima;
}

// Within this the region's points keep the cover (cm): far above the
// rounding of the computation, far below what a bar's place can tell.
constexpr double TolleranzaInterno = 1.0e-3;
// The sine of the least turn at a vertex taken as a corner: about half a
// degree. Where two sides turn less, their bands overlap almost wholly and
// where their lines meet is too ill-conditioned to tell.
constexpr double AngoloDistinto = 1.0e-2;

// The sides of the ring v (clockwise) and their inward normals.
struct LatiAnello {
    std::vector<PuntoPreciso> Lato, Normale;

    explicit LatiAnello(std::span<const PuntoPreciso> v) : Lato(v.size()), Normale(v.size()) {
        for (std::size_t i = 0, n = v.size(); i < n; ++i) {
            Lato[i] = Differenza(v[(i + 1) % n], v[i]);
            const double l = std::hypot(Lato[i].X, Lato[i].Y);
            Normale[i] = {Lato[i].Y / l, -Lato[i].X / l};
        }
    }

    // The sine of the turn at vertex i, from side h = i - 1 to side i.
    [[nodiscard]] double Seno(std::size_t h, std::size_t i) const {
        return std::fabs(Vettoriale(Lato[h], Lato[i])) /
               (std::hypot(Lato[h].X, Lato[h].Y) * std::hypot(Lato[i].X, Lato[i].Y));
    }

    // The ring runs on almost straight at vertex i: it turns by less than
    // AngoloDistinto, and not back on itself.
    [[nodiscard]] bool QuasiInLinea(std::size_t h, std::size_t i) const {
        return Seno(h, i) < AngoloDistinto && Lato[h].X * Lato[i].X + Lato[h].Y * Lato[i].Y > 0.0;
    }
};

// Where vertex i moves when both its sides move in by d: along the
// bisector of their normals, d over the cosine of half the turn, which
// stays well conditioned however slight the turn.
PuntoPreciso Rientrato(std::span<const PuntoPreciso> v, const LatiAnello& lati, std::size_t i, double d) {
    const std::size_t h = (i + v.size() - 1) % v.size();
    const PuntoPreciso somma{lati.Normale[h].X + lati.Normale[i].X, lati.Normale[h].Y + lati.Normale[i].Y};
    const double l = std::hypot(somma.X, somma.Y);
    // Where the ring turns straight back the two sides moved in meet nowhere.
    if (l < 1.0e-9) return Somma(v[i], lati.Normale[i], d);
    const PuntoPreciso bisettrice{somma.X / l, somma.Y / l};
    const double coseno = bisettrice.X * lati.Normale[i].X + bisettrice.Y * lati.Normale[i].Y;
    return Somma(v[i], bisettrice, d / coseno);
}

// The band within the cover of the sides from vertex da, passi of them,
// which turn by less than AngoloDistinto at the vertices between: one
// polygon, its edges the cover either way, mitred at those vertices. Bands
// side by side would overlap almost wholly there, which the union does not
// always resolve (a vertex the editor nudged off a straight side). Side by
// side after all where the chain turns back on itself within the cover.
void UnisciCatena(RegioneBg& copriferri, std::span<const PuntoPreciso> v, const LatiAnello& lati,
                  std::size_t da, std::size_t passi, double copriferro) {
    const std::size_t n = v.size();
    std::vector<PuntoPreciso> fuori, dentro;
    for (std::size_t k = 0; k <= passi; ++k) {
        const std::size_t i = (da + k) % n;
        if (k == 0 || k == passi) {
            const PuntoPreciso normale = lati.Normale[k == 0 ? i : (i + n - 1) % n];
            fuori.push_back(Somma(v[i], normale, -copriferro));
            dentro.push_back(Somma(v[i], normale, copriferro));
        } else {
            fuori.push_back(Rientrato(v, lati, i, -copriferro));
            dentro.push_back(Rientrato(v, lati, i, copriferro));
        }
    }
    fuori.insert(fuori.end(), dentro.rbegin(), dentro.rend());
    if (Unisci(copriferri, fuori)) return;
    for (std::size_t k = 0; k < passi; ++k) {
        const std::size_t i = (da + k) % n;
        const PuntoPreciso a = v[i], b = v[(i + 1) % n], normale = lati.Normale[i];
        (void)Unisci(copriferri, {Somma(a, normale, -copriferro), Somma(b, normale, -copriferro),
                                  Somma(b, normale, copriferro), Somma(a, normale, copriferro)});
    }
}

// The wall within the cover of the ring v (clockwise, each point once, no
// vertex in line), the bands joined from the first corner at or after
// vertex 0 on.
RegioneBg InternoDaiLati(const PoligonoBg& muro, std::span<const PuntoPreciso> v, double copriferro) {
    const std::size_t n = v.size();
    const LatiAnello lati(v);
    std::vector<std::size_t> spigoli;
    for (std::size_t i = 0; i < n; ++i)
        if (!lati.QuasiInLinea((i + n - 1) % n, i)) spigoli.push_back(i);
    if (spigoli.empty())
        for (std::size_t i = 0; i < n; ++i) spigoli.push_back(i);
    // What lies within the cover of a side: a band along each run of sides
    // between two corners and, at a reflex corner, the mitre between the
    // bands of its two sides. The bands reach as far outside the wall as
    // in, so that no side of theirs runs along the perimeter and leaves
    // slivers of rounding.
    RegioneBg copriferri;
    for (std::size_t k = 0; k < spigoli.size(); ++k) {
        const std::size_t da = spigoli[k], a = spigoli[(k + 1) % spigoli.size()];
        UnisciCatena(copriferri, v, lati, da, (a + n - da - 1) % n + 1, copriferro);
    }
    for (const std::size_t i : spigoli) {
        const std::size_t h = (i + n - 1) % n;
        // A clockwise ring turns left at a reflex corner.
        if (!(Vettoriale(lati.Lato[h], lati.Lato[i]) > 0.0)) continue;
        (void)Unisci(copriferri, {v[i], Somma(v[i], lati.Normale[h], copriferro), Rientrato(v, lati, i, copriferro),
                                  Somma(v[i], lati.Normale[i], copriferro)});
    }
    RegioneBg interno;
    bg::difference(muro, copriferri, interno);
    return interno;
}

// The region can be the wall within the cover of v: each of its vertices
// lies in the wall off its perimeter, and each corner of v moved in by the
// cover that lies so (the cover from its own two sides, at least the cover
// from the others) is one of its points. The union of the bands, however
// built, is checked rather than trusted: where it was not resolved it took
// off nothing, all, or counted the wall twice over, by the vertex it
// started from.
bool InternoCredibile(const RegioneBg& interno, const PoligonoBg& muro, std::span<const PuntoPreciso> v,
                      double copriferro) {
    // Not on the perimeter: a band the union left out leaves the wall's own
    // sides in the region. (A crack of no width between a band and a mitre
    // may reach within the cover; it holds no bar.)
    const auto staNelMuro = [&](const PuntoBg& q) {
        return bg::covered_by(q, muro) && DistanzaDalBordo(v, {q.x(), q.y()}) > TolleranzaInterno;
    };
    for (const PoligonoBg& pezzo : interno) {
        if (!std::ranges::all_of(pezzo.outer(), staNelMuro)) return false;
        for (const auto& buco : pezzo.inners())
            if (!std::ranges::all_of(buco, staNelMuro)) return false;
    }
    const std::size_t n = v.size();
    const LatiAnello lati(v);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t h = (i + n - 1) % n;
        // Where the ring runs on or turns back almost straight, where the two
        // sides moved in meet is too ill-conditioned to tell.
        if (lati.Seno(h, i) < AngoloDistinto) continue;
        const PuntoPreciso o = Rientrato(v, lati, i, copriferro);
        const PuntoBg q{o.X, o.Y};
        if (!bg::covered_by(q, muro) || DistanzaDagliAltriLati(v, o, h, i) < copriferro + TolleranzaInterno) continue;
        if (interno.empty() || bg::distance(q, interno) > TolleranzaInterno) return false;
    }
    return true;
}

}  // namespace

RegioneCalcolata InternoPerBande(std::span<const PuntoPreciso> perimetro, double copriferro) {
    PoligonoBg muro;
    if (!Poligono(perimetro, muro)) return {StatoRegione::NonDefinita, {}};
    // The ring clockwise, each point once: the wall lies right of every side.
    std::vector<PuntoPreciso> v;
    for (const PuntoBg& q : muro.outer())
        if (v.empty() || !(PuntoPreciso{q.x(), q.y()} == v.back())) v.push_back({q.x(), q.y()});
    while (v.size() > 1 && v.front() == v.back()) v.pop_back();
    SenzaVerticiInLinea(v);
    // The bands joined in another order resolve what one order leaves wrong.
    for (std::size_t primo = 0; primo < v.size(); ++primo) {
        const RegioneBg interno = InternoDaiLati(muro, v, copriferro);
        if (InternoCredibile(interno, muro, v, copriferro)) return Pezzi(interno);
        std::rotate(v.begin(), v.begin() + 1, v.end());
    }
    return {StatoRegione::NonCalcolabile, {}};
}
