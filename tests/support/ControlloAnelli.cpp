/*
 * Checks wall rings in exact arithmetic on whole tenths of a cm. InDecimi scales a ring by ten and
 * rounds it. DifettoAnello collapses repeated vertices, then tests the count of distinct vertices,
 * the area and every pair of sides. AnelliRegolari applies those checks to the outline and both
 * perimeters and returns the first failure.
 */
#include "ControlloAnelli.h"

#include "model/Parete.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Twice the signed area of o, a, b: positive when b lies left of o -> a.
double Prodotto(PuntoPreciso o, PuntoPreciso a, PuntoPreciso b) {
    // Example: o (0, 0), a (1, 0), b (0, 1) gives 1, with b on the left.
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

int Segno(double v) { return (v > 0) - (v < 0); }

// p, on the line through a-b, lies within the segment.
bool NelSegmento(PuntoPreciso a, PuntoPreciso b, PuntoPreciso p) {
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
           p.Y <= std::max(a.Y, b.Y);
}

// The closed segments a-b and c-d have a point in common.
bool SiToccano(PuntoPreciso a, PuntoPreciso b, PuntoPreciso c, PuntoPreciso d) {
    const int d1 = Segno(Prodotto(c, d, a)), d2 = Segno(Prodotto(c, d, b));
    const int d3 = Segno(Prodotto(a, b, c)), d4 = Segno(Prodotto(a, b, d));
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other's line.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // Otherwise the segments touch only where an end is collinear with the other segment and
    // inside its bounding box, which covers T-joints and collinear overlaps.
    return (d1 == 0 && NelSegmento(c, d, a)) || (d2 == 0 && NelSegmento(c, d, b)) ||
           (d3 == 0 && NelSegmento(a, b, c)) || (d4 == 0 && NelSegmento(a, b, d));
}

std::string Testo(PuntoPreciso p) { return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")"; }

}  // namespace

AnelloEsatto InDecimi(const std::vector<Punto>& punti, int n) {
    AnelloEsatto r;
    // Stops at n or at the vector's end, whichever comes first; 12.34 cm becomes 123.
    for (int i = 0; i < n && i < static_cast<int>(punti.size()); ++i)
        r.push_back({std::round(punti[i].X * 10.0), std::round(punti[i].Y * 10.0)});
    return r;
}

double DoppiaAreaConSegno(const AnelloEsatto& anello) {
    double s = 0.0;
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const PuntoPreciso a = anello[i], b = anello[(i + 1) % anello.size()];
        // Shoelace sum, closing side included: the square (0, 0) (0, 1) (1, 1) (1, 0) gives -2.
        s += a.X * b.Y - b.X * a.Y;
    }
    return s;
}

std::optional<std::string> DifettoAnello(const AnelloEsatto& anello) {
    AnelloEsatto v;
    // Collapses runs of equal vertices, then drops trailing copies of the first, so a ring closed
    // by repeating its start counts each vertex once.
    for (const PuntoPreciso& p : anello)
        if (v.empty() || !(p == v.back())) v.push_back(p);
    while (v.size() > 1 && v.front() == v.back()) v.pop_back();
    const std::size_t n = v.size();
    if (n < 3) return "fewer than three distinct vertices";
    if (DoppiaAreaConSegno(v) == 0.0) return "no area";
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const PuntoPreciso a = v[i], b = v[(i + 1) % n], c = v[j], d = v[(j + 1) % n];
            // Neighbouring sides, the last with the first included, share a vertex, so they are
            // tested only for folding back.
            const bool seguiti = j == i + 1 || (i == 0 && j == n - 1);
            if (seguiti) {
                // Joined at one vertex, they overlap when the far ends lie on one ray from it.
                const PuntoPreciso comune = j == i + 1 ? b : a, u = j == i + 1 ? a : b, w = j == i + 1 ? d : c;
                // A zero cross product with a positive dot product puts both far ends on one ray
                // from the shared vertex; sides pointing opposite ways just continue straight.
                const double scalare = (u.X - comune.X) * (w.X - comune.X) + (u.Y - comune.Y) * (w.Y - comune.Y);
                if (Prodotto(comune, u, w) == 0.0 && scalare > 0.0)
                    return "sides " + Testo(a) + "-" + Testo(b) + " and " + Testo(c) + "-" + Testo(d) + " overlap";
            } else if (SiToccano(a, b, c, d)) {
                return "side " + Testo(a) + "-" + Testo(b) + " meets side " + Testo(c) + "-" + Testo(d);
            }
        }
    }
    return std::nullopt;
}

namespace {

testing::AssertionResult AnelloRegolare(const std::vector<Punto>& punti, int n, const char* nome) {
    // The vector must hold n + 1 elements, the last repeating the first.
    if (n < 3 || static_cast<int>(punti.size()) <= n)
        return testing::AssertionFailure() << nome << ": " << n << " vertices in " << punti.size() << " elements";
    if (!(punti[n] == punti[0])) return testing::AssertionFailure() << nome << " is not closed";
    const AnelloEsatto anello = InDecimi(punti, n);
    if (const std::optional<std::string> difetto = DifettoAnello(anello))
        return testing::AssertionFailure() << nome << " (tenths of a cm): " << *difetto;
    // A clockwise ring has negative signed area, so a positive one fails; zero area has already
    // failed in DifettoAnello.
    if (DoppiaAreaConSegno(anello) > 0.0) return testing::AssertionFailure() << nome << " runs counter-clockwise";
    return testing::AssertionSuccess();
}

}  // namespace

testing::AssertionResult AnelliRegolari(const Parete& p) {
    for (const testing::AssertionResult& r : {AnelloRegolare(p.Contorno, p.NumPuntiContorno, "outline"),
                                              AnelloRegolare(p.PerimetroEsterno, p.NumPuntiEst, "outer perimeter"),
                                              AnelloRegolare(p.PerimetroInterno, p.NumPuntiInt, "inner perimeter")})
        if (!r) return r;
    // Tested after the rings, so a broken ring is reported before a mismatch in vertex counts.
    if (p.NumPuntiContorno != p.NumPuntiEst)
        return testing::AssertionFailure() << "the outline has " << p.NumPuntiContorno
                                           << " vertices, the outer perimeter " << p.NumPuntiEst;
    return testing::AssertionSuccess();
}
