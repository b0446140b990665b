// A ring beam keeps its side when the outer perimeter is written again turned
// round (a counter-clockwise one made clockwise), started at another vertex,
// or both, with or without a vertex moved or taken away: the side with its
// two ends, else the one its vertices went to, else (another count) the
// nearest side parallel to it beside it that no other old side lies nearer
// to; where there is none it stays where it lies.

#include "design/CordoliPerimetro.h"
#include "model/Sessione.h"

#include "BancoModi.h"
#include "ControlloCordoli.h"
#include "CordoloDiProva.h"
#include "PareteDiProva.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct CasoPerimetro {
    const char* nome;
    std::vector<Punto> prima;  // the outer perimeter with the ring beam, open
    int lato = 0;              // the ring beam's side on it
    std::vector<Punto> dopo;   // the perimeter written again, open and clockwise
    int latoDopo = 0;          // the side the ring beam is on then
    bool stessaBanda = false;  // its band stays as it was, to the bit
};

void PrintTo(const CasoPerimetro& c, std::ostream* os) { *os << c.nome; }

// The outer perimeter written again as dopo (open, clockwise), the ring
// beams following it as the change that wrote it has them; true when they
// were looked at.
bool RiscriviPerimetro(Parete& p, const std::vector<Punto>& dopo) {
    const std::vector<Punto> prima = p.PerimetroEsterno;
    const int numPrima = p.NumPuntiEst;
    p.PerimetroEsterno = Chiuso(dopo);
    p.NumPuntiEst = static_cast<int>(dopo.size());
    return CordoliSeguonoPerimetro(p, prima, numPrima);
}

class CordoliPerimetro : public ::testing::TestWithParam<CasoPerimetro> {};

TEST_P(CordoliPerimetro, TheRingBeamKeepsItsSide) {
    const CasoPerimetro& caso = GetParam();
    BancoModi b(PareteArmataDaContorno(caso.prima));
    Parete& p = b.sessione.parete;
    const int i = MettiCordolo(b.sessione, b.finestra, caso.lato);
    const PosizioneArm posPrima = p.Posizioni[i];
    EXPECT_TRUE(RiscriviPerimetro(p, caso.dopo));

    const PosizioneArm& pos = p.Posizioni[i];
    EXPECT_EQ(pos.LatoPerimetro, caso.latoDopo);
    EXPECT_EQ(pos.PoligonoLato, -1);
    EXPECT_FLOAT_EQ(pos.CopriferroCordolo, 3.0f);
    // Built on the side, its polygon's near edge the cover to the right of
    // it, inside the clockwise perimeter.
    EXPECT_TRUE(CordoloSulLato(p, i));
    EXPECT_TRUE(CordoloNelPerimetro(p, i));
    if (caso.stessaBanda) {
        EXPECT_EQ(pos.Vertici, posPrima.Vertici);
    }
}

// A U open at the top: its notch 200..400 x 100..300; side 6 on the right.
const std::vector<Punto> PerimetroU{{0, 0},     {0, 300},   {200, 300}, {200, 100},
                                    {400, 100}, {400, 300}, {600, 300}, {600, 0}};
// A rectangle with a step on its right: sides 2 and 4 run down.
const std::vector<Punto> Gradino{{0, 0}, {0, 300}, {600, 300}, {600, 150}, {650, 150}, {650, 0}};

// The clockwise rectangle 600 x 300 and its side 1 along the top.
const std::vector<Punto> Orario{{0, 0}, {0, 300}, {600, 300}, {600, 0}};
// The same listed counter-clockwise: its top side 2 from (600, 300) to (0, 300).
const std::vector<Punto> Antiorario{{0, 0}, {600, 0}, {600, 300}, {0, 300}};

INSTANTIATE_TEST_SUITE_P(
    Tabella, CordoliPerimetro,
    ::testing::Values(
        CasoPerimetro{.nome = "IniziaDaUnAltroVertice", .prima = Orario, .lato = 1,
                      .dopo = {{600, 300}, {600, 0}, {0, 0}, {0, 300}}, .latoDopo = 3,
                      .stessaBanda = true},
        // Antiorario turned round from its last vertex: the top side runs
        // from (0, 300) to (600, 300), side 0, and the ring beam comes inside.
        CasoPerimetro{.nome = "Rovesciato", .prima = Antiorario, .lato = 2,
                      .dopo = {{0, 300}, {600, 300}, {600, 0}, {0, 0}}, .latoDopo = 0},
        CasoPerimetro{.nome = "RovesciatoDaUnAltroVertice", .prima = Antiorario, .lato = 2,
                      .dopo = {{600, 0}, {0, 0}, {0, 300}, {600, 300}}, .latoDopo = 2},
        // (0, 300) moved up by 20 before the turn: the top side's ends are
        // not both there, three vertices of the four went from i to 3 - i.
        CasoPerimetro{.nome = "RovesciatoConUnEstremoSpostato", .prima = Antiorario, .lato = 2,
                      .dopo = {{0, 320}, {600, 300}, {600, 0}, {0, 0}}, .latoDopo = 0},
        // Both ends of the top side moved up by 20 in their places.
        CasoPerimetro{.nome = "DueEstremiSpostati", .prima = Orario, .lato = 1,
                      .dopo = {{0, 0}, {0, 320}, {600, 320}, {600, 0}}, .latoDopo = 1},
        // A fifth vertex on the left taken away, then the turn.
        CasoPerimetro{.nome = "UnVerticeInMenoERovesciato",
                      .prima = {{0, 0}, {600, 0}, {600, 300}, {0, 300}, {-100, 150}}, .lato = 2,
                      .dopo = {{0, 300}, {600, 300}, {600, 0}, {0, 0}}, .latoDopo = 0},
        // Another count and the right side (600, 300)-(600, 0) moved: it went
        // to the nearest side running down beside it, at x = 900 (300 cm off)
        // or at x = 580 (20 cm off; the left side, nearer than some, runs up).
        CasoPerimetro{.nome = "UnVerticeInPiuEIlLatoSpostatoInFuori", .prima = Orario, .lato = 2,
                      .dopo = {{0, 0}, {0, 300}, {900, 300}, {900, 0}, {450, -50}}, .latoDopo = 2},
        CasoPerimetro{.nome = "UnVerticeInPiuEIlLatoRientrato", .prima = Orario, .lato = 2,
                      .dopo = {{0, 0}, {0, 300}, {300, 300}, {580, 300}, {580, 0}}, .latoDopo = 3},
        // The U's right side moved out to x = 1,100: the inner side of its
        // notch at x = 200 runs down too and lies nearer (400 against 500),
        // but it keeps its own place and is nobody else's.
        CasoPerimetro{.nome = "LaUColLatoDestroSpostatoInFuori", .prima = PerimetroU, .lato = 6,
                      .dopo = {{0, 0}, {0, 300}, {200, 300}, {200, 100}, {400, 100}, {400, 300},
                               {1100, 300}, {1100, 0}, {550, -50}},
                      .latoDopo = 6},
        // A step on the right, (600, 300)-(600, 150) and (650, 150)-(650, 0),
        // drawn again as one side at x = 700: the lower step's beam, nearer
        // (50 against 100), takes it.
        CasoPerimetro{.nome = "IlGradinoPiuVicinoPrendeIlLatoUnito", .prima = Gradino, .lato = 4,
                      .dopo = {{0, 0}, {0, 300}, {700, 300}, {700, 0}}, .latoDopo = 2}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoFermo {
    const char* nome;
    std::vector<Punto> prima;  // the outer perimeter with the ring beam, open
    int lato = 0;              // the ring beam's side on it
    std::vector<Punto> dopo;   // the perimeter written again, open and clockwise
};

void PrintTo(const CasoFermo& c, std::ostream* os) { *os << c.nome; }

class CordoloFermo : public ::testing::TestWithParam<CasoFermo> {};

// No side the ring beam's side went to: it stays where it lies, to the bit.
TEST_P(CordoloFermo, TheRingBeamStaysWhereItLies) {
    const CasoFermo& caso = GetParam();
    BancoModi b(PareteArmataDaContorno(caso.prima));
    Parete& p = b.sessione.parete;
    const int i = MettiCordolo(b.sessione, b.finestra, caso.lato);
    const std::vector<Punto> poligono = p.PoligoniPos[i];
    EXPECT_TRUE(RiscriviPerimetro(p, caso.dopo));
    EXPECT_EQ(p.PoligoniPos[i], poligono);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, CordoloFermo,
    ::testing::Values(
        // The top side split by a vertex put halfway along it: the side is
        // gone, but the ring beam lies on the edge as it stands.
        CasoFermo{.nome = "LatoDivisoAMeta", .prima = Orario, .lato = 1,
                  .dopo = {{0, 0}, {0, 300}, {300, 300}, {600, 300}, {600, 0}}},
        // Seen: the U's right side tilted, with one more vertex, sent its beam
        // to the inner side of the notch, 400 cm away, which has not moved.
        CasoFermo{.nome = "LaUColLatoDestroInclinato", .prima = PerimetroU, .lato = 6,
                  .dopo = {{0, 0}, {0, 300}, {200, 300}, {200, 100}, {400, 100}, {400, 300},
                           {600, 300}, {620, 0}, {300, 0}}},
        // Seen: the two steps drawn again as one side put both beams on it;
        // the upper one, farther (100 against 50), stays.
        CasoFermo{.nome = "IlGradinoPiuLontanoNonPrendeIlLatoUnito", .prima = Gradino, .lato = 2,
                  .dopo = {{0, 0}, {0, 300}, {700, 300}, {700, 0}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(CordoliPerimetro, AnUnchangedPerimeterLeavesEveryRingBeamAlone) {
    BancoModi b(PareteArmataDaContorno(Orario));
    Parete& p = b.sessione.parete;
    (void)MettiCordolo(b.sessione, b.finestra, 1);
    const ProgettoParete progetto = p.Progetto();
    EXPECT_FALSE(CordoliSeguonoPerimetro(p, std::vector<Punto>(p.PerimetroEsterno), p.NumPuntiEst));
    EXPECT_TRUE(p.Progetto() == progetto);
}

}  // namespace
