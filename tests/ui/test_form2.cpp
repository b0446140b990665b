/*
 * Tests the settings dialog Form2, opened by MostraImpostazioni over a session that
 * SessioneDialoghi builds in a temporary folder. Each test fills a Copione whose callbacks stand
 * in for the dialogs. The Form2 callback drives controls by object name or by grid row id, then
 * returns the code the dialog closes with. After Apri returns, the test checks the session's
 * settings, its undo steps, the window's recorded events and messages, the redraw and
 * canvas-colour counters, and the ini file on disk. Message boxes are answered OK, and their title
 * and text are kept for comparison.
 */
#include "ui/Form2.h"

#include "design/Modifica.h"
#include "interaction/GrigliaImpostazioni.h"
#include "model/FileIni.h"
#include "model/Sessione.h"
#include "ui/GrigliaProprieta.h"
#include "ui/OspiteDialoghi.h"
#include "FinestraRegistrata.h"
#include "ProvaQt.h"
#include "SessioneDialoghi.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The note expected whenever the shown icon size changes; tests compare it as one Box entry,
// "Attenzione!|" followed by this text.
const std::string NotaIcone =
    "Le dimensioni delle icone verranno modificate al prossimo avvio del programma. "
    "(salvare le impostazioni).";

// Answers the settings dialog with SuForm2, a colour chooser with SuColore
// (cancelled when empty) and every box with OK, keeping the boxes' texts.
struct Copione {
    // Gets the live dialog; whatever it returns is what operator() gives back for that dialog, so
    // a test closes the dialog by returning the result of a button, a key, or QDialog::Rejected
    // for the close box.
    std::function<int(Form2&)> SuForm2;
    std::function<int(QColorDialog&)> SuColore;
    // One entry per message box, in the order shown, as "title|text".
    std::vector<std::string> Box;

    // The casts are tried in turn: message box, then colour chooser, then Form2. A Form2 with no
    // SuForm2, and any other dialog, is rejected, so an empty Copione closes the settings dialog
    // as if cancelled.
    int operator()(QDialog& d) {
        if (auto* box = qobject_cast<QMessageBox*>(&d)) {
            Box.push_back(box->windowTitle().toStdString() + "|" + box->text().toStdString());
            return QMessageBox::Ok;
        }
        if (auto* colore = qobject_cast<QColorDialog*>(&d))
            return SuColore ? SuColore(*colore) : QDialog::Rejected;
        if (auto* form = qobject_cast<Form2*>(&d)) return SuForm2 ? SuForm2(*form) : QDialog::Rejected;
        return QDialog::Rejected;
    }
};

// Looks the control up by object name anywhere under the dialog; when none is found, the failure
// names the control that was sought.
template <typename W>
W& Controllo(Form2& f, const QString& nome) {
    W* w = f.findChild<W*>(nome);
    EXPECT_NE(w, nullptr) << nome.toStdString();
    return *w;
}

// Clicks a button of the dialog and gives the code it closed with (the
// dialog's result is 0 until a button closes it).
int Premi(Form2& f, const char* nome) {
    Controllo<QPushButton>(f, nome).click();
    return f.result();
}

// A grid edit as the grid commits it: the validation, then the text it leaves.
QString Digita(GrigliaProprieta& g, int id, const QString& testo) {
    // The grid's validation may rewrite the text. Digita(g, 20, "299") gives back " 600", and with
    // 25 in force Digita(g, 1, "19") gives back "25".
    QTreeWidgetItem* voce = g.VoceConId(id);
    EXPECT_NE(voce, nullptr) << id;
    QString t = testo;
    g.Validazione(*voce, t);
    // Column 1 holds the value, so writing the validated text there leaves the row as a real
    // commit would.
    voce->setText(1, t);
    return t;
}

// Every test gets a fresh folder, session, event recorder and dialog host, and counters at zero.
class Form2Test : public ::testing::Test {
protected:
    // The Qt application must exist before any widget is built.
    void SetUp() override { ApplicazioneDiProva(); }

    void Apri(Copione& copione) {
        // The host keeps only a reference to the Copione, so its Box fills in place and the
        // caller's Copione must outlive the call.
        ospite.ImpostaCopione(std::ref(copione));
        MostraImpostazioni(s, finestra, ospite,
                           {.Ridisegna = [this] { ++ridisegni; }, .ColoriTela = [this] { ++coloriTela; }},
                           15, nullptr);
    }

    CartellaTemporanea cartella;
    // Members are built in declaration order, so the folder exists before the session is made
    // inside it.
    Sessione s = SessioneDialoghi(cartella.Percorso().string());
    FinestraRegistrata finestra;
    OspiteDialoghi ospite;
    int ridisegni = 0;
    int coloriTela = 0;
};

// The number of refreshes after a change that the recorded window saw.
int Refreshes(const FinestraRegistrata& f) {
    return static_cast<int>(std::count(f.Eventi.begin(), f.Eventi.end(), "AggiornaDopoModifica"));
}

}  // namespace

TEST_F(Form2Test, TheGridShowsTheCoreTableForTwoFacesAndASingleMesh) {
    // MagliaUnica 0 and -1 are both tried; the grid has five categories with 0 and six with -1.
    for (int maglia : {0, -1}) {
        SCOPED_TRACE(maglia);
        s.parete.MagliaUnica = maglia;
        std::vector<CategoriaImpostazioni> viste;
        Copione c;
        c.SuForm2 = [&](Form2& f) {
            GrigliaProprieta& g = f.Griglia();
            for (int i = 0; i < g.topLevelItemCount(); ++i) {
                QTreeWidgetItem* cat = g.topLevelItem(i);
                EXPECT_TRUE(cat->isExpanded());
                // Each category and row is copied into the same types CategorieImpostazioni
                // returns, so the whole grid compares in one expectation.
                CategoriaImpostazioni vista{cat->text(0).toStdString(), {}};
                for (int j = 0; j < cat->childCount(); ++j) {
                    const QTreeWidgetItem& v = *cat->child(j);
                    // Rows of the boolean kind are read as boolean entries, and every other row as
                    // text.
                    vista.Voci.push_back({GrigliaProprieta::Id(v), v.text(0).toStdString(),
                                          GrigliaProprieta::Tipo(v) == TipoVoce::Booleano
                                              ? TipoVoceImpostazione::Booleano
                                              : TipoVoceImpostazione::Testo,
                                          GrigliaProprieta::Valore(v).toStdString()});
                }
                viste.push_back(vista);
            }
            EXPECT_EQ(f.windowTitle(), "Impostazioni");
            EXPECT_EQ(f.findChild<QLineEdit*>("Text2_24"), nullptr);  // layer 24 has no row
            EXPECT_NE(f.findChild<QLineEdit*>("Text2_23"), nullptr);
            return QDialog::Rejected;
        };
        Apri(c);
        EXPECT_EQ(viste, CategorieImpostazioni(s));
        EXPECT_EQ(viste.size(), maglia == 0 ? 5u : 6u);
        EXPECT_TRUE(c.Box.empty());  // no icon note at opening
    }
}

TEST_F(Form2Test, ATypedValueIsLiveBeforeOkAndABadOneIsPutBack) {
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        // The dialog is shown so that the grid can open a real editor.
        f.show();
        QApplication::processEvents();
        GrigliaProprieta& g = f.Griglia();
        QTreeWidgetItem* voce = g.VoceConId(1);
        g.setCurrentItem(voce, 1);
        // setCurrentItem may already open the editor; editItem is called only when it has not.
        if (g.findChild<QLineEdit*>() == nullptr) g.editItem(voce, 1);
        auto* editor = g.findChild<QLineEdit*>();
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr) return QDialog::Rejected;
        editor->setText("25");
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &invio);
        QApplication::processEvents();
        // Enter in the editor applies the value at once, while the dialog is still open.
        EXPECT_EQ(s.imp.SovrappMin, 25);
        EXPECT_EQ(f.result(), 0);  // Enter in the editor does not press "&Ok"
        // With 25 in force, "19" is refused and the box shows 25 again; the setting does not move.
        EXPECT_EQ(Digita(g, 1, "19"), "25");
        EXPECT_EQ(s.imp.SovrappMin, 25);
        f.hide();
        return QDialog::Rejected;
    };
    Apri(c);
}

TEST_F(Form2Test, OkAppliesTheControlsAsOneUndoStepAndTheQuantitiesFollow) {
    // SessioneDialoghi takes extra arguments here, and the same ones are used in the next test.
    s = SessioneDialoghi(cartella.Percorso().string(), 0, 0, 1000.0f);
    const Quantita prima = QuantitaDi(s.parete);
    Copione c;
    c.SuColore = [](QColorDialog& d) {
        d.setCurrentColor(QColor(10, 20, 30));
        return QDialog::Accepted;
    };
    c.SuForm2 = [&](Form2& f) {
        Controllo<QCheckBox>(f, "Check4_3").setChecked(false);
        Controllo<QCheckBox>(f, "Check1_2").setChecked(false);
        Controllo<QRadioButton>(f, "Option5_1").click();
        Controllo<QRadioButton>(f, "Option1_0").click();
        // A comma is taken as the decimal separator, so "5,5" becomes a tolerance of 5.5.
        Controllo<QLineEdit>(f, "Text1_0").setText("5,5");
        Controllo<QRadioButton>(f, "Option2_1").click();
        // The swatch opens a colour chooser, which SuColore answers with (10, 20, 30). That colour
        // lands in ColoriSchermo[4] only at "&Ok".
        Controllo<QPushButton>(f, "Label8_4").click();
        Digita(f.Griglia(), 20, "300");
        // Control changes stay in the dialog until "&Ok".
        EXPECT_EQ(s.imp.LayerVisibili[3], 1);  // not before "&Ok"
        return Premi(f, "Command1");
    };
    Apri(c);
    const Impostazioni& imp = s.imp;
    EXPECT_EQ(imp.LayerVisibili[3], 0);
    EXPECT_EQ(imp.OsnapQuote[2], 0);
    EXPECT_EQ(imp.SfondoBianco, 1);
    EXPECT_EQ(imp.ModoTolleranza, 0);
    EXPECT_EQ(imp.TolleranzaPerc, 5.5f);
    EXPECT_EQ(imp.IconeGrandi, 1);
    EXPECT_EQ(imp.ColoriSchermo[4], Rgb(10, 20, 30));
    EXPECT_EQ(coloriTela, 1);
    // "&Ok" applies everything as one undo step with one refresh. The icon size change gives
    // exactly one note.
    EXPECT_EQ(PassiAnnulla(s), 1);
    EXPECT_EQ(Refreshes(finestra), 1);
    EXPECT_EQ(c.Box, std::vector<std::string>{"Attenzione!|" + NotaIcone});
    // A copy recomputed from scratch with CodaArmatura must give the same quantities, so the
    // quantities shown are current and not stale.
    Sessione fresca = s;
    CodaArmatura(fresca.parete, fresca.imp);
    EXPECT_EQ(QuantitaDi(s.parete), QuantitaDi(fresca.parete));
    EXPECT_NE(QuantitaDi(s.parete), prima);
}

TEST_F(Form2Test, TheCloseBoxAfterALongestBarEditRecomputesWithoutAnUndoStep) {
    s = SessioneDialoghi(cartella.Percorso().string(), 0, 0, 1000.0f);
    const Quantita prima = QuantitaDi(s.parete);
    const int coloreRiga = s.imp.ColoriSchermo[4];
    Copione c;
    c.SuColore = [](QColorDialog& d) {
        d.setCurrentColor(QColor(10, 20, 30));
        return QDialog::Rejected;  // cancelled: the swatch stays
    };
    c.SuForm2 = [&](Form2& f) {
        // 299 is refused and the row shows 600 again; the 300 that follows is taken.
        EXPECT_EQ(Digita(f.Griglia(), 20, "299"), " 600");
        Digita(f.Griglia(), 20, "300");
        Controllo<QPushButton>(f, "Label8_4").click();
        EXPECT_EQ(f.Controlli().Colori[4], coloreRiga);
        Controllo<QCheckBox>(f, "Check4_3").setChecked(false);
        return QDialog::Rejected;
    };
    Apri(c);
    // The grid edit was already applied live; the close box keeps it and recomputes, but adds no
    // undo step and leaves the project unmodified.
    EXPECT_EQ(s.imp.LungMaxFerri, 300.0f);
    // The checkbox change was never applied, because the close box applies no control changes.
    EXPECT_EQ(s.imp.LayerVisibili[3], 1);  // the close box applies nothing more
    EXPECT_EQ(PassiAnnulla(s), 0);
    EXPECT_FALSE(s.storia.Modificata);
    EXPECT_EQ(Refreshes(finestra), 1);
    // The cancelled chooser changed no colour, so the canvas colours were never asked for.
    EXPECT_EQ(coloriTela, 0);
    Sessione fresca = s;
    CodaArmatura(fresca.parete, fresca.imp);
    EXPECT_EQ(QuantitaDi(s.parete), QuantitaDi(fresca.parete));
    EXPECT_NE(QuantitaDi(s.parete), prima);
}

TEST_F(Form2Test, SaveThenReadGivesTheSameValues) {
    Copione c;
    c.SuColore = [](QColorDialog& d) {
        d.setCurrentColor(QColor(200, 100, 50));
        return QDialog::Accepted;
    };
    c.SuForm2 = [&](Form2& f) {
        Digita(f.Griglia(), 1, "30");
        Digita(f.Griglia(), 15, "16");
        Controllo<QPushButton>(f, "Label8_7").click();
        Controllo<QCheckBox>(f, "Check1_5").setChecked(false);
        Controllo<QRadioButton>(f, "Option2_1").click();
        Controllo<QLineEdit>(f, "Text1_1").setText("1,25");
        // "Salva impostazioni" writes the ini file; the dialog is then closed without "&Ok".
        Controllo<QPushButton>(f, "Command3").click();
        return QDialog::Rejected;
    };
    Apri(c);
    ASSERT_TRUE(fs::exists(PercorsoIni(s.imp)));
    // A fresh session reads the ini file from the same folder. Every value must survive the round
    // trip, and the whole ini text must match too.
    Sessione letta;
    letta.imp.CartellaUtente = s.imp.CartellaUtente;
    ASSERT_TRUE(LeggiIni(letta, finestra).Riuscito());
    EXPECT_EQ(letta.imp.SovrappMin, 30);
    EXPECT_EQ(letta.imp.DiamReggistaffa, 16);
    EXPECT_EQ(letta.imp.ColoriSchermo[7], Rgb(200, 100, 50));
    EXPECT_EQ(letta.imp.OsnapQuote[5], 0);
    EXPECT_EQ(letta.imp.IconeGrandi, 1);
    EXPECT_EQ(letta.imp.TolleranzaFissa, 1.25f);
    EXPECT_EQ(TestoIni(letta.imp, letta.stato), TestoIni(s.imp, s.stato));
}

// A tolerance of 1e30 would let every node pass the check: "&Ok" takes the
// other controls over and keeps the tolerance in force, saying why.
TEST_F(Form2Test, OkRefusesATolerancePastItsRangeWithAMessageAndTakesTheRest) {
    s.imp.ModoTolleranza = 0;
    s.imp.TolleranzaFissa = 0.5f;
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        // This radio selects the fixed tolerance, whose mode 1 is kept after "&Ok" even though its
        // value is refused.
        Controllo<QRadioButton>(f, "Option1_1").click();
        Controllo<QLineEdit>(f, "Text1_1").setText("1e30");
        Controllo<QCheckBox>(f, "Check4_3").setChecked(false);
        return Premi(f, "Command1");
    };
    Apri(c);
    EXPECT_EQ(s.imp.TolleranzaFissa, 0.5f);
    EXPECT_EQ(s.imp.ModoTolleranza, 1);
    EXPECT_EQ(s.imp.LayerVisibili[3], 0);
    EXPECT_EQ(PassiAnnulla(s), 1);
    // This refusal goes to the window's message list and not to a box; the other controls still
    // apply, in one undo step.
    EXPECT_EQ(finestra.Messaggi(),
              std::vector<std::string>{"Valore non ammesso per \"Fissa (cmq/m)\": deve essere "
                                       "compreso tra 0 e 1000.\nResta in uso il valore precedente."});
}

// "Salva impostazioni" puts a refused box back, says why, and saves the rest.
TEST_F(Form2Test, SaveRefusesATextThatIsNoNumberAndPutsTheBoxBack) {
    s.imp.TolleranzaPerc = 7.0f;
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        // The percentage box fails because it is no number. The fixed box, "100,5", is within its
        // 0-1000 range and is saved.
        Controllo<QLineEdit>(f, "Text1_0").setText("abc");
        Controllo<QLineEdit>(f, "Text1_1").setText("100,5");
        // Result 0 shows that the save left the dialog open.
        EXPECT_EQ(Premi(f, "Command3"), 0);  // still open
        EXPECT_EQ(Controllo<QLineEdit>(f, "Text1_0").text(), QStringLiteral("7.00"));
        return QDialog::Rejected;
    };
    Apri(c);
    EXPECT_EQ(c.Box, std::vector<std::string>{"Attenzione!|Valore non ammesso per \"In percentuale\": "
                                              "deve essere compreso tra 0 e 100.\nResta in uso il "
                                              "valore precedente."});
    Sessione letta;
    letta.imp.CartellaUtente = s.imp.CartellaUtente;
    ASSERT_TRUE(LeggiIni(letta, finestra).Riuscito());
    EXPECT_EQ(letta.imp.TolleranzaPerc, 7.0f);
    EXPECT_EQ(letta.imp.TolleranzaFissa, 100.5f);
}

// The tolerance boxes are narrower than the longest values they take: a
// percentage of 100 and a fixed tolerance of 1000 showed their tails,
// "00.00", which read as 0. Each box shows its value from the first digit,
// when the dialog opens and when a refused value is put back.
TEST_F(Form2Test, TheToleranceBoxesShowTheirValuesFromTheFirstDigit) {
    s.imp.TolleranzaPerc = 100.0f;
    s.imp.TolleranzaFissa = 1000.0f;
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        for (const auto& [nome, testo] : {std::pair{"Text1_0", "100.00"}, {"Text1_1", "1000.00"}}) {
            QLineEdit& box = Controllo<QLineEdit>(f, nome);
            EXPECT_EQ(box.text().toStdString(), testo);
            // Wider than the box: only its beginning is in view.
            EXPECT_GT(box.fontMetrics().horizontalAdvance(box.text()), box.contentsRect().width());
            EXPECT_EQ(box.cursorPosition(), 0) << nome;
        }
        Controllo<QLineEdit>(f, "Text1_1").setText("1e30");
        // The refused 1e30 is put back as "1000.00" with the cursor at the start again.
        Premi(f, "Command3");
        QLineEdit& rimessa = Controllo<QLineEdit>(f, "Text1_1");
        EXPECT_EQ(rimessa.text(), QStringLiteral("1000.00"));
        EXPECT_EQ(rimessa.cursorPosition(), 0);
        return QDialog::Rejected;
    };
    Apri(c);
    EXPECT_EQ(s.imp.TolleranzaFissa, 1000.0f);
}

TEST_F(Form2Test, AFailedSaveIsToldTheDialogStaysAndTheValuesStayApplied) {
    // A regular file where the profile folder should be: nothing can be written.
    const std::string bloccata = cartella.Scrivi("bloccata", "x");
    s.imp.CartellaUtente = bloccata;
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        Controllo<QCheckBox>(f, "Check1_5").setChecked(false);
        const int codice = Premi(f, "Command3");
        EXPECT_EQ(codice, 0);  // still open
        // The value was applied even though the file could not be written.
        EXPECT_EQ(s.imp.OsnapQuote[5], 0);
        return QDialog::Rejected;
    };
    Apri(c);
    ASSERT_EQ(finestra.Messaggi().size(), 1u);
    // The message names the path that could not be written.
    EXPECT_NE(finestra.Messaggi()[0].find("bloccata"), std::string::npos);
}

TEST_F(Form2Test, AReadOnlyFolderKeepsTheOldFileByteForByte) {
    // Root ignores the permission bits, so the write would succeed and the test would prove
    // nothing.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    // CRLF line ends are kept, so a byte-for-byte comparison also catches any rewrite.
    const std::string vecchio = "7\r\nvecchio\r\n";
    cartella.Scrivi("Vorlex.ini", vecchio);
    fs::permissions(cartella.Percorso(), fs::perms::owner_write, fs::perm_options::remove);
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        Controllo<QPushButton>(f, "Command3").click();
        return QDialog::Rejected;
    };
    Apri(c);
    // Write permission comes back before the checks run, whatever they find.
    fs::permissions(cartella.Percorso(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(finestra.Messaggi().size(), 1u);
    std::ifstream f(PercorsoIni(s.imp), std::ios::binary);
    std::stringstream letto;
    letto << f.rdbuf();
    EXPECT_EQ(letto.str(), vecchio);
}

TEST_F(Form2Test, ResetTouchesSettingsOnly) {
    s = SessioneDialoghi(cartella.Percorso().string(), -1, 1);
    s.parete.DiamIntegrativa = 16;
    s.stato.ModoVista = 1;
    s.stato.StatoVista = 3;
    s.stato.VistaCorrente = 3;
    s.stato.LatoCorrente = 1;
    s.stato.DirezioneCorrente = 1;
    s.imp.SovrappMin = 40;
    s.imp.IconeGrandi = 1;
    s.imp.ColoriSchermo[2] = Rgb(1, 1, 1);
    // A stub ini file, so the reset's deletion of it can be seen.
    cartella.Scrivi("Vorlex.ini", "7\r\n");
    const Parete parete = s.parete;
    const StatoInterfaccia stato = s.stato;
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        // "Command4" resets the settings to their defaults at once, inside the open dialog.
        Controllo<QPushButton>(f, "Command4").click();
        EXPECT_EQ(s.imp.SovrappMin, 20);
        EXPECT_EQ(Controllo<QRadioButton>(f, "Option2_0").isChecked(), true);
        EXPECT_NE(f.Griglia().VoceConId(95), nullptr);  // still a single mesh
        return QDialog::Rejected;
    };
    Apri(c);
    EXPECT_FALSE(fs::exists(PercorsoIni(s.imp)));
    EXPECT_EQ(ridisegni, 1);
    EXPECT_EQ(s.imp.SovrappMin, 20);
    EXPECT_EQ(s.imp.IconeGrandi, 0);
    EXPECT_EQ(s.imp.ColoriSchermo[2], Impostazioni().ColoriSchermo[2]);
    // The reset must leave the wall's file data, its design and the interface state untouched.
    EXPECT_TRUE(s.parete.DatiFile() == parete.DatiFile());
    EXPECT_TRUE(s.parete.Progetto() == parete.Progetto());
    EXPECT_TRUE(s.stato == stato);
    EXPECT_EQ(PassiAnnulla(s), 0);
    EXPECT_FALSE(s.storia.Modificata);
    // The reset opens nothing: no recorded event may contain "Mostra".
    for (const std::string& e : finestra.Eventi) EXPECT_EQ(e.find("Mostra"), std::string::npos) << e;
    EXPECT_EQ(c.Box, std::vector<std::string>{"Attenzione!|" + NotaIcone});  // 24 became 16
}

TEST_F(Form2Test, AnnullaRestoresTheTwentyValuesOnly) {
    s.imp.SovrappMin = 40;
    s.imp.ColoriSchermo[2] = Rgb(1, 1, 1);
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        // Both grid edits are applied live, then reset, then "&Annulla" restores the values held
        // when the dialog opened.
        Digita(f.Griglia(), 13, "20");
        Digita(f.Griglia(), 90, "50");
        Controllo<QPushButton>(f, "Command4").click();
        return Premi(f, "Command2");
    };
    Apri(c);
    EXPECT_EQ(s.imp.SovrappMin, 40);
    EXPECT_EQ(s.parete.DiamIntegrativa, 12);
    // The grid step keeps the reset's value, and colour 2 keeps its default rather than (1, 1, 1):
    // "&Annulla" restores only its own set of values.
    EXPECT_EQ(s.imp.PassoGrigliaX, 10);  // the reset's, not restored
    EXPECT_EQ(s.imp.ColoriSchermo[2], Impostazioni().ColoriSchermo[2]);
    EXPECT_EQ(PassiAnnulla(s), 0);
    EXPECT_EQ(Refreshes(finestra), 1);
}

// As desktop dialogs: Esc is "&Annulla" (the twenty values restored),
// Enter "&Ok" (one undo step).
TEST_F(Form2Test, EscIsAnnullaAndEnterIsOk) {
    struct Caso {
        const char* nome;
        Qt::Key tasto;
        int codice;
        int sovrappMin;
        int passi;
    };
    const Caso casi[] = {
        {.nome = "Esc", .tasto = Qt::Key_Escape, .codice = Form2::CodiceAnnulla, .sovrappMin = 40,
         .passi = 0},
        {.nome = "Enter", .tasto = Qt::Key_Return, .codice = QDialog::Accepted, .sovrappMin = 25,
         .passi = 1},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The session is rebuilt for each key, so every case starts with no undo steps.
        s = SessioneDialoghi(cartella.Percorso().string());
        s.imp.SovrappMin = 40;
        int codice = -1;
        Copione c;
        c.SuForm2 = [&](Form2& f) {
            Digita(f.Griglia(), 1, "25");
            QKeyEvent evento(QEvent::KeyPress, caso.tasto, Qt::NoModifier);
            // The key goes to the dialog itself; the editor was never opened, so the grid cannot
            // take it.
            QApplication::sendEvent(&f, &evento);
            // The result after the key is handed back as the dialog's closing code.
            codice = f.result();
            return codice;
        };
        Apri(c);
        EXPECT_EQ(codice, caso.codice);
        EXPECT_EQ(s.imp.SovrappMin, caso.sovrappMin);
        EXPECT_EQ(PassiAnnulla(s), caso.passi);
    }
}

TEST_F(Form2Test, TheIconNoteComesOnceForEveryChangeOfTheShownSize) {
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        Controllo<QRadioButton>(f, "Option2_1").click();  // note
        Controllo<QRadioButton>(f, "Option2_1").click();  // stays: none
        Controllo<QPushButton>(f, "Command5").click();    // back to 16: note
        Controllo<QPushButton>(f, "Command5").click();    // stays: none
        Controllo<QRadioButton>(f, "Option2_0").click();  // stays: none
        return QDialog::Rejected;
    };
    Apri(c);
    // Two changes of size give two notes; clicks that leave the size as it is give none.
    EXPECT_EQ(c.Box.size(), 2u);
}

TEST_F(Form2Test, EndBendsEditIsOneUndoStep) {
    s = SessioneDialoghi(cartella.Percorso().string(), -1, 0);
    Copione c;
    c.SuForm2 = [&](Form2& f) {
        // Row 95 exists only for this session, which is built with -1 as its second argument.
        f.Griglia().VoceConId(95)->setCheckState(1, Qt::Checked);
        return Premi(f, "Command2");
    };
    Apri(c);
    // This edit is its own undo step and marks the project modified, so "&Annulla" does not take
    // it back.
    EXPECT_EQ(s.parete.PiegaAncoraggio, 1);  // "&Annulla" does not restore it
    EXPECT_EQ(PassiAnnulla(s), 1);
    EXPECT_TRUE(s.storia.Modificata);
}
