// The ring indexed by both coordinates answers as the plain tests over
// every side: the inside test (with points on sides and vertices, on
// horizontal sides and level with vertices or at their abscissa), the
// distance within a radius and the sides in a box, on seeded rings of short
// sides, on rings of long sides, on the walls of many vertices (a crenellated
// top among them), and on rings of no height.

#include "design/AnelloIndicizzato.h"
#include "design/RegioneZona.h"

#include "ContorniFitti.h"
#include "Sorteggio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using Anello = std::vector<PuntoPreciso>;

// Points drawn about the ring: at its vertices, along its sides (exactly on
// them where the arithmetic allows), level with its vertices, and anywhere
// in its box and a margin.
std::vector<PuntoPreciso> PuntiDiProva(const Anello& anello, Sorteggio& c, int quanti) {
    double xmin = anello[0].X, xmax = xmin, ymin = anello[0].Y, ymax = ymin;
    for (const PuntoPreciso& p : anello) {
        xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
        ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
    }
    std::vector<PuntoPreciso> punti;
    for (int k = 0; k < quanti; ++k) {
        const std::size_t i = static_cast<std::size_t>(c.Intero(0, static_cast<int>(anello.size()) - 1));
        const PuntoPreciso a = anello[i], b = anello[(i + 1) % anello.size()];
        switch (c.Intero(0, 4)) {
            case 0: punti.push_back(a); break;
            case 1: {
                const double t = c.Intero(0, 4) / 4.0;
                punti.push_back({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
                break;
            }
            case 2: punti.push_back({c.Tra(static_cast<float>(xmin) - 5.0f, static_cast<float>(xmax) + 5.0f), a.Y}); break;
            // The inside test may look along any axis, either way.
            case 3: punti.push_back({a.X, c.Tra(static_cast<float>(ymin) - 5.0f, static_cast<float>(ymax) + 5.0f)}); break;
            default:
                punti.push_back({c.Tra(static_cast<float>(xmin) - 5.0f, static_cast<float>(xmax) + 5.0f),
                                 c.Tra(static_cast<float>(ymin) - 5.0f, static_cast<float>(ymax) + 5.0f)});
        }
    }
    return punti;
}

void ComeIlTestSempliceSu(const Anello& anello, Sorteggio& c, int quanti = 400) {
    const AnelloIndicizzato indice(anello);
    for (const PuntoPreciso& p : PuntiDiProva(anello, c, quanti)) {
        ASSERT_EQ(indice.Posizione(p), PosizioneNellAnello(anello, p)) << p.X << ", " << p.Y;
        const double raggio = c.Moneta() ? 0.01 : c.Tra(0.0f, 50.0f);
        const double d = DistanzaDalBordo(anello, p), entro = indice.DistanzaEntro(p, raggio);
        if (d <= raggio)
            ASSERT_EQ(entro, d) << p.X << ", " << p.Y;
        else
            ASSERT_GT(entro, raggio) << p.X << ", " << p.Y;
        // Every side whose box meets the one from p to a point beside it is
        // among those given, once.
        const PuntoPreciso fine{p.X + c.Tra(-30.0f, 30.0f), p.Y + c.Tra(-30.0f, 30.0f)};
        std::multiset<int> dati;
        indice.LatiNelRiquadro(p, fine, [&](int lato) { dati.insert(lato); });
        for (std::size_t i = 0; i < anello.size(); ++i) {
            const PuntoPreciso a = anello[i], b = anello[(i + 1) % anello.size()];
            if (std::min(a.Y, b.Y) <= std::max(p.Y, fine.Y) && std::min(p.Y, fine.Y) <= std::max(a.Y, b.Y) &&
                std::min(a.X, b.X) <= std::max(p.X, fine.X) && std::min(p.X, fine.X) <= std::max(a.X, b.X))
                ASSERT_EQ(dati.count(static_cast<int>(i)), 1u) << "side " << i << " at " << p.X << ", " << p.Y;
        }
        for (const int lato : dati) ASSERT_EQ(dati.count(lato), 1u);
    }
}

// A ring about (200, 200) of n vertices at the tenth, its radius drawn at
// each: short sides and, with lunghi, sides that cross the whole ring.
Anello Casuale(Sorteggio& c, int n, bool lunghi) {
    Anello v;
    for (int k = 0; k < n; ++k) {
        const double a = -2.0 * 3.141592653589793 * k / n;
        const double r = lunghi && k % 2 == 0 ? 400.0 : c.Tra(20.0f, 200.0f);
        v.push_back({std::round((200.0 + r * std::cos(a)) * 10.0) / 10.0,
                     std::round((200.0 + r * std::sin(a) * (lunghi ? 0.05 : 1.0)) * 10.0) / 10.0});
    }
    return v;
}

TEST(AnelloIndicizzato, AnswersAsThePlainTestsOnSeededRings) {
    for (unsigned seme = 0; seme < 40; ++seme) {
        SCOPED_TRACE(seme);
        Sorteggio c(seme);
        ComeIlTestSempliceSu(Casuale(c, c.Intero(3, 300), seme % 2 == 1), c);
    }
}

TEST(AnelloIndicizzato, AnswersAsThePlainTestsOnTheWallsOfManyVertices) {
    Sorteggio c(1);
    for (const FormaFitta forma : {FormaFitta::Scala, FormaFitta::ArcoACuneo, FormaFitta::StrisciaPiegata,
                                   FormaFitta::Capanna, FormaFitta::Tonda, FormaFitta::CimaFitta, FormaFitta::Merlata})
        ComeIlTestSempliceSu(ContornoFitto(forma, 2000), c);
    for (const Anello& foro : ApertureFitte(FormaFitta::ForiTondi, 2000)) ComeIlTestSempliceSu(foro, c, 100);
}

TEST(AnelloIndicizzato, ARingOfNoHeightOrOneVertex) {
    Sorteggio c(2);
    ComeIlTestSempliceSu({{0, 10}, {50, 10}, {100, 10}}, c, 100);
    ComeIlTestSempliceSu({{3, 4}}, c, 20);
    const AnelloIndicizzato vuoto(Anello{});
    EXPECT_EQ(vuoto.Posizione({0, 0}), PosizioneInAnello::Fuori);
    EXPECT_GT(vuoto.DistanzaEntro({0, 0}, 5.0), 5.0);
}

}  // namespace
