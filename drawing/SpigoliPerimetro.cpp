#include "drawing/SpigoliPerimetro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The directions from an anchor vertex along which a line passes within the
// tolerance of every vertex that has joined it since: a run of vertices in
// line ends at the last one the cone still takes.
class Fascio {
public:
    explicit Fascio(Punto ancora) : ancora_(ancora) {}

    // False when p cannot join: no line from the anchor passes near it and
    // every vertex before, or the run turns back on itself.
    [[nodiscard]] bool Accoglie(Punto p) {
        const double dx = static_cast<double>(p.X) - ancora_.X;
        const double dy = static_cast<double>(p.Y) - ancora_.Y;
        const double d = std::hypot(dx, dy);
        if (d < lontano_ - SpigoliTolleranza) return false;
        if (d > SpigoliTolleranza) {
            const double direzione = std::atan2(dy, dx);
            const double apertura = std::asin(SpigoliTolleranza / d);
            if (!orientato_) {
                riferimento_ = direzione;
                orientato_ = true;
                minimo_ = -apertura;
                massimo_ = apertura;
            } else {
                const double relativa = std::remainder(direzione - riferimento_, 2.0 * std::numbers::pi);
                const double minimo = std::max(minimo_, relativa - apertura);
                const double massimo = std::min(massimo_, relativa + apertura);
                if (minimo > massimo) return false;
                minimo_ = minimo;
                massimo_ = massimo;
            }
        }
        lontano_ = std::max(lontano_, d);
        return true;
    }

private:
    Punto ancora_;
    bool orientato_ = false;
    double riferimento_ = 0.0, minimo_ = 0.0, massimo_ = 0.0;  // radians, the cone about riferimento_
    double lontano_ = 0.0;  // the farthest a vertex of the run lies from the anchor
};

double Distanza(Punto a, Punto b) {
    return std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
}

// How far p lies from the line through a and b (a itself when they meet).
double DallaRetta(Punto a, Punto b, Punto p) {
    const double ux = static_cast<double>(b.X) - a.X, uy = static_cast<double>(b.Y) - a.Y;
    const double vx = static_cast<double>(p.X) - a.X, vy = static_cast<double>(p.Y) - a.Y;
    const double l = std::hypot(ux, uy);
    return l > 0.0 ? std::fabs(ux * vy - uy * vx) / l : std::hypot(vx, vy);
}

// The ring drawn again through the ends of its runs in line, from inizio
// round to it: indices into anello. A run takes in the first vertices past
// a corner that lie within the tolerance of its line, so it ends, of its
// last vertices within twice the tolerance, at the one farthest from the
// line to the vertex that would not join: the corner. The next run starts
// there, and a vertex is looked at again only from that neighbourhood.
std::vector<int> EstremiDeiTratti(std::span<const Punto> anello, int inizio) {
    const int n = static_cast<int>(anello.size());
    const auto vertice = [&](int passo) { return (inizio + passo) % n; };
    std::vector<int> estremi{inizio};
    int ancora = 0;  // steps from inizio
    Fascio fascio(anello[inizio]);
    for (int passo = 1; passo <= n;) {
        const Punto p = anello[vertice(passo)];
        if (fascio.Accoglie(p)) {
            ++passo;
            continue;
        }
        const Punto a = anello[vertice(ancora)], ultimo = anello[vertice(passo - 1)];
        int fine = passo - 1;
        for (int k = passo - 2; k > ancora; --k) {
            const Punto q = anello[vertice(k)];
            if (Distanza(q, ultimo) > 2.0 * SpigoliTolleranza) break;
            if (DallaRetta(a, p, q) > DallaRetta(a, p, anello[vertice(fine)])) fine = k;
        }
        estremi.push_back(vertice(fine));
        ancora = fine;
        fascio = Fascio(anello[vertice(fine)]);
        passo = fine + 1;
    }
    return estremi;
}

double Gradi(double radianti) { return radianti * 180.0 / std::numbers::pi; }

// How far the direction turns at b, degrees; 0 when no more than a side as
// short as the shorter of the two can be off its vertices' line by, within
// the tolerance: beside a corner, a run of a few vertices at the file's
// tenth points anywhere within a few degrees.
double Svolta(Punto a, Punto b, Punto c) {
    const double ux = static_cast<double>(b.X) - a.X, uy = static_cast<double>(b.Y) - a.Y;
    const double vx = static_cast<double>(c.X) - b.X, vy = static_cast<double>(c.Y) - b.Y;
    const double svolta = Gradi(std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)));
    const double incerta = Gradi(std::atan2(SpigoliTolleranza, std::min(std::hypot(ux, uy), std::hypot(vx, vy))));
    return svolta > incerta ? svolta : 0.0;
}

// The first vertex from inizio of each side of the ring's box.
std::vector<int> VerticiDelRiquadro(std::span<const Punto> anello, int inizio) {
    const int n = static_cast<int>(anello.size());
    int xmin = inizio, xmax = inizio, ymin = inizio, ymax = inizio;
    for (int passo = 1; passo < n; ++passo) {
        const int i = (inizio + passo) % n;
        const Punto p = anello[i];
        if (p.X < anello[xmin].X) xmin = i;
        if (p.X > anello[xmax].X) xmax = i;
        if (p.Y < anello[ymin].Y) ymin = i;
        if (p.Y > anello[ymax].Y) ymax = i;
    }
    return {xmin, xmax, ymin, ymax};
}

}  // namespace

std::vector<Punto> SpigoliDaQuotare(std::span<const Punto> anello, int massimo) {
    const int n = static_cast<int>(anello.size());
    if (n == 0) return {};
    // The leftmost lowest vertex: the same whatever vertex the ring is listed from.
    const int inizio = static_cast<int>(
        std::min_element(anello.begin(), anello.end(),
                         [](Punto a, Punto b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); }) -
        anello.begin());
    const std::vector<int> estremi = EstremiDeiTratti(anello, inizio);
    const int k = static_cast<int>(estremi.size());
    std::vector<double> svolte(k, 360.0);  // a ring of fewer than three runs keeps its ends
    if (k >= 3)
        for (int j = 0; j < k; ++j)
            svolte[j] = Svolta(anello[estremi[(j + k - 1) % k]], anello[estremi[j]], anello[estremi[(j + 1) % k]]);
    const std::vector<int> riquadro = VerticiDelRiquadro(anello, inizio);

    std::vector<bool> scelto(n);
    for (double angolo = SpigoliAngolo;; angolo *= 2.0) {
        std::fill(scelto.begin(), scelto.end(), false);
        for (const int i : riquadro) scelto[i] = true;
        for (int j = 0; j < k; ++j)
            if (svolte[j] > angolo) scelto[estremi[j]] = true;
        if (std::count(scelto.begin(), scelto.end(), true) <= massimo || angolo > 360.0) break;
    }
    std::vector<Punto> spigoli;
    for (int passo = 0; passo < n; ++passo)
        if (const int i = (inizio + passo) % n; scelto[i]) spigoli.push_back(anello[i]);
    return spigoli;
}
