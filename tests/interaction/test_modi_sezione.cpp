/*
 * Tests for placing, deleting and moving wall sections through the section press, move and release
 * handlers on a BancoModi bench, and for AssegnaSez and AggiornaSezioni called directly. Each test
 * builds a wall, sets the input mode on the session state and sends events at model points
 * converted to pixels. It then checks the section records, the messages and questions the window
 * recorded, the mode left behind and the undo step count. Finder services are replaced with
 * lambdas where a test needs a given section to be hit. Undo and redo are driven through
 * AnnullaModifica and RipetiModifica on the same session.
 */
#include "design/AnnullaModifica.h"
#include "interaction/AssegnaSez.h"
#include "interaction/ModiSezione.h"
#include "model/Sezioni.h"
#include "BancoModi.h"
#include "PareteDiProva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Copies only the four direction cosines and sines of PareteAssi into p. The outline and every
// other field of p stay as they were.
Parete ConAssi(Parete p) {
    const Parete assi = PareteAssi();
    p.CosDir1 = assi.CosDir1;
    p.SinDir1 = assi.SinDir1;
    p.CosDir2 = assi.CosDir2;
    p.SinDir2 = assi.SinDir2;
    return p;
}

// Both coordinates must match within 2e-3 model units, which allows for float rounding in the
// computed ends.
void Vicino(const Punto& p, float x, float y) {
    EXPECT_NEAR(p.X, x, 2e-3f);
    EXPECT_NEAR(p.Y, y, 2e-3f);
}

// Press in mode modo at model (xp, yp), release at model (xr, yr).
DopoEvento Piazza(BancoModi& b, int modo, float xp, float yp, float xr, float yr) {
    // The mode is written straight into the state before the press, because the press reads it to
    // decide what to start.
    b.sessione.stato.Modo = modo;
    // Model points go through the bench's PxX and PxY, so the handlers receive window coordinates
    // just as a click would give them.
    PremiSezione(b.contesto, 1, b.PxX(xp), b.PxY(yp));
    MuoviSezione(b.contesto, 1, b.PxX(xr), b.PxY(yr));
    // Only the release's result is returned, because that is what the tests compare against Nulla
    // or Ridisegna.
    return RilasciaSezione(b.contesto, 1, b.PxX(xr), b.PxY(yr));
}

std::vector<float> AscisseP1(const Parete& p) {
    std::vector<float> x;
    // Reads indices 0 through UltSezione only, so any records left past the count are never
    // collected.
    for (int i = 0; i <= p.UltSezione; ++i) x.push_back(p.Sezioni[i].P1.X);
    return x;
}

// The design as the files keep it: the section records in use, without the
// stale ones a deletion leaves past the count.
ProgettoParete ProgettoInUso(const Parete& p) {
    ProgettoParete progetto = p.Progetto();
    // UltSezione is the last valid index, so the count in use is UltSezione + 1. With two sections
    // left (UltSezione 1) the vector is cut to 2.
    progetto.Sezioni.resize(static_cast<std::size_t>(p.UltSezione + 1));
    return progetto;
}

}  // namespace

TEST(AssegnaSez, AReleaseBesideTheWallButLevelWithItCutsTheWholeWall) {
    BancoModi b(ConAssi(PareteRettangolare(300, 200)));
    EXPECT_EQ(Piazza(b, ModoInput::NuovaSezioneOrizzontale, 100, 100, -50, 100),
              DopoEvento::Nulla);
    const Parete& p = b.sessione.parete;
    ASSERT_EQ(p.UltSezione, 0);
    const LineaSezione& s = p.Sezioni[0];
    // The wall spans x 0 to 300, so the ends run 25 past each side: -25 and 325. P3 and P4 sit 50
    // below the line at y 50. P2 and P5 sit 30 below at y 70 and a further 10 outward.
    EXPECT_EQ(s.Orizzontale, 1);
    Vicino(s.P0, -25, 100);
    Vicino(s.P1, 325, 100);
    Vicino(s.P2, -35, 70);
    Vicino(s.P3, -25, 50);
    Vicino(s.P4, 325, 50);
    Vicino(s.P5, 335, 70);
    // A completed placement always returns the mode to Inattivo.
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::Inattivo);
    // The placement adds exactly one undo step.
    EXPECT_EQ(b.PassiAnnulla(), 1);
}

TEST(AssegnaSez, AVerticalSectionHasItsMarksToTheRight) {
    BancoModi b(ConAssi(PareteRettangolare(300, 200)));
    Piazza(b, ModoInput::NuovaSezioneVerticale, 150, 100, 150, 400);
    const LineaSezione& s = b.sessione.parete.Sezioni[0];
    EXPECT_EQ(s.Orizzontale, 0);
    // Mirrors the horizontal case: the ends run 25 past y 0 and 200, and the marks sit 30 to the
    // right at x 180, with P2 and P5 a further 10 past the ends.
    Vicino(s.P0, 150, -25);
    Vicino(s.P1, 150, 225);
    Vicino(s.P2, 180, -35);
    Vicino(s.P5, 180, 235);
}

// Each end runs on 25 cm along the axis past its crossing, on the line the
// section was placed on: a skewed section is cut in the sheet where it
// crosses the plan, and the geometry passes find it where it is.
TEST(AssegnaSez, OnSkewedDirectionsTheEndsLieOnTheSectionsLineThroughGeometryPasses) {
    // Direction 2 at 30 degrees through the centre of 300 x 200: it leaves
    // x = 0 at y = 100 - 150 tan 30 and x = 300 at y = 100 + 150 tan 30;
    // the ends, 25 cm further along x, rise or fall another 25 tan 30.
    Parete p = ConAssi(PareteRettangolare(300, 200));
    p.CosDir2 = std::cos(M_PI / 6);
    p.SinDir2 = std::sin(M_PI / 6);
    BancoModi b(std::move(p));
    // The orientation and the target index are set by hand because AssegnaSez is called here
    // without any press.
    b.sessione.stato.OrientSezione = 1;
    b.sessione.stato.IndiceSezione = 0;
    AssegnaSez(b.sessione, b.vista, b.finestra, b.PxX(150), b.PxY(100));
    // The count is set by hand so that record 0 is in use for the checks and for AggiornaSezioni.
    b.sessione.parete.UltSezione = 0;
    const float t = static_cast<float>(std::tan(M_PI / 6));
    // 150 cm from the centre to the side plus the 25 cm run-on gives 175 along x. With tan 30 ≈
    // 0.577, d ≈ 101.0.
    const float d = 175.0f * t;
    // The ends are checked once as placed and then again after each of two AggiornaSezioni calls.
    // Each recomputation must leave them in place and keep the count at 0.
    for (int passata = 0; passata < 3; ++passata) {
        const LineaSezione& s = b.sessione.parete.Sezioni[0];
        Vicino(s.P0, -25, 100 - d);
        Vicino(s.P1, 325, 100 + d);
        Vicino(s.P2, -35, 70 - d);
        Vicino(s.P3, -25, 50 - d);
        Vicino(s.P4, 325, 50 + d);
        Vicino(s.P5, 335, 70 + d);
        AggiornaSezioni(b.sessione.parete, b.sessione.stato);
        ASSERT_EQ(b.sessione.parete.UltSezione, 0);
    }
}

TEST(AssegnaSez, AReEntrantOutlineCrossedFourTimesKeepsTheOuterCrossings) {
    BancoModi b(ConAssi(PareteDaContorno(
        {{0, 0}, {0, 200}, {100, 200}, {100, 100}, {200, 100}, {200, 200}, {300, 200}, {300, 0}})));
    Piazza(b, ModoInput::NuovaSezioneOrizzontale, 50, 150, 50, 150);
    const LineaSezione& s = b.sessione.parete.Sezioni[0];
    Vicino(s.P0, -25, 150);
    Vicino(s.P1, 325, 150);
}

TEST(AssegnaSez, MoreThanFortyOneCrossingsAreAllCounted) {
    // A comb of 25 teeth: the line at y = 75 crosses 52 sides.
    std::vector<Punto> anello{{0, 0}, {0, 100}};
    // Teeth start at x = 0, 20, ... 480. Each one notches the top edge down to y 50 between x + 5
    // and x + 10, giving two crossings at y 75. With the sides at 0 and 500 that makes 52 in
    // total.
    for (int i = 0; i < 25; ++i) {
        const float x = 20.0f * static_cast<float>(i);
        anello.insert(anello.end(), {{x + 5, 100}, {x + 5, 50}, {x + 10, 50}, {x + 10, 100}});
    }
    anello.insert(anello.end(), {{500, 100}, {500, 0}});
    BancoModi b(ConAssi(PareteDaContorno(anello)));
    // The press at x 1 lies inside the first solid stretch, before the first notch at 5.
    Piazza(b, ModoInput::NuovaSezioneOrizzontale, 1, 75, 1, 75);
    ASSERT_EQ(b.sessione.parete.UltSezione, 0);
    Vicino(b.sessione.parete.Sezioni[0].P0, -25, 75);
    Vicino(b.sessione.parete.Sezioni[0].P1, 525, 75);
}

// Read with angles 90 / 0, both directions are vertical: a horizontal
// section cut along direction 2 was a 50 cm stub at the wall's bottom edge.
TEST(AssegnaSez, WithParallelDirectionsAHorizontalSectionRunsAlongItsGuide) {
    Parete p = PareteRettangolare(300, 200);
    // ImpostaAngoli is used here without ConAssi, so the directions come only from these two
    // angles.
    ImpostaAngoli(p, 90, 0);
    BancoModi b(std::move(p));
    // Pressed at y 100 and released at y 120, the section lies at 120, the release level. P3
    // therefore lands 50 below, at 70.
    Piazza(b, ModoInput::NuovaSezioneOrizzontale, 100, 100, 100, 120);
    ASSERT_EQ(b.sessione.parete.UltSezione, 0);
    const LineaSezione& s = b.sessione.parete.Sezioni[0];
    Vicino(s.P0, -25, 120);
    Vicino(s.P1, 325, 120);
    Vicino(s.P3, -25, 70);
}

TEST(ModiSezione, AReleaseLevelWithTheTopEdgeIsRefusedAndKeepsTheSnapshot) {
    BancoModi b(ConAssi(PareteRettangolare(300, 200)));
    const ProgettoParete prima = b.sessione.parete.Progetto();
    // A horizontal release at y 200 lies on the top edge of the 200-high wall.
    EXPECT_EQ(Piazza(b, ModoInput::NuovaSezioneOrizzontale, 100, 100, 100, 200),
              DopoEvento::Ridisegna);
    EXPECT_EQ(b.finestra.Messaggi(),
              std::vector<std::string>{"la sezione non interseca la parete.\nOperazione annullata."});
    // The refused placement leaves the design and the record vector as they were.
    EXPECT_EQ(b.sessione.parete.Progetto(), prima);
    EXPECT_EQ(b.sessione.parete.Sezioni.size(), 1u);
    EXPECT_EQ(b.sessione.stato.ErroreOperazione, -1);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::Inattivo);
    // The step taken for the attempt is kept even though the placement was refused.
    EXPECT_EQ(b.PassiAnnulla(), 1);
}

TEST(ModiSezione, APressDrawsTheGuideOnTheTransientLayerOnly) {
    BancoModi b(ConAssi(PareteRettangolare(300, 200)));
    b.sessione.stato.Modo = ModoInput::NuovaSezioneVerticale;
    // The press is given in raw pixels. The guide's x below equals the pixel x, and the guide
    // spans y from -5000 to 5000.
    PremiSezione(b.contesto, 1, 120, 300);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::NuovaSezioneInCorso);
    EXPECT_EQ(b.sessione.stato.OrientSezione, 0);
    ASSERT_EQ(b.tela.Tratti.size(), 1u);
    const TrattoTela& guida = b.tela.Tratti[0];
    EXPECT_EQ(guida.Strato, StratoTela::Transitorio);
    EXPECT_EQ(guida.Stile, StileTratto::Punteggiato);
    EXPECT_EQ(guida.Valori, (std::vector<float>{120, -5000, 120, 5000}));
    // After drawing the dotted guide, the current style is back to continuous, so later strokes
    // are not dotted.
    EXPECT_EQ(b.tela.StileCorrente(), StileTratto::Continuo);
}

TEST(ModiSezione, ANewSectionIsSortedBetweenTwoOfItsKind) {
    BancoModi b(ConAssi(PareteRettangolare(300, 200)));
    Piazza(b, ModoInput::NuovaSezioneVerticale, 50, 100, 50, 100);
    Piazza(b, ModoInput::NuovaSezioneVerticale, 250, 100, 250, 100);
    // The third section is placed last but sits between the other two, so the list is kept sorted
    // by position rather than by placement order.
    Piazza(b, ModoInput::NuovaSezioneVerticale, 150, 100, 150, 100);
    EXPECT_EQ(AscisseP1(b.sessione.parete), (std::vector<float>{50, 150, 250}));
}

TEST(ModiSezione, DeletingAnsweredNoAsksWithTheNumberAndChangesNothing) {
    BancoModi b(ConAssi(PareteRettangolare(300, 200)));
    Piazza(b, ModoInput::NuovaSezioneVerticale, 50, 100, 50, 100);
    Piazza(b, ModoInput::NuovaSezioneVerticale, 250, 100, 250, 100);
    const ProgettoParete prima = b.sessione.parete.Progetto();
    const int passi = b.PassiAnnulla();
    // The finder always answers index 1 (the section at 250), wherever the press lands.
    b.servizi.TrovaSezione = [](const Sessione&, const Vista&, float, float) { return 1; };
    b.finestra.RisposteDomande = {false};
    b.sessione.stato.Modo = ModoInput::CancellaSezione;
    EXPECT_EQ(PremiSezione(b.contesto, 1, 0, 0), DopoEvento::Ridisegna);
    ASSERT_EQ(b.finestra.Eventi.size() > 0, true);
    // The question names index 1 as "n. 2", one more than the index.
    EXPECT_NE(b.finestra.Eventi.back().find("Vuoi cancellare la sez. n. 2 ?"), std::string::npos);
    EXPECT_EQ(b.sessione.parete.Progetto(), prima);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::Inattivo);

    b.finestra.RisposteDomande = {true};
    b.sessione.stato.Modo = ModoInput::CancellaSezione;
    PremiSezione(b.contesto, 1, 0, 0);
    EXPECT_EQ(AscisseP1(b.sessione.parete), (std::vector<float>{50}));
    // The step count is read before the declined deletion, so a declined deletion adds no step and
    // the confirmed one adds exactly one.
    EXPECT_EQ(b.PassiAnnulla(), passi + 1);
}

// A section deleted by mistake was lost with its place on the sheet: the
// deletion took no undo step, so "Annulla" undid the section before it. A
// section placed between the file's decimals (any click of the mouse) came
// back from the snapshot a fraction of a millimetre away from where it was.
TEST(ModiSezione, ADeletedSectionComesBackWholeByOneUndoAndGoesAgainByOneRedo) {
    struct Caso {
        const char* nome;
        float xSinistra, yOrizzontale, xDestra;  // where the three sections are placed
        double angoloDir2;                       // of direction 2, degrees
    };
    const Caso casi[] = {
        {.nome = "on whole centimetres", .xSinistra = 50, .yOrizzontale = 80, .xDestra = 250,
         .angoloDir2 = 90},
        {.nome = "between the file's decimals", .xSinistra = 50.33371f, .yOrizzontale = 80.12345f,
         .xDestra = 249.87654f, .angoloDir2 = 90},
        {.nome = "on a skewed direction", .xSinistra = 50.33371f, .yOrizzontale = 80.12345f,
         .xDestra = 249.87654f, .angoloDir2 = 100},
    };
    for (const Caso& c : casi) {
        // Failures are labelled with the case name.
        SCOPED_TRACE(c.nome);
        Parete p = ConAssi(PareteRettangolare(300, 200));
        p.CosDir2 = std::cos(c.angoloDir2 * M_PI / 180);
        // Only direction 2 changes per case. The third case sets it to 100 degrees instead of 90.
        p.SinDir2 = std::sin(c.angoloDir2 * M_PI / 180);
        // Distributed layers the snapshots can hold: 12 mm at 20 cm.
        p.DiamDir1Piu = p.DiamDir2Piu = p.DiamDir1Meno = p.DiamDir2Meno = 12;
        p.PassoDir1Piu = p.PassoDir2Piu = p.PassoDir1Meno = p.PassoDir2Meno = 20.0f;
        BancoModi b(std::move(p));
        Piazza(b, ModoInput::NuovaSezioneVerticale, c.xSinistra, 100, c.xSinistra, 100);
        Piazza(b, ModoInput::NuovaSezioneOrizzontale, 150, c.yOrizzontale, 150, c.yOrizzontale);
        Piazza(b, ModoInput::NuovaSezioneVerticale, c.xDestra, 100, c.xDestra, 100);
        // The design, and the sheet that the sections lay out.
        const Parete conTre = b.sessione.parete;
        ASSERT_EQ(conTre.UltSezione, 2);
        const int passi = b.PassiAnnulla();

        // Sorted vertical first: index 1 is the one on the right.
        b.servizi.TrovaSezione = [](const Sessione&, const Vista&, float, float) { return 1; };
        b.finestra.RisposteDomande = {true};
        b.sessione.stato.Modo = ModoInput::CancellaSezione;
        PremiSezione(b.contesto, 1, 0, 0);
        const Parete conDue = b.sessione.parete;
        ASSERT_EQ(conDue.UltSezione, 1);
        // The deletion takes its own undo step and marks the history as modified.
        EXPECT_EQ(b.PassiAnnulla(), passi + 1);
        EXPECT_TRUE(b.sessione.storia.Modificata);

        AnnullaModifica(b.sessione, b.finestra);
        // Only the records in use are compared, since a deletion leaves stale records past the
        // count.
        EXPECT_EQ(ProgettoInUso(b.sessione.parete), ProgettoInUso(conTre));
        // The right-hand section must come back equal to the one before deletion, even when it was
        // placed between decimals or on a skewed direction.
        EXPECT_EQ(b.sessione.parete.Sezioni[1], conTre.Sezioni[1]);
        EXPECT_EQ(b.sessione.parete.EstTavola, conTre.EstTavola);
        EXPECT_EQ(b.sessione.parete.LarghezzaFoglio, conTre.LarghezzaFoglio);
        RipetiModifica(b.sessione, b.finestra);
        EXPECT_EQ(ProgettoInUso(b.sessione.parete), ProgettoInUso(conDue));
        EXPECT_EQ(b.sessione.parete.EstTavola, conDue.EstTavola);
        // Any message box raised by undo or redo fails the case, and all window events are
        // printed.
        EXPECT_TRUE(b.finestra.Messaggi().empty()) << testing::PrintToString(b.finestra.Eventi);
    }
}

TEST(ModiSezione, APressOnNothingInDeleteOrMoveKeepsTheMode) {
    for (int modo : {ModoInput::CancellaSezione, ModoInput::SpostaSezione}) {
        BancoModi b(ConAssi(PareteRettangolare(300, 200)));
        b.sessione.stato.Modo = modo;
        // With the bench's default finder, a press at (10, 10) selects nothing. It returns Nulla,
        // keeps the mode and records no window event.
        EXPECT_EQ(PremiSezione(b.contesto, 1, 10, 10), DopoEvento::Nulla);
        EXPECT_EQ(b.sessione.stato.Modo, modo);
        EXPECT_TRUE(b.finestra.Eventi.empty());
    }
}

TEST(ModiSezione, AMoveKeepsIndexAndOrientationAndARefusedOneTheOldRecord) {
    BancoModi b(ConAssi(PareteRettangolare(300, 200)));
    Piazza(b, ModoInput::NuovaSezioneVerticale, 50, 100, 50, 100);
    Piazza(b, ModoInput::NuovaSezioneVerticale, 150, 100, 150, 100);
    // The finder always selects index 0, the section at 50.
    b.servizi.TrovaSezione = [](const Sessione&, const Vista&, float, float) { return 0; };
    const int passi = b.PassiAnnulla();
    Piazza(b, ModoInput::SpostaSezione, 50, 100, 280, 100);
    // After the move to 280 the section keeps index 0 and is not re-sorted past the one at 150.
    EXPECT_EQ(AscisseP1(b.sessione.parete), (std::vector<float>{280, 150}));
    EXPECT_EQ(b.sessione.parete.Sezioni[0].Orizzontale, 0);
    EXPECT_EQ(b.PassiAnnulla(), passi + 1);

    const LineaSezione prima = b.sessione.parete.Sezioni[0];
    // A release at x 400 lies outside the 300-wide wall, so the move is refused and record 0 is
    // left untouched.
    Piazza(b, ModoInput::SpostaSezione, 280, 100, 400, 100);
    EXPECT_EQ(b.sessione.parete.Sezioni[0], prima);
    EXPECT_EQ(b.finestra.Messaggi().size(), 1u);
}

TEST(ModiSezione, AHeldIndexNamingNoSectionEndsTheMoveWritingNothing) {
    BancoModi b(ConAssi(PareteRettangolare(300, 200)));
    b.sessione.stato.Modo = ModoInput::SpostaSezioneInCorso;
    // Index 3 names no record, since this wall has no sections.
    b.sessione.stato.IndiceSezione = 3;
    const ProgettoParete prima = b.sessione.parete.Progetto();
    // A release with that index returns Ridisegna, writes nothing and ends the mode.
    EXPECT_EQ(RilasciaSezione(b.contesto, 1, 100, 500), DopoEvento::Ridisegna);
    EXPECT_EQ(b.sessione.parete.Progetto(), prima);
    EXPECT_EQ(b.sessione.stato.Modo, ModoInput::Inattivo);
}
