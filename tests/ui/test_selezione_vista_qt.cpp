/*
 * Tests that drive SelezioneVistaQt through its real selector and range-panel widgets on a bench
 * whose callbacks only count calls, fit the view or redraw. They check three things: a selector
 * click updates the session and redraws once; the range buttons accept or refuse a typed range
 * without losing the zoom; and only some view modes show the range panel. The redraw reaches
 * FinestraScala, so the panel's visibility is whatever the redraw decides.
 */
#include "design/Ridisegna.h"
#include "drawing/ComandiVista.h"
#include "drawing/Vista.h"
#include "model/Sessione.h"
#include "ui/SelettoriVista.h"
#include "ui/SelezioneVistaQt.h"
#include "FinestraRegistrata.h"
#include "ProvaQt.h"
#include "RiquadroRegistrato.h"
#include "TelaRegistrata.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The window's side of the range panel: the redraw shows or hides it.
class FinestraScala : public FinestraRegistrata {
public:
    // Banco's constructor must set this before the first redraw, because MostraRiquadroScala
    // dereferences it.
    PannelloScala* Scala = nullptr;
    void MostraRiquadroScala(bool visibile) override { Scala->setVisible(visibile); }
};

struct Banco {
    Sessione S;
    QWidget Colonna;
    // Child widgets of Colonna, which owns them. They are declared before Selezione so they exist
    // when it takes references to them.
    SelettoriVista* Selettori = new SelettoriVista(&Colonna);
    PannelloScala* Scala = new PannelloScala(&Colonna);
    FinestraScala Finestra;
    TelaRegistrata Tela;
    RiquadroRegistrato Riquadro;
    Vista V;
    int InfoArm = 0, Adattamenti = 0, Ridisegni = 0;
    // Declared after every member its references and lambdas use, so member order guarantees they
    // are all constructed first.
    SelezioneVistaQt Selezione{S, V, *Selettori, *Scala, Finestra,
                               {.InfoArm = [this] { ++InfoArm; },
                                .AdattaFinestra =
                                    [this] {
                                        ++Adattamenti;
                                        AdattaFinestra(V, S.parete.Estensione);
                                    },
                                .Ridisegna =
                                    [this] {
                                        ++Ridisegni;
                                        // This redraw is the only path that reaches
                                        // Finestra.MostraRiquadroScala, so the panel's visibility
                                        // in these tests follows it.
                                        Ridisegna(S, DestinazioneSchermo{Tela, V, Riquadro, Finestra});
                                    }}};

    Banco() {
        Finestra.Scala = Scala;
        V.LarghezzaTela = 800.0f;
        V.AltezzaTela = 600.0f;
        S.parete.EstPianta = {0.0f, 0.0f, 300.0f, 200.0f};
        // With face 0 and direction 0, the range shown in mode 4 is 10.00 to 1.00, the first entry
        // of each array.
        S.parete.MaxRichiesta = {10.0f, 20.0f, 30.0f, 40.0f};
        S.parete.MinRichiesta = {1.0f, 2.0f, 3.0f, 4.0f};
        // Statistics come with nodes: a wall without nodes has no range.
        S.parete.NumNodi = 1;
        S.parete.Nodi.resize(1);
        Colonna.show();
    }
    // isVisibleTo checks the panel's own shown state relative to Colonna, not whether the whole
    // window is on screen.
    bool ScalaVisibile() const { return Scala->isVisibleTo(&Colonna); }
};

class SelezioneVistaQtTest : public ::testing::Test {
protected:
    // Creates one QApplication for the suite, before any Banco builds widgets.
    static void SetUpTestSuite() { ApplicazioneDiProva(); }
};

}  // namespace

TEST_F(SelezioneVistaQtTest, AClickOnASelectorDerivesOnceAndFitsTheView) {
    Banco b;
    b.Selettori->Option2(1)->click();
    EXPECT_EQ(b.S.stato.DirezioneCorrente, 1);
    EXPECT_TRUE(b.Selettori->Option2(1)->isChecked());
    EXPECT_FALSE(b.Selettori->Option2(0)->isChecked());
    EXPECT_EQ(b.InfoArm, 1);
    EXPECT_EQ(b.Adattamenti, 1);
    EXPECT_EQ(b.Ridisegni, 1);
    b.Selettori->Option1(1)->click();
    EXPECT_EQ(b.S.stato.LatoCorrente, 1);
    EXPECT_EQ(b.S.stato.StatoVista, 1);
    EXPECT_EQ(b.Ridisegni, 2);
    // Selecting from the program sends no click.
    b.Selettori->SelezionaLato(0);
    EXPECT_EQ(b.Ridisegni, 2);
}

TEST_F(SelezioneVistaQtTest, RangeButtonsKeepTheZoomAndAChangeOfViewLosesIt) {
    Banco b;
    b.S.stato.ModoVista = 4;
    // The update fills the panel and fits the view once, which is the single fit counted further
    // down.
    b.Selezione.AggiornaVisulalizzazione();
    EXPECT_EQ(b.Scala->Text1(0)->text(), "10.00");
    EXPECT_EQ(b.Scala->Text1(1)->text(), "1.00");
    const Vista adattata = b.V;
    // Zooming in makes any later refit show up as a change of V.Scala.
    ZoomAvvicina(b.V);
    const Vista ingrandita = b.V;
    ASSERT_NE(ingrandita.Scala, adattata.Scala);

    // A minimum of 2.5 above a maximum of 1, typed with a decimal comma.
    b.Scala->Text1(1)->setText("2,5");
    b.Scala->Text1(0)->setText("1");
    b.Scala->Command1(1)->click();
    // Upside down: refused whole, told, the range in force shown again.
    EXPECT_EQ(b.S.stato.ScalaMin, 1.0f);
    EXPECT_EQ(b.S.stato.ScalaMax, 10.0f);
    EXPECT_EQ(b.Scala->Text1(1)->text(), "1.00");
    EXPECT_EQ(b.Scala->Text1(0)->text(), "10.00");
    EXPECT_EQ(b.Finestra.Messaggi().size(), 1u);
    EXPECT_EQ(b.V.Scala, ingrandita.Scala);

    b.Scala->Text1(1)->setText("2,5");
    b.Scala->Text1(0)->setText("12");
    b.Scala->Command1(1)->click();
    EXPECT_EQ(b.S.stato.ScalaMin, 2.5f);
    EXPECT_EQ(b.S.stato.ScalaMax, 12.0f);
    EXPECT_EQ(b.Scala->Text1(1)->text(), "2,5");  // taken, as typed
    EXPECT_EQ(b.Finestra.Messaggi().size(), 1u);
    EXPECT_EQ(b.V.Scala, ingrandita.Scala);

    // Gives back the derived minimum, 1.00, still with no refit: Adattamenti stays at the one from
    // the update.
    b.Scala->Command1(0)->click();
    EXPECT_EQ(b.S.stato.ScalaMin, 1.0f);
    EXPECT_EQ(b.Scala->Text1(1)->text(), "1.00");
    EXPECT_EQ(b.V.Scala, ingrandita.Scala);
    EXPECT_EQ(b.Adattamenti, 1);

    // A selector click fits the view again, so the zoom is lost.
    b.Selettori->Option1(0)->click();
    EXPECT_EQ(b.V.Scala, adattata.Scala);
}

TEST_F(SelezioneVistaQtTest, TheRangePanelShowsOnlyInTheMapsWithARange) {
    Banco b;
    const struct {
        int modo;
        bool visibile;
    } righe[] = {{4, true}, {0, false}, {5, true}, {3, false}, {1, false}, {2, false}};
    for (const auto& r : righe) {
        b.S.stato.ModoVista = r.modo;
        b.Selezione.AggiornaVisulalizzazione();
        EXPECT_EQ(b.ScalaVisibile(), r.visibile) << r.modo;
    }
}
