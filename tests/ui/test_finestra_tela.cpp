#include "FinestraTela.h"
#include "ModificheCasuali.h"
#include "PuntiDiPresa.h"
#include "ZonaPresa.h"

#include "drawing/Vista.h"
#include "interaction/ModificaInCorso.h"
#include "model/Sessione.h"
#include "ui/ComandiFinestra.h"
#include "ui/FinestraPrincipale.h"
#include "ui/TelaQt.h"

#include <QLabel>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

std::string Visti(const CopioneDialoghi& c) {
    std::string s;
    for (const DialogoVisto& d : c.Visti) s += d.Titolo + ": " + d.Testo + "\n";
    return s;
}

}  // namespace

// The zone dialog is not wired yet: the drawn zone reaches it, is taken as
// cancelled and nothing is stored.
TEST_F(FinestraTela, AZoneDraggedInMode32OpensTheZoneDialogAndItsCloseStoresNothing) {
    const ProgettoParete prima = sessione.parete;
    const int passi = sessione.storia.UltimoAnnulla;
    Comando(Ids().IdInserisciIntegrativa);
    ASSERT_EQ(sessione.stato.Modo, ModoInput::NuovaZona);

    // The dialog host closes the zone dialog without pressing a button.
    Trascina(Qt::LeftButton, Pixel(270.0f, 20.0f), Pixel(390.0f, 240.0f));

    ASSERT_EQ(copione.Visti.size(), 1u) << Visti(copione);
    EXPECT_EQ(copione.Visti.front().Titolo.rfind("Armatura integrativa", 0), 0u);
    EXPECT_EQ(sessione.stato.PosAccettata, 0);
    EXPECT_EQ(sessione.stato.Modo, ModoInput::Inattivo);
    EXPECT_TRUE(static_cast<const ProgettoParete&>(sessione.parete) == prima);
    EXPECT_EQ(sessione.storia.UltimoAnnulla, passi);
}

TEST_F(FinestraTela, ANewHorizontalSectionOverTheWallAddsOneSectionAndOneUndoStep) {
    const int sezioni = sessione.parete.UltSezione;
    const int passi = sessione.storia.UltimoAnnulla;
    Comando(Ids().IdSezioneOrizz);
    ASSERT_EQ(sessione.stato.Modo, ModoInput::NuovaSezioneOrizzontale);

    const QPoint p = Pixel(250.0f, 310.0f);
    QTest::mousePress(Tela(), Qt::LeftButton, {}, p);
    EXPECT_EQ(sessione.stato.Modo, ModoInput::NuovaSezioneInCorso);
    QTest::mouseRelease(Tela(), Qt::LeftButton, {}, p);
    QCoreApplication::processEvents();

    EXPECT_EQ(sessione.parete.UltSezione, sezioni + 1);
    EXPECT_EQ(sessione.storia.UltimoAnnulla, passi + 1);
    EXPECT_EQ(sessione.stato.Modo, ModoInput::Inattivo);
    EXPECT_TRUE(copione.Visti.empty()) << Visti(copione);

    // The right button arms the command again.
    QTest::mouseClick(Tela(), Qt::RightButton, {}, p);
    EXPECT_EQ(sessione.stato.Modo, ModoInput::NuovaSezioneOrizzontale);
    EXPECT_EQ(sessione.parete.UltSezione, sezioni + 1);
}

// "Cancella sezione" answered "Sì", then "Annulla" and "Ripeti" as the user
// chooses them: the section comes back as it was, on the sheet too, and goes
// again. Placed by clicks, the sections lie between the file's decimals.
TEST_F(FinestraTela, ADeletedSectionComesBackByOneAnnullaAndGoesAgainByOneRipeti) {
    const auto clic = [this](QPoint p) {
        QTest::mousePress(Tela(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(Tela(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
    };
    Comando(Ids().IdSezioneVert);
    clic(Pixel(80.0f, 200.0f));
    Comando(Ids().IdSezioneOrizz);
    clic(Pixel(250.0f, 310.0f));
    Comando(Ids().IdSezioneVert);
    clic(Pixel(450.0f, 200.0f));
    const Parete conTre = sessione.parete;
    ASSERT_EQ(conTre.UltSezione, 2) << Visti(copione);
    const int passi = sessione.storia.UltimoAnnulla;

    // Sorted vertical first: index 1 is the one at x = 450.
    const LineaSezione& s = conTre.Sezioni[1];
    Comando(Ids().IdCancellaSezione);
    copione.Pulsanti = {QMessageBox::Yes};
    clic(Pixel((s.P0.X + s.P1.X) / 2, (s.P0.Y + s.P1.Y) / 2));
    ASSERT_EQ(copione.Visti.size(), 1u) << Visti(copione);
    EXPECT_EQ(copione.Visti[0].Testo, "Vuoi cancellare la sez. n. 2 ?");
    ASSERT_EQ(sessione.parete.UltSezione, 1);
    EXPECT_EQ(sessione.storia.UltimoAnnulla, passi + 1);
    const Parete conDue = sessione.parete;

    const auto uguali = [](const Parete& a, const Parete& b) {
        EXPECT_EQ(a.UltSezione, b.UltSezione);
        for (int i = 0; i <= std::min(a.UltSezione, b.UltSezione); ++i)
            EXPECT_EQ(a.Sezioni[i], b.Sezioni[i]) << "section " << i + 1;
        EXPECT_EQ(a.EstTavola, b.EstTavola);
        EXPECT_EQ(a.LarghezzaFoglio, b.LarghezzaFoglio);
    };
    Comando(Ids().IdAnnulla);
    uguali(sessione.parete, conTre);
    Comando(Ids().IdRipeti);
    uguali(sessione.parete, conDue);
    EXPECT_EQ(copione.Visti.size(), 1u) << Visti(copione);
}

TEST_F(FinestraTela, APickingCommandForgetsTheLastHighlight) {
    sessione.stato.ElementoEvidenziato = 3;
    Comando(Ids().IdCancellaSezione);
    EXPECT_EQ(sessione.stato.ElementoEvidenziato, -1);
}

// Enter closes the zone under edit: here one too small, which ends quietly.
TEST_F(FinestraTela, EnterClosesTheZoneUnderEdit) {
    sessione.stato.Modo = ModoInput::ModificaZona;
    finestra->ImpostaPrompt("Modifica la zona");
    QTest::keyClick(Tela(), Qt::Key_Return);
    EXPECT_TRUE(finestra->Prompt().text().isEmpty());
    EXPECT_EQ(sessione.stato.Modo, ModoInput::Inattivo);
}

TEST_F(FinestraTela, AMiddleButtonDragPansTheViewAndKeepsTheMode) {
    const Vista prima = V();
    const QPoint da = Tela()->rect().center();
    Trascina(Qt::MiddleButton, da, da + QPoint(40, 20));
    const float scala = V().Scala;
    EXPECT_NEAR(V().FinXmin, prima.FinXmin - 40.0f / scala, 1e-2);
    EXPECT_NEAR(V().FinYmin, prima.FinYmin + 20.0f / scala, 1e-2);
    EXPECT_FLOAT_EQ(V().Scala, prima.Scala);
    EXPECT_EQ(sessione.stato.Modo, ModoInput::Inattivo);
}

TEST_F(FinestraTela, TheWheelZoomsInAndOut) {
    const float larghezza = V().FinXmax - V().FinXmin;
    Rotella(120);
    EXPECT_NEAR(V().FinXmax - V().FinXmin, 0.9f * larghezza, 1e-2);
    Rotella(-120);
    EXPECT_NEAR(V().FinXmax - V().FinXmin, 0.9f * larghezza * 1.1f, 1e-2);
}

// A dimension's first point, held in pixels, follows a zoom between clicks.
TEST_F(FinestraTela, AZoomBetweenTwoDimensionClicksMovesTheHeldPoint) {
    StatoInterfaccia& st = sessione.stato;
    st.Modo = SecondoPuntoQuota(ModoInput::QuotaOrizzontale);
    st.MisuraQuota1 = {400.0f, 0.0f};
    st.XQuota1 = XSchermo(V(), 400.0f);
    st.YQuota1 = YSchermo(V(), 0.0f);
    IniziaModificaInCorso(sessione);  // as the first click does
    const float prima = st.XQuota1;
    Rotella(120);
    EXPECT_NE(st.XQuota1, prima);
    EXPECT_FLOAT_EQ(st.XQuota1, XSchermo(V(), 400.0f));
    EXPECT_FLOAT_EQ(st.YQuota1, YSchermo(V(), 0.0f));
}

// The first point of a dimension takes the undo step; an undo right after it
// takes that step back, and the dimension with it: the clicks that follow
// draw a new one, with a step of its own, so the next undo gives the wall
// as the engineer saw it after the first.
TEST_F(FinestraTela, ADimensionBegunBeforeAnUndoIsDrawnAgainAsAStepOfItsOwn) {
    const Parete aperta = sessione.parete;
    const Parete& p = sessione.parete;
    // The bottom corners of the outer perimeter.
    const Punto a = AngoloInBasso(p, -1), b = AngoloInBasso(p, 1);
    Comando(Ids().IdQuotaOrizz);
    QTest::mouseClick(Tela(), Qt::LeftButton, {}, Pixel(b.X, b.Y));
    ASSERT_EQ(sessione.stato.Modo, SecondoPuntoQuota(ModoInput::QuotaOrizzontale));
    Comando(Ids().IdAnnulla);

    QTest::mouseClick(Tela(), Qt::LeftButton, {}, Pixel(a.X, a.Y));
    QTest::mouseClick(Tela(), Qt::LeftButton, {}, Pixel(b.X, b.Y));
    QTest::mouseClick(Tela(), Qt::LeftButton, {}, Pixel((a.X + b.X) / 2, a.Y - 60));
    ASSERT_EQ(p.UltQuota, aperta.UltQuota + 1);
    EXPECT_NEAR(p.Quote[p.UltQuota].XA, a.X, 0.01f);
    EXPECT_NEAR(p.Quote[p.UltQuota].XB, b.X, 0.01f);

    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, aperta));
}

// Ctrl+Z while a label is still being dragged: the drag stores its step at
// the release, from the state it began in, so an undo between would have
// that step stored over the state the undo reached (two zones, the first
// one's label picked: the state with one zone was lost). The undo waits for
// the release; then every state comes back, one undo each.
TEST_F(FinestraTela, AnUndoDuringALabelDragDoesNothingAndEveryStateStaysReachable) {
    const Parete aperta = sessione.parete;
    ASSERT_NO_FATAL_FAILURE(DueZone());
    const int prima = dueZone.UltPosizione - 1;
    Comando(Ids().IdVisIntegrativa);
    Comando(Ids().IdSpostaEtichetta);

    const QPoint etichetta = Etichetta(prima);
    Premi(Qt::LeftButton, etichetta);
    ASSERT_EQ(sessione.stato.Modo, ModoInput::TrascinaCentroEtichetta);
    Muovi(etichetta + QPoint(20, 0), Qt::LeftButton);
    Comando(Ids().IdAnnulla);
    EXPECT_EQ(sessione.parete.UltPosizione, dueZone.UltPosizione);
    Muovi(etichetta + QPoint(40, 10), Qt::LeftButton);
    Rilascia(Qt::LeftButton, etichetta + QPoint(40, 10));
    ASSERT_EQ(sessione.parete.UltPosizione, dueZone.UltPosizione);
    EXPECT_NE(sessione.parete.Posizioni[prima].XEtichetta, dueZone.Posizioni[prima].XEtichetta);

    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, dueZone));
    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, unaZona));
    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, aperta));
}
