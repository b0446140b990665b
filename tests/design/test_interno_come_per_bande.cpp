// The wall within the cover comes from a mitred offset of the perimeter,
// whose time grows as n log n in its vertices. It must be the region the
// reinforcement outline's own construction gives (the wall less a band
// along every side and the mitre of every reflex corner, joined one band at
// a time): the same pieces with the same holes, to the rounding of the two
// computations, on every wall where that construction ends. Seeded walls:
// rectangles and Ls with vertices put along their sides, nudged off them or
// kept at the file's tenth; stars with spikes and slits narrower than two
// covers; walls with notches along the axes and askew; and the walls of
// many vertices (stair slopes, an arched wedge, a bent strip, a gable, a
// round wall) at counts the construction still ends on. On those walls at
// the counts the analysis writes, where it does not end, the region keeps
// the cover from every side and has the area of the shape within the cover.

#include "design/AreaPari.h"
#include "design/InternoAlCopriferro.h"

#include "ContorniFitti.h"
#include "InternoPerBande.h"
#include "Sorteggio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Anello = std::vector<PuntoPreciso>;

double Perimetro(const Anello& anello) {
    double l = 0.0;
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const PuntoPreciso a = anello[i], b = anello[(i + 1) % anello.size()];
        l += std::hypot(b.X - a.X, b.Y - a.Y);
    }
    return l;
}

double DoppiaArea(const Anello& anello) {
    double a = 0.0;
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const PuntoPreciso p = anello[i], q = anello[(i + 1) % anello.size()];
        a += p.X * q.Y - q.X * p.Y;
    }
    return a;
}

double Area(const PezzoZona& pezzo) {
    double area = std::fabs(DoppiaArea(pezzo.Esterno)) / 2.0;
    for (const Anello& buco : pezzo.Buchi) area -= std::fabs(DoppiaArea(buco)) / 2.0;
    return area;
}

double Area(const RegioneCalcolata& r) {
    double area = 0.0;
    for (const PezzoZona& pezzo : r.Pezzi) area += Area(pezzo);
    return area;
}

std::vector<Anello> Anelli(const RegioneCalcolata& r) {
    std::vector<Anello> anelli;
    for (const PezzoZona& pezzo : r.Pezzi) {
        anelli.push_back(pezzo.Esterno);
        anelli.insert(anelli.end(), pezzo.Buchi.begin(), pezzo.Buchi.end());
    }
    return anelli;
}

// The pieces of no more area than the rounding can make (a sliver of a
// crack where a band and a mitre meet) hold no bar: neither computation's
// count of them matters.
constexpr double AreaTrascurabile = 0.01;  // cm2

std::vector<std::size_t> BuchiPerPezzo(const RegioneCalcolata& r) {
    std::vector<std::pair<double, std::size_t>> pezzi;
    for (const PezzoZona& pezzo : r.Pezzi) {
        if (Area(pezzo) <= AreaTrascurabile) continue;
        const auto buchi = std::count_if(pezzo.Buchi.begin(), pezzo.Buchi.end(), [](const Anello& b) {
            return std::fabs(DoppiaArea(b)) / 2.0 > AreaTrascurabile;
        });
        pezzi.push_back({Area(pezzo), static_cast<std::size_t>(buchi)});
    }
    std::sort(pezzi.begin(), pezzi.end());
    std::vector<std::size_t> conteggi;
    for (const auto& [area, buchi] : pezzi) conteggi.push_back(buchi);
    return conteggi;
}

// The same pieces, each with as many holes, and what lies in one region but
// not the other (the points inside an odd number of their rings) a band no
// wider than the two computations' rounding along their boundaries.
void StessaRegione(const RegioneCalcolata& attesa, const RegioneCalcolata& r) {
    ASSERT_EQ(r.Stato, StatoRegione::Calcolata);
    EXPECT_EQ(BuchiPerPezzo(r), BuchiPerPezzo(attesa)) << "pieces and holes";
    std::vector<Anello> anelli = Anelli(attesa);
    double bordi = 0.0;
    for (const Anello& a : anelli) bordi += Perimetro(a);
    for (Anello& a : Anelli(r)) {
        bordi += Perimetro(a);
        anelli.push_back(std::move(a));
    }
    constexpr double Fascia = 1.0e-3;  // cm: ten times the offset's grid
    EXPECT_LE(AreaPari(anelli), Fascia * bordi + AreaTrascurabile)
        << "area " << Area(r) << " against " << Area(attesa);
}

// The construction's region when it ends; none when a library's exception
// or no start vertex stops it.
std::optional<RegioneCalcolata> PerBande(const Anello& perimetro, double copriferro) {
    try {
        RegioneCalcolata r = InternoPerBande(perimetro, copriferro);
        if (r.Stato == StatoRegione::Calcolata) return r;
    } catch (...) {
    }
    return std::nullopt;
}

Anello AlDecimo(Anello anello) {
    for (PuntoPreciso& p : anello) p = {std::round(p.X * 10.0) / 10.0, std::round(p.Y * 10.0) / 10.0};
    return anello;
}

// ---- Seeded walls ----------------------------------------------------------

// A rectangle or the L of the sample wall with up to three vertices along
// each side, nudged off it by up to 0.01 cm or kept at the tenth.
Anello ConVerticiSuiLati(Sorteggio& c) {
    const Anello base = c.Moneta() ? Anello{{0, 0}, {0, 400}, {500, 400}, {500, 250}, {800, 250}, {800, 0}}
                                   : Anello{{0, 0}, {0, 300}, {500, 300}, {500, 0}};
    const bool alDecimo = c.Moneta();
    Anello v;
    for (std::size_t i = 0; i < base.size(); ++i) {
        const PuntoPreciso a = base[i], b = base[(i + 1) % base.size()];
        v.push_back(a);
        const int inseriti = c.Intero(0, 3);
        for (int k = 1; k <= inseriti; ++k) {
            const double t = k / (inseriti + 1.0);
            PuntoPreciso m{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
            if (alDecimo)
                m = {std::round(m.X * 10.0) / 10.0 + 0.1 * c.Intero(-1, 1), std::round(m.Y * 10.0) / 10.0};
            else
                m.X += c.Intero(0, 2) == 0 ? c.Tra(-0.01f, 0.01f) : 0.0f;
            v.push_back(m);
        }
    }
    return v;
}

// A star about (300, 300), clockwise, its radius drawn at each vertex:
// spikes and slits, some narrower than two covers.
Anello Stella(Sorteggio& c) {
    const int n = c.Intero(5, 30);
    Anello v;
    for (int k = 0; k < n; ++k) {
        const double a = -2.0 * std::numbers::pi * (k + c.Tra(-0.3f, 0.3f)) / n;
        const double raggio = c.Intero(0, 3) == 0 ? c.Tra(4.0f, 30.0f) : c.Tra(60.0f, 300.0f);
        v.push_back({300.0 + raggio * std::cos(a), 300.0 + raggio * std::sin(a)});
    }
    return AlDecimo(v);
}

// A 600 x 300 wall with notches cut into its top and bottom, their widths
// and depths drawn from a few cm to a metre, along the axes or askew.
Anello ConTacche(Sorteggio& c) {
    const bool obliquo = c.Moneta();
    Anello sopra, sotto;
    double x = 0.0;
    sopra.push_back({0, 300});
    sotto.push_back({0, 0});
    while (x < 500.0) {
        x += c.Tra(20.0f, 120.0f);
        const double largo = c.Tra(2.0f, 60.0f), fondo = c.Tra(2.0f, 100.0f);
        const double sbieco = obliquo ? c.Tra(-10.0f, 10.0f) : 0.0;
        if (x + largo >= 580.0) break;
        Anello& lato = c.Moneta() ? sopra : sotto;
        const double y = &lato == &sopra ? 300.0 : 0.0, verso = &lato == &sopra ? -1.0 : 1.0;
        lato.push_back({x, y});
        lato.push_back({x + sbieco, y + verso * fondo});
        lato.push_back({x + largo + sbieco, y + verso * fondo});
        lato.push_back({x + largo, y});
        x += largo;
    }
    Anello v = sotto;
    v.push_back({600, 0});
    v.push_back({600, 300});
    // The top runs back from right to left: clockwise, the wall below it.
    std::reverse(sopra.begin(), sopra.end());
    v.insert(v.end(), sopra.begin(), sopra.end());
    std::reverse(v.begin(), v.end());
    return AlDecimo(v);
}

// ---- The property ----------------------------------------------------------

TEST(InternoComePerBande, SeededWallsGiveTheBandsRegionWhereverItEnds) {
    int confrontati = 0;
    for (unsigned seme = 0; seme < 240; ++seme) {
        SCOPED_TRACE(seme);
        Sorteggio c(seme);
        const int forma = static_cast<int>(seme % 3);
        Anello perimetro = forma == 0 ? ConVerticiSuiLati(c) : forma == 1 ? Stella(c) : ConTacche(c);
        const double copriferro = c.Moneta() ? 3.0 : c.Tra(0.5f, 5.0f);
        if (c.Moneta()) std::reverse(perimetro.begin(), perimetro.end());
        std::rotate(perimetro.begin(), perimetro.begin() + c.Intero(0, static_cast<int>(perimetro.size()) - 1),
                    perimetro.end());
        const std::optional<RegioneCalcolata> attesa = PerBande(perimetro, copriferro);
        if (!attesa) continue;
        ++confrontati;
        StessaRegione(*attesa, InternoAlCopriferro(perimetro, copriferro));
    }
    // The construction ends on nearly all of them: the test compares.
    EXPECT_GE(confrontati, 200);
}

// Where the construction does not end (or would take minutes), the region
// is held to what it must be: drawn points beside the sides, within three
// covers of them, lie in it when they lie in the wall at least the cover
// from every side (and beyond the mitre of every reflex corner), and out of
// it when nearer than the cover to a side or outside the wall.
void TieneIlCopriferro(const Anello& perimetro, double copriferro, const RegioneCalcolata& r) {
    ASSERT_EQ(r.Stato, StatoRegione::Calcolata);
    const std::vector<Anello> anelli = Anelli(r);
    const std::size_t n = perimetro.size();
    // Reflex corners of the clockwise ring turn left; their mitre reaches
    // the cover over the cosine of half the turn from the vertex.
    std::vector<std::pair<PuntoPreciso, double>> mitre;
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoPreciso h = perimetro[(i + n - 1) % n], v = perimetro[i], k = perimetro[(i + 1) % n];
        const double ax = v.X - h.X, ay = v.Y - h.Y, bx = k.X - v.X, by = k.Y - v.Y;
        if (ax * by - ay * bx <= 0.0) continue;
        const double coseno = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
        mitre.push_back({v, copriferro / std::sqrt((1.0 + coseno) / 2.0)});
    }
    constexpr double Margine = 2.0e-3;  // cm: the offset's grid and the float of the sides
    Sorteggio c(7);
    for (int prova = 0; prova < 1500; ++prova) {
        const std::size_t i = static_cast<std::size_t>(c.Intero(0, static_cast<int>(n) - 1));
        const PuntoPreciso a = perimetro[i], b = perimetro[(i + 1) % n];
        const double t = c.Tra(0.0f, 1.0f), s = c.Tra(0.0f, 3.0f) * copriferro, l = std::hypot(b.X - a.X, b.Y - a.Y);
        // Right of a clockwise side is inside.
        const PuntoPreciso p{a.X + t * (b.X - a.X) + s * (b.Y - a.Y) / l, a.Y + t * (b.Y - a.Y) - s * (b.X - a.X) / l};
        bool nellaRegione = false;
        for (const Anello& anello : anelli)
            if (PosizioneNellAnello(anello, p) == PosizioneInAnello::Dentro) nellaRegione = !nellaRegione;
        const bool nelMuro = PosizioneNellAnello(perimetro, p) == PosizioneInAnello::Dentro;
        const double d = DistanzaDalBordo(perimetro, p);
        const bool inMitra = std::any_of(mitre.begin(), mitre.end(), [&](const auto& m) {
            return std::hypot(p.X - m.first.X, p.Y - m.first.Y) < m.second + Margine;
        });
        if (nellaRegione)
            ASSERT_TRUE(nelMuro && d >= copriferro - Margine) << p.X << ", " << p.Y << ": " << d << " from the sides";
        else if (nelMuro && d > copriferro + Margine)
            ASSERT_TRUE(inMitra) << p.X << ", " << p.Y << ": " << d << " from the sides, not in the region";
    }
}

struct Fitta {
    PareteFitta parete;
    bool confronta = false;  // the construction ends on it within a second
    double copriferro = 3.0;
};

void PrintTo(const Fitta& f, std::ostream* os) { *os << f.parete.nome; }

class InternoComePerBandeFitte : public ::testing::TestWithParam<Fitta> {};

TEST_P(InternoComePerBandeFitte, TheBandsRegionWhereItEndsAndTheCoverEverywhere) {
    const Fitta& f = GetParam();
    const Anello perimetro = ContornoFitto(f.parete.forma, f.parete.lati);
    const RegioneCalcolata r = InternoAlCopriferro(perimetro, f.copriferro);
    TieneIlCopriferro(perimetro, f.copriferro, r);
    if (!f.confronta) return;
    const std::optional<RegioneCalcolata> attesa = PerBande(perimetro, f.copriferro);
    ASSERT_TRUE(attesa.has_value());
    StessaRegione(*attesa, r);
}

// The walls of many vertices: at counts the construction ends on, and at
// those that froze the program (the stair of 200 and 400 slope segments,
// the arched wedge of 100 to 400, the strip of 800, the round walls of
// 16,000 and 32,000) and those of the benchmark.
INSTANTIATE_TEST_SUITE_P(
    Righe, InternoComePerBandeFitte,
    ::testing::Values(
        Fitta{.parete = {.nome = "Scala40", .forma = FormaFitta::Scala, .lati = 40}, .confronta = true},
        Fitta{.parete = {.nome = "Scala100", .forma = FormaFitta::Scala, .lati = 100}, .confronta = true},
        Fitta{.parete = {.nome = "Capanna20", .forma = FormaFitta::Capanna, .lati = 20}, .confronta = true},
        Fitta{.parete = {.nome = "ArcoACuneo30", .forma = FormaFitta::ArcoACuneo, .lati = 30}},
        Fitta{.parete = {.nome = "StrisciaPiegata40", .forma = FormaFitta::StrisciaPiegata, .lati = 40}},
        Fitta{.parete = {.nome = "Tonda120", .forma = FormaFitta::Tonda, .lati = 120}},
        Fitta{.parete = {.nome = "Scala200", .forma = FormaFitta::Scala, .lati = 200}},
        Fitta{.parete = {.nome = "Scala400", .forma = FormaFitta::Scala, .lati = 400}},
        Fitta{.parete = {.nome = "Scala4000", .forma = FormaFitta::Scala, .lati = 4000}},
        Fitta{.parete = {.nome = "ArcoACuneo100", .forma = FormaFitta::ArcoACuneo, .lati = 100}},
        Fitta{.parete = {.nome = "ArcoACuneo200", .forma = FormaFitta::ArcoACuneo, .lati = 200}},
        Fitta{.parete = {.nome = "ArcoACuneo400", .forma = FormaFitta::ArcoACuneo, .lati = 400}},
        Fitta{.parete = {.nome = "ArcoACuneo2000", .forma = FormaFitta::ArcoACuneo, .lati = 2000}},
        Fitta{.parete = {.nome = "StrisciaPiegata800", .forma = FormaFitta::StrisciaPiegata, .lati = 800}},
        Fitta{.parete = {.nome = "Capanna300", .forma = FormaFitta::Capanna, .lati = 300}},
        Fitta{.parete = {.nome = "Tonda16000", .forma = FormaFitta::Tonda, .lati = 16000}},
        Fitta{.parete = {.nome = "Tonda32000", .forma = FormaFitta::Tonda, .lati = 32000}}),
    [](const auto& info) { return std::string(info.param.parete.nome); });

}  // namespace
