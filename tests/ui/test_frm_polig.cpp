// The perimeter editor's window on the real main window: opened by the two
// perimeter commands, driven by its buttons and by presses on the canvas.
#include "FinestraDiProva.h"

#include "design/CaricaProgetto.h"
#include "drawing/Vista.h"
#include "model/CampoNumerico.h"
#include "model/Numeri.h"
#include "model/Sessione.h"
#include "ui/ComandiFinestra.h"
#include "ui/FinestraPrincipale.h"
#include "ui/FrmPolig.h"
#include "ui/IdComandi.h"
#include "ui/PosizioneFinestra.h"
#include "ui/TelaQt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Fixture for the perimeter editor on the real main window; SetUp calls Avvia, and every helper
// below finds the editor's widgets by object name, so renaming a widget in FrmPolig breaks these
// lookups.
class FrmPoligTest : public FinestraDiProva {
protected:
    void SetUp() override { Avvia(); }

    // Only meaningful after a perimeter command has opened the editor, since it dereferences
    // EditorPerimetro() directly.
    FrmPolig& Editor() { return *finestra->EditorPerimetro(); }
    template <class W>
    W& Controllo(const char* nome) {
        // The name is passed through fromLatin1, so only plain ASCII object names are looked up; a
        // missing child is reported, with its name, as a non-fatal failure.
        W* w = Editor().findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return *w;
    }
    QListWidget& Lista() { return Controllo<QListWidget>("List1"); }
    // Box 0 holds the X coordinate and box 1 the Y, as the assertions on FormatoDec(p.X) and
    // FormatoDec(p.Y) show; any index other than 0 selects the Y box.
    QLineEdit& Casella(int i) { return Controllo<QLineEdit>(i == 0 ? "Text1_0" : "Text1_1"); }
    // As the tests use them, button 1 is the hidden insert, button 2 applies the boxes to the
    // selected list line, and button 3 assigns the edited perimeter and closes; 0 and 1 start
    // hidden.
    QPushButton& Pulsante(int i) {
        const std::string nome = "Command1_" + std::to_string(i);
        return Controllo<QPushButton>(nome.c_str());
    }
    // The label names the selected vertex with its 1-based number, for example "Vertice  3:" for
    // row 2.
    std::string Etichetta() { return Controllo<QLabel>("Label2_2").text().toStdString(); }
    // The text colour tells the two states apart: black while the boxes show a vertex, red while
    // they propose a point pressed on the canvas.
    QColor ColoreCasella(int i) { return Casella(i).palette().color(QPalette::Text); }
    void Scrivi(const char* x, const char* y) {
        Casella(0).setText(QString::fromLatin1(x));
        Casella(1).setText(QString::fromLatin1(y));
    }

    QWidget* Tela() { return &finestra->Tela(); }
    // Converts model coordinates to canvas pixels through the canvas's current Vista, rounding
    // each axis to the nearest pixel, so a press lands on the pixel where a vertex is drawn.
    QPoint Pixel(Punto p) {
        const Vista& v = finestra->VistaTela();
        return {static_cast<int>(std::lround(XSchermo(v, p.X))),
                static_cast<int>(std::lround(YSchermo(v, p.Y)))};
    }
    // A full press and release, then processEvents so that any handling queued by the click has
    // run before the test asserts.
    void Premi(QPoint p) {
        QTest::mousePress(Tela(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(Tela(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
    }
};

// Builds the list line expected for vertex i: the 1-based number is padded to three characters,
// for example i = 0 gives "  1" and i = 9 gives " 10", and both coordinates use one decimal.
std::string Riga(int i, Punto p) {
    return std::string(i < 9 ? "  " : " ") + std::to_string(i + 1) + " - X = " + FormatoDec(p.X, 1) +
           "    Y = " + FormatoDec(p.Y, 1);
}

}  // namespace

// While editing, the session's ModificaPoligono is 1 and the input mode is idle.
TEST_F(FrmPoligTest, TheInnerPerimeterOpensAboveTheWindowWithoutTakingTheFocus) {
    Comando(IdFisso::PerimetroInterno);
    ASSERT_NE(finestra->EditorPerimetro(), nullptr);
    FrmPolig& e = Editor();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.windowTitle().toStdString(), "Perimetro interno");
    EXPECT_TRUE(e.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(e.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(e.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(e.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(sessione.stato.ModificaPoligono, 1);
    EXPECT_EQ(sessione.stato.Modo, ModoInput::Inattivo);

    const Parete& p = sessione.parete;
    ASSERT_EQ(Lista().count(), p.NumPuntiInt);  // the closing repeat is not listed
    for (int i = 0; i < p.NumPuntiInt; ++i)
        EXPECT_EQ(Lista().item(i)->text().toStdString(), Riga(i, p.PerimetroInterno[i]));
    // On opening, the first vertex is selected, and the label and both boxes show it in black.
    EXPECT_EQ(Lista().currentRow(), 0);
    EXPECT_EQ(Etichetta(), "Vertice  1:");
    EXPECT_EQ(Casella(0).text().toStdString(), FormatoDec(p.PerimetroInterno[0].X, 1));
    EXPECT_EQ(ColoreCasella(0), QColor(Qt::black));
    // Deleting and inserting exist but are never offered.
    EXPECT_FALSE(Pulsante(0).isVisible());
    EXPECT_FALSE(Pulsante(1).isVisible());
    // Of the first three buttons, only the one that applies the boxes is offered.
    EXPECT_TRUE(Pulsante(2).isVisible());
}

// The window is sized to what it holds: every button's caption, every list
// line and the coordinates in the two boxes read whole, also after a vertex
// moves far; it opens at its design place, kept on the screen.
TEST_F(FrmPoligTest, ItIsSizedToItsContentsAndOpensAtItsDesignPlaceOnTheScreen) {
    Comando(IdFisso::PerimetroEsterno);
    FrmPolig& e = Editor();
    const QScreen* schermo = e.screen() ? e.screen() : QGuiApplication::primaryScreen();
    ASSERT_NE(schermo, nullptr);
    // Design coordinates in twips become pixels by integer division: with 15 twips per pixel,
    // 13905 gives 927 and 4065 gives 271. TenutaSulloSchermo then moves that rectangle into the
    // available area.
    const int tpp = finestra->TwipPerPixel();
    EXPECT_EQ(e.geometry(), TenutaSulloSchermo(QRect(QPoint(13905 / tpp, 4065 / tpp), e.size()),
                                               schermo->availableGeometry()));
    // With 15 twips per pixel, the minimum width is 2595 / 15 = 173 pixels.
    EXPECT_GE(e.width(), 2595 / tpp) << "never narrower than its design";

    // Checks the sizing rules. Buttons 2 to 4 are no narrower than their size hint. Each list line
    // fits the viewport with the focus-frame margin plus one pixel on each side. Each box fits its
    // own text and the sample "-99999.9", plus its frame on both sides and 4 pixels. The window
    // lies inside the screen's available area.
    const auto controlla = [&](const std::string& dove) {
        for (int i : {2, 3, 4})
            EXPECT_GE(Pulsante(i).width(), Pulsante(i).sizeHint().width()) << dove << ": button " << i;
        QListWidget& lista = Lista();
        const int margine = lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1;
        for (int i = 0; i < lista.count(); ++i)
            EXPECT_LE(lista.fontMetrics().horizontalAdvance(lista.item(i)->text()) + 2 * margine,
                      lista.viewport()->width())
                << dove << ": " << lista.item(i)->text().toStdString();
        for (int k = 0; k < 2; ++k) {
            QLineEdit& casella = Casella(k);
            const int cornice = casella.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &casella);
            for (const QString& testo : {casella.text(), QStringLiteral("-99999.9")})
                EXPECT_LE(casella.fontMetrics().horizontalAdvance(testo) + 2 * cornice + 4, casella.width())
                    << dove << ": " << testo.toStdString();
        }
        EXPECT_TRUE(schermo->availableGeometry().contains(e.geometry())) << dove;
    };
    controlla("opened");
    // A vertex moved far widens its line.
    Scrivi("-12345.6", "-23456.7");
    // Applying a far point rewrites the first list line, which becomes longer than before, so the
    // second check proves the window has grown to fit it.
    Pulsante(2).click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Lista().item(0)->text().toStdString(), Riga(0, {-12345.6f, -23456.7f}));
    controlla("after a far move");
}

TEST_F(FrmPoligTest, CanvasPressesSelectAVertexOrProposeAPointInRed) {
    Comando(IdFisso::PerimetroEsterno);
    const Punto v2 = sessione.parete.PerimetroEsterno[2];
    // A press on the pixel of vertex 2 selects row 2 and loads that vertex into the boxes.
    Premi(Pixel(v2));
    EXPECT_EQ(Lista().currentRow(), 2);
    EXPECT_EQ(Etichetta(), "Vertice  3:");
    EXPECT_EQ(Casella(1).text().toStdString(), FormatoDec(v2.Y, 1));

    // Grid off: the clicked point, in light red, and nothing else changes.
    const QPoint vuoto = Pixel({400, 200});
    Premi(vuoto);
    const Vista& v = finestra->VistaTela();
    // The expected X is the pixel column converted back with XModello, which after rounding to
    // whole pixels need not be exactly 400.
    EXPECT_EQ(Casella(0).text().toStdString(), FormatoDec(XModello(v, vuoto.x()), 1));
    EXPECT_EQ(ColoreCasella(0), QColor(255, 0, 0));
    EXPECT_EQ(Lista().currentRow(), 2);
    // The proposed point only fills the boxes; the selection and the stored vertex stay as they
    // were.
    EXPECT_EQ(sessione.parete.PerimetroEsterno[2], v2);

    // Grid on, nodes every 5 m: nowhere near one, so nothing at all.
    sessione.imp.PassoGrigliaX = sessione.imp.PassoGrigliaY = 500;
    // The grid step is set before toggling Check1, so snapping uses 500 on both axes; the toggle
    // sets SnapGriglia to 1.
    Controllo<QPushButton>("Check1").click();
    EXPECT_EQ(sessione.stato.SnapGriglia, 1);
    const QString prima = Casella(0).text();
    // The point (250, 250) lies halfway between nodes spaced 500 apart, so the press is ignored
    // and the X box keeps its text.
    Premi(Pixel({250, 250}));
    EXPECT_EQ(Casella(0).text(), prima);
}

TEST_F(FrmPoligTest, AssignWritesOnlyItsPerimeterAsOneStepEvenUnchanged) {
    const Parete prima = sessione.parete;
    const int passi = sessione.storia.UltimoAnnulla;
    Comando(IdFisso::PerimetroEsterno);
    // Assigning with no change still adds exactly one undo step, hides the editor and clears
    // ModificaPoligono.
    Pulsante(3).click();
    QCoreApplication::processEvents();
    EXPECT_EQ(sessione.storia.UltimoAnnulla, passi + 1);
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(sessione.stato.ModificaPoligono, 0);

    Comando(IdFisso::PerimetroEsterno);
    Lista().setCurrentRow(1);
    // setCurrentRow does not emit itemClicked, so the signal is emitted by hand to run the
    // editor's selection handling as a mouse click would.
    emit Lista().itemClicked(Lista().item(1));
    // A comma is accepted as the decimal separator: "415,5" becomes 415.5.
    Scrivi("-10", "415,5");
    Pulsante(2).click();
    EXPECT_EQ(Lista().item(1)->text().toStdString(), Riga(1, {-10, 415.5f}));
    EXPECT_EQ(sessione.parete.PerimetroEsterno, prima.PerimetroEsterno);  // not yet written
    // Assigning writes only the external perimeter: the inner perimeter and Contorno compare equal
    // to before, and the history gains a second step.
    Pulsante(3).click();
    QCoreApplication::processEvents();
    EXPECT_EQ(sessione.parete.PerimetroEsterno[1], (Punto{-10, 415.5f}));
    EXPECT_EQ(sessione.parete.PerimetroInterno, prima.PerimetroInterno);
    EXPECT_EQ(sessione.parete.Contorno, prima.Contorno);
    EXPECT_EQ(sessione.storia.UltimoAnnulla, passi + 2);
}

TEST_F(FrmPoligTest, ABoxWithLettersIsRefusedAndKeptAsTyped) {
    Comando(IdFisso::PerimetroEsterno);
    const Parete prima = sessione.parete;
    Scrivi("abc", "10");
    Pulsante(2).click();
    // copione.Visti records each message box shown; exactly one is expected.
    ASSERT_EQ(copione.Visti.size(), 1u);
    EXPECT_EQ(copione.Visti[0].Titolo, "Attenzione!");
    EXPECT_EQ(copione.Visti[0].Testo, "Coordinate non valide.\nOperazione annullata.");
    // After letters, the box keeps what was typed and nothing is written to the list or the wall.
    EXPECT_EQ(Casella(0).text().toStdString(), "abc");
    EXPECT_EQ(Lista().item(0)->text().toStdString(), Riga(0, prima.PerimetroEsterno[0]));
    EXPECT_EQ(sessione.parete, prima);
}

// Unlike letters, an out-of-range number makes both boxes show the stored vertex again, in black.
TEST_F(FrmPoligTest, ABoxBeyondTheRangeIsRefusedAndTheVertexShownAgain) {
    Comando(IdFisso::PerimetroEsterno);
    const Parete prima = sessione.parete;
    Scrivi("1e9", "10");
    Pulsante(2).click();
    QCoreApplication::processEvents();
    ASSERT_EQ(copione.Visti.size(), 1u);
    EXPECT_EQ(copione.Visti[0].Titolo, "Attenzione!");
    EXPECT_EQ(copione.Visti[0].Testo, MessaggioFuoriCampo());
    // Above the floating editor that refused it, which stays on top: the
    // editor used to cover part of it.
    EXPECT_EQ(copione.Visti[0].Sopra, &Editor());
    EXPECT_TRUE(copione.Visti[0].SempreSopra);
    EXPECT_EQ(Casella(0).text().toStdString(), FormatoDec(prima.PerimetroEsterno[0].X, 1));
    EXPECT_EQ(Casella(1).text().toStdString(), FormatoDec(prima.PerimetroEsterno[0].Y, 1));
    EXPECT_EQ(ColoreCasella(0), QColor(Qt::black));
    EXPECT_EQ(Lista().item(0)->text().toStdString(), Riga(0, prima.PerimetroEsterno[0]));
    EXPECT_EQ(sessione.parete, prima);
}

// Check1 survives closing: after reopening, it is still checked and snapping is still on.
TEST_F(FrmPoligTest, TheGridToggleIsKeptOnReopenAndTheCloseBoxDropsTheEdits) {
    const Parete prima = sessione.parete;
    Comando(IdFisso::PerimetroEsterno);
    Controllo<QPushButton>("Check1").click();
    Scrivi("1", "2");
    Pulsante(2).click();
    // Closing through the close box drops the applied edit, so the wall is unchanged and the
    // reopened list shows the original first vertex.
    Editor().close();  // the close box
    EXPECT_EQ(sessione.stato.ModificaPoligono, 0);
    EXPECT_EQ(sessione.parete, prima);

    Comando(IdFisso::PerimetroEsterno);
    EXPECT_TRUE(Controllo<QPushButton>("Check1").isChecked());
    EXPECT_EQ(sessione.stato.SnapGriglia, 1);
    EXPECT_EQ(Lista().item(0)->text().toStdString(), Riga(0, prima.PerimetroEsterno[0]));
}

TEST_F(FrmPoligTest, TheOtherPerimeterReloadsTheSameOneKeepsTheEdits) {
    Comando(IdFisso::PerimetroEsterno);
    Scrivi("1", "2");
    Pulsante(2).click();
    // Repeating the command for the perimeter already open keeps the unwritten line (1, 2).
    Comando(IdFisso::PerimetroEsterno);
    EXPECT_EQ(Lista().item(0)->text().toStdString(), Riga(0, {1, 2}));

    Comando(IdFisso::PerimetroInterno);
    EXPECT_EQ(Editor().windowTitle().toStdString(), "Perimetro interno");
    // Switching to the inner perimeter reloads the list from the wall and sets PerimetroInModifica
    // to 1.
    EXPECT_EQ(sessione.stato.PerimetroInModifica, 1);
    EXPECT_EQ(Lista().item(0)->text().toStdString(), Riga(0, sessione.parete.PerimetroInterno[0]));
}

TEST_F(FrmPoligTest, TheHiddenInsertAsksAndAddsAVertex) {
    Comando(IdFisso::PerimetroEsterno);
    const int righe = Lista().count();
    // The scripted answer Yes confirms the insert; the new vertex goes after the selected row 0
    // and becomes current as row 1.
    copione.Pulsanti = {QMessageBox::Yes};
    Pulsante(1).click();
    EXPECT_EQ(Lista().count(), righe + 1);
    EXPECT_EQ(Lista().currentRow(), 1);
    ASSERT_EQ(copione.Visti.size(), 1u);
    EXPECT_EQ(copione.Visti[0].Titolo, "Attenzione!");
}

TEST_F(FrmPoligTest, ItClosesWithoutWritingWhenSwitchedOffOrAnotherWallOpens) {
    const Parete prima = sessione.parete;
    Comando(IdFisso::PerimetroEsterno);
    // A state above 15 disables the perimeter commands: the pass switches the editor off.
    sessione.stato.StatoVista = 16;
    // AggiornaOra runs the command-state pass at once; with StatoVista at 16 that pass closes the
    // editor without writing.
    finestra->Comandi()->AggiornaOra();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(sessione.stato.ModificaPoligono, 0);
    EXPECT_EQ(sessione.parete.PerimetroEsterno, prima.PerimetroEsterno);

    sessione.stato.StatoVista = 0;
    Comando(IdFisso::PerimetroEsterno);
    ASSERT_TRUE(Editor().isVisible());
    // Loading another project, copied from the fixture's file so it is valid, also closes the open
    // editor.
    const std::string altra = (cartella.Percorso() / "ALTRA.SET").string();
    fs::copy_file(file, altra);
    ASSERT_TRUE(CaricaProgetto(sessione, altra, finestra->VistaTela(), *finestra).Riuscito());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(sessione.stato.ModificaPoligono, 0);
}

TEST_F(FrmPoligTest, AnUndoThatMovesTheOutlineClosesIt) {
    const std::vector<Punto> prima = sessione.parete.PerimetroEsterno;
    Comando(IdFisso::PerimetroEsterno);
    Scrivi("-10", "0");
    Pulsante(2).click();
    Pulsante(3).click();  // written: one step
    Comando(IdFisso::PerimetroEsterno);
    ASSERT_TRUE(Editor().isVisible());
    // The undo command's id comes from the window's command table; undoing the assigned step
    // restores the perimeter and closes the editor.
    Comando(finestra->Comandi()->Ids().IdAnnulla);
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(sessione.stato.ModificaPoligono, 0);
    EXPECT_EQ(sessione.parete.PerimetroEsterno, prima);
}
