// The vertices the automatic chains dimension: every corner of an outline
// drawn by hand, the shape of an outline meshed vertex by vertex.

#include "drawing/SpigoliPerimetro.h"

#include "ContorniFitti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace {

constexpr int SenzaLimite = 1'000'000;

std::vector<Punto> InFloat(const std::vector<PuntoPreciso>& anello) {
    std::vector<Punto> r;
    for (const PuntoPreciso& p : anello) r.push_back({static_cast<float>(p.X), static_cast<float>(p.Y)});
    return r;
}

// 1,000 x 300, clockwise from (0, 0), its top meshed every 3 cm with each
// vertex within 0.2 cm below the level 300, as the analysis keeps it at its tenth.
std::vector<Punto> CimaFitta() {
    std::vector<Punto> r{{0, 0}};
    for (int k = 0; k <= 333; ++k) {
        const float scarto = -static_cast<float>(k * 7 % 3) * 0.1f;  // 0 to -0.2
        r.push_back({std::min(3.0f * k, 1000.0f), 300.0f + (k == 0 || k == 333 ? 0.0f : scarto)});
    }
    r.push_back({1000, 300});
    r.push_back({1000, 0});
    return r;
}

// 800 x 300 under a crenellated top: denti teeth 40 cm high, as wide as
// the gaps between them and at both ends.
std::vector<Punto> Merlata(int denti) {
    const float passo = 800.0f / static_cast<float>(2 * denti + 1);
    std::vector<Punto> r{{0, 0}, {0, 300}};
    for (int k = 0; k < denti; ++k) {
        const float x = static_cast<float>(2 * k + 1) * passo;
        for (const Punto p : {Punto{x, 300}, Punto{x, 340}, Punto{x + passo, 340}, Punto{x + passo, 300}})
            r.push_back(p);
    }
    r.push_back({800, 300});
    r.push_back({800, 0});
    return r;
}

struct Caso {
    const char* nome;
    std::function<std::vector<Punto>()> anello;
    int massimo = SenzaLimite;
    std::vector<Punto> attesi = {};  // empty: every vertex of the ring, from the leftmost lowest
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Spigoli : public testing::TestWithParam<Caso> {};

TEST_P(Spigoli, VerticiQuotati) {
    const Caso& c = GetParam();
    const std::vector<Punto> anello = c.anello();
    std::vector<Punto> attesi = c.attesi;
    if (attesi.empty()) {
        attesi = anello;
        const auto primo = std::min_element(attesi.begin(), attesi.end(), [](Punto a, Punto b) {
            return a.X < b.X || (a.X == b.X && a.Y < b.Y);
        });
        std::rotate(attesi.begin(), primo, attesi.end());
    }
    EXPECT_EQ(SpigoliDaQuotare(anello, c.massimo), attesi);
    // The same from whatever vertex the ring is listed.
    for (const std::size_t primo : {std::size_t{1}, anello.size() / 3, anello.size() - 1}) {
        std::vector<Punto> ruotato = anello;
        std::rotate(ruotato.begin(), ruotato.begin() + static_cast<std::ptrdiff_t>(primo), ruotato.end());
        EXPECT_EQ(SpigoliDaQuotare(ruotato, c.massimo), attesi) << "from vertex " << primo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Righe, Spigoli,
    testing::Values(
        Caso{.nome = "Rettangolo", .anello = [] { return std::vector<Punto>{{0, 0}, {0, 300}, {500, 300}, {500, 0}}; }},
        Caso{.nome = "ConTaccaAV",
             .anello = [] { return std::vector<Punto>{{0, 0}, {0, 200}, {500, 200}, {450, 100}, {500, 0}}; }},
        // A chamfer 2 cm long turns 45 degrees at each end.
        Caso{.nome = "SmussoDiDueCentimetri",
             .anello = [] { return std::vector<Punto>{{0, 0}, {0, 298}, {2, 300}, {500, 300}, {500, 0}}; }},
        Caso{.nome = "MerlataDi20Denti", .anello = [] { return Merlata(20); }},
        // More corners than allowed: only the sharper turns count, and a
        // crenellation has none sharper than its right angles.
        // More corners than allowed: only the sharper turns count, and a
        // crenellation has none sharper than its right angles.
        Caso{.nome = "MerlataOltreIlMassimo",
             .anello = [] { return Merlata(20); },
             .massimo = 40,
             .attesi = {{0, 0}, {800.0f / 41.0f, 340}, {800, 300}}},
        Caso{.nome = "CimaFittaEntroDueMillimetri",
             .anello = CimaFitta,
             .attesi = {{0, 0}, {0, 300}, {1000, 300}, {1000, 0}}},
        // The slope in 4,000 segments at the tenth zigzags at every vertex.
        Caso{.nome = "Scala4000",
             .anello = [] { return InFloat(ContornoFitto(FormaFitta::Scala, 4000)); },
             .attesi = {{0, 0}, {1000, 350}, {1000, 0}}},
        Caso{.nome = "ArcoACuneo4000",
             .anello = [] { return InFloat(ContornoFitto(FormaFitta::ArcoACuneo, 4000)); },
             .attesi = {{0, 0}, {0, 300}, {800, 0}}}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// A disc turns a hundredth of a degree a vertex: no vertex but those that
// reach its box, the same whatever vertex the ring is listed from.
TEST(Spigoli, TondaDi32000VerticiQuotataAlSuoRiquadro) {
    const std::vector<Punto> anello = InFloat(ContornoFitto(FormaFitta::Tonda, 32000));
    const std::vector<Punto> spigoli = SpigoliDaQuotare(anello, SenzaLimite);
    ASSERT_EQ(spigoli.size(), 4u);
    const auto [xmin, xmax] = std::minmax_element(spigoli.begin(), spigoli.end(), [](Punto a, Punto b) { return a.X < b.X; });
    const auto [ymin, ymax] = std::minmax_element(spigoli.begin(), spigoli.end(), [](Punto a, Punto b) { return a.Y < b.Y; });
    EXPECT_EQ(xmin->X, 0.0f);
    EXPECT_EQ(xmax->X, 4000.0f);
    EXPECT_EQ(ymin->Y, 0.0f);
    EXPECT_EQ(ymax->Y, 4000.0f);
    std::vector<Punto> ruotato = anello;
    std::rotate(ruotato.begin(), ruotato.begin() + 12345, ruotato.end());
    EXPECT_EQ(SpigoliDaQuotare(ruotato, SenzaLimite), spigoli);
}

// Never more than the maximum given, as long as the box's own vertices fit it.
TEST(Spigoli, MaiPiuDelMassimo) {
    const std::vector<Punto> anello = Merlata(100);
    for (const int massimo : {3, 100, 403, 404}) {
        const std::vector<Punto> spigoli = SpigoliDaQuotare(anello, massimo);
        EXPECT_LE(static_cast<int>(spigoli.size()), massimo) << massimo;
        EXPECT_GE(spigoli.size(), 3u) << massimo;
    }
    EXPECT_EQ(SpigoliDaQuotare(anello, 404).size(), anello.size());
}

}  // namespace
