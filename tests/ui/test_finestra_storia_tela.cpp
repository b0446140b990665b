// The undo history of the canvas edits through the real window: each edit
// completed is one step, and a drag keeps the canvas until its release,
// whatever else the engineer presses or chooses meanwhile.

#include "FinestraTela.h"
#include "ModificheCasuali.h"
#include "ZonaPresa.h"

#include "model/Sessione.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The zone dialogs answer "Ok"; the boxes as the script says.
class StoriaTela : public FinestraTela {
protected:
    void SetUp() override {
        Avvia();
        finestra->Dialoghi().ImpostaCopione([this](QDialog& d) {
            if (qobject_cast<QMessageBox*>(&d) == nullptr)
                if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("Command2"))) {
                    copione.Visti.push_back({.Titolo = d.windowTitle().toStdString(), .Testo = {}});
                    ok->click();
                    return d.result();
                }
            return copione(d);
        });
    }

    void Premi(Qt::MouseButton pulsante, QPoint p) { QTest::mousePress(Tela(), pulsante, {}, p); }
    void Rilascia(Qt::MouseButton pulsante, QPoint p) {
        QTest::mouseRelease(Tela(), pulsante, {}, p);
        QCoreApplication::processEvents();
    }
    // Two zones stored, their states kept.
    void DueZone() {
        ASSERT_TRUE(PosaZonaPresa(sessione, *finestra, {.x1 = 300, .y1 = 40, .x2 = 480, .y2 = 200}, 20.0f));
        unaZona = sessione.parete;
        ASSERT_TRUE(PosaZonaPresa(sessione, *finestra, {.x1 = 20, .y1 = 280, .x2 = 300, .y2 = 380}, 20.0f));
        dueZone = sessione.parete;
    }
    // The window loses the activation to another program: the release of a
    // button held goes there.
    void Disattiva() {
        QEvent e(QEvent::WindowDeactivate);
        QApplication::sendEvent(Tela(), &e);
    }
    QPoint Etichetta(int k) {
        const PosizioneArm& pos = sessione.parete.Posizioni[k];
        return Pixel(pos.XEtichetta, pos.YEtichetta);
    }

    Parete unaZona, dueZone;
};

// The right button pressed while a label is dragged re-armed "Sposta
// etichetta": the release found no drag, the label's change stayed open, and
// the next label picked closed it by putting back the design of before the
// drag, over every change made since (here a third zone).
TEST_F(StoriaTela, TheRightButtonDuringALabelDragLeavesItToItsRelease) {
    ASSERT_NO_FATAL_FAILURE(DueZone());
    Comando(Ids().IdVisIntegrativa);
    Comando(Ids().IdSpostaEtichetta);
    const int passi = sessione.storia.UltimoAnnulla;

    const QPoint da = Etichetta(0), a = da + QPoint(40, 10);
    Premi(Qt::LeftButton, da);
    ASSERT_EQ(sessione.stato.Modo, ModoInput::TrascinaCentroEtichetta);
    Muovi(da + QPoint(20, 0), Qt::LeftButton);
    Premi(Qt::RightButton, da + QPoint(20, 0));
    Rilascia(Qt::RightButton, da + QPoint(20, 0));
    Muovi(a, Qt::LeftButton);
    Rilascia(Qt::LeftButton, a);
    EXPECT_EQ(sessione.stato.Modo, ModoInput::Inattivo);
    EXPECT_EQ(sessione.storia.UltimoAnnulla, passi + 1);
    const Parete spostata = sessione.parete;
    EXPECT_NE(spostata.Posizioni[0].XEtichetta, dueZone.Posizioni[0].XEtichetta);

    ASSERT_TRUE(PosaZonaPresa(sessione, *finestra, {.x1 = 500, .y1 = 20, .x2 = 590, .y2 = 120}, 20.0f));
    const Parete treZone = sessione.parete;
    Comando(Ids().IdSpostaEtichetta);
    const QPoint b = Etichetta(1);
    Premi(Qt::LeftButton, b);
    Rilascia(Qt::LeftButton, b);
    EXPECT_EQ(sessione.parete.UltPosizione, treZone.UltPosizione);

    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, treZone));
    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, spostata));
    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, dueZone));
}

// A release lost while a label is dragged lets undo and redo through again.
// The undo ends the drag: the release that follows stores nothing, so the
// state the undo reached is not written over with the one the drag began in.
TEST_F(StoriaTela, ALabelDragWhoseReleaseWasLostEndsAtTheUndo) {
    const Parete aperta = sessione.parete;
    ASSERT_NO_FATAL_FAILURE(DueZone());
    Comando(Ids().IdVisIntegrativa);
    Comando(Ids().IdSpostaEtichetta);
    const QPoint da = Etichetta(0);
    Premi(Qt::LeftButton, da);
    Muovi(da + QPoint(20, 0), Qt::LeftButton);
    Disattiva();
    Comando(Ids().IdAnnulla);
    ASSERT_TRUE(StessoProgetto(sessione.parete, unaZona));
    Muovi(da + QPoint(40, 10), Qt::LeftButton);
    Rilascia(Qt::LeftButton, da + QPoint(40, 10));
    EXPECT_TRUE(StessoProgetto(sessione.parete, unaZona));
    EXPECT_EQ(sessione.stato.Modo, ModoInput::SpostaEtichetta);

    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, aperta));
    Comando(Ids().IdRipeti);
    EXPECT_TRUE(StessoProgetto(sessione.parete, unaZona));
    Comando(Ids().IdRipeti);
    EXPECT_EQ(sessione.parete.UltPosizione, dueZone.UltPosizione);
}

// The same for a section placed: its press took the step, its release adds
// it. After the undos the release adds nothing to the state they reached.
TEST_F(StoriaTela, ASectionWhoseReleaseWasLostEndsAtTheUndo) {
    ASSERT_NO_FATAL_FAILURE(DueZone());
    for (const int id : {Ids().IdSezioneOrizz, Ids().IdSpostaSezione}) {
        SCOPED_TRACE(id);
        const Parete prima = sessione.parete;
        const int passi = sessione.storia.IndiceAnnulla;
        Comando(id);
        // The section placed first lies at y = 310, across the wall.
        const QPoint da = Pixel(250.0f, 310.0f), a = Pixel(250.0f, 330.0f);
        Premi(Qt::LeftButton, da);
        ASSERT_EQ(sessione.stato.Modo, id == Ids().IdSezioneOrizz ? ModoInput::NuovaSezioneInCorso
                                                                  : ModoInput::SpostaSezioneInCorso);
        Muovi(a, Qt::LeftButton);
        Disattiva();
        Comando(Ids().IdAnnulla);
        Comando(Ids().IdAnnulla);
        const Parete vista = sessione.parete;
        ASSERT_EQ(sessione.storia.IndiceAnnulla, passi - 1);
        Rilascia(Qt::LeftButton, a);
        EXPECT_TRUE(StessoProgetto(sessione.parete, vista));
        Comando(Ids().IdAnnulla);
        Comando(Ids().IdRipeti);
        EXPECT_TRUE(StessoProgetto(sessione.parete, vista));
        // Back to where the drag began, for the next one.
        Comando(Ids().IdRipeti);
        EXPECT_TRUE(StessoProgetto(sessione.parete, prima));
        if (id == Ids().IdSezioneOrizz) {
            // A section to move, placed without an interruption: one step.
            Comando(id);
            Premi(Qt::LeftButton, da);
            Rilascia(Qt::LeftButton, da);
            ASSERT_EQ(sessione.parete.UltSezione, prima.UltSezione + 1);
            EXPECT_EQ(sessione.storia.IndiceAnnulla, passi + 1);
        }
    }
}

}  // namespace
