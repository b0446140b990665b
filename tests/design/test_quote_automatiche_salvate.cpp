// A wall opened without a reinforcement file is dimensioned by itself; the
// design with those dimensions saves and opens again the same, on a round
// wall of as many vertices as the files allow, where a dimension a vertex
// once made the save write more than the next opening reads.

#include "design/SalvaParete.h"
#include "model/FileArmature.h"
#include "model/LimitiFile.h"
#include "model/Sessione.h"

#include "ApriDalFile.h"
#include "ContorniFitti.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(QuoteAutomaticheSalvate, TondaDi32000VerticiSiRiapreUguale) {
    const CartellaTemporanea cartella;
    // A node every 200 cm: the dimensions are what is at stake.
    const std::string file = cartella.Scrivi("TONDA.SET", TestoPareteFitta(FormaFitta::Tonda, 32000, 200.0));

    Sessione s;
    FinestraRegistrata finestra;
    ASSERT_TRUE(ApriDalFile(s, file, finestra).Riuscito());
    // The reader merges the vertices that the tenth makes one.
    ASSERT_GT(s.parete.NumPuntiEst, 28000);
    ASSERT_GE(s.parete.UltQuota, 3);
    EXPECT_FALSE(ListaOltreIlFile(s.parete));

    ASSERT_TRUE(SalvaParete(s, file, finestra).Riuscito()) << testing::PrintToString(finestra.Messaggi());
    Sessione riaperta;
    ASSERT_TRUE(ApriDalFile(riaperta, file, finestra).Riuscito());
    EXPECT_TRUE(riaperta.stato.ArmatureNonCaricate.empty());
    // The design as the file keeps it, and every dimension and level mark.
    EXPECT_EQ(TestoArmature(riaperta.parete), TestoArmature(s.parete));
    const auto quote = [](const Parete& p) {
        return std::vector<Quota>(p.Quote.begin(), p.Quote.begin() + p.UltQuota + 1);
    };
    const auto livelli = [](const Parete& p) {
        return std::vector<QuotaLivello>(p.QuoteLivello.begin(), p.QuoteLivello.begin() + p.NumQuoteLivello);
    };
    EXPECT_EQ(quote(riaperta.parete), quote(s.parete));
    EXPECT_EQ(livelli(riaperta.parete), livelli(s.parete));
}

}  // namespace
