#include "model/BandaNelLato.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A corner within the file's thousandth of a bound lies on it (cm).
constexpr double ScartoLimite = 0.001;
// A side of the perimeter that comes no nearer than this to the inside of
// the band only touches it (cm): so do the sides the band is built beside.
constexpr double Sfiora = 0.01;

// The side's frame: u along it from P, t across it to its right, where a
// ring beam's band lies.
struct TelaioLato {
    double Px, Py, Ex, Ey, Lunghezza;

    explicit TelaioLato(const LatoBanda& l)
        : Px(l.P.X), Py(l.P.Y), Ex(l.Q.X - Px), Ey(l.Q.Y - Py), Lunghezza(std::hypot(Ex, Ey)) {
        Ex /= Lunghezza;
        Ey /= Lunghezza;
    }

    [[nodiscard]] double U(Punto v) const { return (v.X - Px) * Ex + (v.Y - Py) * Ey; }
    [[nodiscard]] double T(Punto v) const { return (v.X - Px) * Ey - (v.Y - Py) * Ex; }

    // v moved along the side by du; v itself when du is 0.
    [[nodiscard]] Punto Sposta(Punto v, double du) const {
        if (du == 0.0) return v;
        return {static_cast<float>(v.X + du * Ex), static_cast<float>(v.Y + du * Ey)};
    }
};

// Where along the side a corner at u, built on the line of the neighbouring
// side from vertice (an end of the side) to oltre, is kept within minimo to
// massimo (TieniNelLato).
double Trattieni(const TelaioLato& t, double u, double minimo, double massimo, Punto angolo,
                 Punto vertice, Punto oltre) {
    if (u >= minimo - ScartoLimite && u <= massimo + ScartoLimite) return u;
    const double ox = static_cast<double>(oltre.X) - vertice.X;
    const double oy = static_cast<double>(oltre.Y) - vertice.Y;
    const double lungoIlVicino = (angolo.X - static_cast<double>(vertice.X)) * ox +
                                 (angolo.Y - static_cast<double>(vertice.Y)) * oy;
    const double uOltre = t.U(oltre);
    if (lungoIlVicino > ox * ox + oy * oy && uOltre >= minimo && uOltre <= massimo) return uOltre;
    return std::clamp(u, minimo, massimo);
}

// One line of the band moved to run from primo to ultimo along the side.
void Ricolloca(const TelaioLato& t, Punto& inizio, Punto& fine, double primo, double ultimo) {
    const double a = t.U(inizio), b = t.U(fine);
    inizio = t.Sposta(inizio, primo - a);
    fine = t.Sposta(fine, ultimo - b);
}

// A straight boundary in the side's frame: inside where A u + B t + C is positive.
struct Confine {
    double A = 0.0, B = 0.0, C = 0.0;

    [[nodiscard]] double Valore(double u, double t) const { return A * u + B * t + C; }
};

// The boundary along the segment (u0, t0)-(u1, t1), inside on its left.
Confine ASinistra(double u0, double t0, double u1, double t1) {
    const double du = u1 - u0, dt = t1 - t0, l = std::hypot(du, dt);
    return {-dt / l, du / l, (dt * u0 - du * t0) / l};
}

// From where to where along the side the segment a-b (side frame) runs
// more than Sfiora inside the four boundaries; none when it does not.
std::optional<std::pair<double, double>> TrattoDentro(const std::array<Confine, 4>& confini, double ua,
                                                      double ta, double ub, double tb) {
    double entra = 0.0, esce = 1.0;
    for (const Confine& c : confini) {
        const double va = c.Valore(ua, ta) - Sfiora, vb = c.Valore(ub, tb) - Sfiora;
        if (va <= 0.0 && vb <= 0.0) return std::nullopt;
        if (va < 0.0) entra = std::max(entra, va / (va - vb));
        if (vb < 0.0) esce = std::min(esce, va / (va - vb));
    }
    if (!(entra < esce)) return std::nullopt;
    const double u1 = ua + entra * (ub - ua), u2 = ua + esce * (ub - ua);
    return std::pair{std::min(u1, u2), std::max(u1, u2)};
}

// Whether the segment (ua, ta)-(ub, tb) of the side's frame crosses the
// line at depth t between da and a.
bool TagliaLaLinea(double ua, double ta, double ub, double tb, double t, double da, double a) {
    if ((ta - t) * (tb - t) >= 0.0) return false;
    const double u = ua + (t - ta) / (tb - ta) * (ub - ua);
    return u > da && u < a;
}

// The longest stretch of da to a that none of the sorted stretches chiusi
// covers, the first of equal ones; one of no length halfway when they
// cover it all.
std::pair<double, double> TrattoLibero(std::span<const std::pair<double, double>> chiusi, double da,
                                       double a) {
    std::pair<double, double> migliore{0.0, -1.0};
    double libero = da;
    const auto prova = [&](double fine) {
        if (fine - libero > migliore.second - migliore.first) migliore = {libero, fine};
    };
    for (const auto& [entra, esce] : chiusi) {
        prova(entra);
        libero = std::max(libero, esce);
    }
    prova(a);
    if (migliore.second < migliore.first) return {(da + a) / 2.0, (da + a) / 2.0};
    return migliore;
}

}  // namespace

void TieniNelLato(const LatoBanda& lato, float ancoraggio, Punto& inizio, Punto& fine) {
    const TelaioLato t(lato);
    double primo = Trattieni(t, t.U(inizio), -ancoraggio, t.Lunghezza, inizio, lato.P, lato.R);
    double ultimo = Trattieni(t, t.U(fine), 0.0, t.Lunghezza + ancoraggio, fine, lato.Q, lato.S);
    if (primo > ultimo) primo = ultimo = (primo + ultimo) / 2.0;
    Ricolloca(t, inizio, fine, primo, ultimo);
}

void TieniNellaParete(std::span<const Punto> perimetro, const LatoBanda& lato, std::array<Punto, 5>& banda) {
    const TelaioLato t(lato);
    const auto u = [&](int k) { return t.U(banda[k]); };
    const auto d = [&](int k) { return t.T(banda[k]); };
    // Past the near line, short of the far one, and between the two end edges.
    const std::array<Confine, 4> confini{Confine{0.0, 1.0, -d(0)}, Confine{0.0, -1.0, d(1)},
                                         ASinistra(u(1), d(1), u(0), d(0)),
                                         ASinistra(u(3), d(3), u(2), d(2))};
    std::vector<std::pair<double, double>> chiusi;
    const std::size_t n = perimetro.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Punto p = perimetro[k], q = perimetro[k + 1 < n ? k + 1 : 0];
        const double up = t.U(p), tp = t.T(p), uq = t.U(q), tq = t.T(q);
        if (!TagliaLaLinea(up, tp, uq, tq, d(0), std::min(u(0), u(3)), std::max(u(0), u(3)))) continue;
        if (const auto tratto = TrattoDentro(confini, up, tp, uq, tq)) chiusi.push_back(*tratto);
    }
    if (chiusi.empty()) return;
    std::ranges::sort(chiusi);
    const auto [da, a] = TrattoLibero(chiusi, std::min(u(0), u(1)), std::max(u(2), u(3)));
    Ricolloca(t, banda[0], banda[3], std::clamp(u(0), da, a), std::clamp(u(3), da, a));
    Ricolloca(t, banda[1], banda[2], std::clamp(u(1), da, a), std::clamp(u(2), da, a));
    banda[4] = banda[0];
}
