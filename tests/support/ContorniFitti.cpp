/*
 * Builds test wall outlines with many vertices and writes them as wall files. Each shape samples a
 * curve, rounding every point to the tenth through Punto, and ContornoFitto picks the shape.
 * TestoPareteDaAnelli writes the header, the rings and fixed thickness and bar lines. It then adds
 * a grid of nodes, found row by row from where the rows cross all the rings.
 */
#include "ContorniFitti.h"

#include "model/Numeri.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Rounds to one decimal: 12.34 gives 123.4, rounded to 123, so 12.3; halves round away from zero.
double AlDecimo(double v) { return std::round(v * 10.0) / 10.0; }

PuntoPreciso Punto(double x, double y) { return {AlDecimo(x), AlDecimo(y)}; }

// The points of a curve from t = 0 to 1 in lati segments, ends included.
template <typename Curva>
void Percorri(std::vector<PuntoPreciso>& anello, int lati, Curva curva) {
    // Gives lati + 1 points, so lati 4 samples t = 0, 0.25, 0.5, 0.75 and 1; lati must be
    // positive.
    for (int k = 0; k <= lati; ++k) anello.push_back(curva(static_cast<double>(k) / lati));
}

std::vector<PuntoPreciso> Scala(int lati) {
    std::vector<PuntoPreciso> r;
    Percorri(r, lati, [](double t) { return Punto(1000.0 * t, 350.0 * t); });
    // The slope runs from (0, 0) to (1000, 350). This corner closes the triangle, the ring returns
    // to the origin on its own, and the order keeps it clockwise.
    r.push_back({1000, 0});
    return r;
}

std::vector<PuntoPreciso> ArcoACuneo(int lati) {
    // Height 300 at x = 0 down to 0 at x = 800, where the top meets the bottom
    // at a slope of 300 x 0.1 / 800: about two degrees.
    std::vector<PuntoPreciso> r{{0, 0}};
    // The curve starts at (0, 300) and reaches height 0 at t = 1; at t = 0.5 the height is 300 x
    // 0.5 x 0.55 = 82.5.
    Percorri(r, lati, [](double t) { return Punto(800.0 * t, 300.0 * (1.0 - t) * (1.0 - 0.9 * t)); });
    // Points that the tenth puts on the bottom would touch it.
    std::erase_if(r, [](PuntoPreciso p) { return p.Y <= 0.0 && p.X > 0.0 && p.X < 800.0; });
    return r;
}

std::vector<PuntoPreciso> StrisciaPiegata(int lati) {
    // Half the vertices run left to right along the top, half back along the bottom, so an odd
    // lati loses one. Odd k sit 0.3 higher on both sides, so the strip zigzags while keeping a
    // width of 4.
    const int lungo = lati / 2;
    const auto piega = [](int k) { return k % 2 == 0 ? 0.0 : 0.3; };
    std::vector<PuntoPreciso> r;
    for (int k = 0; k < lungo; ++k) r.push_back(Punto(10.0 * k, 4.0 + piega(k)));
    for (int k = lungo - 1; k >= 0; --k) r.push_back(Punto(10.0 * k, piega(k)));
    return r;
}

std::vector<PuntoPreciso> Capanna(int lati) {
    std::vector<PuntoPreciso> r{{0, 0}};
    Percorri(r, lati, [](double t) { return Punto(500.0 * t, 300.0 + 150.0 * t); });
    // Drops the apex (500, 450), because the second slope starts there and would repeat it.
    r.pop_back();
    Percorri(r, lati, [](double t) { return Punto(500.0 + 500.0 * t, 450.0 - 150.0 * t); });
    // Closes the right side at ground level; the side back to (0, 0) is implied by the ring.
    r.push_back({1000, 0});
    return r;
}

std::vector<PuntoPreciso> Tonda(int lati) {
    std::vector<PuntoPreciso> r;
    for (int k = 0; k < lati; ++k) {
        // Clockwise: the angle falls.
        const double a = -2.0 * std::numbers::pi * k / lati;
        // Centre (2000, 2000) and radius 2000 put the smallest x and y at 0; k = 0 gives (4000,
        // 2000).
        r.push_back(Punto(2000.0 + 2000.0 * std::cos(a), 2000.0 + 2000.0 * std::sin(a)));
    }
    return r;
}

std::string Testo(PuntoPreciso p) { return FormatoDec(static_cast<float>(p.X), 1) + " " + FormatoDec(static_cast<float>(p.Y), 1); }

// The x of the points where the rings cross the level y, sorted: the
// stretches between them, taken in pairs, lie in the wall.
std::vector<double> Attraversamenti(const std::vector<std::vector<PuntoPreciso>>& anelli, double y) {
    std::vector<double> xs;
    for (const std::vector<PuntoPreciso>& anello : anelli)
        for (std::size_t i = 0; i < anello.size(); ++i) {
            const PuntoPreciso a = anello[i], b = anello[(i + 1) % anello.size()];
            // A side counts only when exactly one end lies above y, so a side lying along the row
            // adds nothing. The x is interpolated: a (0, 0) and b (10, 10) at y 4 give x 4.
            if ((a.Y > y) != (b.Y > y)) xs.push_back(a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
        }
    std::sort(xs.begin(), xs.end());
    return xs;
}

}  // namespace

std::vector<PuntoPreciso> ContornoFitto(FormaFitta forma, int lati) {
    switch (forma) {
        case FormaFitta::Scala: return Scala(lati);
        case FormaFitta::ArcoACuneo: return ArcoACuneo(lati);
        case FormaFitta::StrisciaPiegata: return StrisciaPiegata(lati);
        case FormaFitta::Capanna: return Capanna(lati);
        case FormaFitta::Tonda: break;
    }
    // Tonda is reached through its break and also for any value outside the enum.
    return Tonda(lati);
}

std::vector<std::vector<PuntoPreciso>> ApertureFitte(FormaFitta forma) {
    // Only the gable wall has openings, each 150 wide and 140 tall, listed up, right, down:
    // clockwise.
    if (forma != FormaFitta::Capanna) return {};
    return {{{150, 80}, {150, 220}, {300, 220}, {300, 80}}, {{650, 80}, {650, 220}, {800, 220}, {800, 80}}};
}

std::string TestoPareteFitta(FormaFitta forma, int lati, double passoNodi) {
    return TestoPareteDaAnelli(ContornoFitto(forma, lati), ApertureFitte(forma), passoNodi);
}

std::string TestoPareteDaAnelli(const std::vector<PuntoPreciso>& contorno,
                                const std::vector<std::vector<PuntoPreciso>>& aperture, double passoNodi,
                                PuntoPreciso spostamento) {
    const auto scritto = [&](PuntoPreciso p) { return Testo({p.X + spostamento.X, p.Y + spostamento.Y}); };
    std::string t = "VERSIONE 1\nCALDENO\n1 0 Parete e tipo\n" + std::to_string(contorno.size()) + " Vertici contorno\n";
    for (const PuntoPreciso& p : contorno) t += scritto(p) + " Vertice\n";
    for (const std::vector<PuntoPreciso>& a : aperture) {
        t += std::to_string(a.size()) + " Vertici apertura\n";
        for (const PuntoPreciso& p : a) t += scritto(p) + " Vertice\n";
    }
    t += "0 Fine aperture\n30 3 Spessore copriferro\n90 20 10 12 Direzione 1\n"
         "90 20 10 12 Direzione 2\n0 Lato meno uguale\n";
    // Openings and outline go into one list, so each row's crossings alternate in and out of the
    // wall and the openings fall between the pairs.
    std::vector<std::vector<PuntoPreciso>> anelli = aperture;
    anelli.push_back(contorno);
    double xmax = 0.0, ymax = 0.0;
    for (const PuntoPreciso& p : contorno) {
        xmax = std::max(xmax, p.X);
        ymax = std::max(ymax, p.Y);
    }
    std::string nodi;
    int id = 0;
    // The grid stands off the tenth, so that no node falls on a side.
    for (double y = std::min(passoNodi, ymax) / 2 + 0.03; y < ymax; y += passoNodi) {
        // With spacing 50 the rows lie at 25.03, 75.03 and so on; a wall lower than the spacing
        // gets one row at half its height plus 0.03.
        const std::vector<double> xs = Attraversamenti(anelli, y);
        // Pairs are stretches inside the wall. x starts at the first grid column past the
        // crossing: xs 120 with spacing 50 gives ceil(2.3994) x 50 + 0.03 = 150.03.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (double x = std::ceil((xs[i] - 0.03) / passoNodi) * passoNodi + 0.03; x < xs[i + 1] && x < xmax;
                 x += passoNodi) {
                // The requirement grows linearly with height, from 3 at the bottom towards 6 at
                // ymax; a row at half height asks 4.5, written four times.
                const double richiesta = 3.0 + 3.0 * y / ymax;
                const std::string r = FormatoDec(static_cast<float>(richiesta), 3);
                nodi += std::to_string(++id) + " " + FormatoDec(static_cast<float>(x + spostamento.X), 2) + " " +
                        FormatoDec(static_cast<float>(y + spostamento.Y), 2) + " " + r + " " + r + " " + r + " " + r +
                        " Nodo\n";
            }
    }
    // The node count must precede the nodes, so the node lines are gathered apart and appended
    // once numbering is done; ids run from 1.
    t += std::to_string(id) + " Nodi\n" + nodi;
    return t + "0 0 0 0 0 Dati lati\n0 Fine\n";
}
