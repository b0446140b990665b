/*
 * Tests opening a wall file into a session, both by path through CaricaProgetto and through
 * ApriFile, which first asks about unsaved changes and then takes a file from the window. The
 * Progetto fixture copies COPERTURA.SET into a temporary folder, loads it and stores one undo
 * step, so a snapshot file exists on disk. It then clears the recorded window events, so each test
 * reads only the events of its own call. The tests check what a successful load replaces in the
 * session (wall, history, recent files, view state, fit), and what a refusal, a cancelled dialog
 * or an empty path leaves untouched.
 */
#include "design/CaricaProgetto.h"

#include "design/LeggiParete.h"
#include "drawing/Vista.h"
#include "model/FileIni.h"
#include "model/Sessione.h"
#include "model/StoriaAnnulla.h"

#include "FinestraRegistrata.h"
#include "Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A session with the fixture wall P5.SET open from its folder, one undo step
// stored, the profile folder in the test's own folder and a canvas of 800 x
// 600 pixels.
class Progetto {
public:
    Progetto() {
        Parete = cartella.Scrivi("P5.SET", Contenuto(PercorsoFixture("COPERTURA.SET")));
        sessione.imp.CartellaUtente = cartella.Percorso().string();
        sessione.imp.CartellaTemporanea = (cartella.Percorso() / "annulla").string();
        vista.LarghezzaTela = 800.0f;
        vista.AltezzaTela = 600.0f;
        // The user and temporary folders are set before this load, so the settings and undo files
        // of the session live under the test's folder.
        EXPECT_TRUE(CaricaProgetto(sessione, Parete, vista, finestra).Riuscito());
        // One stored undo step makes the open wall count as changed, and writes the snapshot
        // QUVEL0.TMP that later tests look for to see whether the history was discarded.
        MemorizzaModifica(sessione, finestra);
        istantanea = fs::path(sessione.storia.CartellaIstantanee) / "QUVEL0.TMP";
        // Cleared so that assertions such as the first two events in AperturaRiuscita see only the
        // call under test.
        finestra.Eventi.clear();
    }

    std::string Copia(const std::string& nome, const std::string& fixture) const {
        return cartella.Scrivi(nome, Contenuto(PercorsoFixture(fixture)));
    }
    const fs::path& Istantanea() const { return istantanea; }
    // True when any recorded event starts with the prefix: rfind(inizio, 0) can only match at
    // position 0, so "Titolo" matches "Titolo KORVANE Setti C.A. -  [ P6.SET ]".
    bool Evento(const std::string& inizio) const {
        return std::any_of(finestra.Eventi.begin(), finestra.Eventi.end(),
                           [&](const std::string& e) { return e.rfind(inizio, 0) == 0; });
    }

    CartellaTemporanea cartella;
    std::string Parete;
    Sessione sessione;
    Vista vista;
    FinestraRegistrata finestra;
    fs::path istantanea;  // the undo step stored
};

TEST(CaricaProgetto, AperturaRiuscita) {
    Progetto t;
    ASSERT_TRUE(fs::exists(t.Istantanea()));
    const std::string altra = t.Copia("P6.SET", "MAGLIA_UNICA.SET");
    // A selection on the old wall, which the load must reset to -1.
    t.sessione.stato.NodoSelezionato = 12;  // picked on the wall being closed

    // Kept to check that the new history starts at a higher state number than any state of the
    // closed wall.
    const int numeroStato = t.sessione.storia.NumeroStato;
    ASSERT_TRUE(CaricaProgetto(t.sessione, altra, t.vista, t.finestra).Riuscito());
    // The wait cursor and the loading message come before anything else the load does.
    const std::vector<std::string> inizio(t.finestra.Eventi.begin(), t.finestra.Eventi.begin() + 2);
    EXPECT_EQ(inizio, (std::vector<std::string>{
                          "Cursore attesa",
                          "Caricamento | Caricamento in corso. | Per file di grosse dimensioni, "
                          "l'operazione potrebbe durare alcuni minuti. | Attendere prego."}));
    EXPECT_EQ(t.finestra.Eventi.back(), "AggiornaDopoModifica");
    EXPECT_TRUE(t.Evento("Titolo KORVANE Setti C.A. -  [ P6.SET ]"));
    EXPECT_TRUE(t.Evento("PanelDiffusa"));

    const Parete& p = t.sessione.parete;
    EXPECT_EQ(p.FileCorrente, altra);
    EXPECT_EQ(p.CartellaLavoro, t.cartella.Percorso().string());
    // A new history, in a state no edit of the wall closed began in.
    EXPECT_EQ(t.sessione.storia, StoriaAnnulla{.NumeroStato = t.sessione.storia.NumeroStato});
    EXPECT_GT(t.sessione.storia.NumeroStato, numeroStato);
    // The old history's snapshot file is removed together with it.
    EXPECT_FALSE(fs::exists(t.Istantanea()));
    // Two entries: the newly opened file first, then P5.SET from the fixture's own load.
    EXPECT_EQ(t.sessione.recenti.NumFileRecenti, 2);
    EXPECT_EQ(t.sessione.recenti.FileRecenti[0], altra);
    EXPECT_EQ(t.sessione.stato.StatoVista, 0);
    EXPECT_EQ(t.sessione.stato.VistaCorrente, 1);  // single mesh: "lato -"
    EXPECT_EQ(t.sessione.stato.NodoSelezionato, -1);
    // The view is fitted: 800 pixels across the wall's width.
    EXPECT_FLOAT_EQ(t.vista.Scala * (p.Estensione.Xmax - p.Estensione.Xmin), 800.0f);
    // The missing areas are current.
    EXPECT_FLOAT_EQ(p.Nodi[0].Mancante[2], p.Nodi[0].Richiesta[2] - p.AreaDir1Meno);
}

// A wall with no nodes still loads and becomes current, but the recent list keeps only P5.SET.
TEST(CaricaProgetto, PareteSenzaNodiNonEntraTraIRecenti) {
    Progetto t;
    const std::string vuota = t.Copia("P4.SET", "SENZA_NODI.SET");
    ASSERT_TRUE(CaricaProgetto(t.sessione, vuota, t.vista, t.finestra).Riuscito());
    EXPECT_EQ(t.sessione.parete.FileCorrente, vuota);
    EXPECT_EQ(t.sessione.recenti.NumFileRecenti, 1);
    EXPECT_EQ(t.sessione.recenti.FileRecenti[0], t.Parete);
}

TEST(ApriFile, DialogoAnnullato) {
    Progetto t;
    const Parete prima = t.sessione.parete;
    // The recorded window answers No to the save question and chooses no file, so the dialog
    // counts as cancelled.
    const Esito esito = ApriFile(t.sessione, t.vista, t.finestra);
    EXPECT_EQ(esito.Codice, CodiceApertura::Annullata);
    // A cancelled open leaves the error code at -1, unlike a refused file, which leaves 0.
    EXPECT_EQ(t.sessione.stato.ErroreOperazione, -1);
    // The stored undo step is an unsaved change: the question comes first.
    EXPECT_EQ(t.finestra.Eventi,
              (std::vector<std::string>{"DomandaAnnullabile[Apertura di una parete|domanda] Vuoi "
                                        "salvare le modifiche alla parete aperta? -> No",
                                        "Apri[Apri] File dati (*.SET)"}));
    EXPECT_EQ(t.sessione.parete, prima);
}

// A file refused by the reader keeps the open wall with its name, folder and
// undo history; the settings come back from the defaults and the settings file.
TEST(ApriFile, FileNonDiUnaPareteLasciaLaPareteAperta) {
    Progetto t;
    // The settings file is written with SovrappMin 3 and the default SovrappMax; the in-memory
    // values 77 and 88 set after it must give way to those after the refusal.
    t.sessione.imp.SovrappMin = 3;
    ASSERT_TRUE(ScriviIni(t.sessione, t.finestra).Riuscito());
    t.sessione.imp.SovrappMin = 77;
    t.sessione.imp.SovrappMax = 88;
    const Parete prima = t.sessione.parete;
    const StoriaAnnulla storia = t.sessione.storia;
    // Written to a folder other than the wall's, so keeping prima also shows that the working
    // folder did not follow the refused file.
    CartellaTemporanea altrove;
    t.finestra.FileScelti = {altrove.Scrivi("STRUTTURA.SET",
                                            Contenuto(PercorsoFixture("NON_PARETE_VERSIONE_2.SET")))};

    const Esito esito = ApriFile(t.sessione, t.vista, t.finestra);
    EXPECT_FALSE(esito.Riuscito());
    EXPECT_EQ(t.finestra.Messaggi().back(), "Il file non è di una parete.");
    EXPECT_EQ(t.sessione.parete, prima);
    EXPECT_EQ(t.sessione.storia, storia);
    EXPECT_TRUE(fs::exists(t.Istantanea()));
    EXPECT_FALSE(t.Evento("Titolo"));
    EXPECT_EQ(t.sessione.imp.SovrappMin, 3);
    EXPECT_EQ(t.sessione.imp.SovrappMax, Impostazioni{}.SovrappMax);
    EXPECT_EQ(t.sessione.stato.ErroreOperazione, 0);
    EXPECT_EQ(t.finestra.Eventi.back(), "AggiornaDopoModifica");
}

TEST(CaricaProgetto, UnaMagliaUnicaRestaTaleDopoUnRifiuto) {
    Progetto t;
    ASSERT_TRUE(CaricaProgetto(t.sessione, t.Copia("P6.SET", "MAGLIA_UNICA.SET"), t.vista,
                               t.finestra)
                    .Riuscito());
    // A marker on the open single-mesh wall, so the equality after the refusal proves nothing was
    // reloaded over it.
    t.sessione.parete.PiegaAncoraggio = 1;
    const Parete prima = t.sessione.parete;
    t.finestra.Eventi.clear();

    EXPECT_FALSE(CaricaProgetto(t.sessione, t.Copia("X.SET", "NON_PARETE_VERSIONE_2.SET"), t.vista,
                                t.finestra)
                     .Riuscito());
    EXPECT_EQ(t.sessione.parete, prima);
    EXPECT_TRUE(t.Evento("PulsantiLato nascosti"));
    // The single-mesh label is shown again exactly once, not once per attempt.
    EXPECT_EQ(std::count(t.finestra.Eventi.begin(), t.finestra.Eventi.end(),
                         "EtichettaMagliaUnica visibile"),
              1);
}

TEST(CaricaProgetto, RifiutoAllAvvioChiedeDiChiudere) {
    Progetto t;
    t.sessione.imp.SovrappMin = 77;
    const Parete prima = t.sessione.parete;
    // At start-up (Avvio::Si) a refusal ends the program with the reader's reason instead of
    // keeping a wall open.
    const Esito esito = CaricaProgetto(t.sessione, t.Copia("X.SET", "NON_PARETE_VERSIONE_2.SET"),
                                       t.vista, t.finestra, Avvio::Si);
    EXPECT_EQ(esito.Codice, CodiceApertura::FineProgramma);
    EXPECT_EQ(esito.Motivo, "Il file non è di una parete.");
    EXPECT_EQ(t.sessione.parete, prima);
    // No settings are reloaded on this path: the in-memory 77 survives, unlike the refusal through
    // ApriFile.
    EXPECT_EQ(t.sessione.imp.SovrappMin, 77);
}

TEST(CaricaProgetto, PercorsoVuotoNonApreNulla) {
    Progetto t;
    const Parete prima = t.sessione.parete;
    // An empty path returns NessunFile before any window event, not even the wait cursor.
    EXPECT_EQ(CaricaProgetto(t.sessione, "", t.vista, t.finestra).Codice, CodiceApertura::NessunFile);
    EXPECT_TRUE(t.finestra.Eventi.empty());
    EXPECT_EQ(t.sessione.parete, prima);
}

}  // namespace
