// The zones follow the wall when the perimeter editor makes it smaller: cut
// to the new outline, or removed with a message when nothing is left, in the
// step of the change, so that one undo brings zone and outline back.

#include "interaction/EditorPerimetro.h"

#include "design/AnnullaModifica.h"
#include "design/ArmaturaPosizioni.h"
#include "design/LeggiParete.h"
#include "design/ZoneNellaParete.h"
#include "model/Numeri.h"
#include "model/Sessione.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "SessionePosizioni.h"
#include "TelaRegistrata.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// "Disponi armature integrativa", direction 1 (vertical bars) "lato +",
// between two picked points, stored as its own step.
void DisegnaZona(Sessione& s, float x1, float y1, float x2, float y2) {
    FinestraRegistrata finestra;
    const ZonaPresa presa{.lato = IntegrativaPiu, .direzione = 0, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
    PreparaZonaPresa(s.stato, presa);
    ASSERT_TRUE(PosaZonaPresa(s, finestra, presa));
}

// The perimeter editor moves the right side of the 400 x 300 rectangle to x.
void SpostaLatoDestro(Sessione& s, FinestraRegistrata& finestra, float x) {
    CaricaEditorPerimetro(s, 0);
    for (int i = 0; i <= s.stato.UltVerticeLista; ++i) {
        const Punto v = PuntoVertice(s.stato, i);
        if (v.X != 400.0f) continue;
        SelezionaVertice(s.stato, i);
        s.stato.Text1 = {std::to_string(static_cast<int>(x)), std::to_string(static_cast<int>(v.Y))};
        ASSERT_TRUE(AssegnaCoordinate(s.stato, finestra));
    }
    AssegnaPerimetro(s, finestra);
}

float XMassimaBarre(const Parete& p) {
    BancoDisegno banco;
    banco.Imp.ScalaDxf = 1.0f;  // model centimetres
    ArmaturaPosizioni(p, 0, 0, IntegrativaPiu, banco.InDxf());
    float x = -1e9f;
    for (const EntitaDxf& e : banco.Flusso.DiTipo("LINE"))
        if (e.Layer == "ARM_INTEGR1") x = std::max({x, static_cast<float>(e.Valori[0]), static_cast<float>(e.Valori[2])});
    return x;
}

float XMassimaZona(const Parete& p, int i) {
    float x = -1e9f;
    for (int j = 0; j <= p.Posizioni[i].UltVerticeZona; ++j) x = std::max(x, p.PoligoniPos[i][j].X);
    return x;
}

struct CasoLato {
    std::string nome;
    float nuovaX;         // of the right side
    bool eliminata;       // the zone is left with nothing
    float xMassima = 0;   // of the cut zone and its bars
};

void PrintTo(const CasoLato& c, std::ostream* os) { *os << c.nome; }

class ZoneSeguonoParete : public testing::TestWithParam<CasoLato> {};

}  // namespace

// A zone over x 251..396 (the picked 250..397 trimmed to a width of 145):
// bars every spacing from x 251 up to 396 - 0.5.
TEST_P(ZoneSeguonoParete, TheEditorCutsTheZoneInTheSameStep) {
    const CasoLato& c = GetParam();
    SessionePosizioni f;
    Sessione& s = f.S;
    DisegnaZona(s, 250, 50, 397, 250);
    ASSERT_EQ(s.parete.UltPosizione, 0);
    const Parete prima = s.parete;
    ASSERT_GT(XMassimaBarre(s.parete), 390.0f);
    const int passiPrima = s.storia.UltimoAnnulla;

    FinestraRegistrata finestra;
    SpostaLatoDestro(s, finestra, c.nuovaX);
    const Parete& p = s.parete;
    EXPECT_EQ(s.storia.UltimoAnnulla, passiPrima + 1);
    if (c.eliminata) {
        EXPECT_EQ(p.UltPosizione, -1);
        EXPECT_EQ(finestra.Messaggi(), (std::vector<std::string>{
                                           "La zona della Pos. 1 è rimasta fuori dalla parete ed è stata eliminata."}));
    } else {
        ASSERT_EQ(p.UltPosizione, 0);
        EXPECT_TRUE(finestra.Messaggi().empty());
        EXPECT_NEAR(XMassimaZona(p, 0), c.xMassima, 1e-3);
        EXPECT_LE(XMassimaBarre(p), c.xMassima);
        EXPECT_GE(p.Posizioni[0].EstDir[0].X, c.xMassima - 1e-3f);  // extremes follow the cut
        // The bill counts the bars as they now are.
        const auto misura = MisuraArmaturaPosizioni(p, s.imp, IntegrativaPiu);
        ASSERT_TRUE(misura.has_value() && misura->size() == 1u);
        EXPECT_FLOAT_EQ(p.Posizioni[0].LungTotale, misura->front().LungTotale);
        EXPECT_LT(p.Posizioni[0].LungTotale, prima.Posizioni[0].LungTotale);
    }

    AnnullaModifica(s, finestra);
    EXPECT_EQ(s.parete.PerimetroEsterno, prima.PerimetroEsterno);
    ASSERT_EQ(s.parete.UltPosizione, 0);
    EXPECT_EQ(s.parete.Posizioni[0], prima.Posizioni[0]);
    EXPECT_NEAR(XMassimaZona(s.parete, 0), XMassimaZona(prima, 0), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ZoneSeguonoParete,
    testing::Values(
        // Seen: the outline ended at 397 - 100 while the bars still reached past it.
        CasoLato{.nome = "side moved in across the zone", .nuovaX = 300, .eliminata = false, .xMassima = 297},
        CasoLato{.nome = "side moved in past the zone", .nuovaX = 200, .eliminata = true}),
    [](const testing::TestParamInfo<CasoLato>& i) {
        std::string n = i.param.nome;
        std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

// A wall that grows never extends a zone: one clipped at the old side keeps
// its polygon exactly as stored.
TEST(ZoneSeguonoParete, AGrowingWallLeavesTheZoneAsStored) {
    SessionePosizioni f;
    Sessione& s = f.S;
    DisegnaZona(s, 250, 50, 450, 250);  // clipped at the outline's 397
    const Parete prima = s.parete;
    ASSERT_NEAR(XMassimaZona(prima, 0), 397.0f, 1e-3);
    FinestraRegistrata finestra;
    SpostaLatoDestro(s, finestra, 600);
    ASSERT_EQ(s.parete.UltPosizione, 0);
    EXPECT_EQ(s.parete.Posizioni[0].EstDir, prima.Posizioni[0].EstDir);
    EXPECT_EQ(s.parete.PoligoniPos[0], prima.PoligoniPos[0]);
    EXPECT_TRUE(finestra.Messaggi().empty());
}

namespace {

// A zone stored as it is picked on the canvas of a wall opened from its file,
// then some vertices of the outer perimeter set to a new x in the editor.
struct CasoTaglio {
    const char* nome;
    bool esempio;  // the bundled sample wall, else PARETE_ASSI.SET (500 x 300)
    int lato;
    int direzione;
    float x1, y1, x2, y2;
    std::vector<int> vertici;  // list positions moved, 0-based
    float nuovaX;
    std::vector<Punto> prima;  // the stored ring before, after: collinear vertices aside
    std::vector<Punto> dopo;
};

void PrintTo(const CasoTaglio& c, std::ostream* os) { *os << c.nome; }

// The ring without the vertices that lie on the line through their neighbours.
std::vector<Punto> SenzaAllineati(std::vector<Punto> anello) {
    for (std::size_t i = 0; anello.size() > 3 && i < anello.size();) {
        const Punto a = anello[(i + anello.size() - 1) % anello.size()];
        const Punto b = anello[i], c = anello[(i + 1) % anello.size()];
        const double area = (static_cast<double>(b.X) - a.X) * (static_cast<double>(c.Y) - a.Y) -
                            (static_cast<double>(c.X) - a.X) * (static_cast<double>(b.Y) - a.Y);
        if (std::fabs(area) < 1e-3) anello.erase(anello.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
    return anello;
}

// The stored ring of position i equals atteso from some vertex on, in its order.
testing::AssertionResult StessoAnello(const Parete& p, int i, const std::vector<Punto>& atteso) {
    const std::vector<Punto> riga(p.PoligoniPos[i].begin(),
                                  p.PoligoniPos[i].begin() + p.Posizioni[i].UltVerticeZona + 1);
    const std::vector<Punto> anello = SenzaAllineati(riga);
    const auto uguali = [&](std::size_t inizio) {
        for (std::size_t k = 0; k < atteso.size(); ++k) {
            const Punto a = anello[(inizio + k) % anello.size()];
            if (std::fabs(a.X - atteso[k].X) > 1e-3f || std::fabs(a.Y - atteso[k].Y) > 1e-3f) return false;
        }
        return true;
    };
    if (anello.size() == atteso.size())
        for (std::size_t inizio = 0; inizio < anello.size(); ++inizio)
            if (uguali(inizio)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "stored " << testing::PrintToString(riga);
}

class TaglioMemorizzato : public testing::TestWithParam<CasoTaglio> {};

}  // namespace

// What is stored, vertex by vertex: the cut ring had the wall's origin as a
// first vertex, a wedge from (0, 0) across the wall with bars outside it.
TEST_P(TaglioMemorizzato, TheCutZoneIsTheZoneWithinTheNewWall) {
    const CasoTaglio& c = GetParam();
    CartellaTemporanea cartella;
    const std::string file =
        c.esempio ? cartella.Scrivi("ESEMPIO.SET", Contenuto(PercorsoEsempio("PARETE_ESEMPIO.SET")))
                  : cartella.Scrivi("P5.SET", Contenuto(PercorsoFixture("PARETE_ASSI.SET")));
    Sessione s;
    FinestraRegistrata finestra;
    ASSERT_TRUE(LeggiParete(s, file, finestra).Riuscito());
    s.parete.CartellaLavoro = cartella.Percorso().string();  // where the undo steps go
    StatoInterfaccia& st = s.stato;
    const ZonaPresa presa{.lato = c.lato, .direzione = c.direzione, .x1 = c.x1, .y1 = c.y1, .x2 = c.x2, .y2 = c.y2};
    PreparaZonaPresa(st, presa);
    st.PosCorrente.Tipo = c.lato;
    st.PosCorrente.Diametro = s.parete.DiamIntegrativa = 12;
    ASSERT_TRUE(PosaZonaPresa(s, finestra, presa, 20));
    ASSERT_TRUE(StessoAnello(s.parete, 0, c.prima));
    const Parete prima = s.parete;

    CaricaEditorPerimetro(s, 0);
    for (const int i : c.vertici) {
        SelezionaVertice(st, i);
        st.Text1 = {std::to_string(c.nuovaX), std::to_string(PuntoVertice(st, i).Y)};
        ASSERT_TRUE(AssegnaCoordinate(st, finestra));
    }
    AssegnaPerimetro(s, finestra);
    ASSERT_EQ(s.parete.UltPosizione, 0);
    EXPECT_TRUE(StessoAnello(s.parete, 0, c.dopo));
    // No bar beyond the new side of the contour, the cover inside the moved vertices.
    EXPECT_LE(XMassimaBarre(s.parete), c.nuovaX - 3.0f + 1e-3f);
    EXPECT_LT(s.parete.Posizioni[0].LungTotale, prima.Posizioni[0].LungTotale);

    AnnullaModifica(s, finestra);
    EXPECT_TRUE(StessoAnello(s.parete, 0, c.prima));
    EXPECT_EQ(s.parete.Posizioni[0], prima.Posizioni[0]);
}

// Anchorage length of 12 mm bars with the default materials: L = 62. A pick
// 180 cm long along the bars is trimmed so that 180 + 2 L = 304 becomes 300
// (2 cm off each end), then widened by L at both ends.
INSTANTIATE_TEST_SUITE_P(
    Righe, TaglioMemorizzato,
    testing::Values(
        // Horizontal bars: x 302..478 widened to 240..540, cut by the
        // contour at 497; the outline's right side moved to 400 puts the
        // contour at 397.
        CasoTaglio{.nome = "500 x 300 wall, right side moved 100 cm left", .esempio = false,
                   .lato = 0, .direzione = 1, .x1 = 300, .y1 = 60, .x2 = 480, .y2 = 240,
                   .vertici = {2, 3}, .nuovaX = 400,
                   .prima = {{497, 60}, {240, 60}, {240, 240}, {497, 240}},
                   .dopo = {{397, 60}, {240, 60}, {240, 240}, {397, 240}}},
        // The sample wall's contour: x 3..797, y 3..397 left of x 497 and
        // 3..247 right of it; the right opening enlarged to 597..703 x
        // 57..183. Vertical bars: y 22..198 widened to -40..260, cut at the
        // foot (3), at the step (247) and around the opening. Vertices 5 and
        // 6, (800, 250) and (800, 0), moved to x = 600 put the contour's
        // side on the opening's left edge: the opening is no longer in the wall.
        CasoTaglio{.nome = "sample wall, right side moved onto the opening", .esempio = true,
                   .lato = 0, .direzione = 0, .x1 = 440, .y1 = 20, .x2 = 640, .y2 = 200,
                   .vertici = {4, 5}, .nuovaX = 600,
                   .prima = {{440, 3}, {440, 260}, {497, 260}, {497, 247}, {640, 247}, {640, 183},
                             {597, 183}, {597, 57}, {640, 57}, {640, 3}},
                   .dopo = {{440, 3}, {440, 260}, {497, 260}, {497, 247}, {597, 247}, {597, 3}}},
        CasoTaglio{.nome = "sample wall, right side moved left of the opening", .esempio = true,
                   .lato = 0, .direzione = 0, .x1 = 440, .y1 = 20, .x2 = 640, .y2 = 200,
                   .vertici = {4, 5}, .nuovaX = 560,
                   .prima = {{440, 3}, {440, 260}, {497, 260}, {497, 247}, {640, 247}, {640, 183},
                             {597, 183}, {597, 57}, {640, 57}, {640, 3}},
                   .dopo = {{440, 3}, {440, 260}, {497, 260}, {497, 247}, {557, 247}, {557, 3}}}),
    [](const testing::TestParamInfo<CasoTaglio>& i) {
        std::string n = i.param.nome;
        std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

namespace {

// The outer perimeter of PARETE_ASSI.SET (500 x 300, cover 3) set in the
// editor to each polygon in turn, "Assegna perimetro" after each; a zone of
// horizontal bars picked at (300, 60)-(480, 240) on the rectangle before the
// first one, another picked at (400, 60)-(480, 160) after the last. Ø12:
// the pick 180 cm long along the bars becomes 182..478 widened by 62 at
// both ends, 240..540 (the first zone), a pick of 80 cm 402..478 and
// 340..540.
struct CasoPiegato {
    const char* nome;
    std::vector<std::vector<Punto>> perimetri;
    std::vector<Punto> dopo;   // the first zone after the last perimeter
    std::vector<Punto> nuova;  // the zone picked after it
    float xMassima;            // of the bars of both
};

void PrintTo(const CasoPiegato& c, std::ostream* os) { *os << c.nome; }

// The editor's list made poligono: vertices inserted or deleted at its end,
// then every one typed.
void AssegnaEsterno(Sessione& s, FinestraRegistrata& finestra, const std::vector<Punto>& poligono) {
    StatoInterfaccia& st = s.stato;
    CaricaEditorPerimetro(s, 0);
    const int n = static_cast<int>(poligono.size());
    while (st.UltVerticeLista + 1 != n) {
        SelezionaVertice(st, st.UltVerticeLista);
        finestra.RisposteDomande.push_back(true);
        ASSERT_TRUE(st.UltVerticeLista + 1 < n ? InserisciVertice(st, finestra) : EliminaVertice(st, finestra));
    }
    for (int i = 0; i < n; ++i) {
        SelezionaVertice(st, i);
        st.Text1 = {FormatoDec(poligono[i].X, 1), FormatoDec(poligono[i].Y, 1)};
        ASSERT_TRUE(AssegnaCoordinate(st, finestra));
    }
    AssegnaPerimetro(s, finestra);
}

void ZonaOrizzontale(Sessione& s, float x1, float y1, float x2, float y2) {
    FinestraRegistrata finestra;
    const ZonaPresa presa{.lato = IntegrativaPiu, .direzione = 1, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
    PreparaZonaPresa(s.stato, presa);
    s.stato.PosCorrente = PosizioneArm{};
    s.stato.PosCorrente.Tipo = IntegrativaPiu;
    s.stato.PosCorrente.Diametro = s.parete.DiamIntegrativa = 12;
    ASSERT_TRUE(PosaZonaPresa(s, finestra, presa, 20));
}

class ContornoPiegato : public testing::TestWithParam<CasoPiegato> {};

}  // namespace

// Where a part of the wall is narrower than two covers the reinforcement
// outline, each vertex moved in by the cover, folds over it: it crosses
// itself, or a side of it runs back the other way, and encloses parts
// outside the wall. The zones are cut to the wall within the cover, an
// existing one when the wall changes and a new one when it is picked.
TEST_P(ContornoPiegato, TheZonesStayWithinTheCover) {
    const CasoPiegato& c = GetParam();
    CartellaTemporanea cartella;
    Sessione s;
    FinestraRegistrata lettura;
    ASSERT_TRUE(LeggiParete(s, cartella.Scrivi("P5.SET", Contenuto(PercorsoFixture("PARETE_ASSI.SET"))), lettura)
                    .Riuscito());
    s.parete.CartellaLavoro = cartella.Percorso().string();
    FinestraRegistrata finestra;
    ZonaOrizzontale(s, 300, 60, 480, 240);
    ASSERT_TRUE(StessoAnello(s.parete, 0, {{497, 60}, {240, 60}, {240, 240}, {497, 240}}));
    const Parete prima = s.parete;
    for (const std::vector<Punto>& perimetro : c.perimetri) AssegnaEsterno(s, finestra, perimetro);
    ASSERT_EQ(s.parete.UltPosizione, 0);
    EXPECT_TRUE(StessoAnello(s.parete, 0, c.dopo));
    ZonaOrizzontale(s, 400, 60, 480, 160);
    ASSERT_EQ(s.parete.UltPosizione, 1);
    EXPECT_TRUE(StessoAnello(s.parete, 1, c.nuova));
    EXPECT_LE(XMassimaBarre(s.parete), c.xMassima);
    EXPECT_TRUE(finestra.Messaggi().empty());

    // Back to the rectangle and the zone as it was, step by step.
    for (std::size_t passo = 0; passo <= c.perimetri.size(); ++passo) AnnullaModifica(s, finestra);
    EXPECT_EQ(s.parete.PerimetroEsterno, prima.PerimetroEsterno);
    ASSERT_EQ(s.parete.UltPosizione, 0);
    EXPECT_EQ(s.parete.Posizioni[0], prima.Posizioni[0]);
    EXPECT_TRUE(StessoAnello(s.parete, 0, {{497, 60}, {240, 60}, {240, 240}, {497, 240}}));
}

INSTANTIATE_TEST_SUITE_P(
    Righe, ContornoPiegato,
    testing::Values(
        // A fin 4 cm wide on the top side: the outline runs down its two
        // sides moved in by 3 cm, which cross, 47 cm into the wall. The
        // right side then moved in to x = 400 left the zone uncut at 497,
        // 97 cm beyond the wall, with all its bars.
        CasoPiegato{.nome = "fin_on_the_top_then_the_right_side_moved_in",
                    .perimetri = {{{0, 0}, {0, 300}, {100, 300}, {102, 400}, {104, 300}, {500, 300}, {500, 0}},
                                  {{0, 0}, {0, 300}, {100, 300}, {102, 400}, {104, 300}, {400, 300}, {400, 0}}},
                    .dopo = {{397, 60}, {240, 60}, {240, 240}, {397, 240}},
                    .nuova = {{340, 60}, {340, 160}, {397, 160}, {397, 60}},
                    .xMassima = 397},
        // The right side folded to a wedge ending in a side 5 cm long at y
        // = 150: the outline's side there runs from (479.56, 153) to
        // (494.56, 153), the other way, and encloses the wedge's tip, 3 cm
        // of which is beyond the concrete. The sides of the wedge moved in by
        // the cover, y = 300 - 0.3 x - 3 x 522.02 / 500 and y = 150 / 495 x +
        // 3 x 517.23 / 495, meet at (487.095, 150.739); at x = 240 they run at
        // 224.868 and 75.862, at x = 340 the lower one at 106.165, and the
        // upper one meets y = 160 at x = 456.226.
        CasoPiegato{.nome = "wedge_whose_tip_turns_a_side_back",
                    .perimetri = {{{0, 0}, {0, 300}, {500, 150}, {495, 150}}},
                    .dopo = {{240, 224.868f}, {487.095f, 150.739f}, {240, 75.862f}},
                    .nuova = {{340, 160}, {456.226f, 160}, {487.095f, 150.739f}, {340, 106.165f}},
                    .xMassima = 487.095f}),
    [](const testing::TestParamInfo<CasoPiegato>& i) { return std::string(i.param.nome); });
