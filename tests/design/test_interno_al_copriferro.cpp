// The part of the wall at least the cover within its outer perimeter, which
// bounds the zones and the distributed layers where the reinforcement
// outline folds over: the same region whatever vertex the perimeter is
// listed from, with or without vertices where it runs on straight or
// almost straight (the editor's inserted vertices, nudged off the side or
// kept at the file's tenth).

#include "design/InternoAlCopriferro.h"
#include "design/RegioneZona.h"

#include "Sorteggio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Twice the signed area, clockwise negative.
double DoppiaArea(const std::vector<PuntoPreciso>& anello) {
    double a = 0.0;
    for (std::size_t i = 0, n = anello.size(); i < n; ++i) {
        const PuntoPreciso p = anello[i], q = anello[(i + 1) % n];
        a += p.X * q.Y - q.X * p.Y;
    }
    return a;
}

double Area(const RegioneCalcolata& r) {
    double area = 0.0;
    for (const PezzoZona& pezzo : r.Pezzi) {
        area += std::fabs(DoppiaArea(pezzo.Esterno)) / 2.0;
        for (const std::vector<PuntoPreciso>& buco : pezzo.Buchi) area -= std::fabs(DoppiaArea(buco)) / 2.0;
    }
    return area;
}

// The ring's points as a wall keeps them, in float.
std::vector<PuntoPreciso> InFloat(std::vector<PuntoPreciso> anello) {
    for (PuntoPreciso& p : anello) p = {static_cast<float>(p.X), static_cast<float>(p.Y)};
    return anello;
}

// The region from every start vertex, either way round: computed, of the
// area expected within the tolerance.
void DaOgniVertice(const std::vector<PuntoPreciso>& anello, double copriferro, double area, double tolleranza) {
    for (const bool rovescio : {false, true}) {
        std::vector<PuntoPreciso> v = anello;
        if (rovescio) std::reverse(v.begin(), v.end());
        for (std::size_t primo = 0; primo < v.size(); ++primo) {
            const RegioneCalcolata r = InternoAlCopriferro(v, copriferro);
            ASSERT_EQ(r.Stato, StatoRegione::Calcolata) << "from vertex " << primo << (rovescio ? ", reversed" : "");
            EXPECT_NEAR(Area(r), area, tolleranza) << "from vertex " << primo << (rovescio ? ", reversed" : "");
            std::rotate(v.begin(), v.begin() + 1, v.end());
        }
    }
}

struct Caso {
    const char* nome;
    std::vector<PuntoPreciso> perimetro;
    double copriferro = 3.0;
    double area;
    double tolleranza = 0.05;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class InternoAlCopriferroCaso : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(InternoAlCopriferroCaso, LaStessaRegioneDaOgniVertice) {
    const Caso& c = GetParam();
    DaOgniVertice(InFloat(c.perimetro), c.copriferro, c.area, c.tolleranza);
}

// The slivers' areas (but the first) are those of an independent sample on
// a 0.05 cm grid of the points inside at least the cover from every side.
INSTANTIATE_TEST_SUITE_P(
    Tabella, InternoAlCopriferroCaso,
    ::testing::Values(
        // A sliver 9 cm thick at x = 474 narrowing to nothing at x = 732.8,
        // its lower side bent nowhere at (603.4, 224.5) (both halves rise 4.5
        // over 129.4). Within the 3 cm cover lies the triangle (477,
        // 223.106), (477, 226), (560.214, 226): the lower side at x = 477 is
        // at 220 + 3 x 4.5 / 129.4 = 220.104, plus the cover over the cosine
        // of its slope, 3.0018, gives 223.106; 6 cm thick at x = 474 + 258.8
        // x 3 / 9 = 560.27, a little less from the slope. Its area: 83.214 x
        // 2.894 / 2 = 120.41. Seen: listed from its tip, the whole sliver,
        // 1,165 cm2, and the distributed bars filled the part thinner than
        // two covers.
        Caso{.nome = "SchegliaConUnVerticeInLinea",
             .perimetro = {{732.8, 229}, {603.4, 224.5}, {474, 220}, {474, 229}},
             .area = 120.41},
        // The rectangle 0..500 x 0..300 with a vertex halfway along its top:
        // 494 x 294 = 145,236 cm2.
        Caso{.nome = "RettangoloConUnVerticeAMetaLato",
             .perimetro = {{0, 0}, {0, 300}, {250, 300}, {500, 300}, {500, 0}},
             .area = 145236.0},
        // Found by an independent check: a sliver whose lower side is bent
        // at the file's tenth. Seen: from some vertices nearly the whole
        // sliver (1,682.2 for 272.1), or nothing.
        Caso{.nome = "SchegliaPiegataAlDecimo",
             .perimetro = {{732.8, 229}, {646.5, 225.4}, {560.2, 221.7}, {474, 218.1},
                           {474, 229}, {560.4, 229}, {646.4, 229}},
             .area = 272.1, .tolleranza = 1.0},
        Caso{.nome = "SchegliaPiegataAlDecimoCopriferro18",
             .perimetro = {{732.8, 229}, {646.5, 225.4}, {560.2, 221.7}, {474, 218.1},
                           {474, 229}, {560.4, 229}, {646.4, 229}},
             .copriferro = 1.8, .area = 620.4, .tolleranza = 2.0},
        // Seen: 2,602.4 from vertex 7, nothing from every other one.
        Caso{.nome = "CuneoAlDecimo",
             .perimetro = {{0, 0}, {0, 8.7}, {150, 6.9}, {300, 5.1}, {450, 3.4}, {600, 1.6},
                           {450, 1.2}, {299.9, 0.8}, {149.9, 0.4}},
             .area = 240.4, .tolleranza = 1.0},
        Caso{.nome = "CuneoAlDecimoCopriferro18",
             .perimetro = {{0, 0}, {0, 8.7}, {150, 6.9}, {300, 5.1}, {450, 3.4}, {600, 1.6},
                           {450, 1.2}, {299.9, 0.8}, {149.9, 0.4}},
             .copriferro = 1.8, .area = 878.2, .tolleranza = 3.0}),
    [](const auto& info) { return std::string(info.param.nome); });

// A rectangle 500 x 300 or the L of the sample wall (500 x 400 beside 300 x
// 250) with up to three vertices put along each side, nudged off it by up to
// 0.01 cm or kept at the file's tenth, with a cover of 3 cm or drawn from
// 0.5 to 5 cm: the region comes out the same from every vertex, and its
// area is that of the shape within the cover, to what the nudges move,
// (500 - 2c)(300 - 2c) and (800 - 2c)(250 - 2c) + (500 - 2c) x 150. Seen
// before: on one L in eight, from some vertices nothing, the whole wall, or
// the wall counted twice.
TEST(InternoAlCopriferro, UnMuroConVerticiQuasiInLineaDaOgniVertice) {
    for (unsigned seme = 0; seme < 60; ++seme) {
        SCOPED_TRACE(seme);
        Sorteggio c(seme);
        const bool elle = c.Moneta();
        const std::vector<PuntoPreciso> base =
            elle ? std::vector<PuntoPreciso>{{0, 0}, {0, 400}, {500, 400}, {500, 250}, {800, 250}, {800, 0}}
                 : std::vector<PuntoPreciso>{{0, 0}, {0, 300}, {500, 300}, {500, 0}};
        const bool alDecimo = c.Moneta();
        std::vector<PuntoPreciso> v;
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
        const double cop = c.Moneta() ? 3.0 : c.Tra(0.5f, 5.0f);
        const double area = elle ? (800 - 2 * cop) * (250 - 2 * cop) + (500 - 2 * cop) * 150.0
                                 : (500 - 2 * cop) * (300 - 2 * cop);
        DaOgniVertice(InFloat(v), cop, area, 60.0);
    }
}
