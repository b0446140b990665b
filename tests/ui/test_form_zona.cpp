/*
 * Tests the reinforcement zone dialog and the tie-beam (cordolo) dialog through a scripted dialog
 * host. A template script casts the shown dialog to the expected form, acts on it like a user, and
 * returns the dialog's own result. For zones, a table of exits checks the state flags, mode and
 * canvas prompt each one leaves behind. Further checks cover how grid edits are validated, put
 * back or rounded, and how they propagate to the report text and derived values. For tie-beams,
 * only Ok may add an undo step and change the stored position. A recording canvas port counts
 * redraws and keeps the last prompt.
 */
#include "ui/FormCordolo.h"
#include "ui/FormZona.h"

#include "design/GeometriaZona.h"
#include "drawing/Vista.h"
#include "interaction/FormCordoloDati.h"
#include "interaction/StatoMacchina.h"
#include "model/Sessione.h"
#include "ui/GrigliaProprieta.h"
#include "ui/OspiteDialoghi.h"
#include "FinestraRegistrata.h"
#include "ProvaQt.h"
#include "SessioneDialoghi.h"
#include "SessionePosizioni.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

// Records the redraw count and last prompt, with "-" as the unset prompt each case resets to. The
// other callbacks do nothing.
struct PortaRegistrata : PortaTela {
    int Ridisegni = 0;
    std::string Prompt = "-";
    void Ridisegna() override { ++Ridisegni; }
    void ImpostaPrompt(const std::string& testo) override { Prompt = testo; }
    void InfoNodo(int) override {}
    void RipetiComando(int) override {}
    void MostraDialogoZona() override {}
    void MostraDialogoCordolo() override {}
};

// The script acts on the dialog as the user would and gives its result.
template <class D>
void Copione(OspiteDialoghi& ospite, std::function<void(D&)> azione) {
    // The host returns the dialog's own result after the action, so whichever button or key the
    // action used decides the outcome.
    ospite.ImpostaCopione([azione](QDialog& d) {
        auto* f = qobject_cast<D*>(&d);
        // A dialog of another type fails the test, but its result is still returned.
        EXPECT_NE(f, nullptr);
        if (f) azione(*f);
        return d.result();
    });
}

// Buttons are looked up by object name: Command2 is Ok, Command3 Annulla, Command1 the perimeter
// edit, as the cases label them.
void Clic(QDialog& d, const char* nome) { d.findChild<QPushButton*>(QString::fromLatin1(nome))->click(); }

// The key press goes to the dialog itself with no modifier, as if it had focus.
void Tasto(QDialog& d, int tasto) {
    QKeyEvent e(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(&d, &e);
}

class FormZonaQt : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicazioneDiProva();
        StatoInterfaccia& st = s.stato;
        // A zone of 12 mm bars every 20 cm in the first direction, drawn from the points (60,40)
        // and (240,160).
        st.PosCorrente.Tipo = 0;
        st.PosCorrente.Diametro = 12;
        st.PosCorrente.Passo = 20.0f;
        st.DirezioneAttiva = 0;
        ImpostaZonaDaPunti(st, s.parete, s.imp, 60, 40, 240, 160);
        // One past the last position marks the zone as a new one.
        st.IndiceCorrente = s.parete.UltPosizione + 1;
        st.Modo = ModoInput::NuovaZonaInCorso;
        st.ErroreOperazione = 0;
        st.PosAccettata = 1;
    }
    void Mostra() { MostraFormZona(s, vista, finestra, ospite, porta, 15, nullptr); }

    SessionePosizioni base;
    Sessione& s = base.S;
    Vista vista;
    FinestraRegistrata finestra;
    PortaRegistrata porta;
    OspiteDialoghi ospite;
};

TEST_F(FormZonaQt, EachWayOutLeavesItsFlags) {
    // Each row names one way out and the acceptance flag, error, mode and prompt it must leave.
    struct Caso {
        const char* nome;
        std::function<void(FormZona&)> azione;
        int accettata, errore, modo;
        std::string prompt;
    };
    // Only the perimeter edit switches to ModificaZona with its prompt. The close box, unlike Esc
    // and Annulla, keeps the NuovaZonaInCorso mode. Every exit but Ok sets PosAccettata 0 and
    // error -1.
    const Caso casi[] = {
        {.nome = "Ok", .azione = [](FormZona& f) { Clic(f, "Command2"); }, .accettata = 1, .errore = 0,
         .modo = ModoInput::Inattivo, .prompt = "-"},
        {.nome = "Enter", .azione = [](FormZona& f) { Tasto(f, Qt::Key_Return); }, .accettata = 1,
         .errore = 0, .modo = ModoInput::Inattivo, .prompt = "-"},
        {.nome = "Annulla", .azione = [](FormZona& f) { Clic(f, "Command3"); }, .accettata = 0,
         .errore = -1, .modo = ModoInput::Inattivo, .prompt = "-"},
        {.nome = "Modifica perimetro", .azione = [](FormZona& f) { Clic(f, "Command1"); }, .accettata = 0,
         .errore = -1, .modo = ModoInput::ModificaZona, .prompt = PromptModificaPerimetro},
        {.nome = "close box", .azione = [](FormZona& f) { f.close(); }, .accettata = 0, .errore = -1,
         .modo = ModoInput::NuovaZonaInCorso, .prompt = "-"},
        // Esc is "Annulla", as in every desktop dialog.
        {.nome = "Esc", .azione = [](FormZona& f) { Tasto(f, Qt::Key_Escape); }, .accettata = 0,
         .errore = -1, .modo = ModoInput::Inattivo, .prompt = "-"},
    };
    const StatoInterfaccia prima = s.stato;
    const Parete parete = s.parete;
    for (const Caso& c : casi) {
        // Each case starts from the same state and prompt, so one case's flags cannot leak into
        // the next.
        s.stato = prima;
        porta.Prompt = "-";
        bool chiuso = false;
        Copione<FormZona>(ospite, [&](FormZona& f) {
            QObject::connect(&f, &QDialog::finished, [&](int) { chiuso = true; });
            f.show();  // the close box acts on a shown window
            c.azione(f);
        });
        Mostra();
        // Every way out closes it; "Ok" aside, none changes the zone.
        EXPECT_TRUE(chiuso) << c.nome;
        // Only the exits that do not accept are checked for an untouched zone, since Ok may update
        // it.
        if (c.accettata == 0) {
            EXPECT_EQ(s.stato.PosCorrente, prima.PosCorrente) << c.nome;
            EXPECT_EQ(s.stato.PoligonoCorrente, prima.PoligonoCorrente) << c.nome;
        }
        EXPECT_EQ(s.stato.PosAccettata, c.accettata) << c.nome;
        EXPECT_EQ(s.stato.ErroreOperazione, c.errore) << c.nome;
        EXPECT_EQ(s.stato.Modo, c.modo) << c.nome;
        EXPECT_EQ(porta.Prompt, c.prompt) << c.nome;
    }
    EXPECT_TRUE(s.parete == parete) << "the dialog never stores the zone";
}

TEST_F(FormZonaQt, TheGridAndTheReportFollowTheEdits) {
    Copione<FormZona>(ospite, [this](FormZona& f) {
        GrigliaProprieta& g = f.Griglia();
        ASSERT_EQ(g.topLevelItemCount(), 1);
        EXPECT_EQ(g.topLevelItem(0)->text(0), QStringLiteral("Dati armatura"));
        EXPECT_EQ(g.topLevelItem(0)->childCount(), 7);
        ASSERT_NE(g.VoceConId(VoceZona::DuplicaOpposto), nullptr);
        EXPECT_TRUE(f.Testo().toPlainText().contains(QStringLiteral("Info area:")));

        // Diameter 5 is refused and the old value put back, and a refused value triggers no
        // redraw.
        QString testo = QStringLiteral("5");
        g.Validazione(*g.VoceConId(VoceZona::Diametro), testo);
        EXPECT_EQ(testo, QStringLiteral(" 12")) << "put back";
        EXPECT_EQ(porta.Ridisegni, 0);
        testo = QStringLiteral("16");
        g.Validazione(*g.VoceConId(VoceZona::Diametro), testo);
        EXPECT_EQ(porta.Ridisegni, 1) << "the grips are drawn";
        EXPECT_TRUE(f.Testo().toPlainText().contains(QStringLiteral("Ø 16/ 20")));

        QTreeWidgetItem& doppio = *g.VoceConId(VoceZona::DuplicaOpposto);
        // Ticking the box writes to the state at once, before Ok.
        doppio.setCheckState(1, Qt::Checked);
        EXPECT_EQ(s.stato.DuplicaOpposto, 1);
        Clic(f, "Command2");
    });
    Mostra();
    EXPECT_EQ(s.stato.DuplicaOpposto, 1);
    EXPECT_EQ(s.stato.PosCorrente.Diametro, 16);
}

// Seen: "Diametro [mm]" := 13.5 and Enter left "13.5" in the grid while 14
// was stored, and "Lunghezza ferri [cm]" kept its length while the report
// gave the longer bars "Ok" stores. A zone 80 cm along its vertical bars:
// 80 + 2 x 62 (12 mm) = 204, trimmed to 200; its run 200 - 124 = 76. With
// 14 mm bars (73 cm) the run stays: 76 + 146 = 222, trimmed to 220 by "Ok".
TEST_F(FormZonaQt, AnAcceptedValueShowsWhatIsStoredAndWhatFollowsFromIt) {
    // These points span 100 cm across and 80 cm up, the zone traced in the comment above.
    ImpostaZonaDaPunti(s.stato, s.parete, s.imp, 150, 110, 250, 190);
    Copione<FormZona>(ospite, [](FormZona& f) {
        GrigliaProprieta& g = f.Griglia();
        const auto valore = [&g](int id) { return GrigliaProprieta::Valore(*g.VoceConId(id)); };
        EXPECT_EQ(valore(VoceZona::LungFerri), QStringLiteral("200.0"));
        QString testo = QStringLiteral("13.5");
        g.Validazione(*g.VoceConId(VoceZona::Diametro), testo);
        // 13.5 is rounded to the stored 14, and the grid shows 14, not what was typed.
        EXPECT_EQ(testo, QStringLiteral(" 14"));
        EXPECT_EQ(valore(VoceZona::LungFerri), QStringLiteral("220.0"));
        EXPECT_TRUE(f.Testo().toPlainText().contains(QStringLiteral("barre L =  220 cm")))
            << f.Testo().toPlainText().toStdString();
        // The strip of 100 cm, snapped to a new spacing of 27: 3 x 27 = 81
        // and a rest of 19, above 10.8, gives 108.
        EXPECT_EQ(valore(VoceZona::LarghezzaTratto), QStringLiteral("100.0"));
        testo = QStringLiteral("27");
        g.Validazione(*g.VoceConId(VoceZona::Passo), testo);
        EXPECT_EQ(testo, QStringLiteral("27.0"));
        EXPECT_EQ(valore(VoceZona::LarghezzaTratto), QStringLiteral("108.0"));
        // The comma is accepted, and the text is shown with one decimal while the strip uses 12.34
        // in full.
        testo = QStringLiteral("12,34");
        g.Validazione(*g.VoceConId(VoceZona::Passo), testo);
        EXPECT_EQ(testo, QStringLiteral("12.3"));
        // 8 x 12.34 = 98.72 and a rest of 1.28: 98.7.
        EXPECT_EQ(valore(VoceZona::LarghezzaTratto), QStringLiteral("98.7"));
        Clic(f, "Command2");
    });
    Mostra();
    ASSERT_EQ(s.stato.PosAccettata, 1);
    EXPECT_EQ(s.stato.PosCorrente.Diametro, 14);
    // Opened again on the zone "Ok" built, the dialog reads what it showed.
    const DatiFormZona riaperto = ApriFormZona(s.stato, s.imp);
    EXPECT_EQ(TestoVoceZona(VoceZona::LungFerri, riaperto, s.stato), "220.0");
    EXPECT_EQ(TestoVoceZona(VoceZona::Passo, riaperto, s.stato), "12.3");
    EXPECT_EQ(TestoVoceZona(VoceZona::LarghezzaTratto, riaperto, s.stato), "98.7");
}

class FormCordoloQt : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicazioneDiProva();
        Parete& p = s.parete;
        // A 400 by 300 outer perimeter, closed by repeating its first point, which NumPuntiEst
        // leaves uncounted.
        p.PerimetroEsterno = {{0, 0}, {0, 300}, {400, 300}, {400, 0}, {0, 0}};
        p.NumPuntiEst = 4;
        p.AngoloArm1 = 0.0f;
        // Armature directions are horizontal and vertical, in radians.
        p.AngoloArm2 = static_cast<float>(std::numbers::pi / 2);
        PosizioneArm c;
        c.Tipo = Cordolo;
        c.Diametro = 8;
        c.Passo = 10.0f;
        // One leg is stored here, which the dialog shows and saves as 2.
        c.NumBracci = 1;
        c.CopriferroCordolo = 3.0f;
        c.DiamCorrenti = 12;
        c.Larghezza = 30.0f;
        c.LatoPerimetro = 3;
        c.PoligonoLato = -1;
        p.Posizioni.assign(1, c);
        p.UltPosizione = 0;
        s.stato.PosCorrente = c;
        s.stato.IndiceCorrente = 0;
        s.stato.ErroreOperazione = 0;
    }
    void Mostra() { MostraFormCordolo(s, finestra, ospite, 15, nullptr); }

    SessionePosizioni base;
    Sessione& s = base.S;
    FinestraRegistrata finestra;
    OspiteDialoghi ospite;
};

TEST_F(FormCordoloQt, OkStoresOneUndoStepAndTheOtherWaysNothing) {
    struct Caso {
        const char* nome;
        std::function<void(FormCordolo&)> azione;
        bool memorizzato;
    };
    // Ok comes last, so the three other exits all see the 30 cm width still stored.
    const Caso casi[] = {
        {.nome = "Annulla", .azione = [](FormCordolo& f) { Clic(f, "Command3"); }, .memorizzato = false},
        {.nome = "close box", .azione = [](FormCordolo& f) { f.close(); }, .memorizzato = false},
        {.nome = "Esc", .azione = [](FormCordolo& f) { Tasto(f, Qt::Key_Escape); }, .memorizzato = false},
        {.nome = "Ok", .azione = [](FormCordolo& f) { Clic(f, "Command2"); }, .memorizzato = true},
    };
    for (const Caso& c : casi) {
        // Counts are compared per case, relative to the steps already taken.
        const int passi = PassiAnnulla(s);
        Copione<FormCordolo>(ospite, [&](FormCordolo& f) {
            QString testo = QStringLiteral("40");
            f.Griglia().Validazione(*f.Griglia().VoceConId(VoceCordolo::Larghezza), testo);
            c.azione(f);
        });
        Mostra();
        EXPECT_EQ(PassiAnnulla(s), passi + (c.memorizzato ? 1 : 0)) << c.nome;
        EXPECT_EQ(s.parete.Posizioni[0].Larghezza, c.memorizzato ? 40.0f : 30.0f) << c.nome;
        // All four exits, Ok included, leave PosAccettata 0 and ErroreOperazione -1.
        EXPECT_EQ(s.stato.PosAccettata, 0) << c.nome;
        EXPECT_EQ(s.stato.ErroreOperazione, -1) << c.nome;
        // Reloads the working copy from the stored position, so the next case starts from what is
        // stored.
        s.stato.PosCorrente = s.parete.Posizioni[0];
    }
    EXPECT_EQ(s.parete.Posizioni[0].NumBracci, 2) << "a single leg is shown and kept as 2";
}

TEST_F(FormCordoloQt, TheLegListAndTheReport) {
    Copione<FormCordolo>(ospite, [this](FormCordolo& f) {
        GrigliaProprieta& g = f.Griglia();
        EXPECT_EQ(g.topLevelItem(0)->text(0), QStringLiteral("Dati cordolo"));
        QTreeWidgetItem& bracci = *g.VoceConId(VoceCordolo::NumBracci);
        EXPECT_EQ(GrigliaProprieta::Valore(bracci), QStringLiteral("2"));
        // The figure matches 2 legs of 8 mm, 0.503 cmq each, every 10 cm. That gives 10.05 cmq per
        // metre, and over the 30 cm width 33.51 cmq/mq, so the report uses 2 legs.
        EXPECT_TRUE(f.Testo().toPlainText().contains(QStringLiteral("Area staffe = 33.51 cmq/mq")));
        // Choosing 4 from the list and committing it updates the state and the report at once.
        g.SelezionaScelta(&bracci, 4);
        g.CambioValore(bracci);
        EXPECT_EQ(s.stato.PosCorrente.NumBracci, 4);
        EXPECT_TRUE(f.Testo().toPlainText().contains(QStringLiteral("4 bracci")));
        // Key_Enter is the keypad Enter, which also acts as Ok.
        Tasto(f, Qt::Key_Enter);
    });
    Mostra();
    EXPECT_EQ(s.parete.Posizioni[0].NumBracci, 4) << "Enter pressed Ok";
}

}  // namespace
