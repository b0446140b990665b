/*
 * Tests whether points and bar segments lie in a region made of a ring less its holes, with all
 * checks done in double. Contiene takes the exact ring position from PosizioneNellAnello and then
 * accepts points within TolleranzaRegione of a side. ContieneSegmento cuts the segment at every
 * crossing that AggiungiTagli finds and checks each cut point and each midpoint between cuts with
 * Contiene. It then checks the covers through DistanzaSegmenti, which is built on
 * DistanzaDalBordo.
 */
#include "RegioneDiProva.h"

#include <algorithm>
#include <cmath>
#include <limits>

AnelloEsatto Precisi(const std::vector<Punto>& punti, int n) {
    AnelloEsatto r;
    // Stops at n or at the end of punti, whichever comes first, so a negative n gives an empty
    // ring.
    for (int i = 0; i < n && i < static_cast<int>(punti.size()); ++i) r.push_back({punti[i].X, punti[i].Y});
    return r;
}

double DistanzaDalBordo(const AnelloEsatto& anello, PuntoPreciso p) {
    // Starts at infinity, so an empty ring returns infinity.
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const PuntoPreciso a = anello[i], b = anello[(i + 1) % anello.size()];
        const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
        // t is the projection of p onto a-b clamped to the side, and a zero-length side (l2 == 0)
        // falls back to a; for example a=(0,0), b=(10,0), p=(14,3) gives t=1.4, clamped to 1, and
        // a distance of 5 from (10,0).
        const double t = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy));
    }
    return d;
}

double DistanzaSegmenti(PuntoPreciso a, PuntoPreciso b, PuntoPreciso c, PuntoPreciso d) {
    // Segments that cross properly are at distance 0; otherwise the nearest pair of points
    // includes an endpoint, so the least of the four endpoint-to-segment distances is the answer,
    // and a two-point ring {c, d} has the single side c-d, because its wrap back from d to c
    // repeats it.
    if (IncrocioProprio(a, b, c, d)) return 0.0;
    return std::min({DistanzaDalBordo({c, d}, a), DistanzaDalBordo({c, d}, b), DistanzaDalBordo({a, b}, c),
                     DistanzaDalBordo({a, b}, d)});
}

void AggiungiTagli(PuntoPreciso a, PuntoPreciso b, const AnelloEsatto& anello, std::vector<double>& t) {
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const PuntoPreciso c = anello[i], d = anello[(i + 1) % anello.size()];
        // den is the cross product of the two directions; below 1e-12 the side is taken as
        // parallel and skipped, so a collinear overlap adds no cut.
        const double den = (b.X - a.X) * (d.Y - c.Y) - (b.Y - a.Y) * (d.X - c.X);
        if (std::fabs(den) < 1e-12) continue;
        const double s = ((c.X - a.X) * (d.Y - c.Y) - (c.Y - a.Y) * (d.X - c.X)) / den;
        const double u = ((c.X - a.X) * (b.Y - a.Y) - (c.Y - a.Y) * (b.X - a.X)) / den;
        // Only crossings strictly inside a-b are kept, because the caller adds the ends 0 and 1
        // itself, while a touch at either end of the ring's side still counts.
        if (s > 0 && s < 1 && u >= 0 && u <= 1) t.push_back(s);
    }
}

namespace {

// Whether the segment keeps copriferro from every side of the ring.
bool LontanoDaiLati(PuntoPreciso a, PuntoPreciso b, const AnelloEsatto& anello, double copriferro) {
    // A cover of zero or less skips the check entirely.
    for (std::size_t i = 0; copriferro > 0.0 && i < anello.size(); ++i)
        if (DistanzaSegmenti(a, b, anello[i], anello[(i + 1) % anello.size()]) < copriferro - TolleranzaRegione)
            return false;
    return true;
}

}  // namespace

bool RegioneDiProva::Contiene(PuntoPreciso p) const {
    // A point outside the ring still counts when it is within the tolerance of the ring's side,
    // and a point inside a hole is rejected only when it is farther than the tolerance from that
    // hole's side.
    if (PosizioneNellAnello(Contorno, p) == PosizioneInAnello::Fuori &&
        DistanzaDalBordo(Contorno, p) > TolleranzaRegione)
        return false;
    return std::none_of(Fori.begin(), Fori.end(), [&](const AnelloEsatto& foro) {
        return PosizioneNellAnello(foro, p) == PosizioneInAnello::Dentro &&
               DistanzaDalBordo(foro, p) > TolleranzaRegione;
    });
}

bool RegioneDiProva::ContieneSegmento(PuntoPreciso a, PuntoPreciso b) const {
    std::vector<double> t{0.0, 1.0};
    AggiungiTagli(a, b, Contorno, t);
    for (const AnelloEsatto& foro : Fori) AggiungiTagli(a, b, foro, t);
    // Sorting makes consecutive cuts bound pieces that each lie wholly on one side of every
    // boundary; repeated cuts only give zero-length pieces.
    std::sort(t.begin(), t.end());
    const auto punto = [&](double s) { return PuntoPreciso{a.X + s * (b.X - a.X), a.Y + s * (b.Y - a.Y)}; };
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (!Contiene(punto(t[k]))) return false;
        // No side crosses a piece between its cuts, so the piece's midpoint decides where the
        // whole piece lies.
        if (k + 1 < t.size() && !Contiene(punto((t[k] + t[k + 1]) / 2))) return false;
    }
    // The outline and the holes are checked against their own covers.
    if (!LontanoDaiLati(a, b, Contorno, Copriferro)) return false;
    return std::all_of(Fori.begin(), Fori.end(),
                       [&](const AnelloEsatto& foro) { return LontanoDaiLati(a, b, foro, CopriferroFori); });
}
