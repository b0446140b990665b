// The part of the wall at least the cover within its outer perimeter, which
// bounds the zones and the distributed layers where the reinforcement
// outline folds over: the same region whatever vertex the perimeter is
// listed from, and with or without a vertex where it runs straight on.

#include "design/RegioneZona.h"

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

std::vector<PuntoPreciso> DaVertice(std::vector<PuntoPreciso> anello, int primo) {
    std::rotate(anello.begin(), anello.begin() + primo, anello.end());
    return anello;
}

// A sliver 9 cm thick at x = 474 narrowing to nothing at x = 732.8, its
// lower side bent nowhere at (603.4, 224.5) (both halves rise 4.5 over
// 129.4), as a float wall keeps it. With a 3 cm cover the wall within it
// is the triangle (477, 223.106), (477, 226), (560.214, 226): the lower
// side at x = 477 is at 220 + 3 x 4.5 / 129.4 = 220.104, plus the cover
// over the cosine of its slope, 3.0018, gives 223.106; the thickness is 6 cm
// at x = 474 + 258.8 x 3 / 9 = 560.27, and a little less from the slope.
// Its area: 83.214 x 2.894 / 2 = 120.41.
const std::vector<PuntoPreciso> Scheggia{{732.8f, 229.0f}, {603.4f, 224.5f}, {474.0f, 220.0f}, {474.0f, 229.0f}};

// The rectangle 0..500 x 0..300 with a vertex halfway along its top; within
// the cover, 494 x 294 = 145,236 cm2.
const std::vector<PuntoPreciso> RettangoloConVertice{{0, 0}, {0, 300}, {250, 300}, {500, 300}, {500, 0}};

struct Caso {
    const char* nome;
    std::vector<PuntoPreciso> perimetro;
    double area;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class InternoAlCopriferroCaso : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(InternoAlCopriferroCaso, LaStessaRegioneDaOgniVertice) {
    const Caso& c = GetParam();
    const RegioneCalcolata r = InternoAlCopriferro(c.perimetro, 3.0);
    ASSERT_EQ(r.Stato, StatoRegione::Calcolata);
    ASSERT_EQ(r.Pezzi.size(), 1u);
    EXPECT_NEAR(Area(r), c.area, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, InternoAlCopriferroCaso,
    ::testing::Values(
        // Seen: listed from its tip the whole sliver, 1,165 cm2, came back
        // as the wall within the cover, and the distributed bars filled the
        // part thinner than two covers.
        Caso{.nome = "SchegliaDallaPunta", .perimetro = Scheggia, .area = 120.41},
        Caso{.nome = "SchegliaDalVerticeInLinea", .perimetro = DaVertice(Scheggia, 1), .area = 120.41},
        Caso{.nome = "SchegliaDallaBase", .perimetro = DaVertice(Scheggia, 2), .area = 120.41},
        Caso{.nome = "SchegliaDalVerticeAlto", .perimetro = DaVertice(Scheggia, 3), .area = 120.41},
        Caso{.nome = "RettangoloConUnVerticeAMetaLato", .perimetro = RettangoloConVertice, .area = 145236.0},
        Caso{.nome = "RettangoloDalVerticeAMetaLato", .perimetro = DaVertice(RettangoloConVertice, 2),
             .area = 145236.0}),
    [](const auto& info) { return std::string(info.param.nome); });
