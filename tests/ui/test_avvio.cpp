/*
 * Tests how the main window starts through Form_Load: with no path, with a sample wall copied to a
 * temporary folder, with a path that is missing or a folder, and with a file that is no wall.
 * Further tests cover the placement read from the per-user store and the Enter key in the range
 * boxes. Each test makes its own Sessione and FinestraPrincipale on the one shared application.
 * CopioneDialoghi answers every dialog without showing it and keeps in Visti what the user would
 * have seen, so a test can count and read the messages.
 */
#include "ProvaQt.h"

#include "design/CaricaProgetto.h"
#include "model/Sessione.h"
#include "ui/FinestraPrincipale.h"
#include "ui/TelaQt.h"

#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(Avvio, WithoutAPathTheWindowIsEmptyAndNamesNoWall) {
    ApplicazioneDiProva();
    Sessione sessione;
    FinestraPrincipale finestra(sessione);
    CopioneDialoghi copione;
    finestra.Dialoghi().ImpostaCopione(std::ref(copione));

    // An empty command line opens nothing and brings up no dialog at all.
    ASSERT_TRUE(finestra.Form_Load("").Riuscito());
    EXPECT_TRUE(copione.Visti.empty());
    EXPECT_FALSE(sessione.parete.CaricataParete());
    EXPECT_EQ(finestra.windowTitle().toStdString(), "KORVANE Setti C.A. -  [ Anonimo ]");
    EXPECT_EQ(sessione.stato.LatoCorrente, 0);
    EXPECT_EQ(sessione.stato.DirezioneCorrente, 0);
    // 96 dots per inch: 15 twips to the pixel.
    EXPECT_EQ(finestra.TwipPerPixel(),
              static_cast<int>(std::lround(1440.0 / finestra.logicalDpiX())));
    // A black canvas with nothing on it.
    const QImage immagine = finestra.Tela().Composizione();
    EXPECT_EQ(immagine.pixelColor(immagine.width() / 2, immagine.height() / 2), QColor(Qt::black));
}

TEST(Avvio, TheCommandLineWallOpensAndFillsTheCanvas) {
    ApplicazioneDiProva();
    CartellaTemporanea cartella;
    // A name with a space, passed in quotes on the command line below; the title then shows only
    // the file name, not its folder.
    const std::string file = (cartella.Percorso() / "Parete Uno.SET").string();
    fs::copy_file(PercorsoEsempio("PARETE_ESEMPIO.SET"), file);
    Sessione sessione;
    FinestraPrincipale finestra(sessione);
    CopioneDialoghi copione;
    finestra.Dialoghi().ImpostaCopione(std::ref(copione));

    ASSERT_TRUE(finestra.Form_Load("\"" + file + "\"").Riuscito());
    EXPECT_TRUE(sessione.parete.CaricataParete());
    EXPECT_EQ(sessione.parete.FileCorrente, file);
    EXPECT_EQ(finestra.windowTitle().toStdString(), "KORVANE Setti C.A. -  [ Parete Uno.SET ]");
    // The view was fitted to the canvas the layout gave.
    EXPECT_EQ(finestra.VistaTela().AltezzaTela, static_cast<float>(finestra.Tela().height()));
    EXPECT_GT(finestra.VistaTela().Scala, 0.0f);
}

// A command line that names no file to open is told, in the words of the
// recent-file list, and the program starts as with no wall.
TEST(Avvio, APathThatIsNoFileIsToldAndTheWindowStartsWithoutAWall) {
    ApplicazioneDiProva();
    CartellaTemporanea cartella;
    const std::string mancante = (cartella.Percorso() / "MANCANTE.SET").string();
    const std::string pareti = (cartella.Percorso() / "Pareti").string();
    fs::create_directories(pareti);
    // The missing file is passed bare and the folder in quotes, so both forms of the command line
    // are read.
    const struct {
        const char* nome;
        std::string riga;
        std::string messaggio;
    } casi[] = {
        {.nome = "missing file", .riga = mancante, .messaggio = mancante + " non trovato!"},
        {.nome = "folder", .riga = "\"" + pareti + "\"", .messaggio = pareti + " non è un file!"},
    };
    for (const auto& c : casi) {
        Sessione sessione;
        FinestraPrincipale finestra(sessione);
        CopioneDialoghi copione;
        finestra.Dialoghi().ImpostaCopione(std::ref(copione));

        // Form_Load still succeeds; the refusal is only the one "Errore caricamento" box.
        ASSERT_TRUE(finestra.Form_Load(c.riga).Riuscito()) << c.nome;
        ASSERT_EQ(copione.Visti.size(), 1u) << c.nome;
        EXPECT_EQ(copione.Visti[0].Titolo, "Errore caricamento") << c.nome;
        EXPECT_EQ(copione.Visti[0].Testo, c.messaggio) << c.nome;
        EXPECT_FALSE(sessione.parete.CaricataParete()) << c.nome;
        // No file name is kept, so the title falls back to the anonymous one.
        EXPECT_EQ(sessione.parete.FileCorrente, "") << c.nome;
        EXPECT_EQ(finestra.windowTitle().toStdString(), "KORVANE Setti C.A. -  [ Anonimo ]")
            << c.nome;
    }
}

TEST(Avvio, ARefusedCommandLineWallEndsTheProgramWithItsMessageAndNoSnapshot) {
    ApplicazioneDiProva();
    CartellaTemporanea cartella;
    // Text that is no wall file, with a CR LF ending.
    const std::string file = cartella.Scrivi("ROTTA.SET", "questo non e' un file di parete\r\n");
    Sessione sessione;
    FinestraPrincipale finestra(sessione);
    CopioneDialoghi copione;
    finestra.Dialoghi().ImpostaCopione(std::ref(copione));

    const Esito avvio = finestra.Form_Load(file);
    // Form_Load returns FineProgramma rather than a success code, which tells the caller to end
    // the program.
    EXPECT_EQ(avvio.Codice, CodiceApertura::FineProgramma);
    EXPECT_NE(avvio.Codice, 0);  // the program's exit status
    EXPECT_FALSE(copione.Visti.empty());  // the reader told why
    EXPECT_FALSE(sessione.parete.CaricataParete());
    // The refused load left no file whose name begins with QUVEL in the wall's folder.
    for (const auto& voce : fs::directory_iterator(cartella.Percorso()))
        EXPECT_FALSE(voce.path().filename().string().starts_with("QUVEL")) << voce.path();
}

// The store of the placement, as another program would have left it.
class PosizioneMemorizzata : public ::testing::Test {
protected:
    void SetUp() override { ApplicazioneDiProva(); }
    // Emptied after each test so a placement stored by one does not reach the next window.
    void TearDown() override { QSettings(QStringLiteral("Vorlex"), QStringLiteral("Vorlex")).clear(); }
    // Values go in as strings, the form the window has to parse.
    void Memorizza(const char* sinistra, const char* alto, const char* larghezza,
                   const char* altezza) {
        QSettings store(QStringLiteral("Vorlex"), QStringLiteral("Vorlex"));
        store.setValue(QStringLiteral("Settings/MainLeft"), QString::fromLatin1(sinistra));
        store.setValue(QStringLiteral("Settings/MainTop"), QString::fromLatin1(alto));
        store.setValue(QStringLiteral("Settings/MainWidth"), QString::fromLatin1(larghezza));
        store.setValue(QStringLiteral("Settings/MainHeight"), QString::fromLatin1(altezza));
    }
    QStringList Valori() const {
        QSettings store(QStringLiteral("Vorlex"), QStringLiteral("Vorlex"));
        QStringList valori;
        for (const char* chiave : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            valori << store.value(QStringLiteral("Settings/") + QLatin1String(chiave)).toString();
        return valori;
    }
};

TEST_F(PosizioneMemorizzata, APlacementInTwipsIsReadAndNeverWritten) {
    // Twips at 15 to the pixel give x 100, y 50 and width 600; the checks divide by the window's
    // own TwipPerPixel with integer division.
    Memorizza("1500", "750", "9000", "7500");
    const QStringList prima = Valori();
    Sessione sessione;
    FinestraPrincipale finestra(sessione);
    ASSERT_TRUE(finestra.Form_Load("").Riuscito());
    const int tpp = finestra.TwipPerPixel();
    EXPECT_EQ(finestra.geometry().topLeft(), QPoint(1500 / tpp, 750 / tpp));
    EXPECT_EQ(finestra.geometry().width(), 9000 / tpp);
    // Closing the window leaves the four stored values exactly as they were.
    finestra.close();
    EXPECT_EQ(Valori(), prima);
}

TEST_F(PosizioneMemorizzata, ABadPlacementIsIgnoredAndTheWindowStaysOnScreen) {
    // A word, a far-off position, a zero width and a word: the window still gets a top-left corner
    // inside the screen's available area and a width between 1 and the screen's.
    Memorizza("sinistra", "-99999999", "0", "abc");
    Sessione sessione;
    FinestraPrincipale finestra(sessione);
    ASSERT_TRUE(finestra.Form_Load("").Riuscito());
    const QRect schermo = finestra.screen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(finestra.geometry().topLeft())) << finestra.geometry().x() << ","
                                                                << finestra.geometry().y();
    EXPECT_GT(finestra.width(), 0);
    EXPECT_LE(finestra.width(), schermo.width());
}

// Enter reaches the control that has it and applies the range boxes in the
// maps that show them: not in the missing-area maps, nor in a view without a map.
TEST(Avvio, EnterAppliesTheTypedRangeInTheMapsWithARange) {
    ApplicazioneDiProva();
    Sessione sessione;
    FinestraPrincipale finestra(sessione);
    ASSERT_TRUE(finestra.Form_Load("").Riuscito());
    // The decimal comma of "12,5" is read as 12.5 by the mode that applies the box.
    finestra.ScalaMassima().setText(QStringLiteral("12,5"));
    finestra.ScalaMinima().setText(QStringLiteral("2"));

    // In these modes Enter leaves ScalaMax at 0 even with map 6 chosen.
    for (const int modo : {0, 2, 3}) {  // distributed, sheet, "Disponi armature integrative"
        sessione.stato.ModoVista = modo;
        sessione.stato.TipoMappa = 6;
        QTest::keyClick(&finestra.ScalaMassima(), Qt::Key_Return);
        EXPECT_EQ(sessione.stato.ScalaMax, 0.0f) << modo;
    }

    // Enter in the maximum box alone sets both limits in this mode.
    sessione.stato.ModoVista = 4;  // "Mappa armatura da calcolo"
    sessione.stato.TipoMappa = 1;
    QTest::keyClick(&finestra.ScalaMassima(), Qt::Key_Return);
    EXPECT_EQ(sessione.stato.ScalaMax, 12.5f);
    EXPECT_EQ(sessione.stato.ScalaMin, 2.0f);
    // The key went on to the box, which keeps its text.
    EXPECT_EQ(finestra.ScalaMassima().text(), QStringLiteral("12,5"));
}

}  // namespace
