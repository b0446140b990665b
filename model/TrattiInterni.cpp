/*
 * Tests points against a wall region and merges crossing lists. The constructor wraps the caller's
 * contour and openings as indexed rings, and also the bound's pieces and holes when it limits.
 * Contiene asks Dove about each ring in turn. Dove counts, by the even-odd rule, only the sides
 * near a short ray from the point. AggiungiIncrociPortata folds a bound's crossings into the
 * contour's sorted crossings, dropping those that fall on one already there.
 */
#include "model/TrattiInterni.h"

#include <algorithm>
#include <cmath>

namespace {

// p lies within TolleranzaBordo of the side a-b.
bool SulLato(const Punto& a, const Punto& b, const Punto& p) {
    const double t = TolleranzaBordo;
    // A box test first rejects points outside the side's box widened by the tolerance, so the
    // projection below runs only for nearby points.
    if (p.X < std::min(a.X, b.X) - t || p.X > std::max(a.X, b.X) + t ||
        p.Y < std::min(a.Y, b.Y) - t || p.Y > std::max(a.Y, b.Y) + t)
        return false;
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    const double px = static_cast<double>(p.X) - a.X, py = static_cast<double>(p.Y) - a.Y;
    const double lunghezza2 = dx * dx + dy * dy;
    // f is the clamped projection onto the side, and a zero-length side counts as its point a.
    // Example: a=(0,0), b=(10,0), p=(5,0.0005) gives f=0.5 and a gap of 0.0005, within 0.001.
    const double f =
        lunghezza2 > 0.0 ? std::clamp((px * dx + py * dy) / lunghezza2, 0.0, 1.0) : 0.0;
    const double ex = px - f * dx, ey = py - f * dy;
    return ex * ex + ey * ey <= t * t;
}

}  // namespace

RegioneMuro::RegioneMuro(std::span<const Punto> contorno, std::span<const std::vector<Punto>> fori,
                         const PortataArmatura* portata)
    : contorno_(contorno), limita_(portata != nullptr && portata->Limita) {
    for (const std::vector<Punto>& foro : fori) fori_.emplace_back(foro);
    // Without a limiting bound, pieces_ and holes_ stay empty, so AnelliDellaPortata returns
    // nothing.
    if (!limita_) return;
    for (const std::vector<Punto>& pezzo : portata->Pezzi) pezzi_.emplace_back(pezzo);
    for (const std::vector<Punto>& buco : portata->Buchi) buchi_.emplace_back(buco);
}

// Where p lies against the ring: on it near a side, else by the even-odd
// rule along the shortest way out of the ring's box, turned to run to the
// right. A side out of reach of that ray is neither (the reach taken wide of
// the tolerance, against its rounding).
RegioneMuro::Posizione RegioneMuro::Dove(const Anello& anello, Punto p) {
    bool dentro = false, bordo = false;
    const std::size_t n = anello.Punti.size();
    const IndiceLati::Verso verso = anello.Lati.VersoPiuCorto(p.X, p.Y);
    const Punto q = IndiceLati::Girato(verso, p);
    anello.Lati.PerOgni(anello.Lati.Striscia(verso, p.X, p.Y, 2.0 * TolleranzaBordo), [&](int lato) {
        const Punto a = IndiceLati::Girato(verso, anello.Punti[static_cast<std::size_t>(lato)]);
        const Punto b = IndiceLati::Girato(verso, anello.Punti[(static_cast<std::size_t>(lato) + 1) % n]);
        if (SulLato(a, b, q)) bordo = true;
        // Once the point is on a side, counting stops. A side whose ends are both above, or both
        // at or below, q is skipped, so a vertex on the ray is counted once.
        if (bordo || (a.Y > q.Y) == (b.Y > q.Y)) return;
        const double x = a.X + (static_cast<double>(q.Y) - a.Y) * (static_cast<double>(b.X) - a.X) /
                                   (static_cast<double>(b.Y) - a.Y);
        if (q.X < x) dentro = !dentro;
    });
    if (bordo) return Posizione::SulBordo;
    return dentro ? Posizione::Dentro : Posizione::Fuori;
}

bool RegioneMuro::Contiene(Punto p) const {
    if (Dove(contorno_, p) == Posizione::Fuori) return false;
    const auto dentro = [&](const Anello& foro) { return Dove(foro, p) == Posizione::Dentro; };
    // A point on an opening's side is not Dentro it, so it stays in the region.
    if (std::any_of(fori_.begin(), fori_.end(), dentro)) return false;
    if (!limita_) return true;
    const auto inPezzo = [&](const Anello& pezzo) { return Dove(pezzo, p) != Posizione::Fuori; };
    // With a limiting bound but no pieces, no point is contained.
    return std::any_of(pezzi_.begin(), pezzi_.end(), inPezzo) && std::none_of(buchi_.begin(), buchi_.end(), dentro);
}

std::vector<const RegioneMuro::Anello*> RegioneMuro::AnelliDelContorno() const {
    std::vector<const Anello*> r{&contorno_};
    for (const Anello& foro : fori_) r.push_back(&foro);
    return r;
}

std::vector<const RegioneMuro::Anello*> RegioneMuro::AnelliDellaPortata() const {
    std::vector<const Anello*> r;
    for (const Anello& pezzo : pezzi_) r.push_back(&pezzo);
    for (const Anello& buco : buchi_) r.push_back(&buco);
    return r;
}

void AggiungiIncrociPortata(std::vector<float>& incroci, std::span<const float> portata) {
    // Reserved first, so that the span of the contour's own stays valid.
    incroci.reserve(incroci.size() + portata.size());
    const std::span<const float> propri(incroci);
    for (const float x : portata) {
        // This finds the first existing crossing at or above x − tolerance. Example: existing {10}
        // drops 10.0005 but keeps 10.002.
        const auto vicino =
            std::lower_bound(propri.begin(), propri.end(), static_cast<float>(x - TolleranzaBordo));
        if (vicino != propri.end() && *vicino <= x + TolleranzaBordo) continue;
        incroci.push_back(x);
    }
    // The sort restores ascending order after the appends.
    std::sort(incroci.begin(), incroci.end());
}
