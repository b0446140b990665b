/*
 * Runs the external wall generator through the shell and reads the file it writes into a session.
 * Write failures and read failures are both fatal assertions.
 */
#include "PareteGenerata.h"

#include "FinestraRegistrata.h"
#include "design/LeggiParete.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The build tree keeps the tests in tests/ and the generator in tools/.
std::filesystem::path Generatore() {
    // Resolves the running test binary through /proc/self/exe, which only Linux provides, and
    // looks two levels up.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "tools" /
           "genera_parete";
}

}  // namespace

void ScriviPareteGenerata(const std::string& file, int nodi, float angolo1, float angolo2) {
    // Paths are quoted for the shell. std::to_string gives floats six decimals, so 90 is passed as
    // 90.000000.
    const std::string comando = "\"" + Generatore().string() + "\" --nodi " + std::to_string(nodi) +
                                " --uscita \"" + file + "\" --angoli " + std::to_string(angolo1) +
                                " " + std::to_string(angolo2);
    // A failed ASSERT here leaves only this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
}

void LeggiPareteGenerata(Sessione& sessione, const std::filesystem::path& cartella, int nodi) {
    const std::string file = (cartella / ("parete_" + std::to_string(nodi) + ".set")).string();
    ASSERT_NO_FATAL_FAILURE(ScriviPareteGenerata(file, nodi));
    FinestraRegistrata finestra;
    const Esito esito = LeggiParete(sessione, file, finestra);
    ASSERT_TRUE(esito.Riuscito()) << esito.Motivo;
    // Checks that the reader found exactly the node count that was requested.
    ASSERT_EQ(sessione.parete.NumNodi, nodi);
}
