/*
 * Tests the dimension input modes by driving PremiQuota and MuoviQuota through a BancoModi, with
 * the current mode held in sessione.stato.Modo. A dimension takes three clicks: two snap points,
 * with the mode moving on by one each time, then the line's position, which writes the record and
 * sets the mode back to Inattivo. Other tests cover chain dimensioning, deleting, moving and the
 * visibility dialog, and use PassiAnnulla to count the undo steps each gesture takes. Helpers turn
 * model points into pixels and append test dimensions to a wall. A parameterized suite checks that
 * a moved dimension's stored text survives recomputes, redraws, undo and redo.
 */
#include "design/AnnullaModifica.h"
#include "design/Modifica.h"
#include "design/Ridisegna.h"
#include "interaction/ModiQuota.h"
#include "model/Angoli.h"
#include "model/Geometria.h"
#include "BancoModi.h"
#include "PareteDiProva.h"
#include "RiquadroRegistrato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

namespace {

// Presses at the pixel of model point (x, y) plus an offset of (dx, dy) pixels.
DopoEvento Premi(BancoModi& b, float x, float y, float dx = 1.0f, float dy = -1.0f) {
    // The default offset of (1, -1) pixels shows that a snap still catches a press slightly off
    // the point. Callers pass (0, 0) to hit it exactly.
    return PremiQuota(b.contesto, 1, b.PxX(x) + dx, b.PxY(y) + dy);
}

// Horizontal dimension with its line from (0, -50) to (300, -50), measured point B at x = 300 and
// text "300". The other fields keep their defaults.
Quota QuotaOrizzontaleDiProva() {
    Quota q;
    q.X1 = 0;
    q.Y1 = -50;
    q.X2 = 300;
    q.Y2 = -50;
    q.XB = 300;
    q.Testo = "300";
    q.Vista = -1;
    return q;
}

// UltQuota is the index of the last dimension, and Quote always holds UltQuota + 1 entries. On a
// fresh rectangular wall the first call writes index 0, which the chain test relies on.
void Aggiungi(Parete& p, const Quota& q) {
    ++p.UltQuota;
    p.Quote.resize(p.UltQuota + 1);
    p.Quote[p.UltQuota] = q;
}

}  // namespace

// Neither (150, 100) nor (150, 120) is a snap point, so nothing advances: the mode, the project
// and the undo count are unchanged, and the image layer stays empty.
TEST(ModiQuota, ClicksWithoutASnapPointChangeNothing) {
    BancoModi b(PareteRettangolare(300, 200));
    b.sessione.stato.Modo = ModoInput::QuotaOrizzontale;
    const ProgettoParete prima = b.sessione.parete.Progetto();
    Premi(b, 150, 100);
    Premi(b, 150, 120);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::QuotaOrizzontale);
    EXPECT_EQ(b.sessione.parete.Progetto(), prima);
    EXPECT_EQ(b.PassiAnnulla(), 0);
    EXPECT_TRUE(b.tela.DelloStrato(StratoTela::Immagine).empty());
}

TEST(ModiQuota, ThreeClicksMakeAHorizontalDimensionUnderOneUndoStep) {
    BancoModi b(PareteRettangolare(300, 200));
    b.sessione.stato.Modo = ModoInput::QuotaOrizzontale;
    // The first snapped click moves the mode on and takes the single undo step that covers the
    // whole dimension.
    Premi(b, 0, 0);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::QuotaOrizzontale + 1);
    EXPECT_EQ(b.PassiAnnulla(), 1);
    // The cross stays in the image, past the next clear of the overlay.
    MuoviQuota(b.contesto, 0, 400, 300);
    EXPECT_EQ(b.tela.DelloStrato(StratoTela::Immagine).size(), 2u);
    Premi(b, 300, 0);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::QuotaOrizzontale + 2);
    // Two points along x give a direction with a cosine of 1.
    EXPECT_FLOAT_EQ(b.sessione.stato.CosQuota, 1.0f);
    // The third click places the line at y = -50 and returns Nulla. It writes dimension 0, ends
    // the mode and takes no further undo step.
    EXPECT_EQ(Premi(b, 150, -50, 0, 0), DopoEvento::Nulla);
    const Parete& p = b.sessione.parete;
    ASSERT_EQ(p.UltQuota, 0);
    EXPECT_EQ(p.Quote[0].Y1, -50);
    EXPECT_EQ(p.Quote[0].X2, 300);
    EXPECT_EQ(p.Quote[0].XB, 300);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::Inattivo);
    EXPECT_EQ(b.PassiAnnulla(), 1);
}

TEST(ModiQuota, PointsOneAboveTheOtherGiveAQuarterTurn) {
    BancoModi b(PareteRettangolare(300, 200));
    b.sessione.stato.Modo = ModoInput::QuotaAllineata;
    Premi(b, 0, 0, 0, 0);
    Premi(b, 0, 200, 0, 0);
    EXPECT_FLOAT_EQ(b.sessione.stato.SinQuota, std::sin(MezzoPiGrecoFloat));
    EXPECT_FLOAT_EQ(b.sessione.stato.CosQuota, std::cos(MezzoPiGrecoFloat));
}

TEST(ModiQuota, AZoomBetweenThePointsMeasuresThePointsPicked) {
    BancoModi b(PareteRettangolare(300, 200));
    b.sessione.stato.Modo = ModoInput::QuotaOrizzontale;
    Premi(b, 0, 0);
    // Zooming and panning after the first click, then refreshing with AggiornaPuntiQuota, still
    // measures between (0, 0) and (300, 0) to within 1e-3. The first point is held in model
    // coordinates, not pixels.
    b.vista.Scala = 1.5f;
    b.vista.FinXmin = -20.0f;
    AggiornaPuntiQuota(b.sessione.stato, b.vista);
    Premi(b, 300, 0);
    Premi(b, 150, -50, 0, 0);
    const Quota& q = b.sessione.parete.Quote[0];
    EXPECT_NEAR(q.XA, 0.0f, 1e-3f);
    EXPECT_NEAR(q.YA, 0.0f, 1e-3f);
    EXPECT_NEAR(q.XB, 300.0f, 1e-3f);
}

// A 600 by 200 wall with one opening and dimension 0 from x = 0 to 300 at y = -50. Pressing on
// that line picks it as the chain's base, which takes one undo step for the chain.
TEST(ModiQuota, AChainLinkStartsAtTheNearerEndAndTiesGoToEndTwo) {
    Parete p = PareteRettangolare(600, 200);
    AggiungiApertura(p, 150, 100, 160, 110);
    Aggiungi(p, QuotaOrizzontaleDiProva());
    BancoModi b(std::move(p));
    b.sessione.stato.Modo = ModoInput::QuotaturaContinua;
    Premi(b, 100, -50, 0, 0);
    ASSERT_EQ(b.sessione.stato.Modo, ModoInput::QuotaturaContinuaPunto);
    EXPECT_EQ(b.PassiAnnulla(), 1);

    Premi(b, 600, 0);  // past end 2
    const Parete& q = b.sessione.parete;
    // The new link 1 continues the base's line from end 2, at (300, -50), to (600, -50). Its
    // measured points sit at y = 0, and it becomes the selected dimension.
    ASSERT_EQ(q.UltQuota, 1);
    EXPECT_EQ((Punto{q.Quote[1].X1, q.Quote[1].Y1}), (Punto{300, -50}));
    EXPECT_EQ((Punto{q.Quote[1].X2, q.Quote[1].Y2}), (Punto{600, -50}));
    EXPECT_EQ((Punto{q.Quote[1].XA, q.Quote[1].YA}), (Punto{300, 0}));
    EXPECT_EQ((Punto{q.Quote[1].XB, q.Quote[1].YB}), (Punto{600, 0}));
    EXPECT_EQ(b.sessione.stato.QuotaSelezionata, 1);

    // Equally far from both ends of link 1: it starts at end 2.
    Premi(b, 450, 0, 0, 0);
    ASSERT_EQ(q.UltQuota, 1);  // (450, 0) is no snap point
    // Selecting dimension 0 again and clicking at x = 150 puts the point 150 from both ends (0 and
    // 300). The tie starts the link at end 2, so X1 = 300, and the whole chain still costs one
    // undo step.
    b.sessione.stato.QuotaSelezionata = 0;
    Premi(b, 150, 100, 0, 0);  // the opening's corner, halfway along dimension 0
    ASSERT_EQ(q.UltQuota, 2);
    EXPECT_EQ(q.Quote[2].X1, 300);
    EXPECT_EQ(q.Quote[2].XA, 300);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::QuotaturaContinuaPunto);
    EXPECT_EQ(b.PassiAnnulla(), 1);
}

// The base's end 2 is at x = 300, so a snap point at (300, 200) on that end adds no link. The
// press still returns Ridisegna and moves the selection to 1.
TEST(ModiQuota, AChainPointOnTheBaseEndAppendsNothing) {
    Parete p = PareteRettangolare(300, 200);
    Aggiungi(p, QuotaOrizzontaleDiProva());
    Aggiungi(p, QuotaOrizzontaleDiProva());
    BancoModi b(std::move(p));
    b.sessione.stato.Modo = ModoInput::QuotaturaContinuaPunto;
    b.sessione.stato.QuotaSelezionata = 0;
    EXPECT_EQ(Premi(b, 300, 200), DopoEvento::Ridisegna);
    EXPECT_EQ(b.sessione.parete.UltQuota, 1);
    EXPECT_EQ(b.sessione.stato.QuotaSelezionata, 1);
}

TEST(ModiQuota, DeletingADimensionTakesAStepALevelMarkNone) {
    Parete p = PareteRettangolare(300, 200);
    Aggiungi(p, QuotaOrizzontaleDiProva());
    // Three entries, of which NumQuoteLivello counts two. The third is spare room.
    p.QuoteLivello = {QuotaLivello{.X = 400, .Y = 100, .Valore = 100, .Vista = -1},
                      QuotaLivello{.X = 400, .Y = 200, .Valore = 200, .Vista = -1},
                      QuotaLivello{}};
    p.NumQuoteLivello = 2;
    BancoModi b(std::move(p));
    b.sessione.stato.Modo = ModoInput::CancellaQuota;
    // Deleting the level mark at (400, 100) shifts the next mark down to index 0, takes no undo
    // step and ends the mode.
    Premi(b, 400, 100, 0, 0);
    EXPECT_EQ(b.sessione.parete.NumQuoteLivello, 1);
    EXPECT_EQ(b.sessione.parete.QuoteLivello[0].Y, 200);
    EXPECT_EQ(b.PassiAnnulla(), 0);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::Inattivo);

    b.sessione.stato.Modo = ModoInput::CancellaQuota;
    // Deleting a dimension takes one undo step and leaves UltQuota at -1.
    Premi(b, 100, -50, 0, 0);
    EXPECT_EQ(b.sessione.parete.UltQuota, -1);
    EXPECT_EQ(b.PassiAnnulla(), 1);

    b.sessione.stato.Modo = ModoInput::CancellaQuota;
    // A press on nothing deletes nothing, returns Ridisegna and still ends the mode.
    EXPECT_EQ(Premi(b, 700, 500, 0, 0), DopoEvento::Ridisegna);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::Inattivo);
}

// A dimension deleted by mistake came back from the undo snapshot a fraction
// of a millimetre away from where it was, when its line had been placed (or
// moved) by a click between the file's decimals.
TEST(ModiQuota, ADeletedDimensionComesBackWholeByOneUndoAndGoesAgainByOneRedo) {
    // Each case places the line and may move it afterwards. yLinea and ySpostata are model y
    // values.
    struct Caso {
        const char* nome;
        float yLinea;         // where the third click places the line, cm
        float ySpostata = 0;  // where a move puts it afterwards; 0: not moved
    };
    const Caso casi[] = {
        {.nome = "on whole centimetres", .yLinea = -50},
        {.nome = "placed between the file's decimals", .yLinea = -50.33371f},
        {.nome = "moved between the file's decimals", .yLinea = -50, .ySpostata = -80.12345f},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Parete p = PareteRettangolare(300, 200);
        // Distributed layers the snapshots can hold: 12 mm at 20 cm.
        p.DiamDir1Piu = p.DiamDir2Piu = p.DiamDir1Meno = p.DiamDir2Meno = 12;
        p.PassoDir1Piu = p.PassoDir2Piu = p.PassoDir1Meno = p.PassoDir2Meno = 20.0f;
        BancoModi b(std::move(p));
        b.sessione.stato.Modo = ModoInput::QuotaOrizzontale;
        Premi(b, 0, 0);
        Premi(b, 300, 0);
        Premi(b, 150, c.yLinea, 0, 0);
        ASSERT_EQ(b.sessione.parete.UltQuota, 0);
        float yLinea = c.yLinea;
        // The optional move picks the line at its placed height, then places it at ySpostata.
        // Later presses must then aim at the new height.
        if (c.ySpostata != 0) {
            b.sessione.stato.Modo = ModoInput::SpostaQuota;
            Premi(b, 100, c.yLinea, 0, 0);
            Premi(b, 100, c.ySpostata, 0, 0);
            yLinea = c.ySpostata;
        }
        // The record as made and the undo count before the delete, compared after the undo.
        const Quota fatta = b.sessione.parete.Quote[0];
        const int passi = b.PassiAnnulla();

        b.sessione.stato.Modo = ModoInput::CancellaQuota;
        Premi(b, 100, yLinea, 0, 0);
        ASSERT_EQ(b.sessione.parete.UltQuota, -1);
        EXPECT_EQ(b.PassiAnnulla(), passi + 1);

        // The undo must give back a dimension equal field for field to the one deleted, even off
        // the file's decimals. The redo deletes it again, with no message shown.
        AnnullaModifica(b.sessione, b.finestra);
        ASSERT_EQ(b.sessione.parete.UltQuota, 0);
        EXPECT_EQ(b.sessione.parete.Quote[0], fatta);
        RipetiModifica(b.sessione, b.finestra);
        EXPECT_EQ(b.sessione.parete.UltQuota, -1);
        EXPECT_TRUE(b.finestra.Messaggi().empty()) << testing::PrintToString(b.finestra.Eventi);
    }
}

TEST(ModiQuota, MovingADimensionTakesItsPointsFromTheMeasuredPoints) {
    Parete p = PareteRettangolare(300, 200);
    Quota q = QuotaOrizzontaleDiProva();
    q.YB = 100;
    Aggiungi(p, q);
    BancoModi b(std::move(p));
    b.sessione.stato.Modo = ModoInput::SpostaQuota;
    // Picking the dimension moves the mode to SpostaQuotaInCorso and stores two points that follow
    // measured points A and B, not the line's ends at y = -50. B's Y of 100 puts the second point
    // apart in Y from the first.
    Premi(b, 100, -50, 0, 0);
    const StatoInterfaccia& s = b.sessione.stato;
    EXPECT_EQ(s.Modo, ModoInput::SpostaQuotaInCorso);
    EXPECT_EQ((Punto{s.XQuota1, s.YQuota1}), (Punto{0, 600}));
    EXPECT_EQ((Punto{s.XQuota2, s.YQuota2}), (Punto{300, 500}));
    EXPECT_EQ(b.PassiAnnulla(), 1);
    // Placing it at y = -80 returns Nulla and moves the line, keeps B's Y of 100 and ends the
    // mode.
    EXPECT_EQ(Premi(b, 100, -80, 0, 0), DopoEvento::Nulla);
    EXPECT_NE(b.sessione.parete.Quote[0].Y1, -50);
    EXPECT_EQ(b.sessione.parete.Quote[0].YB, 100);
    EXPECT_EQ(s.Modo, ModoInput::Inattivo);
}

TEST(ModiQuota, AnUndoBetweenPickAndPlaceEndsTheMoveWritingNothing) {
    Parete p = PareteRettangolare(300, 200);
    p.DiamDir1Piu = p.DiamDir2Piu = p.DiamDir1Meno = p.DiamDir2Meno = 12;
    p.PassoDir1Piu = p.PassoDir2Piu = p.PassoDir1Meno = p.PassoDir2Meno = 20.0f;
    BancoModi b(std::move(p));
    {
        // A confirmed Modifica with an undo point adds the dimension as one undo step.
        Modifica m(b.sessione, b.finestra, CodaRicalcolo::Nessuna, PuntoAnnullamento::Si);
        Aggiungi(b.sessione.parete, QuotaOrizzontaleDiProva());
        m.Conferma();
    }
    b.sessione.stato.Modo = ModoInput::SpostaQuota;
    Premi(b, 100, -50, 0, 0);
    // The pick takes its own undo step, so two undos go back past both the pick and the addition,
    // which leaves no dimension. The place click that follows must write nothing and end the mode.
    AnnullaModifica(b.sessione, b.finestra);
    AnnullaModifica(b.sessione, b.finestra);
    ASSERT_EQ(b.sessione.parete.UltQuota, -1);
    const ProgettoParete prima = b.sessione.parete.Progetto();
    Premi(b, 100, -80, 0, 0);
    EXPECT_EQ(b.sessione.parete.Progetto(), prima);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::Inattivo);
}

TEST(ModiQuota, VisibilityOpensTheDialogOncePerPressAndKeepsTheMode) {
    Parete p = PareteRettangolare(300, 200);
    Aggiungi(p, QuotaOrizzontaleDiProva());
    BancoModi b(std::move(p));
    int aperture = 0;
    // Replaces the properties dialog with a counter, so each opening can be counted.
    b.servizi.FrmPropQuote = [&](Sessione&, InterfacciaFinestra&) { ++aperture; };
    b.sessione.stato.Modo = ModoInput::VisibilitaQuota;
    // Each press on a dimension opens the dialog once and keeps the mode. A press away from any
    // dimension opens nothing and ends the mode.
    Premi(b, 100, -50, 0, 0);
    Premi(b, 200, -50, 0, 0);
    EXPECT_EQ(aperture, 2);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::VisibilitaQuota);
    Premi(b, 100, 100, 0, 0);
    EXPECT_EQ(aperture, 2);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::Inattivo);
}

namespace {

// What follows the move of a dimension before its record is read again.
struct DopoSpostamento {
    const char* nome;
    // Step run on the bench after the move and before the record is read again.
    std::function<void(BancoModi&)> passo;
};

// Lets gtest print a parameter by its name.
void PrintTo(const DopoSpostamento& c, std::ostream* os) { *os << c.nome; }

void RidisegnaBanco(BancoModi& b) {
    RiquadroRegistrato riquadro;
    // Redraws to the bench's canvas and view, with a new RiquadroRegistrato each time.
    Ridisegna(b.sessione, DestinazioneSchermo{b.tela, b.vista, riquadro, b.finestra});
}

class TestoQuotaSpostata : public ::testing::TestWithParam<DopoSpostamento> {};

}  // namespace

// The stored text is the length measured when the dimension was made: the
// move, the recomputes and the redraws that follow never write it, though
// the line, turned parallel to its measured points, grows from 300 to 316.2.
TEST_P(TestoQuotaSpostata, IlTestoResta) {
    Parete p = PareteRettangolare(300, 200);
    // Layers the reinforcement file can hold, for the undo steps.
    p.DiamDir1Piu = p.DiamDir2Piu = p.DiamDir1Meno = p.DiamDir2Meno = 12;
    p.PassoDir1Piu = p.PassoDir2Piu = p.PassoDir1Meno = p.PassoDir2Meno = 20.0f;
    Quota q = QuotaOrizzontaleDiProva();
    q.YB = 100;
    Aggiungi(p, q);
    BancoModi b(std::move(p));
    b.sessione.stato.Modo = ModoInput::SpostaQuota;
    Premi(b, 100, -50, 0, 0);
    ASSERT_EQ(Premi(b, 100, -80, 0, 0), DopoEvento::Nulla);
    const Quota spostata = b.sessione.parete.Quote[0];
    // 316.2 is about √(300² + 100²): the line now runs parallel to the measured points, 300 apart
    // in X and 100 in Y.
    ASSERT_NEAR(Distanza(spostata.X1, spostata.Y1, spostata.X2, spostata.Y2), 316.2f, 0.1f);
    GetParam().passo(b);
    ASSERT_EQ(b.sessione.parete.UltQuota, 0);
    const Quota& letta = b.sessione.parete.Quote[0];
    EXPECT_EQ(letta.Testo, "300");
    // The undo step holds the line to the file's precision.
    EXPECT_NEAR(letta.X2, spostata.X2, 0.01f);
    EXPECT_NEAR(letta.Y2, spostata.Y2, 0.01f);
    // The view and measured point B must come back exactly, unlike the line's ends.
    EXPECT_EQ(letta.Vista, spostata.Vista);
    EXPECT_EQ((Punto{letta.XB, letta.YB}), (Punto{spostata.XB, spostata.YB}));
}

// Four follow-ups: none, a full recompute, two redraws, and an undo then a redo then a redraw. The
// last lambda turns each nome into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Quote, TestoQuotaSpostata,
    ::testing::Values(
        DopoSpostamento{.nome = "SoloSpostata", .passo = [](BancoModi&) {}},
        DopoSpostamento{.nome = "SezioniRitagliate",
                        .passo = [](BancoModi& b) {
                            // A full recompute queue with no undo point, confirmed right away.
                            Modifica m(b.sessione, b.finestra, CodaRicalcolo::Completa, PuntoAnnullamento::No);
                            m.Conferma();
                        }},
        DopoSpostamento{.nome = "RidisegnataDueVolte",
                        .passo =
                            [](BancoModi& b) {
                                RidisegnaBanco(b);
                                RidisegnaBanco(b);
                            }},
        DopoSpostamento{.nome = "AnnullataERipetuta",
                        .passo =
                            [](BancoModi& b) {
                                AnnullaModifica(b.sessione, b.finestra);
                                EXPECT_TRUE(b.finestra.Messaggi().empty());
                                // The undo goes back to the line before the move (Y1 = -50), so
                                // the move was an undo step of its own.
                                ASSERT_EQ(b.sessione.parete.Quote[0].Y1, -50);
                                RipetiModifica(b.sessione, b.finestra);
                                RidisegnaBanco(b);
                            }}),
    [](const auto& info) { return std::string(info.param.nome); });
