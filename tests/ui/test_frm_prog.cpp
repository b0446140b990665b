/*
 * Drives the design-parameters dialog opened by MostraFrmProg through an OspiteDialoghi host: the
 * host passes each dialog to the script set with ImpostaCopione, which inspects and drives it and
 * returns its result code. Voci reads the property grid back into VoceParametro records, so the
 * grid can be compared with VociParametri for the same settings. The tests cover the items shown
 * for two faces and for a single mesh, validation and the rebuild that the design mode triggers,
 * the disabled Progetta button without a wall, Enter and Esc, and the toolbar command producing
 * exactly one undo step.
 */
#include "ui/FrmProg.h"

#include "design/AnnullaModifica.h"
#include "drawing/Vista.h"
#include "model/ParametriProgetto.h"
#include "model/Sessione.h"
#include "ui/Dispatcher.h"
#include "ui/GrigliaProprieta.h"
#include "ui/IdComandi.h"
#include "ui/OspiteDialoghi.h"
#include "AzioniRegistrate.h"
#include "FinestraRegistrata.h"
#include "ProvaQt.h"
#include "SessioneDialoghi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The design dialog through the host: the script gets the dialog and gives its code.
struct Copione {
    // The script for FrmProg dialogs; any other dialog, or an unset script, answers Rejected.
    std::function<int(FrmProg&)> SuFrmProg;
    int operator()(QDialog& d) {
        if (auto* f = qobject_cast<FrmProg*>(&d)) return SuFrmProg ? SuFrmProg(*f) : QDialog::Rejected;
        return QDialog::Rejected;
    }
};

// Button Command1_0 is Progetta and Command1_1 is Annulla, as the tests use them.
QPushButton& Pulsante(FrmProg& f, int indice) {
    return *f.findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(indice));
}

// Returns the dialog's own result after the click, so the script's return value matches what a
// real close would give.
int Premi(FrmProg& f, int indice) {
    Pulsante(f, indice).click();
    return f.result();
}

// Expects exactly one category, CategoriaParametri. Each child becomes a VoceParametro: list items
// keep the Lista type, every other item type maps to Testo, and the choices are copied as text and
// number.
std::vector<VoceParametro> Voci(FrmProg& f) {
    std::vector<VoceParametro> voci;
    GrigliaProprieta& g = f.Griglia();
    EXPECT_EQ(g.topLevelItemCount(), 1);
    QTreeWidgetItem* cat = g.topLevelItem(0);
    EXPECT_EQ(cat->text(0), CategoriaParametri);
    for (int i = 0; i < cat->childCount(); ++i) {
        const QTreeWidgetItem& v = *cat->child(i);
        VoceParametro p{GrigliaProprieta::Id(v), v.text(0).toStdString(),
                        GrigliaProprieta::Tipo(v) == TipoVoce::Lista ? TipoParametro::Lista
                                                                     : TipoParametro::Testo,
                        GrigliaProprieta::Valore(v).toStdString(), {}};
        for (const auto& s : g.Scelte(v)) p.Scelte.push_back({s.Testo.toStdString(), s.Numero});
        voci.push_back(p);
    }
    return voci;
}

class FrmProgTest : public ::testing::Test {
protected:
    void SetUp() override { ApplicazioneDiProva(); }
    // Declared first, so the temporary folder exists before the host and the window are built.
    CartellaTemporanea cartella;
    OspiteDialoghi ospite;
    FinestraRegistrata finestra;
};

// The four layer diameters and four steps of a wall, compared as one value to tell whether a
// design run changed the layers.
struct Strati {
    int d[4];
    float p[4];
    bool operator==(const Strati&) const = default;
};
Strati StratiDi(const Parete& p) {
    return {{p.DiamDir1Piu, p.DiamDir2Piu, p.DiamDir1Meno, p.DiamDir2Meno},
            {p.PassoDir1Piu, p.PassoDir2Piu, p.PassoDir1Meno, p.PassoDir2Meno}};
}

}  // namespace

TEST_F(FrmProgTest, TheGridShowsTheItemsForTwoFacesAndForASingleMesh) {
    // MagliaUnica 0 means two faces and -1 a single mesh; each case builds its own session.
    for (int maglia : {0, -1}) {
        SCOPED_TRACE(maglia);
        Sessione s = SessioneDialoghi(cartella.Percorso().string(), maglia);
        Copione c;
        c.SuFrmProg = [&](FrmProg& f) {
            EXPECT_EQ(f.windowTitle(), "Progetto amatura diffusa");
            EXPECT_EQ(Voci(f), VociParametri(s.imp, maglia));
            EXPECT_TRUE(Pulsante(f, 0).isEnabled());
            EXPECT_TRUE(Pulsante(f, 0).isDefault());
            // Annulla makes MostraFrmProg return false.
            return Premi(f, 1);
        };
        ospite.ImpostaCopione(std::ref(c));
        EXPECT_FALSE(MostraFrmProg(s, finestra, ospite, 15, nullptr));
    }
}

TEST_F(FrmProgTest, EditsAreKeptAndTheModeRebuildsTheStepItem) {
    Sessione s = SessioneDialoghi(cartella.Percorso().string());
    const Parete prima = s.parete;
    Copione c;
    c.SuFrmProg = [&](FrmProg& f) {
        GrigliaProprieta& g = f.Griglia();
        QString testo = "13,5";
        // Item 8 accepts "13,5" unchanged; after closing, it is stored as PassoMinMeno 14.
        g.Validazione(*g.VoceConId(8), testo);
        EXPECT_EQ(testo, "13,5");
        testo = "1,9";
        // Item 5 refuses 1.9 because it is below its minimum of 2: the text is reset to the shown
        // " 50" and one message gives the allowed range.
        g.Validazione(*g.VoceConId(5), testo);
        EXPECT_EQ(testo, " 50");
        EXPECT_EQ(finestra.Messaggi(),
                  std::vector<std::string>{"Valore non ammesso per \"Passo massimo lato +\": deve "
                                           "essere compreso tra 2 e 32767."});
        QTreeWidgetItem* modo = g.VoceConId(9);
        // Choosing mode 1 rebuilds the grid: item 12 disappears and the step item 11 appears
        // second to last.
        g.SelezionaScelta(modo, 1);
        g.CambioValore(*modo);
        QApplication::processEvents();
        EXPECT_EQ(g.VoceConId(12), nullptr);
        QTreeWidgetItem* passo = g.VoceConId(11);
        EXPECT_NE(passo, nullptr);
        if (passo == nullptr) return QDialog::Rejected;
        EXPECT_EQ(g.topLevelItem(0)->indexOfChild(passo), g.topLevelItem(0)->childCount() - 2);
        g.SelezionaScelta(passo, 3);
        g.CambioValore(*passo);
        return QDialog::Rejected;  // the close box
    };
    ospite.ImpostaCopione(std::ref(c));
    EXPECT_FALSE(MostraFrmProg(s, finestra, ospite, 15, nullptr));
    // Edits reach s.imp even when the dialog is closed with the close box, but the wall is not
    // redesigned and no undo step is added.
    EXPECT_EQ(s.imp.PassoMinMeno, 14);
    EXPECT_EQ(s.imp.PassoMaxPiu, 50);
    EXPECT_EQ(s.imp.ModoProgetto, 1);
    EXPECT_EQ(s.imp.IncrPasso, 5.0f);
    EXPECT_TRUE(s.parete == prima);  // no design, no recompute
    EXPECT_EQ(PassiAnnulla(s), 0);
}

TEST_F(FrmProgTest, WithoutAWallProgettaIsDisabledAndAnnullaCloses) {
    Sessione s;
    Copione c;
    c.SuFrmProg = [&](FrmProg& f) {
        EXPECT_FALSE(Pulsante(f, 0).isEnabled());
        // Without a wall, the grid still shows 11 items.
        EXPECT_EQ(f.Griglia().topLevelItem(0)->childCount(), 11);
        return Premi(f, 1);
    };
    ospite.ImpostaCopione(std::ref(c));
    EXPECT_FALSE(MostraFrmProg(s, finestra, ospite, 15, nullptr));
}

// As desktop dialogs: Enter is "Progetta" while a wall is open, Esc "Annulla".
TEST_F(FrmProgTest, EnterIsProgettaAndEscIsAnnulla) {
    // Without a wall, Enter does not close the dialog because Progetta is disabled, while Esc
    // always closes it.
    struct Caso {
        const char* nome;
        bool parete;
        Qt::Key tasto;
        bool chiuso;
        bool progetta;
    };
    const Caso casi[] = {
        {.nome = "Enter", .parete = true, .tasto = Qt::Key_Return, .chiuso = true, .progetta = true},
        {.nome = "Esc", .parete = true, .tasto = Qt::Key_Escape, .chiuso = true, .progetta = false},
        {.nome = "Enter without a wall", .parete = false, .tasto = Qt::Key_Return, .chiuso = false,
         .progetta = false},
        {.nome = "Esc without a wall", .parete = false, .tasto = Qt::Key_Escape, .chiuso = true,
         .progetta = false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Sessione s = caso.parete ? SessioneDialoghi(cartella.Percorso().string()) : Sessione{};
        bool chiuso = false;
        Copione c;
        c.SuFrmProg = [&](FrmProg& f) {
            // The finished signal records whether the key actually closed the dialog, independent
            // of the returned code.
            QObject::connect(&f, &QDialog::finished, [&](int) { chiuso = true; });
            QKeyEvent evento(QEvent::KeyPress, caso.tasto, Qt::NoModifier);
            QApplication::sendEvent(&f, &evento);
            return f.result();
        };
        ospite.ImpostaCopione(std::ref(c));
        EXPECT_EQ(MostraFrmProg(s, finestra, ospite, 15, nullptr), caso.progetta);
        EXPECT_EQ(chiuso, caso.chiuso);
    }
}

TEST_F(FrmProgTest, TheToolbarCommandOpensItAndProgettaIsOneChange) {
    Sessione s = SessioneDialoghi(cartella.Percorso().string());
    const Strati prima = StratiDi(s.parete);
    Copione c;
    int aperture = 0;
    c.SuFrmProg = [&](FrmProg& f) {
        ++aperture;
        return Premi(f, 0);
    };
    ospite.ImpostaCopione(std::ref(c));
    // The window's action, as the lead wires it.
    struct Azioni : AzioniRegistrate {
        std::function<bool()> Progetto;
        bool MostraParametriProgetto() override { return Progetto(); }
    } azioni;
    azioni.Progetto = [&] { return MostraFrmProg(s, finestra, ospite, 15, nullptr); };
    IdComandi ids;
    InizializzaIdComandi(ids, 1);
    Vista vista;
    ContestoComandi contesto{s, vista, finestra, azioni, ids};
    CommandBars_EseguiComando(ids.IdProgetto, contesto);

    EXPECT_EQ(aperture, 1);
    // Progetta is one undo step: the layers change, the diffuse panel is refreshed once, and a
    // single AnnullaModifica restores them.
    EXPECT_EQ(PassiAnnulla(s), 1);
    EXPECT_NE(StratiDi(s.parete), prima);
    EXPECT_EQ(std::count(finestra.Eventi.begin(), finestra.Eventi.end(), "PanelDiffusa"), 1);
    AnnullaModifica(s, finestra);
    EXPECT_EQ(StratiDi(s.parete), prima);
}
