#include "design/SalvaParete.h"
#include "model/FileArmature.h"
#include "model/Sessione.h"
#include "ApriDalFile.h"
#include "Fixture.h"
#include "FinestraRegistrata.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// A wall far from the analysis program's zero: the origin may lie up to 1e8 cm
// away, where a 32-bit float steps by 8 cm. The wall must open, save and open
// again exactly as the same wall at the zero.

namespace {

// x + dx as the analysis program writes it, with one decimal.
std::string Coordinata(double x, double dx) {
    char testo[40];
    std::snprintf(testo, sizeof testo, "%.1f", x + dx);
    return testo;
}

// The rectangle 500 x 300 with an opening 100..200 x 100..200 and three
// nodes, every absolute coordinate shifted by (dx, dy). The tenths of the
// shift show in every coordinate.
std::string FileSpostato(double dx, double dy) {
    const auto punto = [&](double x, double y) {
        return Coordinata(x, dx) + " " + Coordinata(y, dy);
    };
    return "VERSIONE 1\r\nKORVANE\r\n5 0 Parete e tipo\r\n4 Vertici contorno\r\n" +
           punto(0, 0) + " Vertice\r\n" + punto(0, 300) + " Vertice\r\n" + punto(500, 300) +
           " Vertice\r\n" + punto(500, 0) + " Vertice\r\n4 Vertici apertura\r\n" +
           punto(100, 100) + " Vertice\r\n" + punto(200, 100) + " Vertice\r\n" +
           punto(200, 200) + " Vertice\r\n" + punto(100, 200) +
           " Vertice\r\n0 Fine aperture\r\n20 3 Spessore copriferro\r\n"
           "90 25 12 12 Direzione 1\r\n0 20 10 12 Direzione 2\r\n0 Lato meno uguale\r\n"
           "3 Nodi\r\n101 " + punto(50, 75) + " 1 1 4.5 3.9 Nodo\r\n102 " + punto(249.8, 150.3) +
           " 1 1 4.5 5.0 Nodo\r\n103 " + punto(450.1, 225.7) +
           " 1 1 6.0 5.0 Nodo\r\n0 0 0 0 0 Dati lati\r\n0 Fine\r\nPROGETTO\r\n";
}

struct CasoOrigine {
    const char* nome;
    double dx, dy;
};

void PrintTo(const CasoOrigine& c, std::ostream* os) { *os << c.nome; }

class OrigineLontana : public testing::TestWithParam<CasoOrigine> {
protected:
    Esito Apri(Sessione& s) {
        return ApriDalFile(s, parete, finestra);
    }

    CartellaTemporanea cartella;
    std::string parete;
    FinestraRegistrata finestra;
};

// The relative coordinates the wall keeps: those of the wall at the zero.
void StessaGeometria(const Parete& p) {
    ASSERT_EQ(p.NumPuntiContorno, 4);
    EXPECT_EQ(p.Contorno[0], (Punto{0, 0}));
    EXPECT_EQ(p.Contorno[1], (Punto{0, 300}));
    EXPECT_EQ(p.Contorno[2], (Punto{500, 300}));
    EXPECT_EQ(p.Contorno[3], (Punto{500, 0}));
    ASSERT_EQ(p.NumAperture, 1);
    EXPECT_EQ(p.XApertura(0, 0), 100.0f);
    EXPECT_EQ(p.YApertura(0, 0), 100.0f);
    EXPECT_EQ(p.XApertura(0, 2), 200.0f);
    EXPECT_EQ(p.YApertura(0, 2), 200.0f);
    ASSERT_EQ(p.NumNodi, 3);
    EXPECT_EQ(p.Nodi[0].X, 50.0f);
    EXPECT_EQ(p.Nodi[0].Y, 75.0f);
    EXPECT_EQ(p.Nodi[1].X, 249.8f);
    EXPECT_EQ(p.Nodi[1].Y, 150.3f);
    EXPECT_EQ(p.Nodi[2].X, 450.1f);
    EXPECT_EQ(p.Nodi[2].Y, 225.7f);
    EXPECT_EQ(p.XmaxParete - p.XminParete, 500.0f);
    EXPECT_EQ(p.YmaxParete - p.YminParete, 300.0f);
}

// Number, x and y of every node line of the "VERIFICA" block, blank-separated.
std::vector<std::string> NodiSalvati(const std::string& testo) {
    std::vector<std::string> nodi;
    std::istringstream righe(testo);
    for (std::string riga; std::getline(righe, riga);) {
        if (riga.find("<ret_armature>") == std::string::npos) continue;
        std::istringstream voci(riga);
        std::string id, x, y;
        voci >> id >> x >> y;
        nodi.push_back(id + " " + x + " " + y);
    }
    return nodi;
}

}  // namespace

// Opening: the outline, the opening and the nodes relative to the origin are
// those of the same wall at the zero, and the origin is the file's own value.
TEST_P(OrigineLontana, ApreLaStessaParete) {
    const CasoOrigine& c = GetParam();
    parete = cartella.Scrivi("P5.SET", FileSpostato(c.dx, c.dy));
    Sessione s;
    const Esito esito = Apri(s);
    ASSERT_TRUE(esito.Riuscito()) << esito.Motivo;
    StessaGeometria(s.parete);
    EXPECT_EQ(Coordinata(s.parete.OrigineX, 0), Coordinata(0, c.dx));
    EXPECT_EQ(Coordinata(s.parete.OrigineY, 0), Coordinata(0, c.dy));
}

// Saving writes each node back at its absolute coordinates as the file gave
// them, and the origin into the reinforcement file; reopening gives the same
// wall, the nodes bit for bit, and the same design text.
TEST_P(OrigineLontana, SalvaERiapreSenzaSpostare) {
    const CasoOrigine& c = GetParam();
    parete = cartella.Scrivi("P5.SET", FileSpostato(c.dx, c.dy));
    Sessione prima;
    ASSERT_TRUE(Apri(prima).Riuscito());
    ASSERT_TRUE(SalvaParete(prima, parete, finestra).Riuscito());

    const std::string salvato = Contenuto(parete);
    std::vector<std::string> attese;
    for (auto [id, x, y] : {std::tuple{"101", 50.0, 75.0}, {"102", 249.8, 150.3}, {"103", 450.1, 225.7}})
        attese.push_back(std::string(id) + " " + Coordinata(x, c.dx) + "00000 " + Coordinata(y, c.dy) +
                         "00000");
    EXPECT_EQ(NodiSalvati(salvato), attese) << salvato;
    const std::string armature = Contenuto((cartella.Percorso() / "P5.ARS").string());
    EXPECT_NE(armature.find("\r\n" + Coordinata(0, c.dx) + "00"), std::string::npos) << armature;

    Sessione dopo;
    ASSERT_TRUE(Apri(dopo).Riuscito());
    StessaGeometria(dopo.parete);
    EXPECT_EQ(dopo.parete.OrigineX, prima.parete.OrigineX);
    EXPECT_EQ(dopo.parete.OrigineY, prima.parete.OrigineY);
    EXPECT_EQ(TestoArmature(dopo.parete), TestoArmature(prima.parete));
    EXPECT_EQ(dopo.parete.Nodi, prima.parete.Nodi);

    // A second save writes the same wall file.
    ASSERT_TRUE(SalvaParete(dopo, parete, finestra).Riuscito());
    EXPECT_EQ(Contenuto(parete), salvato);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, OrigineLontana,
    testing::Values(
        // The wall of the report: 1e8 - 600, where it opened as 496 x 304.
        CasoOrigine{.nome = "Quasi1e8", .dx = 1e8 - 600, .dy = 1e8 - 600},
        CasoOrigine{.nome = "Quasi1e8ConDecimi", .dx = 99999400.3, .dy = 99999433.7},
        CasoOrigine{.nome = "Meno1e8ConDecimi", .dx = -99999900.7, .dy = -1e8 + 300.1},
        // Where the float's error first passes the file's tenth.
        CasoOrigine{.nome = "VentunoChilometri", .dx = 2100000.3, .dy = 2100000.9}),
    [](const testing::TestParamInfo<CasoOrigine>& info) { return std::string(info.param.nome); });
