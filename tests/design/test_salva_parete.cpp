/*
 * Tests saving a wall. PareteSalvata writes a fixture wall file plus an appended tail into a
 * temporary folder, loads it into a session with LeggiParete, then calls SalvaParete on the same
 * path, so every save here follows a successful load. The saved wall file keeps its text up to a
 * PROGETTO or VERIFICA line and then gets a fresh results block, and the reinforcement file P5.ARS
 * is written beside it. SalvataggioFallito snapshots both files and both dates before a save that
 * must fail, and VerificaIntatti compares them afterwards.
 */
#include "design/SalvaParete.h"

#include "design/LeggiParete.h"
#include "model/FileArmature.h"
#include "model/Sessione.h"

#include "FinestraRegistrata.h"
#include "Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The head of COPERTURA.SET as a save writes it, with CRLF endings; every save of that fixture
// must reproduce it byte for byte before the block.
const std::string TestaCopertura =
    "VERSIONE 1\r\nKORVANE\r\n5 0 Parete e tipo\r\n4 Vertici contorno\r\n0 0 Vertice\r\n"
    "0 300 Vertice\r\n500 300 Vertice\r\n500 0 Vertice\r\n0 Fine aperture\r\n"
    "20 3 Spessore copriferro\r\n90 25 12 12 Direzione 1\r\n0 20 10 12 Direzione 2\r\n"
    "0 Lato meno uguale\r\n10 Nodi\r\n101 50 75 1 1 4.5 3.9 Nodo\r\n"
    "102 150 75 1 1 4.5 5.0 Nodo\r\n103 250 75 1 1 6.0 5.0 Nodo\r\n"
    "104 350 75 1 1 6.0 5.0 Nodo\r\n105 450 75 1 1 6.0 5.0 Nodo\r\n"
    "106 50 225 1 1 6.0 5.0 Nodo\r\n107 150 225 1 1 6.0 5.0 Nodo\r\n"
    "108 250 225 1 1 6.0 5.0 Nodo\r\n109 350 225 1 1 6.0 5.0 Nodo\r\n"
    "110 450 225 1 1 6.0 5.0 Nodo\r\n0 0 0 0 0 Dati lati\r\n0 Fine\r\n";

// Distributed layers of the fixture: 12 mm every 25 cm in direction 1 and
// 10 mm every 20 cm in direction 2 on both faces; nothing else covers a node.
std::string RigaNodo(const std::string& id, const std::string& x, const std::string& y) {
    // Pads a value with spaces to a 14-character column: " 101 " (5 characters) gets 9 spaces, and
    // "50.000000" (9 characters) gets 5.
    auto zona = [](std::string v) { return v.append(14 - v.size(), ' '); };
    // The areas are cm2 per metre of width: a 12 mm bar is 1.130973 cm2 and four per metre give
    // 4.523893, while a 10 mm bar is 0.785398 cm2 and five per metre give 3.926991. From the tests
    // below, columns 3 and 4 belong to the plus face.
    return zona(" " + id + " ") + zona(x) + zona(y) +
           "4.523893      3.926991      4.523893      3.926991      <ret_armature>\r\n";
}

// The block that follows a save of COPERTURA.SET: the word VERIFICA, the node count padded with
// spaces, then one row per node in file order.
const std::string BloccoCopertura =
    "VERIFICA\r\n 10 \r\n" + RigaNodo("101", "50.000000", "75.000000") +
    RigaNodo("102", "150.000000", "75.000000") + RigaNodo("103", "250.000000", "75.000000") +
    RigaNodo("104", "350.000000", "75.000000") + RigaNodo("105", "450.000000", "75.000000") +
    RigaNodo("106", "50.000000", "225.000000") + RigaNodo("107", "150.000000", "225.000000") +
    RigaNodo("108", "250.000000", "225.000000") + RigaNodo("109", "350.000000", "225.000000") +
    RigaNodo("110", "450.000000", "225.000000");

// A wall file of the fixture with what the analysis program appends after it.
class PareteSalvata {
public:
    explicit PareteSalvata(const std::string& coda, const std::string& fixture = "COPERTURA.SET") {
        // The tail goes after the fixture's own lines, as the analysis program would append it.
        Parete = cartella.Scrivi("P5.SET", Contenuto(PercorsoFixture(fixture)) + coda);
        // Only the path is taken here; the file exists only once a save or a test writes it.
        Armature = (cartella.Percorso() / "P5.ARS").string();
        // An old date, so that a date left over from the load would show.
        fs::last_write_time(Parete, fs::last_write_time(Parete) - std::chrono::hours(48));
        // The session must hold the wall before Salva, since each test saves what this load
        // produced.
        EXPECT_TRUE(LeggiParete(sessione, Parete, finestra).Riuscito());
        // Points the session at this file and its folder, as if the user had opened it there.
        sessione.parete.FileCorrente = Parete;
        sessione.parete.CartellaLavoro = cartella.Percorso().string();
    }

    Esito Salva() { return SalvaParete(sessione, Parete, finestra); }

    CartellaTemporanea cartella;
    std::string Parete;
    std::string Armature;
    Sessione sessione;
    FinestraRegistrata finestra;
};

// Counts the recorded events that begin with "Domanda[", the questions put to the user; rfind with
// position 0 is a prefix test.
int Domande(const FinestraRegistrata& f) {
    return static_cast<int>(std::count_if(f.Eventi.begin(), f.Eventi.end(), [](const std::string& e) {
        return e.rfind("Domanda[", 0) == 0;
    }));
}

struct CasoTesta {
    const char* nome;
    // Text appended to the fixture before loading.
    std::string coda;  // lines after the fixture's own
    // Expected text after TestaCopertura in the saved file.
    std::string attesa;  // lines after the fixture's own in the saved file
};

// A failing row names itself in the test output.
void PrintTo(const CasoTesta& c, std::ostream* os) { *os << c.nome; }

class TestaDelFile : public testing::TestWithParam<CasoTesta> {};

// Each row checks that the save keeps the tail up to its section line and then writes the block.
TEST_P(TestaDelFile, CopiaFinoAlBloccoDeiRisultati) {
    PareteSalvata t(GetParam().coda);
    ASSERT_TRUE(t.Salva().Riuscito());
    EXPECT_EQ(Contenuto(t.Parete), TestaCopertura + GetParam().attesa);
}

// The row's nome also becomes the test name, so it must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Salvataggio, TestaDelFile,
    testing::Values(
        CasoTesta{.nome = "ProgettoESezioniSeguenti",
                  .coda = "PROGETTO\r\n1 2 3\r\nALTRA SEZIONE\n4 5\r\n",
                  .attesa = BloccoCopertura},
        CasoTesta{.nome = "VerificaMinuscolaTraSpazi",
                  .coda = "riga copiata\r\n   verifica  \r\nvecchio blocco\r\n",
                  .attesa = "riga copiata\r\n" + BloccoCopertura},
        CasoTesta{.nome = "RigheConSoloLFDiventanoCRLF",
                  .coda = "riga copiata\nPROGETTO\n",
                  .attesa = "riga copiata\r\n" + BloccoCopertura},
        CasoTesta{.nome = "ProgettoDentroUnaRigaNonConta",
                  .coda = "PROGETTO 2\r\nPROGETTO\r\n",
                  .attesa = "PROGETTO 2\r\n" + BloccoCopertura},
        CasoTesta{.nome = "SenzaSezioneCopiaTuttoSenzaBlocco",
                  .coda = "ultima riga",
                  .attesa = "ultima riga\r\n"}),
    [](const testing::TestParamInfo<CasoTesta>& info) { return info.param.nome; });

// A block already present from the first save is replaced rather than followed by a second one.
TEST(SalvaParete, UnSecondoSalvataggioSostituisceIlBlocco) {
    PareteSalvata t("PROGETTO\r\n");
    ASSERT_TRUE(t.Salva().Riuscito());
    t.sessione.parete.DiamDir1Piu = 14;  // 6.157522 cm2/m every 25 cm
    ASSERT_TRUE(t.Salva().Riuscito());
    const std::string salvato = Contenuto(t.Parete);
    // The first and last VERIFICA coincide only if the word appears once.
    EXPECT_EQ(salvato.find("VERIFICA"), salvato.rfind("VERIFICA"));
    EXPECT_EQ(salvato.substr(0, TestaCopertura.size()), TestaCopertura);
    // The areas of the block are those of the design at the time of the save.
    EXPECT_NE(salvato.find("3.926991      6.157522      3.926991      <ret_armature>"),
              std::string::npos);
}

// With no nodes the block is just the word and a count of 0, right after the fixture's last line.
TEST(SalvaParete, PareteSenzaNodiHaBloccoVuoto) {
    PareteSalvata t("PROGETTO\r\n", "SENZA_NODI.SET");
    ASSERT_TRUE(t.Salva().Riuscito());
    const std::string salvato = Contenuto(t.Parete);
    EXPECT_TRUE(salvato.ends_with("0 Fine\r\nVERIFICA\r\n 0 \r\n")) << salvato;
}

// With MagliaUnica set, the plus-face columns hold 0.000, three decimals against six for the minus
// face.
TEST(SalvaParete, MagliaUnicaScrive0000PerIlLatoPiu) {
    PareteSalvata t("PROGETTO\r\n", "MAGLIA_UNICA.SET");
    ASSERT_NE(t.sessione.parete.MagliaUnica, 0);
    ASSERT_TRUE(t.Salva().Riuscito());
    const std::string salvato = Contenuto(t.Parete);
    EXPECT_NE(salvato.find("\r\n 101          50.000000     75.000000     4.523893      "
                           "3.926991      0.000         0.000         <ret_armature>\r\n"),
              std::string::npos)
        << salvato;
}

// The constructor moved the file date back 48 hours, so the date after the save must differ from
// the loaded one. That new date goes into the model and onto its own line in P5.ARS.
TEST(SalvaParete, FileArmatureConLaDataNuovaDellaParete) {
    PareteSalvata t("PROGETTO\r\n");
    const std::string dataCaricata = t.sessione.parete.DataFileSet;
    ASSERT_TRUE(t.Salva().Riuscito());
    const std::string nuova = DataModificaFile(t.Parete);
    EXPECT_NE(nuova, dataCaricata);
    EXPECT_EQ(t.sessione.parete.DataFileSet, nuova);
    EXPECT_EQ(Contenuto(t.Armature), TestoArmature(t.sessione.parete));
    EXPECT_NE(Contenuto(t.Armature).find("\r\n" + nuova + "\r\n"), std::string::npos);
}

// P5.ARS written by the save carries the wall's new date, so the reopening finds the two files
// matching: it asks nothing, restores the changed diameter and leaves no reinforcement file
// unloaded.
TEST(SalvaParete, RiaprireSubitoDopoNonChiedeNulla) {
    PareteSalvata t("PROGETTO\r\n");
    t.sessione.parete.DiamDir2Meno = 16;
    ASSERT_TRUE(t.Salva().Riuscito());

    Sessione riaperta;
    FinestraRegistrata finestra;
    ASSERT_TRUE(LeggiParete(riaperta, t.Parete, finestra).Riuscito());
    EXPECT_EQ(Domande(finestra), 0);
    EXPECT_EQ(riaperta.parete.DiamDir2Meno, 16);
    EXPECT_TRUE(riaperta.stato.ArmatureNonCaricate.empty());
}

// A fresh session has no wall loaded: the save returns NessunaParete, shows nothing and writes
// neither file.
TEST(SalvaParete, SenzaPareteNonFaNulla) {
    Sessione sessione;
    FinestraRegistrata finestra;
    CartellaTemporanea cartella;
    const std::string parete = cartella.Scrivi("P5.SET", TestaCopertura);
    const Esito esito = SalvaParete(sessione, parete, finestra);
    EXPECT_EQ(esito.Codice, CodiceSalvataggio::NessunaParete);
    EXPECT_TRUE(finestra.Eventi.empty());
    EXPECT_EQ(Contenuto(parete), TestaCopertura);
    EXPECT_FALSE(fs::exists(cartella.Percorso() / "P5.ARS"));
}

// Whatever makes a save fail leaves both files as they were, byte for byte
// and date for date, and the model's date of the wall file.
class SalvataggioFallito {
public:
    // First a P5.ARS matching the design is written, then the wall is read again so that both
    // files are loaded before the snapshot is taken.
    SalvataggioFallito() {
        armatureVecchie = TestoArmature(t.sessione.parete);
        t.cartella.Scrivi("P5.ARS", armatureVecchie);
        // Opened again, now with both files.
        EXPECT_TRUE(LeggiParete(t.sessione, t.Parete, t.finestra).Riuscito());
        pareteVecchia = Contenuto(t.Parete);
        dataParete = fs::last_write_time(t.Parete);
        dataModello = t.sessione.parete.DataFileSet;
    }

    void VerificaIntatti() {
        EXPECT_EQ(Contenuto(t.Parete), pareteVecchia);
        EXPECT_EQ(fs::last_write_time(t.Parete), dataParete);
        // One test replaces P5.ARS with a directory, so its text is compared only while it is
        // still a file.
        if (fs::is_regular_file(t.Armature)) {
            EXPECT_EQ(Contenuto(t.Armature), armatureVecchie);
        }
        EXPECT_EQ(t.sessione.parete.DataFileSet, dataModello);
        EXPECT_FALSE(t.finestra.Messaggi().empty());
        // Anything other than the two files left in the folder would be a temporary file the
        // failed save did not remove.
        for (const auto& voce : fs::directory_iterator(t.cartella.Percorso()))
            EXPECT_TRUE(voce.path().filename() == "P5.SET" || voce.path().filename() == "P5.ARS")
                << voce.path();
    }

    // Initialised before the constructor body runs, so the body already finds the wall loaded.
    PareteSalvata t{"PROGETTO\r\n"};
    std::string armatureVecchie;
    std::string pareteVecchia;
    fs::file_time_type dataParete;
    std::string dataModello;
};

TEST(SalvaParete, CartellaInSolaLetturaLasciaIFileComeErano) {
    // The superuser can write into a folder without write permission, so the save would not fail.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    SalvataggioFallito f;
    // Without write permission on the folder no file can be created or renamed in it. The
    // permission comes back before any check, so the temporary folder can still be removed if a
    // check fails.
    fs::permissions(f.t.cartella.Percorso(), fs::perms::owner_write, fs::perm_options::remove);
    const Esito esito = f.t.Salva();
    fs::permissions(f.t.cartella.Percorso(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(esito.Riuscito());
    f.VerificaIntatti();
}

TEST(SalvaParete, FileArmatureNonSostituibileRiportaIndietroLaParete) {
    SalvataggioFallito f;
    fs::remove(f.t.Armature);
    fs::create_directory(f.t.Armature);
    // The directory no longer matches the file loaded, so the save asks before replacing it;
    // answering yes lets it reach the write, which fails and must undo the wall file already
    // written.
    f.t.finestra.RisposteDomande = {true};  // replace what is no longer the file opened
    const Esito esito = f.t.Salva();
    EXPECT_FALSE(esito.Riuscito());
    EXPECT_TRUE(fs::is_directory(f.t.Armature));
    f.VerificaIntatti();
}

// A P5.ARS that LeggiParete does not load stays named in ArmatureNonCaricate, and saving over it
// needs the user's consent.
TEST(SalvaParete, FileArmatureNonCaricatoSiSostituisceSoloSeLUtenteVuole) {
    CartellaTemporanea cartella;
    const std::string parete = cartella.Scrivi("P5.SET", Contenuto(PercorsoFixture("COPERTURA.SET")));
    const std::string recente = "VERSIONE  8\r\nqualcosa di nuovo\r\n";
    const std::string armature = cartella.Scrivi("P5.ARS", recente);
    Sessione sessione;
    FinestraRegistrata finestra;
    ASSERT_TRUE(LeggiParete(sessione, parete, finestra).Riuscito());
    ASSERT_EQ(sessione.stato.ArmatureNonCaricate, armature);
    const std::string pareteVecchia = Contenuto(parete);

    finestra.RisposteDomande = {false};
    const Esito rifiutato = SalvaParete(sessione, parete, finestra);
    EXPECT_EQ(rifiutato.Codice, CodiceSalvataggio::Rinuncia);
    EXPECT_EQ(Domande(finestra), 1);
    EXPECT_EQ(finestra.Messaggi().back(), "Salvataggio annullato: nessun file è stato scritto.");
    EXPECT_EQ(Contenuto(armature), recente);
    EXPECT_EQ(Contenuto(parete), pareteVecchia);

    finestra.RisposteDomande = {true};
    // After this save the design in P5.ARS is the session's own, so ArmatureNonCaricate is
    // cleared.
    ASSERT_TRUE(SalvaParete(sessione, parete, finestra).Riuscito());
    EXPECT_EQ(Contenuto(armature), TestoArmature(sessione.parete));
    EXPECT_TRUE(sessione.stato.ArmatureNonCaricate.empty());
    ASSERT_TRUE(SalvaParete(sessione, parete, finestra).Riuscito());
    // The count stays at 2, one question from the refusal and one from the consent, so the third
    // save asked nothing.
    EXPECT_EQ(Domande(finestra), 2);  // the design is the user's own now
}

// A path without the .SET extension is refused, and the file at that path stays as it was.
TEST(SalvaParete, PareteSenzaEstensioneSetRifiutata) {
    PareteSalvata t("PROGETTO\r\n");
    const std::string altro = t.cartella.Scrivi("P5.TXT", Contenuto(t.Parete));
    const Esito esito = SalvaParete(t.sessione, altro, t.finestra);
    EXPECT_FALSE(esito.Riuscito());
    EXPECT_EQ(Contenuto(altro), Contenuto(t.Parete));
    EXPECT_FALSE(t.finestra.Messaggi().empty());
}

}  // namespace

// A list longer than the reinforcement file's field holds would make the
// next opening refuse the file and lose the design: the save refuses it
// first, with nothing asked or written.
struct CasoOltreIlFile {
    const char* nome;
    // Grows one list of the wall past what the reinforcement file can hold.
    void (*allunga)(Parete&);
    // Expected text ahead of the common line that reports the save as cancelled.
    std::string messaggio;
};

void PrintTo(const CasoOltreIlFile& c, std::ostream* os) { *os << c.nome; }

class ListaOltreIlFileSalvata : public testing::TestWithParam<CasoOltreIlFile> {};

TEST_P(ListaOltreIlFileSalvata, RifiutataPrimaDiScrivere) {
    SalvataggioFallito f;
    GetParam().allunga(f.t.sessione.parete);
    // If a question were asked, these answers would let the save go on, so only a refusal before
    // any question passes.
    f.t.finestra.RisposteDomande = {true, true};  // nothing may be asked
    const Esito esito = f.t.Salva();
    EXPECT_FALSE(esito.Riuscito());
    EXPECT_EQ(Domande(f.t.finestra), 0);
    ASSERT_FALSE(f.t.finestra.Messaggi().empty());
    EXPECT_EQ(f.t.finestra.Messaggi().back(),
              GetParam().messaggio + "\nSalvataggio annullato: nessun file è stato scritto.");
    f.VerificaIntatti();
}

INSTANTIATE_TEST_SUITE_P(
    Salvataggio, ListaOltreIlFileSalvata,
    testing::Values(
        CasoOltreIlFile{.nome = "QuoteOltre32767",
                        .allunga = [](Parete& p) {
                            // UltQuota is the last index, so 32768 entries against a limit of
                            // 32767.
                            p.Quote.resize(32768);
                            p.UltQuota = 32767;
                        },
                        .messaggio = "Il file delle armature non può contenere 32768 quote: ne "
                                     "contiene al massimo 32767."},
        CasoOltreIlFile{.nome = "QuoteDiLivelloOltre32766",
                        .allunga = [](Parete& p) {
                            p.QuoteLivello.resize(32768);
                            // The reported count is NumQuoteLivello, 32767 here, against a limit
                            // one lower than the other lists.
                            p.NumQuoteLivello = 32767;
                        },
                        .messaggio = "Il file delle armature non può contenere 32767 quote di "
                                     "livello: ne contiene al massimo 32766."},
        CasoOltreIlFile{.nome = "SezioniOltre32767",
                        .allunga = [](Parete& p) {
                            p.Sezioni.resize(40000);
                            // 40000 sections, with the message naming that count against the limit
                            // of 32767.
                            p.UltSezione = 39999;
                        },
                        .messaggio = "Il file delle armature non può contenere 40000 sezioni: ne "
                                     "contiene al massimo 32767."}),
    [](const testing::TestParamInfo<CasoOltreIlFile>& info) { return info.param.nome; });

// Right at the limit the file is written and opens again with every dimension.
TEST(SalvaParete, QuoteFinoAlLimiteSiRiaprono) {
    PareteSalvata t("PROGETTO\r\n");
    Parete& p = t.sessione.parete;
    p.Quote.assign(32767, Quota{.X1 = 0, .Y1 = 0, .X2 = 100, .Y2 = 0, .Testo = "100.0", .Vista = -1,
                                .XA = 0, .YA = 0, .XB = 100, .YB = 0});
    // The last index 32766 gives 32767 dimensions, exactly the limit, so the save must succeed.
    p.UltQuota = 32766;
    ASSERT_TRUE(t.Salva().Riuscito());
    Sessione riaperta;
    ASSERT_TRUE(LeggiParete(riaperta, t.Parete, t.finestra).Riuscito());
    EXPECT_EQ(riaperta.parete.UltQuota, 32766);
    EXPECT_EQ(riaperta.parete.Quote, p.Quote);
}
