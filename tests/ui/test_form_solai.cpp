/*
 * Tests the band (solaio) and wall (parete) dialog by showing it through a scripted dialog host.
 * The script gets the live FormSolai, acts on its property grid and buttons, and returns a result
 * code to the host. Each test then checks the session's working band, stored wall, undo count and
 * the messages or events the recorded window received. The fixture starts every test in new-band
 * mode on a band at 100 cm. Later state changes between openings change the mode or the band
 * before the next Mostra.
 */
#include "ui/FormSolai.h"

#include "interaction/ContestoModi.h"
#include "model/Sessione.h"
#include "ui/GrigliaProprieta.h"
#include "ui/OspiteDialoghi.h"
#include "FinestraRegistrata.h"
#include "ProvaQt.h"
#include "SessioneDialoghi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The host's script: runs su on the dialog and gives its code.
struct Copione {
    std::function<int(FormSolai&)> SuFormSolai;
    // Counts only dialogs that cast to FormSolai, so a dialog of another type is not counted as an
    // opening.
    int aperture = 0;
    int operator()(QDialog& d) {
        auto* f = qobject_cast<FormSolai*>(&d);
        // Any other dialog is rejected without running the script.
        if (f == nullptr) return QDialog::Rejected;
        ++aperture;
        return SuFormSolai ? SuFormSolai(*f) : QDialog::Rejected;
    }
};

// Buttons are found by object name Command1_ plus an index: 0 is Ok and 1 is Annulla, as
// CaptionAndItemsFollowTheMode checks.
QPushButton& Pulsante(FormSolai& f, int indice) {
    return *f.findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(indice));
}

// The result is read right after the click, so a script can hand it back to the host as the
// dialog's outcome.
int Premi(FormSolai& f, int indice) {
    Pulsante(f, indice).click();
    return f.result();
}

// One grid row as displayed: item id, caption from column 0 and value text. Defaulted equality
// lets a whole list of rows be compared at once.
struct VoceVista {
    int Id;
    std::string Didascalia;
    std::string Valore;
    bool operator==(const VoceVista&) const = default;
};

// Expects a single category with the given caption. A mismatch is reported, but the rows are still
// collected in display order.
std::vector<VoceVista> Voci(FormSolai& f, const std::string& categoria) {
    GrigliaProprieta& g = f.Griglia();
    EXPECT_EQ(g.topLevelItemCount(), 1);
    QTreeWidgetItem* cat = g.topLevelItem(0);
    EXPECT_EQ(cat->text(0).toStdString(), categoria);
    std::vector<VoceVista> voci;
    for (int i = 0; i < cat->childCount(); ++i) {
        const QTreeWidgetItem& v = *cat->child(i);
        voci.push_back({GrigliaProprieta::Id(v), v.text(0).toStdString(),
                        GrigliaProprieta::Valore(v).toStdString()});
    }
    return voci;
}

// Types testo into item id as the grid's editor would commit it.
QString Digita(FormSolai& f, int id, const QString& testo) {
    // Validazione may rewrite t, for instance putting back the previous value when the input is
    // refused. The returned text is what the grid shows afterwards.
    QString t = testo;
    f.Griglia().Validazione(*f.Griglia().VoceConId(id), t);
    return t;
}

class FormSolaiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicazioneDiProva();
        s.stato.Modo = ModoInput::NuovoSolaioInCorso;
        s.stato.IndiceCorrente = 0;
        s.stato.SolaioCorrente = SolaioParete{.Coordinata = 100, .Spessore1 = 15, .Spessore2 = 15,
                                              .LatoMeno = 1, .LatoPiu = 1};
        // std::ref makes the host call this fixture's copione, so later changes to SuFormSolai and
        // the opening count are seen.
        ospite.ImpostaCopione(std::ref(copione));
    }
    void Mostra() { MostraFormSolai(s, finestra, ospite, 15, nullptr); }

    CartellaTemporanea cartella;
    Sessione s = SessioneDialoghi(cartella.Percorso().string());
    FinestraRegistrata finestra;
    OspiteDialoghi ospite;
    Copione copione;
};

}  // namespace

TEST_F(FormSolaiTest, CaptionAndItemsFollowTheMode) {
    s.stato.SolaioCorrente.Rientro1 = 2.5f;
    s.stato.SolaioCorrente.LatoPiu = 0;
    copione.SuFormSolai = [&](FormSolai& f) {
        EXPECT_EQ(f.windowTitle(), "Solaio");
        // Ids are not in numeric order, since 11 and 12 sit between the thicknesses and the side
        // ticks. Numbers carry a leading space; ticks read 1 or 0.
        EXPECT_EQ(Voci(f, "Dati solaio"),
                  (std::vector<VoceVista>{{1, "Quota solaio [cm]", " 100"},
                                          {2, "dY superiore [cm]", " 15"},
                                          {3, "dY inferiore [cm]", " 15"},
                                          {11, "dX lato sinistro [cm]", " 2.5"},
                                          {12, "dX lato destro [cm]", " 0"},
                                          {4, "Solaio lato meno", "1"},
                                          {5, "Solaio lato più", "0"}}));
        // Ok is default but not auto-default, so a focused button does not take Enter from it.
        EXPECT_TRUE(Pulsante(f, 0).isDefault());
        EXPECT_FALSE(Pulsante(f, 0).autoDefault());
        EXPECT_EQ(Pulsante(f, 0).text(), "Ok");
        EXPECT_EQ(Pulsante(f, 1).text(), "Annulla");
        return Premi(f, 1);
    };
    Mostra();
    // Only the mode changes between the two openings, and that alone switches the title and the
    // item set.
    s.stato.Modo = ModoInput::DialogoParete;
    copione.SuFormSolai = [&](FormSolai& f) {
        EXPECT_EQ(f.windowTitle(), "Parete");
        const std::vector<VoceVista> voci = Voci(f, "Dati parete");
        EXPECT_EQ(voci.size(), 7u);
        if (voci.size() == 7u) {
            EXPECT_EQ(voci[0].Didascalia, "Ascissa parete [cm]");
            EXPECT_EQ(voci[6].Didascalia, "Parete lato più");
        }
        return Premi(f, 1);
    };
    Mostra();
    EXPECT_EQ(copione.aperture, 2);
}

TEST_F(FormSolaiTest, AnnullaKeepsTheEditsInTheRecordButNotInTheWall) {
    const Parete prima = s.parete;
    copione.SuFormSolai = [&](FormSolai& f) {
        // A comma is taken as decimal separator: 7,5 is later stored as 7.5.
        EXPECT_EQ(Digita(f, 2, "7,5"), "7,5");
        // A refused value brings back the previous text. That covers negatives, non-numbers, and a
        // quota above the wall top, 200 here.
        EXPECT_EQ(Digita(f, 3, "-0.5"), " 15");
        EXPECT_EQ(Digita(f, 11, "abc"), " 0");
        EXPECT_EQ(Digita(f, 1, "200.01"), " 100");  // above YmaxParete
        EXPECT_EQ(Digita(f, 1, "200"), "200");
        f.Griglia().VoceConId(5)->setCheckState(1, Qt::Unchecked);
        return Premi(f, 1);
    };
    Mostra();
    const SolaioParete& c = s.stato.SolaioCorrente;
    EXPECT_EQ(c.Spessore1, 7.5f);
    EXPECT_EQ(c.Spessore2, 15.0f);
    EXPECT_EQ(c.Rientro1, 0.0f);
    EXPECT_EQ(c.Coordinata, 200.0f);
    EXPECT_EQ(c.LatoPiu, 0);
    EXPECT_EQ(c.LatoMeno, 1);
    EXPECT_TRUE(s.parete == prima);
    // Annulla leaves the wall and undo history untouched, though SolaioCorrente keeps every
    // accepted edit.
    EXPECT_EQ(PassiAnnulla(s), 0);
    // Each refused value said why, once.
    EXPECT_EQ(finestra.Messaggi(),
              (std::vector<std::string>{
                  "Valore non ammesso per \"dY inferiore [cm]\": deve essere compreso tra 0 e 100000.",
                  "Valore non ammesso per \"dX lato sinistro [cm]\": deve essere compreso tra 0 e "
                  "100000.",
                  "Valore non ammesso per \"Quota solaio [cm]\": deve essere compreso tra 0 e 200."}));
}

TEST_F(FormSolaiTest, OkStoresTheBandAsOneChange) {
    copione.SuFormSolai = [&](FormSolai& f) {
        f.Griglia().VoceConId(4)->setCheckState(1, Qt::Unchecked);
        EXPECT_EQ(Premi(f, 0), QDialog::Accepted);
        // The band is stored while Ok is handled, before the host sees the result.
        EXPECT_EQ(s.parete.UltSolaio, 0);  // stored before it closes
        return f.result();
    };
    Mostra();
    ASSERT_EQ(s.parete.UltSolaio, 0);
    EXPECT_EQ(s.parete.Solai[0].Coordinata, 100.0f);
    EXPECT_EQ(s.parete.Solai[0].LatoMeno, 0);
    // The whole band counts as one undo step, and the window is told once to refresh.
    EXPECT_EQ(PassiAnnulla(s), 1);
    EXPECT_EQ(finestra.Eventi, (std::vector<std::string>{"AggiornaDopoModifica"}));
}

TEST_F(FormSolaiTest, OkOnABandOutsideTheWallTellsAndStoresNothing) {
    s.stato.SolaioCorrente.Coordinata = 260;  // above the wall, set by the canvas
    const ProgettoParete prima = s.parete;
    copione.SuFormSolai = [&](FormSolai& f) { return Premi(f, 0); };
    Mostra();
    EXPECT_TRUE(static_cast<const ProgettoParete&>(s.parete) == prima);
    // The snapshot is taken before the band is checked, so the count rises although the wall does
    // not change.
    EXPECT_EQ(PassiAnnulla(s), 1);  // the snapshot before the refusal stays
    EXPECT_EQ(finestra.Eventi,
              (std::vector<std::string>{
                  "Messaggio[Attenzione!|critica] Dimensioni non corrette.\nModifica annullata!"}));
}

// As desktop dialogs: Esc is "Annulla" and stores nothing, Enter is "Ok".
TEST_F(FormSolaiTest, EscIsAnnullaAndEnterIsOk) {
    // Esc runs first. If Enter ran first, its stored band would leave UltSolaio at 0 for the Esc
    // case too.
    for (const auto& [tasto, memorizzato] :
         {std::pair{Qt::Key_Escape, false}, std::pair{Qt::Key_Return, true}}) {
        SCOPED_TRACE(tasto);
        int chiusure = 0;
        copione.SuFormSolai = [&](FormSolai& f) {
            // finished must fire exactly once per key, so the key closes the dialog and closes it
            // only once.
            QObject::connect(&f, &QDialog::finished, [&](int) { ++chiusure; });
            QKeyEvent evento(QEvent::KeyPress, tasto, Qt::NoModifier);
            QApplication::sendEvent(&f, &evento);
            return f.result();
        };
        Mostra();
        EXPECT_EQ(chiusure, 1);
        EXPECT_EQ(s.parete.UltSolaio, memorizzato ? 0 : -1);
    }
}

TEST_F(FormSolaiTest, ItFitsTheCanvasModesDialogService) {
    ServiziModi servizi;
    // The lambda has the shape the modes service expects, taking the session and a window
    // interface. This lets the canvas open the form without knowing the host.
    servizi.FormSolai = [this](Sessione& sessione, InterfacciaFinestra& f) {
        MostraFormSolai(sessione, f, ospite, 15, nullptr);
    };
    copione.SuFormSolai = [&](FormSolai& f) { return Premi(f, 0); };
    servizi.FormSolai(s, finestra);
    EXPECT_EQ(s.parete.UltSolaio, 0);
}
