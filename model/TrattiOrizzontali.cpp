#include "model/TrattiInterni.h"

#include <algorithm>
#include <cmath>

// The stretches of a scan line come from a walk along it that keeps, ring by
// ring, whether the line has crossed the ring an odd number of times: the
// parity of each ring is exact, since the half-open rule compares the stored
// floats alone, so a lost crossing can neither drop a bar nor join two
// across air, as judging each piece by its middle could when a line met a
// vertex within a rounding of it.

namespace {

// x of side a-b at the height y, which the side spans; kept within the side.
double XAllAltezza(const Punto& a, const Punto& b, float y) {
    const double x = a.X + (static_cast<double>(y) - a.Y) * (static_cast<double>(b.X) - a.X) /
                               (static_cast<double>(b.Y) - a.Y);
    return std::clamp(x, static_cast<double>(std::min(a.X, b.X)), static_cast<double>(std::max(a.X, b.X)));
}

using Tratto = std::pair<double, double>;

}  // namespace

void RegioneMuro::Incroci(float y, Verso verso, Lavoro& lavoro, bool& vertice) const {
    lavoro.Incroci.clear();
    int indice = 0;
    const auto raccogli = [&](const Anello& anello) {
        const std::size_t n = anello.Punti.size();
        anello.Linee.AllAltezza(y, [&](int lato) {
            const Punto& a = anello.Punti[static_cast<std::size_t>(lato)];
            const Punto& b = anello.Punti[(static_cast<std::size_t>(lato) + 1) % n];
            vertice = vertice || a.Y == y || b.Y == y;
            const bool attraversa =
                verso == Verso::DaSopra ? (a.Y > y) != (b.Y > y) : (a.Y < y) != (b.Y < y);
            if (!attraversa) return;
            const double x = XAllAltezza(a, b, y);
            if (std::isfinite(x)) lavoro.Incroci.push_back({x, indice});
        });
        ++indice;
    };
    // Crossings at one x in the order of their rings, whatever order the
    // index gave the sides in.
    const auto perX = [](const Lavoro::Incrocio& a, const Lavoro::Incrocio& b) {
        return a.X < b.X || (a.X == b.X && a.Anello < b.Anello);
    };
    raccogli(contorno_);
    for (const Anello& foro : fori_) raccogli(foro);
    std::sort(lavoro.Incroci.begin(), lavoro.Incroci.end(), perX);
    if (!limita_) return;
    const std::size_t propri = lavoro.Incroci.size();
    for (const Anello& pezzo : pezzi_) raccogli(pezzo);
    for (const Anello& buco : buchi_) raccogli(buco);
    // Where the bound runs along the contour, its crossing takes the
    // contour's own place: a bar the bound does not cut ends where the
    // contour alone ends it, to the bit.
    const auto primi = lavoro.Incroci.begin(), fine = primi + static_cast<std::ptrdiff_t>(propri);
    for (std::size_t i = propri; i < lavoro.Incroci.size(); ++i) {
        double& x = lavoro.Incroci[i].X;
        const auto vicino = std::lower_bound(primi, fine, Lavoro::Incrocio{x - TolleranzaBordo, 0}, perX);
        if (vicino != fine && vicino->X <= x + TolleranzaBordo) x = vicino->X;
    }
    std::sort(lavoro.Incroci.begin(), lavoro.Incroci.end(), perX);
}

void RegioneMuro::Percorri(Lavoro& lavoro, std::vector<Tratto>& tratti) const {
    tratti.clear();
    std::vector<char>& dispari = lavoro.Dispari;
    const int fori = static_cast<int>(fori_.size()), pezzi = static_cast<int>(pezzi_.size());
    dispari.assign(1 + fori_.size() + pezzi_.size() + buchi_.size(), 0);
    // How many rings of each kind the walk is inside of.
    int nelContorno = 0, neiFori = 0, neiPezzi = 0, neiBuchi = 0;
    const std::vector<Lavoro::Incrocio>& incroci = lavoro.Incroci;
    for (std::size_t i = 0; i < incroci.size(); ++i) {
        const int r = incroci[i].Anello;
        dispari[r] = !dispari[r];
        const int passo = dispari[r] ? 1 : -1;
        if (r == 0) nelContorno += passo;
        else if (r <= fori) neiFori += passo;
        else if (r <= fori + pezzi) neiPezzi += passo;
        else neiBuchi += passo;
        // Crossings at one place are passed together.
        if (i + 1 == incroci.size() || incroci[i + 1].X == incroci[i].X) continue;
        const bool dentro =
            nelContorno > 0 && neiFori == 0 && (!limita_ || (neiPezzi > 0 && neiBuchi == 0));
        if (dentro) AccodaTratto(tratti, incroci[i].X, incroci[i + 1].X);
    }
}

void RegioneMuro::TrattiOrizzontali(float y, float xa, float xb, Lavoro& lavoro,
                                    std::vector<std::pair<float, float>>& tratti) const {
    tratti.clear();
    bool vertice = false;
    Incroci(y, Verso::DaSopra, lavoro, vertice);
    Percorri(lavoro, lavoro.Sopra);
    if (vertice) {
        // The line meets a vertex: what lies just below it may differ from
        // what lies just above, as along a tread of a stair; the line holds both.
        Incroci(y, Verso::DaSotto, lavoro, vertice);
        Percorri(lavoro, lavoro.Sotto);
        UnisciTratti(lavoro.Sopra, lavoro.Sotto);
    }
    for (const auto& [a, b] : lavoro.Sopra) {
        const float inizio = static_cast<float>(std::max(a, static_cast<double>(xa)));
        const float fine = static_cast<float>(std::min(b, static_cast<double>(xb)));
        if (fine - inizio > TolleranzaBordo) tratti.emplace_back(inizio, fine);
    }
}
