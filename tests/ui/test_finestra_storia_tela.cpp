// The undo history of the canvas edits through the real window: each edit
// completed is one step, and a drag keeps the canvas until its release,
// whatever else the engineer presses or chooses meanwhile.

#include "FinestraTela.h"
#include "ModificheCasuali.h"
#include "PuntiDiPresa.h"
#include "ZonaPresa.h"

#include "interaction/ModificaDiffusa.h"
#include "model/Sessione.h"

#include <QMessageBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>

namespace {

// The dialogs with buttons of their own answer with the next one of
// Bottoni, "Command2" ("Ok" of the zone dialog) when none is left; the
// boxes as the script says.
class StoriaTela : public FinestraTela {
public:
    // What the cases of the table below reach.
    using FinestraDiProva::Comando;
    using FinestraDiProva::copione;
    using FinestraDiProva::file;
    using FinestraDiProva::finestra;
    using FinestraDiProva::sessione;
    using FinestraTela::dueZone;
    using FinestraTela::DueZone;
    using FinestraTela::Etichetta;
    using FinestraTela::Ids;
    using FinestraTela::Pixel;
    using FinestraTela::Premi;
    using FinestraTela::Rilascia;
    using FinestraTela::Tela;
    using FinestraTela::Trascina;
    using FinestraTela::unaZona;

    // Replaces the script Avvia set: message boxes still go to copione, any other dialog gets the
    // button named at the front of Bottoni clicked, or Command2 when Bottoni is empty, and a
    // dialog without that button is left to copione.
    void SetUp() override {
        Avvia();
        finestra->Dialoghi().ImpostaCopione([this](QDialog& d) {
            if (qobject_cast<QMessageBox*>(&d) != nullptr) return copione(d);
            QString nome = QStringLiteral("Command2");
            if (!Bottoni.empty()) {
                nome = QString::fromLatin1(Bottoni.front());
                Bottoni.pop_front();
            }
            // Buttons are found by object name; each dialog uses up one name from Bottoni, even
            // when it has no button so called.
            auto* bottone = d.findChild<QPushButton*>(nome);
            if (bottone == nullptr) return copione(d);
            // Recorded like copione's entries, with the title only, so tests counting Visti see
            // these dialogs too.
            copione.Visti.push_back({.Titolo = d.windowTitle().toStdString(), .Testo = {}});
            bottone->click();
            // The click runs the button's own handler, and the result it left on the dialog is
            // handed back as the dialog's answer.
            return d.result();
        });
    }

    // Set by a case just before the action that opens the dialog.
    std::deque<const char*> Bottoni;

    // The window loses the activation to another program: the release of a
    // button held goes there.
    void Disattiva() {
        // The canvas gets the deactivation directly while the mouse button still counts as held; a
        // later Rilascia then plays the release that arrives after it.
        QEvent e(QEvent::WindowDeactivate);
        QApplication::sendEvent(Tela(), &e);
    }
    // The mark a zone is picked by: its centroid in the map views, its label
    // in the zone views.
    QPoint Marca(int k) {
        const PosizioneArm& pos = sessione.parete.Posizioni[k];
        if (sessione.stato.StatoVista > 13) return Etichetta(k);
        return Pixel(pos.XBaricentro, pos.YBaricentro);
    }
    // With VistaTraClic a view command in and one out follow each click, as
    // an engineer moves about between the clicks of an edit.
    void Clic(QPoint p) {
        // Pixel arguments are worked out before the call, so with VistaTraClic set each later
        // click's point comes from the view as the zoom in and out left it.
        Premi(Qt::LeftButton, p);
        Rilascia(Qt::LeftButton, p);
        if (!VistaTraClic) return;
        Comando(Ids().IdAvvicina);
        Muovi(Tela()->rect().center(), Qt::NoButton);
        Comando(Ids().IdAllontana);
    }
    bool VistaTraClic = false;
    // The pixels of a model length.
    int Pixels(float cm) { return Pixel(cm, 0).x() - Pixel(0, 0).x(); }
    QPoint SullaQuota(int k) {
        // MezzoQuota gives the dimension's middle point, where the pick tools click.
        const Punto m = MezzoQuota(sessione.parete.Quote[k]);
        return Pixel(m.X, m.Y);
    }
    void Sezione() {
        // The horizontal section at y = 310 cm that the move and delete cases later pick.
        Comando(Ids().IdSezioneOrizz);
        Clic(Pixel(250.0f, 310.0f));
        ASSERT_GE(sessione.parete.UltSezione, 0);
    }
    void Solaio() {
        Comando(Ids().IdInserisciSolaio);
        // Command1_0 answers the slab dialog the click opens; the click must leave at least one
        // slab.
        Bottoni = {"Command1_0"};
        Clic(Pixel(250.0f, 200.0f));
        ASSERT_GE(sessione.parete.UltSolaio, 0);
    }
    // Press, release, double click, release, as the platform gives them.
    void DoppioClic(QPoint p) {
        Premi(Qt::LeftButton, p);
        Rilascia(Qt::LeftButton, p);
        QMouseEvent doppio(QEvent::MouseButtonDblClick, p, Tela()->mapToGlobal(p), Qt::LeftButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(Tela(), &doppio);
        Rilascia(Qt::LeftButton, p);
    }
    void ClicDestro(QPoint p) {
        Premi(Qt::RightButton, p);
        Rilascia(Qt::RightButton, p);
    }
};

// The right button pressed while a label is dragged re-armed "Sposta
// etichetta": the release found no drag, the label's change stayed open, and
// the next label picked closed it by putting back the design of before the
// drag, over every change made since (here a third zone).
TEST_F(StoriaTela, TheRightButtonDuringALabelDragLeavesItToItsRelease) {
    ASSERT_NO_FATAL_FAILURE(DueZone());
    Comando(Ids().IdVisIntegrativa);
    Comando(Ids().IdSpostaEtichetta);
    // The history's top before the drag, to count the steps the drag adds.
    const int passi = sessione.storia.UltimoAnnulla;

    const QPoint da = Etichetta(0), a = da + QPoint(40, 10);
    // The press on the label starts the drag proper.
    Premi(Qt::LeftButton, da);
    ASSERT_EQ(sessione.stato.Modo, ModoInput::TrascinaCentroEtichetta);
    Muovi(da + QPoint(20, 0), Qt::LeftButton);
    // The right button goes down and up while the left is still held.
    Premi(Qt::RightButton, da + QPoint(20, 0));
    Rilascia(Qt::RightButton, da + QPoint(20, 0));
    Muovi(a, Qt::LeftButton);
    // The left release ends the drag: the tool goes idle and exactly one step is added.
    Rilascia(Qt::LeftButton, a);
    EXPECT_EQ(sessione.stato.Modo, ModoInput::Inattivo);
    EXPECT_EQ(sessione.storia.UltimoAnnulla, passi + 1);
    const Parete spostata = sessione.parete;
    EXPECT_NE(spostata.Posizioni[0].XEtichetta, dueZone.Posizioni[0].XEtichetta);

    // A third zone stored as its own change, after the label's step.
    ASSERT_TRUE(PosaZonaPresa(sessione, *finestra, {.x1 = 500, .y1 = 20, .x2 = 590, .y2 = 120}, 20.0f));
    const Parete treZone = sessione.parete;
    Comando(Ids().IdSpostaEtichetta);
    const QPoint b = Etichetta(1);
    // A label picked and let go in place adds no position.
    Premi(Qt::LeftButton, b);
    Rilascia(Qt::LeftButton, b);
    EXPECT_EQ(sessione.parete.UltPosizione, treZone.UltPosizione);

    // Three undos go back one change each, third zone, label move, then to two zones, so the
    // label's change was closed at its own release.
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
    // The wall as opened, before any zone.
    const Parete aperta = sessione.parete;
    ASSERT_NO_FATAL_FAILURE(DueZone());
    Comando(Ids().IdVisIntegrativa);
    Comando(Ids().IdSpostaEtichetta);
    const QPoint da = Etichetta(0);
    // The drag starts and moves, then the window loses the activation with the left button still
    // down.
    Premi(Qt::LeftButton, da);
    Muovi(da + QPoint(20, 0), Qt::LeftButton);
    Disattiva();
    // The undo drops the second zone and ends the drag, which had not yet made a step.
    Comando(Ids().IdAnnulla);
    ASSERT_TRUE(StessoProgetto(sessione.parete, unaZona));
    Muovi(da + QPoint(40, 10), Qt::LeftButton);
    // The late release stores nothing and leaves the tool armed.
    Rilascia(Qt::LeftButton, da + QPoint(40, 10));
    EXPECT_TRUE(StessoProgetto(sessione.parete, unaZona));
    EXPECT_EQ(sessione.stato.Modo, ModoInput::SpostaEtichetta);

    // The history still runs both ways: back to the opened wall, then forward twice to two
    // positions.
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
    // A new section first, then the move of the section the first round leaves at y = 310.
    for (const int id : {Ids().IdSezioneOrizz, Ids().IdSpostaSezione}) {
        SCOPED_TRACE(id);
        const Parete prima = sessione.parete;
        // IndiceAnnulla before the press; the press itself takes a step.
        const int passi = sessione.storia.IndiceAnnulla;
        Comando(id);
        // The section placed first lies at y = 310, across the wall.
        const QPoint da = Pixel(250.0f, 310.0f), a = Pixel(250.0f, 330.0f);
        Premi(Qt::LeftButton, da);
        ASSERT_EQ(sessione.stato.Modo, id == Ids().IdSezioneOrizz ? ModoInput::NuovaSezioneInCorso
                                                                  : ModoInput::SpostaSezioneInCorso);
        Muovi(a, Qt::LeftButton);
        Disattiva();
        // Two undos: the first takes back the press's step, the second the one before, leaving
        // passi - 1.
        Comando(Ids().IdAnnulla);
        Comando(Ids().IdAnnulla);
        const Parete vista = sessione.parete;
        ASSERT_EQ(sessione.storia.IndiceAnnulla, passi - 1);
        Rilascia(Qt::LeftButton, a);
        EXPECT_TRUE(StessoProgetto(sessione.parete, vista));
        // An undo and a redo around that state meet it again, and one more redo comes back to
        // passi, the design before the press.
        Comando(Ids().IdAnnulla);
        Comando(Ids().IdRipeti);
        EXPECT_TRUE(StessoProgetto(sessione.parete, vista));
        // Back to where the drag began, for the next one.
        Comando(Ids().IdRipeti);
        EXPECT_TRUE(StessoProgetto(sessione.parete, prima));
        // The section for the next round, placed by press and release at once: index passi + 1.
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

// Each canvas edit completed, also with view commands between its clicks:
// one undo step, one undo gives the design before it, one redo after it.
// A level mark deleted takes no step: undo goes back past the step before
// it. The view modes change no design and take no step.
struct CasoModo {
    const char* nome;
    // Runs after the two zones, before the view command and before the design is taken as prima.
    void (*prepara)(StoriaTela&) = nullptr;
    void (*modifica)(StoriaTela&) = nullptr;
    // Steps the edit is expected to add: 0 for the view tools and for deleting a level mark.
    int passi = 1;
    bool cambia = true;  // the design changes
};

// Lets the test runner print a case by its name.
void PrintTo(const CasoModo& c, std::ostream* os) { *os << c.nome; }

// Each case runs twice: with and without view commands between its clicks.
class ModiTela : public StoriaTela, public testing::WithParamInterface<std::tuple<CasoModo, bool>> {};

TEST_P(ModiTela, OgniModificaUnPasso) {
    const auto& [caso, vistaTraClic] = GetParam();
    ASSERT_NO_FATAL_FAILURE(DueZone());
    if (caso.prepara) {
        ASSERT_NO_FATAL_FAILURE(caso.prepara(*this));
    }
    // Every edit starts from the same view command, taken before prima so it falls in no step.
    Comando(Ids().IdVisIntegrativa);
    const Parete prima = sessione.parete;
    const int indice = sessione.storia.IndiceAnnulla;
    VistaTraClic = vistaTraClic;
    ASSERT_NO_FATAL_FAILURE(caso.modifica(*this));
    const Parete dopo = sessione.parete;
    // The design differs from prima exactly when the case says it changes.
    EXPECT_EQ(StessoProgetto(dopo, prima), !caso.cambia);
    EXPECT_EQ(sessione.storia.IndiceAnnulla, indice + caso.passi);
    // UltimoAnnulla equals IndiceAnnulla: the edit left nothing to redo.
    EXPECT_EQ(sessione.storia.UltimoAnnulla, indice + caso.passi);
    // The view tools have no step to take back.
    if (caso.passi == 0 && !caso.cambia) return;
    Comando(Ids().IdAnnulla);
    // With one step, undo gives prima; the only case with no step but a change, the level mark,
    // falls back past the second zone's step to unaZona.
    EXPECT_TRUE(StessoProgetto(sessione.parete, caso.passi == 1 ? prima : unaZona));
    Comando(Ids().IdRipeti);
    EXPECT_TRUE(StessoProgetto(sessione.parete, dopo));
}

INSTANTIATE_TEST_SUITE_P(
    Modi, ModiTela,
    testing::Combine(
        testing::Values(
            CasoModo{.nome = "NuovaZona",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdInserisciIntegrativa);
                             // The drag from (520, 20) to (590, 120) cm draws the third zone,
                             // index 2.
                             t.Trascina(Qt::LeftButton, t.Pixel(520, 20), t.Pixel(590, 120));
                             EXPECT_EQ(t.sessione.parete.UltPosizione, 2);
                         }},
            CasoModo{.nome = "CopiaArmatura",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdCopiaArmatura);
                             const QPoint da = t.Marca(0);
                             // The zone is dragged 200 cm right from its mark, the copy stays
                             // under edit, and the right click stores it as index 2.
                             t.Trascina(Qt::LeftButton, da, da + QPoint(t.Pixels(200), 0));
                             EXPECT_EQ(t.sessione.stato.Modo, ModoInput::ModificaZona);
                             t.ClicDestro(da);
                             EXPECT_EQ(t.sessione.parete.UltPosizione, 2);
                         }},
            CasoModo{.nome = "SpostaArmatura",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdSpostaArmatura);
                             const QPoint da = t.Marca(0);
                             // Moved 30 cm worth of pixels up the screen; the right click
                             // confirms, and the count stays at two zones.
                             t.Trascina(Qt::LeftButton, da, da + QPoint(0, -t.Pixels(30)));
                             t.ClicDestro(da);
                             EXPECT_EQ(t.sessione.parete.UltPosizione, 1);
                         }},
            CasoModo{.nome = "CancellaArmatura",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdCancellaIntegrativa);
                             // The Yes is queued before the click so the confirmation box finds
                             // it.
                             t.copione.Pulsanti = {QMessageBox::Yes};
                             t.Clic(t.Marca(0));
                             EXPECT_EQ(t.sessione.parete.UltPosizione, 0);
                         }},
            // Opened by a double click, "Modifica perimetro", the centre grip
            // dragged up, closed with Enter and "Ok".
            CasoModo{.nome = "RiformaZona",
                     .modifica =
                         [](StoriaTela& t) {
                             // Command1 answers the dialog the double click opens.
                             t.Bottoni = {"Command1"};
                             t.DoppioClic(t.Marca(0));
                             ASSERT_EQ(t.sessione.stato.Modo, ModoInput::ModificaZona);
                             const auto& vt = t.sessione.stato.PosCorrente.Vertici;
                             // The centre grip is the midpoint of vertices 0 and 2.
                             const QPoint centro = t.Pixel((vt[0].X + vt[2].X) / 2, (vt[0].Y + vt[2].Y) / 2);
                             t.Trascina(Qt::LeftButton, centro, centro + QPoint(0, -t.Pixels(30)));
                             // Enter ends the edit; the dialog that follows gets the default
                             // Command2 and the tool goes idle.
                             QTest::keyClick(t.Tela(), Qt::Key_Return);
                             EXPECT_EQ(t.sessione.stato.Modo, ModoInput::Inattivo);
                         }},
            CasoModo{.nome = "CopiaLatoOpposto",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdCopiaOpposto);
                             // One click on the mark copies the zone to the other face as index 2.
                             t.Clic(t.Marca(0));
                             EXPECT_EQ(t.sessione.parete.UltPosizione, 2);
                         }},
            CasoModo{.nome = "CopiaMultipla",
                     .modifica =
                         [](StoriaTela& t) {
                             // It picks by the centroids in the zone views.
                             t.Comando(t.Ids().IdDisponiIntegrative);
                             // Two clicks and a Yes make one new position.
                             t.Comando(t.Ids().IdCopiaMultiplaOpposto);
                             t.copione.Pulsanti = {QMessageBox::Yes};
                             t.Clic(t.Pixel(250, 10));
                             t.Clic(t.Pixel(495, 230));
                             EXPECT_EQ(t.sessione.parete.UltPosizione, 2);
                         }},
            CasoModo{.nome = "SpostaEtichetta",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdSpostaEtichetta);
                             const QPoint da = t.Etichetta(0);
                             // The label moves 40 pixels right and 10 down the screen.
                             t.Trascina(Qt::LeftButton, da, da + QPoint(40, 10));
                         }},
            CasoModo{.nome = "SezioneOrizzontale",
                     .modifica = [](StoriaTela& t) { ASSERT_NO_FATAL_FAILURE(t.Sezione()); }},
            CasoModo{.nome = "SezioneVerticale",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdSezioneVert);
                             // A click at x = 450 cm places the first vertical section, index 0.
                             t.Clic(t.Pixel(450, 200));
                             EXPECT_EQ(t.sessione.parete.UltSezione, 0);
                         }},
            CasoModo{.nome = "SpostaSezione",
                     .prepara = [](StoriaTela& t) { ASSERT_NO_FATAL_FAILURE(t.Sezione()); },
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdSpostaSezione);
                             // The section is dragged from y = 310 to 330 cm.
                             t.Trascina(Qt::LeftButton, t.Pixel(250, 310), t.Pixel(250, 330));
                         }},
            CasoModo{.nome = "CancellaSezione",
                     .prepara = [](StoriaTela& t) { ASSERT_NO_FATAL_FAILURE(t.Sezione()); },
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdCancellaSezione);
                             t.copione.Pulsanti = {QMessageBox::Yes};
                             // Deleting the only section leaves UltSezione at -1.
                             t.Clic(t.Pixel(250, 310));
                             EXPECT_EQ(t.sessione.parete.UltSezione, -1);
                         }},
            CasoModo{.nome = "QuotaOrizzontale",
                     .modifica =
                         [](StoriaTela& t) {
                             const int quote = t.sessione.parete.UltQuota;
                             t.Comando(t.Ids().IdQuotaOrizz);
                             // Two points along the edge y = 0, then the click that places the
                             // dimension 60 cm off it.
                             t.Clic(t.Pixel(0, 0));
                             t.Clic(t.Pixel(800, 0));
                             t.Clic(t.Pixel(400, -60));
                             EXPECT_EQ(t.sessione.parete.UltQuota, quote + 1);
                         }},
            CasoModo{.nome = "QuotaVerticale",
                     .modifica =
                         [](StoriaTela& t) {
                             const int quote = t.sessione.parete.UltQuota;
                             t.Comando(t.Ids().IdQuotaVert);
                             // The same along x = 0, placed at x = -60.
                             t.Clic(t.Pixel(0, 0));
                             t.Clic(t.Pixel(0, 400));
                             t.Clic(t.Pixel(-60, 200));
                             EXPECT_EQ(t.sessione.parete.UltQuota, quote + 1);
                         }},
            CasoModo{.nome = "QuotaAllineata",
                     .modifica =
                         [](StoriaTela& t) {
                             const int quote = t.sessione.parete.UltQuota;
                             t.Comando(t.Ids().IdQuotaAllineata);
                             // From (500, 400) to (800, 250), placed through (700, 380).
                             t.Clic(t.Pixel(500, 400));
                             t.Clic(t.Pixel(800, 250));
                             t.Clic(t.Pixel(700, 380));
                             EXPECT_EQ(t.sessione.parete.UltQuota, quote + 1);
                         }},
            CasoModo{.nome = "QuotaturaContinua",
                     .modifica =
                         [](StoriaTela& t) {
                             const int quote = t.sessione.parete.UltQuota;
                             t.Comando(t.Ids().IdQuotaturaContinua);
                             // Dimension 0 spans the top, 0 to 500 cm; two links.
                             t.Clic(t.SullaQuota(0));
                             t.Clic(t.Pixel(800, 250));
                             t.Clic(t.Pixel(0, 0));
                             // Each point adds a link and the tool stays ready for another, yet
                             // both links make the one default step.
                             EXPECT_EQ(t.sessione.stato.Modo, ModoInput::QuotaturaContinuaPunto);
                             EXPECT_EQ(t.sessione.parete.UltQuota, quote + 2);
                         }},
            CasoModo{.nome = "CancellaQuota",
                     .modifica =
                         [](StoriaTela& t) {
                             const int quote = t.sessione.parete.UltQuota;
                             t.Comando(t.Ids().IdCancellaQuota);
                             t.Clic(t.SullaQuota(0));
                             EXPECT_EQ(t.sessione.parete.UltQuota, quote - 1);
                         }},
            CasoModo{.nome = "CancellaQuotaLivello",
                     .modifica =
                         [](StoriaTela& t) {
                             // A reference to the live wall, so the checks after the click read
                             // the new counts.
                             const Parete& p = t.sessione.parete;
                             const QuotaLivello& l = p.QuoteLivello[p.NumQuoteLivello - 1];
                             const int quote = p.UltQuota, livelli = p.NumQuoteLivello;
                             t.Comando(t.Ids().IdCancellaQuota);
                             t.Clic(t.Pixel(l.X, l.Y));
                             // Only the level mark goes: the dimensions keep their count.
                             EXPECT_EQ(p.UltQuota, quote);
                             EXPECT_EQ(p.NumQuoteLivello, livelli - 1);
                         },
                     .passi = 0},
            // "Ok" on the values it opened with: a step all the same.
            CasoModo{.nome = "VisibilitaQuota",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdVisibilitaQuota);
                             // Command1_1 answers the visibility dialog; the tool stays armed for
                             // the next dimension.
                             t.Bottoni = {"Command1_1"};
                             t.Clic(t.SullaQuota(0));
                             EXPECT_EQ(t.sessione.stato.Modo, ModoInput::VisibilitaQuota);
                         },
                     .cambia = false},
            CasoModo{.nome = "ZoomFinestra",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdZoom);
                             // Two corners of the zoom window; the tool then goes idle.
                             t.Clic(t.Pixel(100, 100));
                             t.Clic(t.Pixel(400, 300));
                             EXPECT_EQ(t.sessione.stato.Modo, ModoInput::Inattivo);
                         },
                     .passi = 0,
                     .cambia = false},
            CasoModo{.nome = "Panoramica",
                     .modifica =
                         [](StoriaTela& t) {
                             // Panned with the middle button, then back with the pan tool's left
                             // drag.
                             t.Trascina(Qt::MiddleButton, t.Pixel(100, 100), t.Pixel(200, 150));
                             t.Comando(t.Ids().IdTrascina);
                             t.Trascina(Qt::LeftButton, t.Pixel(200, 150), t.Pixel(100, 100));
                         },
                     .passi = 0,
                     .cambia = false},
            CasoModo{.nome = "SpostaQuota",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdSpostaQuota);
                             const QPoint su = t.SullaQuota(0);
                             // The first click picks dimension 0 and the second, 25 pixels off on
                             // each axis, drops it.
                             t.Clic(su);
                             EXPECT_EQ(t.sessione.stato.Modo, ModoInput::SpostaQuotaInCorso);
                             t.Clic(su + QPoint(25, 25));
                             EXPECT_EQ(t.sessione.stato.Modo, ModoInput::Inattivo);
                         }},
            CasoModo{.nome = "Solaio", .modifica = [](StoriaTela& t) { ASSERT_NO_FATAL_FAILURE(t.Solaio()); }},
            CasoModo{.nome = "PareteTrasversale",
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdInserisciParete);
                             // Command1_0 answers the dialog of the transverse wall, the first
                             // one, index 0.
                             t.Bottoni = {"Command1_0"};
                             t.Clic(t.Pixel(250, 200));
                             EXPECT_EQ(t.sessione.parete.UltParete, 0);
                         }},
            CasoModo{.nome = "CancellaSolaio",
                     .prepara = [](StoriaTela& t) { ASSERT_NO_FATAL_FAILURE(t.Solaio()); },
                     .modifica =
                         [](StoriaTela& t) {
                             t.Comando(t.Ids().IdCancellaSolaio);
                             // Deleting the only slab leaves UltSolaio at -1.
                             t.Clic(t.Pixel(250, 200));
                             EXPECT_EQ(t.sessione.parete.UltSolaio, -1);
                         }}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<CasoModo, bool>>& info) {
        // Cases with view commands between clicks get the suffix _ConViste.
        return std::string(std::get<0>(info.param).nome) + (std::get<1>(info.param) ? "_ConViste" : "");
    });

// An edit of several clicks interrupted between its clicks by another
// change, then carried on by the clicks the engineer had in mind: the design
// seen after the interruption is the current one, or one undo away, and the
// redo comes back to the end.
struct Interruzione {
    const char* nome;
    void (*prima)(StoriaTela&) = nullptr;  // before the edit begins
    // Runs while the edit is under way, between inizio and fine.
    void (*durante)(StoriaTela&) = nullptr;
};

struct Interrotta {
    const char* nome;
    // Starts the edit and leaves it between clicks; fine gives the clicks that complete it.
    void (*inizio)(StoriaTela&) = nullptr;
    void (*fine)(StoriaTela&) = nullptr;
};

void PrintTo(const Interruzione& c, std::ostream* os) { *os << c.nome; }
void PrintTo(const Interrotta& c, std::ostream* os) { *os << c.nome; }

// Every edit is tried against every interruption.
class ModificheInterrotte : public StoriaTela,
                            public testing::WithParamInterface<std::tuple<Interrotta, Interruzione>> {};

TEST_P(ModificheInterrotte, LoStatoVistoRestaRaggiungibile) {
    const auto& [modifica, interruzione] = GetParam();
    ASSERT_NO_FATAL_FAILURE(DueZone());
    Comando(Ids().IdVisIntegrativa);
    if (interruzione.prima) interruzione.prima(*this);
    ASSERT_NO_FATAL_FAILURE(modifica.inizio(*this));
    // NumeroStato before the interruption tells whether it changed anything.
    const int numero = sessione.storia.NumeroStato;
    interruzione.durante(*this);
    // A redo with nothing to redo (the edit's first click took a step)
    // leaves the edit to go on as one step.
    if (sessione.storia.NumeroStato == numero) return;
    const Parete visto = sessione.parete;
    ASSERT_NO_FATAL_FAILURE(modifica.fine(*this));
    // Clicks that leave the design as seen made no step, so there is nothing to undo.
    if (StessoProgetto(sessione.parete, visto)) return;
    const Parete fine = sessione.parete;
    // One undo takes back only the completed edit, and the redo brings it back.
    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, visto));
    Comando(Ids().IdRipeti);
    EXPECT_TRUE(StessoProgetto(sessione.parete, fine));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ModificheInterrotte,
    testing::Combine(
        testing::Values(
            Interrotta{.nome = "QuotaPrimoPunto",
                       .inizio =
                           [](StoriaTela& t) {
                               t.Comando(t.Ids().IdQuotaOrizz);
                               // First point of a horizontal dimension; fine gives the second and
                               // the placing click.
                               t.Clic(t.Pixel(0, 0));
                           },
                       .fine =
                           [](StoriaTela& t) {
                               t.Clic(t.Pixel(800, 0));
                               t.Clic(t.Pixel(400, -60));
                           }},
            Interrotta{.nome = "QuotaSecondoPunto",
                       .inizio =
                           [](StoriaTela& t) {
                               t.Comando(t.Ids().IdQuotaAllineata);
                               // Both points of an aligned dimension; fine gives only the placing
                               // click.
                               t.Clic(t.Pixel(500, 400));
                               t.Clic(t.Pixel(800, 250));
                           },
                       .fine = [](StoriaTela& t) { t.Clic(t.Pixel(700, 380)); }},
            Interrotta{.nome = "Catena",
                       .inizio =
                           [](StoriaTela& t) {
                               t.Comando(t.Ids().IdQuotaturaContinua);
                               // The chain started on dimension 0 with one point; fine adds the
                               // second.
                               t.Clic(t.SullaQuota(0));
                               t.Clic(t.Pixel(800, 250));
                           },
                       .fine = [](StoriaTela& t) { t.Clic(t.Pixel(0, 0)); }},
            Interrotta{.nome = "SpostaQuota",
                       .inizio =
                           [](StoriaTela& t) {
                               t.Comando(t.Ids().IdSpostaQuota);
                               // The dimension picked; fine drops it 25 pixels off.
                               t.Clic(t.SullaQuota(0));
                           },
                       .fine = [](StoriaTela& t) { t.Clic(t.SullaQuota(0) + QPoint(25, 25)); }},
            Interrotta{.nome = "ZonaSpostata",
                       .inizio =
                           [](StoriaTela& t) {
                               t.Comando(t.Ids().IdSpostaArmatura);
                               const QPoint da = t.Marca(0);
                               // Left under edit after the drag; fine's right click away from it
                               // confirms.
                               t.Trascina(Qt::LeftButton, da, da + QPoint(0, -t.Pixels(30)));
                               ASSERT_EQ(t.sessione.stato.Modo, ModoInput::ModificaZona);
                           },
                       .fine = [](StoriaTela& t) { t.ClicDestro(t.Pixel(400, 300)); }},
            Interrotta{.nome = "ZonaCopiata",
                       .inizio =
                           [](StoriaTela& t) {
                               t.Comando(t.Ids().IdCopiaArmatura);
                               const QPoint da = t.Marca(0);
                               // The same for a copy dragged 200 cm right.
                               t.Trascina(Qt::LeftButton, da, da + QPoint(t.Pixels(200), 0));
                               ASSERT_EQ(t.sessione.stato.Modo, ModoInput::ModificaZona);
                           },
                       .fine = [](StoriaTela& t) { t.ClicDestro(t.Pixel(400, 300)); }},
            Interrotta{.nome = "ZonaRiformata",
                       .inizio =
                           [](StoriaTela& t) {
                               t.Bottoni = {"Command1"};
                               // Opened for reshaping by a double click; fine drags the centre
                               // grip and presses Enter.
                               t.DoppioClic(t.Marca(0));
                               ASSERT_EQ(t.sessione.stato.Modo, ModoInput::ModificaZona);
                           },
                       .fine =
                           [](StoriaTela& t) {
                               const auto& vt = t.sessione.stato.PosCorrente.Vertici;
                               const QPoint centro =
                                   t.Pixel((vt[0].X + vt[2].X) / 2, (vt[0].Y + vt[2].Y) / 2);
                               t.Trascina(Qt::LeftButton, centro, centro + QPoint(0, -t.Pixels(30)));
                               QTest::keyClick(t.Tela(), Qt::Key_Return);
                           }},
            Interrotta{.nome = "ZonaNuovaRiformata",
                       .inizio =
                           [](StoriaTela& t) {
                               t.Comando(t.Ids().IdInserisciIntegrativa);
                               // A new zone drawn and left under edit, with Command1 answering its
                               // dialog; fine's right click ends it.
                               t.Bottoni = {"Command1"};
                               t.Trascina(Qt::LeftButton, t.Pixel(520, 20), t.Pixel(590, 120));
                               ASSERT_EQ(t.sessione.stato.Modo, ModoInput::ModificaZona);
                           },
                       .fine = [](StoriaTela& t) { t.ClicDestro(t.Pixel(400, 300)); }},
            Interrotta{.nome = "CopiaMultipla",
                       .inizio =
                           [](StoriaTela& t) {
                               t.Comando(t.Ids().IdDisponiIntegrative);
                               t.Comando(t.Ids().IdCopiaMultiplaOpposto);
                               // First click of the multiple copy; fine queues the Yes and clicks
                               // again.
                               t.Clic(t.Pixel(250, 10));
                           },
                       .fine =
                           [](StoriaTela& t) {
                               t.copione.Pulsanti = {QMessageBox::Yes};
                               t.Clic(t.Pixel(495, 230));
                           }}),
        testing::Values(
            Interruzione{.nome = "Annulla",
                         .durante = [](StoriaTela& t) { t.Comando(t.Ids().IdAnnulla); }},
            Interruzione{.nome = "Ripeti",
                         .prima = [](StoriaTela& t) { t.Comando(t.Ids().IdAnnulla); },
                         .durante = [](StoriaTela& t) { t.Comando(t.Ids().IdRipeti); }},
            // "Diam. dir. 1 lato +" from 10 to 16, as the grid gives it.
            Interruzione{.nome = "Griglia",
                         .durante =
                             [](StoriaTela& t) {
                                 std::string testo = "16";
                                 // Column 1 of the grid, checked against its old text; the change
                                 // must be accepted to count as an interruption.
                                 EXPECT_EQ(ValidaModificaDiffusa(t.sessione, *t.finestra, 1, testo, " 10", {}),
                                           EsitoModificaDiffusa::Accettata);
                             }},
            // The last dimension deleted first, so that it comes back.
            Interruzione{.nome = "QuotaturaAutomatica",
                         .prima =
                             [](StoriaTela& t) {
                                 // Deleted through the canvas tool, by a click on its middle
                                 // point.
                                 t.Comando(t.Ids().IdCancellaQuota);
                                 t.Clic(t.SullaQuota(t.sessione.parete.UltQuota));
                             },
                         .durante =
                             [](StoriaTela& t) {
                                 // Yes answers the box the automatic dimensioning raises.
                                 t.copione.Pulsanti = {QMessageBox::Yes};
                                 t.Comando(t.Ids().IdQuotaturaAutomatica);
                             }},
            // The settings confirmed with "Ok": a step all the same.
            Interruzione{.nome = "Impostazioni",
                         .durante =
                             [](StoriaTela& t) {
                                 t.Bottoni = {"Command1"};
                                 t.Comando(t.Ids().IdImpostazioni);
                             }},
            // The same wall opened again, its changes not saved.
            Interruzione{.nome = "Apri",
                         .durante =
                             [](StoriaTela& t) {
                                 // No to the box, then the same file from the script: the reopened
                                 // wall has no positions.
                                 t.copione.Pulsanti = {QMessageBox::No};
                                 t.copione.File = {t.file};
                                 t.Comando(t.Ids().IdApri);
                                 EXPECT_EQ(t.sessione.parete.UltPosizione, -1);
                             }})),
    [](const testing::TestParamInfo<std::tuple<Interrotta, Interruzione>>& info) {
        // Test names join the edit and the interruption.
        return std::string(std::get<0>(info.param).nome) + "_" + std::get<1>(info.param).nome;
    });

// Undo and redo wait while a drag holds the canvas: the design and the
// history are as they were until its release.
struct Trascinamento {
    const char* nome;
    void (*prepara)(StoriaTela&) = nullptr;
    // Gives the pixel the press lands on, read once prepara has run.
    QPoint (*da)(StoriaTela&) = nullptr;
    int modo = 0;  // the mode of the drag
};

void PrintTo(const Trascinamento& c, std::ostream* os) { *os << c.nome; }

class DuranteIlTrascinamento : public StoriaTela, public testing::WithParamInterface<Trascinamento> {};

TEST_P(DuranteIlTrascinamento, AnnullaERipetiAspettano) {
    const Trascinamento& caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(DueZone());
    Comando(Ids().IdAnnulla);  // something to redo as well
    Comando(Ids().IdRipeti);
    Comando(Ids().IdVisIntegrativa);
    ASSERT_NO_FATAL_FAILURE(caso.prepara(*this));
    // The pointer moves 20 pixels up while the button stays down.
    const QPoint da = caso.da(*this), a = da + QPoint(0, -20);
    Premi(Qt::LeftButton, da);
    // The press must have entered the drag's mode, or the rest tests nothing.
    ASSERT_EQ(sessione.stato.Modo, caso.modo);
    Muovi(a, Qt::LeftButton);
    const Parete trascinando = sessione.parete;
    // A copy of the whole history, to compare its index and state number.
    const StoriaAnnulla storia = sessione.storia;
    // Undo, redo and undo again during the drag must each be held back.
    Comando(Ids().IdAnnulla);
    Comando(Ids().IdRipeti);
    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, trascinando));
    EXPECT_EQ(sessione.storia.IndiceAnnulla, storia.IndiceAnnulla);
    EXPECT_EQ(sessione.storia.NumeroStato, storia.NumeroStato);
    Rilascia(Qt::LeftButton, a);
    // Once released, they work again.
    Comando(Ids().IdAnnulla);
    // The release may add one step, so after the undo the index is at most the stored one: 5
    // before, 6 after the release, 5 after the undo.
    EXPECT_LT(sessione.storia.IndiceAnnulla, storia.IndiceAnnulla + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DuranteIlTrascinamento,
    testing::Values(
        Trascinamento{.nome = "Etichetta",
                      .prepara = [](StoriaTela& t) { t.Comando(t.Ids().IdSpostaEtichetta); },
                      .da = [](StoriaTela& t) { return t.Etichetta(0); },
                      .modo = ModoInput::TrascinaCentroEtichetta},
        Trascinamento{.nome = "NuovaSezione",
                      .prepara = [](StoriaTela& t) { t.Comando(t.Ids().IdSezioneOrizz); },
                      .da = [](StoriaTela& t) { return t.Pixel(250, 310); },
                      .modo = ModoInput::NuovaSezioneInCorso},
        Trascinamento{.nome = "SpostaSezione",
                      .prepara =
                          [](StoriaTela& t) {
                              // A section must exist at y = 310 before it can be moved.
                              ASSERT_NO_FATAL_FAILURE(t.Sezione());
                              t.Comando(t.Ids().IdSpostaSezione);
                          },
                      .da = [](StoriaTela& t) { return t.Pixel(250, 310); },
                      .modo = ModoInput::SpostaSezioneInCorso},
        Trascinamento{.nome = "NuovaZona",
                      .prepara = [](StoriaTela& t) { t.Comando(t.Ids().IdInserisciIntegrativa); },
                      .da = [](StoriaTela& t) { return t.Pixel(520, 120); },
                      .modo = ModoInput::NuovaZonaInCorso},
        Trascinamento{.nome = "ZonaPresa",
                      .prepara = [](StoriaTela& t) { t.Comando(t.Ids().IdSpostaArmatura); },
                      .da = [](StoriaTela& t) { return t.Marca(0); },
                      .modo = ModoInput::TrascinaZona},
        // A corner grip of a zone under edit.
        Trascinamento{.nome = "AngoloZona",
                      .prepara =
                          [](StoriaTela& t) {
                              t.Comando(t.Ids().IdSpostaArmatura);
                              // The zone moved first, to leave it under edit with its grips.
                              const QPoint da = t.Marca(0);
                              t.Trascina(Qt::LeftButton, da, da + QPoint(0, -t.Pixels(30)));
                              ASSERT_EQ(t.sessione.stato.Modo, ModoInput::ModificaZona);
                          },
                      .da =
                          [](StoriaTela& t) {
                              // Vertex 0 of the zone being edited, one of its corner grips.
                              const Punto& v = t.sessione.stato.PosCorrente.Vertici[0];
                              return t.Pixel(v.X, v.Y);
                          },
                      .modo = ModoInput::TrascinaAngoloZona},
        Trascinamento{.nome = "Solaio",
                      .prepara =
                          [](StoriaTela& t) {
                              t.Comando(t.Ids().IdInserisciSolaio);
                              // Command1_0 is queued for the slab dialog that follows.
                              t.Bottoni = {"Command1_0"};
                          },
                      .da = [](StoriaTela& t) { return t.Pixel(250, 200); },
                      .modo = ModoInput::NuovoSolaioInCorso}),
    [](const testing::TestParamInfo<Trascinamento>& info) { return std::string(info.param.nome); });

// The right button closing a zone under edit opens the zone dialog, which
// takes the activation and the release with it: undo works again after it.
TEST_F(StoriaTela, AfterTheZoneDialogOfTheRightButtonUndoWorksAgain) {
    ASSERT_NO_FATAL_FAILURE(DueZone());
    // The window is made active first, so the dialog really takes the activation from it.
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    // The dialog shown for real, its "Ok" pressed once it is up.
    finestra->Dialoghi().ImpostaCopione([](QDialog& d) {
        // Posted with no delay, the click runs inside exec's event loop once the dialog is up.
        QTimer::singleShot(0, &d, [&d] { d.findChild<QPushButton*>(QStringLiteral("Command2"))->click(); });
        // A real modal run, not a scripted answer.
        return d.exec();
    });
    Comando(Ids().IdVisIntegrativa);
    Comando(Ids().IdSpostaArmatura);
    const QPoint da = Marca(0);
    Trascina(Qt::LeftButton, da, da + QPoint(0, -Pixels(30)));
    ASSERT_EQ(sessione.stato.Modo, ModoInput::ModificaZona);
    Premi(Qt::RightButton, da);  // its release goes to the dialog
    // Events run so the dialog opens, is answered and the edit ends before the checks.
    QCoreApplication::processEvents();
    ASSERT_EQ(sessione.stato.Modo, ModoInput::Inattivo);
    const Parete spostata = sessione.parete;
    ASSERT_FALSE(StessoProgetto(spostata, dueZone));
    // Undo and redo reach the states on both sides of the move.
    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, dueZone));
    Comando(Ids().IdRipeti);
    EXPECT_TRUE(StessoProgetto(sessione.parete, spostata));
}

// The right button arms the dimension tool again after a dimension and in
// the middle of the next one: each dimension drawn is a step of its own.
TEST_F(StoriaTela, TheRightButtonRepeatStartsAnotherStep) {
    ASSERT_NO_FATAL_FAILURE(DueZone());
    const int quote = sessione.parete.UltQuota;
    const int indice = sessione.storia.IndiceAnnulla;
    Comando(Ids().IdQuotaOrizz);
    Clic(Pixel(0, 0));
    Clic(Pixel(800, 0));
    Clic(Pixel(400, -60));
    const Parete una = sessione.parete;
    // The right click after a finished dimension arms the same tool again.
    ClicDestro(Pixel(400, -60));
    ASSERT_EQ(sessione.stato.Modo, ModoInput::QuotaOrizzontale);
    Clic(Pixel(0, 0));
    ClicDestro(Pixel(0, 0));  // the first point dropped: its step stays, empty
    Clic(Pixel(0, 0));
    // The second dimension, from (0, 0) to (500, 400), placed through (250, 460).
    Clic(Pixel(500, 400));
    Clic(Pixel(250, 460));
    ASSERT_EQ(sessione.parete.UltQuota, quote + 2);
    // Three steps: the first dimension, the empty one of the dropped point, the second dimension.
    EXPECT_EQ(sessione.storia.IndiceAnnulla, indice + 3);
    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, una));
    // The second undo takes back the empty step, so the design is unchanged.
    Comando(Ids().IdAnnulla);
    EXPECT_TRUE(StessoProgetto(sessione.parete, una));
    Comando(Ids().IdAnnulla);
    // The third undo removes the first dimension.
    EXPECT_TRUE(StessoProgetto(sessione.parete, dueZone));
}

}  // namespace
