/*
 * Runs a table of command lines through FiltraApici and LeggiRigaComando, against files and
 * folders made in a fresh folder. FiltraApici must return the wall file the line names, or an
 * empty string when start-up opens none. LeggiRigaComando must report the same path, together with
 * the warning to show. The rows cover quotes, a missing file, a folder, names that are not wall
 * files, and names cut back after their first ".SET".
 */
#include "model/RigaComando.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Files and folders made in a fresh folder; in riga, atteso and avviso "@"
// stands for that folder followed by "/". An empty atteso: start-up opens no
// wall; avviso is what it tells then (nothing when empty).
struct CasoRiga {
    // The case's name, printed by PrintTo and used as the test's name.
    const char* nome;
    // Files to create, each holding "x"; their parent folders are made first.
    std::vector<std::string> file = {};
    std::string riga;
    std::string atteso;
    std::string avviso = {};
    // Folders to create, left empty.
    std::vector<std::string> cartelle = {};
};

void PrintTo(const CasoRiga& c, std::ostream* os) { *os << c.nome; }

class FiltraApiciTabella : public ::testing::TestWithParam<CasoRiga> {};

// Replaces every "@" with the folder. The search restarts after the inserted text, so an "@"
// inside the folder path itself is not replaced again.
std::string NellaCartella(std::string testo, const std::string& cartella) {
    for (std::size_t i = testo.find('@'); i != std::string::npos; i = testo.find('@', i))
        testo.replace(i, 1, cartella), i += cartella.size();
    return testo;
}

TEST_P(FiltraApiciTabella, OpensTheWallFileTheCommandLineNames) {
    const CasoRiga& caso = GetParam();
    CartellaTemporanea cartella;
    // Ends in "/" to join the table's relative paths.
    const std::string radice = cartella.Percorso().string() + "/";
    for (const std::string& f : caso.file) {
        std::filesystem::create_directories((cartella.Percorso() / f).parent_path());
        (void)cartella.Scrivi(f, "x");
    }
    for (const std::string& c : caso.cartelle)
        std::filesystem::create_directories(cartella.Percorso() / c);
    const std::string riga = NellaCartella(caso.riga, radice);
    // Both calls must agree: the path FiltraApici returns is the one LeggiRigaComando reports,
    // with the warning alongside it.
    EXPECT_EQ(FiltraApici(riga), NellaCartella(caso.atteso, radice));
    EXPECT_EQ(LeggiRigaComando(riga),
              (PercorsoRigaComando{.Parete = NellaCartella(caso.atteso, radice),
                                   .Avviso = NellaCartella(caso.avviso, radice)}));
}

// Only the first ".SET" of the file name counts, in either case: W.SET.SET is cut to W.SET, a
// ".SET" in a folder name cuts nothing, and ".SET" alone is no wall file. A name cut back to a
// folder warns about the cut name. Text after a closing quote makes that quote part of the name
// looked for.
INSTANTIATE_TEST_SUITE_P(
    Tabella, FiltraApiciTabella,
    ::testing::Values(
        CasoRiga{.nome = "SenzaApici", .file = {"W.SET"}, .riga = "@W.SET", .atteso = "@W.SET"},
        CasoRiga{.nome = "TraApici", .file = {"W.SET"}, .riga = "\"@W.SET\"", .atteso = "@W.SET"},
        CasoRiga{.nome = "SoloApiceIniziale", .file = {"W.SET"}, .riga = "\"@W.SET",
                 .atteso = "@W.SET"},
        CasoRiga{.nome = "SoloApiceFinale", .file = {"W.SET"}, .riga = "@W.SET\"",
                 .atteso = "@W.SET"},
        CasoRiga{.nome = "MinuscoleRestano", .file = {"muro uno.set"}, .riga = "\"@muro uno.set\"",
                 .atteso = "@muro uno.set"},
        CasoRiga{.nome = "RigaVuota", .riga = "", .atteso = ""},
        CasoRiga{.nome = "SoloApici", .riga = "\"\"", .atteso = ""},
        // The reproductions: a missing file and a folder opened an empty window
        // without a word.
        CasoRiga{.nome = "FileMancante", .riga = "@W.SET", .atteso = "",
                 .avviso = "@W.SET non trovato!"},
        CasoRiga{.nome = "Cartella", .riga = "@D.SET", .atteso = "",
                 .avviso = "@D.SET non è un file!", .cartelle = {"D.SET"}},
        CasoRiga{.nome = "CartellaSenzaSet", .riga = "\"@Pareti\"", .atteso = "",
                 .avviso = "@Pareti non è un file!", .cartelle = {"Pareti"}},
        CasoRiga{.nome = "CartellaMancante", .riga = "@nessuna/W.SET", .atteso = "",
                 .avviso = "@nessuna/W.SET non trovato!"},
        // The wall file the name was cut to is the one looked for.
        CasoRiga{.nome = "ParetePoiCartella", .file = {"W.SET.BAK"}, .riga = "@W.SET.BAK",
                 .atteso = "", .avviso = "@W.SET non è un file!", .cartelle = {"W.SET"}},
        CasoRiga{.nome = "NonUnaParete", .file = {"W.TXT"}, .riga = "@W.TXT", .atteso = ""},
        CasoRiga{.nome = "SoloEstensione", .file = {".SET"}, .riga = "@.SET", .atteso = ""},
        // The reproduction: a copy with a further extension opens its wall file.
        CasoRiga{.nome = "EstensioneDopoSet", .file = {"W.SET", "W.SET.BAK"},
                 .riga = "@W.SET.BAK", .atteso = "@W.SET"},
        CasoRiga{.nome = "EstensioneDopoSetMinuscola", .file = {"w.set", "w.set.bak"},
                 .riga = "\"@w.set.bak\"", .atteso = "@w.set"},
        CasoRiga{.nome = "EstensioneDopoSetSenzaParete", .file = {"W.SET.BAK"},
                 .riga = "@W.SET.BAK", .atteso = "", .avviso = "@W.SET non trovato!"},
        CasoRiga{.nome = "PrimoSetDelNome", .file = {"W.SET.SET", "W.SET"}, .riga = "@W.SET.SET",
                 .atteso = "@W.SET"},
        CasoRiga{.nome = "SetNellaCartellaNonConta", .file = {"D.SET.X/W.SET"},
                 .riga = "@D.SET.X/W.SET", .atteso = "@D.SET.X/W.SET"},
        CasoRiga{.nome = "SetSoloNellaCartella", .file = {"D.SET/W.TXT"}, .riga = "@D.SET/W.TXT",
                 .atteso = ""},
        // The closing quote goes only when it is the one quote left.
        CasoRiga{.nome = "ApiciPoiAltroArgomento", .file = {"W.SET"}, .riga = "\"@W.SET\" -x",
                 .atteso = "", .avviso = "@W.SET\" -x non trovato!"},
        CasoRiga{.nome = "ApiceFinaleDopoUnAltro", .file = {"W\"1.SET"}, .riga = "@W\"1.SET\"",
                 .atteso = "", .avviso = "@W\"1.SET\" non trovato!"},
        CasoRiga{.nome = "ApiceInternoResta", .file = {"W\"1.SET"}, .riga = "\"@W\"1.SET",
                 .atteso = "@W\"1.SET"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
