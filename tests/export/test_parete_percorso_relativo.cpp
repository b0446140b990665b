// A wall opened by a path relative to the current folder, as a shell gives it
// ("korvane_setti s14/PARETE.SET" from the parent folder): the program names
// it by its absolute path, so the files it proposes beside the wall land in
// the wall's real folder and not in "s14/s14".

#include "design/CaricaProgetto.h"
#include "design/SalvaConNome.h"
#include "drawing/Vista.h"
#include "export/Computo.h"
#include "export/ComputoFile.h"
#include "export/NomeEsportazione.h"
#include "model/Cartelle.h"
#include "model/Recenti.h"
#include "model/Sessione.h"

#include "FinestraRegistrata.h"
#include "Fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the test from another current folder and goes back at its end.
class CartellaCorrente {
public:
    explicit CartellaCorrente(const fs::path& cartella) : prima_(fs::current_path()) {
        fs::current_path(cartella);
    }
    ~CartellaCorrente() { fs::current_path(prima_); }
    CartellaCorrente(const CartellaCorrente&) = delete;
    CartellaCorrente& operator=(const CartellaCorrente&) = delete;

private:
    fs::path prima_;
};

// The sample wall in <temp>/s14, the current folder <temp>, the profile
// folder in the test's own folder.
class PercorsoRelativo : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(radice.Percorso() / "s14");
        fs::copy_file(PercorsoEsempio("PARETE_ESEMPIO.SET"), assoluto);
        sessione.imp.CartellaUtente = radice.Percorso().string();
        sessione.imp.CartellaTemporanea = (radice.Percorso() / "annulla").string();
        vista.LarghezzaTela = 800.0f;
        vista.AltezzaTela = 600.0f;
    }

    CartellaTemporanea radice;
    const std::string cartellaParete = (radice.Percorso() / "s14").string();
    const std::string assoluto = (radice.Percorso() / "s14" / "PARETE.SET").string();
    CartellaCorrente corrente{radice.Percorso()};
    Sessione sessione;
    Vista vista;
    FinestraRegistrata finestra;
};

TEST_F(PercorsoRelativo, TheOpenWallIsNamedByItsAbsolutePathAndItsProposalsJoinToItsFolder) {
    struct Caso {
        const char* nome;
        std::string dato;
    };
    const Caso casi[] = {
        {.nome = "relative", .dato = "s14/PARETE.SET"},
        {.nome = "with dot steps", .dato = "./s14/../s14/./PARETE.SET"},
        {.nome = "absolute already", .dato = assoluto},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(CaricaProgetto(sessione, c.dato, vista, finestra).Riuscito()) << c.nome;
        const Parete& p = sessione.parete;
        EXPECT_EQ(p.FileCorrente, assoluto) << c.nome;
        EXPECT_EQ(p.CartellaLavoro, cartellaParete) << c.nome;
        EXPECT_EQ(sessione.recenti.FileRecenti[0], assoluto) << c.nome;
        EXPECT_EQ(sessione.recenti.NumFileRecenti, 1) << c.nome << ": one wall, one entry";
        EXPECT_EQ(FileEsportazioneDaParete(p.FileCorrente, "rtf"), cartellaParete + "/PARETE.rtf")
            << c.nome;
        EXPECT_EQ(FileEsportazioneDaParete(p.FileCorrente, "DXF"), cartellaParete + "/PARETE.DXF")
            << c.nome;
    }

    // Another current folder changes none of it: the bill proposed is
    // written where the wall is.
    CartellaCorrente altrove{fs::temp_directory_path()};
    const std::string computo = FileEsportazioneDaParete(sessione.parete.FileCorrente, "rtf");
    ASSERT_TRUE(SalvaComputo(computo, ComputoParete(sessione.parete, sessione.imp)).Riuscito());
    EXPECT_TRUE(fs::exists(radice.Percorso() / "s14" / "PARETE.rtf"));
    EXPECT_FALSE(fs::exists(radice.Percorso() / "s14" / "s14"));
}

TEST_F(PercorsoRelativo, SaveAsProposesTheAbsoluteNameAndNamesTheWallByTheAbsoluteChoice) {
    ASSERT_TRUE(CaricaProgetto(sessione, "s14/PARETE.SET", vista, finestra).Riuscito());
    fs::create_directory(radice.Percorso() / "altra");
    finestra.Eventi.clear();
    finestra.FileScelti = {"altra/COPIA.SET"};
    ASSERT_TRUE(SalvaConNome(sessione, finestra).Riuscito());
    EXPECT_EQ(finestra.Eventi.front(), "Salva[Salva] File Dati (*.SET) " + assoluto);
    const std::string copia = (radice.Percorso() / "altra" / "COPIA.SET").string();
    EXPECT_EQ(sessione.parete.FileCorrente, copia);
    EXPECT_EQ(sessione.parete.CartellaLavoro, (radice.Percorso() / "altra").string());
    EXPECT_TRUE(fs::exists(copia));
}

// An older memory file may hold a relative entry: opened, it is the same
// wall, not a second entry beside its absolute twin.
TEST_F(PercorsoRelativo, ARelativeRecentEntryOpensTheWallAndBecomesItsAbsolutePath) {
    AggiornaRecenti(sessione.recenti, "s14/PARETE.SET");
    ASSERT_TRUE(ApriFileRecente(sessione, 0, vista, finestra).Riuscito());
    EXPECT_EQ(sessione.parete.FileCorrente, assoluto);
    EXPECT_EQ(sessione.recenti.NumFileRecenti, 1);
    EXPECT_EQ(sessione.recenti.FileRecenti[0], assoluto);
}

TEST(PercorsoAssoluto, JoinsToTheCurrentFolderAndDropsDotSteps) {
    CartellaTemporanea radice;
    CartellaCorrente corrente{radice.Percorso()};
    const std::string base = radice.Percorso().string();
    EXPECT_EQ(PercorsoAssoluto(""), "");
    EXPECT_EQ(PercorsoAssoluto("P.SET"), base + "/P.SET");
    EXPECT_EQ(PercorsoAssoluto("a/../b/./Parete.set"), base + "/b/Parete.set");
    EXPECT_EQ(PercorsoAssoluto("/dati/P1.SET"), "/dati/P1.SET");
}

}  // namespace
