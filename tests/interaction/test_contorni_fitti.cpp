// Walls whose outline carries a vertex at every mesh node of its edges (a
// stair slope, an arched top ending in a thin wedge, a bent strip thinner
// than two covers, a gable with openings, a round wall) open, take a zone
// dragged over the whole wall, which lies in the wall within the cover, and
// the design saved, opened again and saved again writes the same files.

#include "design/SalvaParete.h"
#include "model/Sessione.h"

#include "ApriDalFile.h"
#include "ContorniFitti.h"
#include "ControlloZone.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Caso {
    PareteFitta parete;
    bool zona = true;  // the wall has room for bars
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.parete.nome; }

// The reinforcement file without its second line, the wall file's date,
// which each save writes anew.
std::string SenzaData(std::string testo) {
    const std::size_t prima = testo.find('\n');
    const std::size_t seconda = testo.find('\n', prima + 1);
    return testo.erase(prima + 1, seconda - prima);
}

class ContorniFitti : public ::testing::TestWithParam<Caso> {};

TEST_P(ContorniFitti, OpenTakeAWholeWallZoneAndSaveAgainTheSame) {
    const Caso& c = GetParam();
    const CartellaTemporanea cartella;
    const std::string nome = c.parete.nome;
    const std::string file = cartella.Scrivi(nome + ".SET", TestoPareteFitta(c.parete.forma, c.parete.lati));
    const std::string armature = (cartella.Percorso() / (nome + ".ARS")).string();

    Sessione s;
    FinestraRegistrata finestra;
    ASSERT_TRUE(ApriDalFile(s, file, finestra).Riuscito());
    float xmax = 0.0f, ymax = 0.0f;
    for (int i = 0; i < s.parete.NumPuntiContorno; ++i) {
        xmax = std::max(xmax, s.parete.Contorno[i].X);
        ymax = std::max(ymax, s.parete.Contorno[i].Y);
    }
    const ZonaPresa presa{.x1 = -50.0f, .y1 = ymax + 50.0f, .x2 = xmax + 50.0f, .y2 = -50.0f};
    PreparaZonaPresa(s.stato, presa);
    s.stato.PosCorrente.Diametro = 12;
    EXPECT_EQ(PosaZonaPresa(s, finestra, presa), c.zona);
    ControllaZone(s.parete, s.imp);

    ASSERT_TRUE(SalvaParete(s, file, finestra).Riuscito());
    const std::string parete = Contenuto(file), progetto = SenzaData(Contenuto(armature));
    Sessione riaperta;
    ASSERT_TRUE(ApriDalFile(riaperta, file, finestra).Riuscito());
    EXPECT_EQ(riaperta.parete.UltPosizione, s.parete.UltPosizione);
    ASSERT_TRUE(SalvaParete(riaperta, file, finestra).Riuscito());
    EXPECT_EQ(Contenuto(file), parete);
    EXPECT_EQ(SenzaData(Contenuto(armature)), progetto);
}

INSTANTIATE_TEST_SUITE_P(
    Righe, ContorniFitti,
    ::testing::Values(Caso{.parete = {.nome = "Scala400", .forma = FormaFitta::Scala, .lati = 400}},
                      Caso{.parete = {.nome = "ArcoACuneo400", .forma = FormaFitta::ArcoACuneo, .lati = 400}},
                      Caso{.parete = {.nome = "StrisciaPiegata800", .forma = FormaFitta::StrisciaPiegata, .lati = 800},
                           .zona = false},
                      Caso{.parete = {.nome = "Capanna300", .forma = FormaFitta::Capanna, .lati = 300}},
                      Caso{.parete = {.nome = "Tonda4000", .forma = FormaFitta::Tonda, .lati = 4000}}),
    [](const auto& info) { return std::string(info.param.parete.nome); });

}  // namespace
