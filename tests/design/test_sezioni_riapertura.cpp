#include "design/LeggiParete.h"
#include "design/Modifica.h"
#include "design/SalvaParete.h"
#include "model/Sessione.h"
#include "model/Sezioni.h"

#include "ApriDalFile.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "StampaSezione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The rectangle 400 x 300 with the given reinforcement angles, structure
// type 0, and a few nodes.
std::string FileParete(const std::string& angolo1, const std::string& angolo2) {
    return "VERSIONE 1\r\nKORVANE\r\n5 0 Parete e tipo\r\n4 Vertici contorno\r\n"
           "0 0 Vertice\r\n0 300 Vertice\r\n400 300 Vertice\r\n400 0 Vertice\r\n"
           "0 Fine aperture\r\n20 3 Spessore copriferro\r\n" +
           angolo1 + " 25 12 12 Direzione 1\r\n" + angolo2 +
           " 20 10 12 Direzione 2\r\n0 Lato meno uguale\r\n4 Nodi\r\n"
           "1 100 75 1 1 4.5 3.9 Nodo\r\n2 300 75 1 1 4.5 5.0 Nodo\r\n"
           "3 100 225 1 1 6.0 5.0 Nodo\r\n4 300 225 1 1 6.0 5.0 Nodo\r\n"
           "0 0 0 0 0 Dati lati\r\n0 Fine\r\n";
}

LineaSezione Taglio(Punto centro, double gradi, int orizzontale) {
    const double c = 1000.0 * std::cos(gradi * M_PI / 180.0);
    const double s = 1000.0 * std::sin(gradi * M_PI / 180.0);
    LineaSezione t;
    t.P0 = {static_cast<float>(centro.X - c), static_cast<float>(centro.Y - s)};
    t.P1 = {static_cast<float>(centro.X + c), static_cast<float>(centro.Y + s)};
    t.Orizzontale = orizzontale;
    return t;
}

std::vector<LineaSezione> Sezioni(const Parete& p) {
    return {p.Sezioni.begin(), p.Sezioni.begin() + (p.UltSezione + 1)};
}

struct CasoRiapertura {
    std::string Nome;
    std::string Angolo1, Angolo2;
};

void PrintTo(const CasoRiapertura& c, std::ostream* os) { *os << c.Nome; }

class Riapertura : public testing::TestWithParam<CasoRiapertura> {
protected:
    // Opens the wall in a fresh session.
    void Apri(Sessione& s) { ASSERT_TRUE(ApriDalFile(s, parete, finestra).Riuscito()); }

    CartellaTemporanea cartella;
    std::string parete;
    FinestraRegistrata finestra;
};

}  // namespace

// Sections placed on the wall, saved and opened again, stay where they were
// placed whatever the reinforcement angles; a second save and reopening and
// three geometry passes leave every record bit for bit.
TEST_P(Riapertura, SectionsStayWhereTheyWerePlaced) {
    const CasoRiapertura& c = GetParam();
    parete = cartella.Scrivi("P5.SET", FileParete(c.Angolo1, c.Angolo2));

    Sessione posate;
    Apri(posate);
    // The two worked sections, a vertical one along direction 1 as the section
    // command lays it, and a horizontal one cut at 30 degrees.
    std::vector<LineaSezione> tagli{Taglio({200, 100}, 0, 1), Taglio({150, 150}, 90, 0),
                                    LineaDiProva(posate.parete, 0, {350, 150}),
                                    Taglio({200, 150}, 30, 1)};
    Parete& p = posate.parete;
    p.Sezioni.clear();
    for (LineaSezione& t : tagli) {
        ASSERT_TRUE(RitagliaSezione(p, t));
        p.Sezioni.push_back(t);
    }
    p.UltSezione = static_cast<int>(tagli.size()) - 1;
    OrdinaSezioni(p);
    const std::vector<LineaSezione> attese = Sezioni(p);
    ASSERT_TRUE(SalvaParete(posate, parete, finestra).Riuscito());

    Sessione prima;
    Apri(prima);
    const std::vector<LineaSezione> aperte = Sezioni(prima.parete);
    ASSERT_EQ(aperte.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        SCOPED_TRACE(i);
        // The reinforcement file keeps 3 decimals.
        for (auto [a, b] : {std::pair{aperte[i].P0, attese[i].P0}, {aperte[i].P1, attese[i].P1},
                            {aperte[i].P2, attese[i].P2}, {aperte[i].P5, attese[i].P5}}) {
            EXPECT_NEAR(a.X, b.X, 5e-4f);
            EXPECT_NEAR(a.Y, b.Y, 5e-4f);
        }
        EXPECT_EQ(aperte[i].Orizzontale, attese[i].Orizzontale);
    }
    // The worked sections of the rectangle: the vertical one through x = 150
    // and the level one through y = 100.
    const auto verticale = std::find_if(aperte.begin(), aperte.end(), [](const LineaSezione& s) {
        return s.Orizzontale == 0 && s.P0.X == 150.0f;
    });
    ASSERT_NE(verticale, aperte.end());
    EXPECT_EQ(verticale->P0, (Punto{150, -25}));
    EXPECT_EQ(verticale->P1, (Punto{150, 325}));
    const auto livellata = std::find_if(aperte.begin(), aperte.end(), [](const LineaSezione& s) {
        return s.Orizzontale == 1 && s.P0.Y == 100.0f;
    });
    ASSERT_NE(livellata, aperte.end());
    EXPECT_EQ(livellata->P0, (Punto{-25, 100}));
    EXPECT_EQ(livellata->P1, (Punto{425, 100}));
    EXPECT_EQ(livellata->P3, (Punto{-25, 50}));

    ASSERT_TRUE(SalvaParete(prima, parete, finestra).Riuscito());
    Sessione seconda;
    Apri(seconda);
    EXPECT_EQ(Sezioni(seconda.parete), aperte);

    for (int passata = 1; passata <= 3; ++passata) {
        CodaGeometria(seconda.parete, seconda.stato);
        EXPECT_EQ(Sezioni(seconda.parete), aperte) << "pass " << passata;
    }
}

INSTANTIATE_TEST_SUITE_P(Tabella, Riapertura,
                         testing::Values(CasoRiapertura{"Angles90And90", "90", "90"},
                                         CasoRiapertura{"Angles90And0", "90", "0"},
                                         CasoRiapertura{"Angles75And165", "75", "165"},
                                         CasoRiapertura{"Angles40AndMinus30", "40", "-30"}),
                         [](const auto& info) { return info.param.Nome; });

namespace {

// A rectangle larghezza x altezza at the analysis program's zero, axes as
// reinforcement directions, two nodes.
std::string FileRettangolo(int larghezza, int altezza) {
    const std::string l = std::to_string(larghezza), a = std::to_string(altezza);
    return "VERSIONE 1\r\nKORVANE\r\n5 0 Parete e tipo\r\n4 Vertici contorno\r\n"
           "0 0 Vertice\r\n0 " + a + " Vertice\r\n" + l + " " + a + " Vertice\r\n" + l +
           " 0 Vertice\r\n0 Fine aperture\r\n20 3 Spessore copriferro\r\n"
           "90 25 12 12 Direzione 1\r\n90 20 10 12 Direzione 2\r\n0 Lato meno uguale\r\n"
           "2 Nodi\r\n1 100 75 1 1 4.5 3.9 Nodo\r\n2 300 75 1 1 4.5 5.0 Nodo\r\n"
           "0 0 0 0 0 Dati lati\r\n0 Fine\r\n";
}

struct CasoParetaLunga {
    const char* nome;
    int larghezza, altezza;
    int orizzontale;  // of the one section, placed across the middle
};

void PrintTo(const CasoParetaLunga& c, std::ostream* os) { *os << c.nome; }

class SezioneDiParetaLunga : public testing::TestWithParam<CasoParetaLunga> {};

}  // namespace

// A section placed across a long wall, as the section command places it from
// a click in the middle, crosses the whole wall; saved and opened again it is
// still there, bit for bit, however long the wall up to the coordinate range.
TEST_P(SezioneDiParetaLunga, RestaAllaRiapertura) {
    const CasoParetaLunga& c = GetParam();
    CartellaTemporanea cartella;
    const std::string parete = cartella.Scrivi("P5.SET", FileRettangolo(c.larghezza, c.altezza));
    FinestraRegistrata finestra;
    const auto apri = [&](Sessione& s) { ASSERT_TRUE(ApriDalFile(s, parete, finestra).Riuscito()); };

    Sessione posata;
    apri(posata);
    Parete& p = posata.parete;
    const float xm = c.larghezza / 2.0f, ym = c.altezza / 2.0f;
    LineaSezione s = LineaDiProva(p, c.orizzontale, {xm, ym});
    ASSERT_TRUE(RitagliaSezione(p, s));
    // 25 cm beyond the sides it crosses.
    if (c.orizzontale != 0) {
        EXPECT_EQ(s.P0, (Punto{-25, ym}));
        EXPECT_EQ(s.P1, (Punto{c.larghezza + 25.0f, ym}));
    } else {
        EXPECT_EQ(s.P0, (Punto{xm, -25}));
        EXPECT_EQ(s.P1, (Punto{xm, c.altezza + 25.0f}));
    }
    p.Sezioni = {s};
    p.UltSezione = 0;
    ASSERT_TRUE(SalvaParete(posata, parete, finestra).Riuscito());

    for (int volta = 1; volta <= 2; ++volta) {
        Sessione aperta;
        apri(aperta);
        ASSERT_EQ(aperta.parete.UltSezione, 0) << "opening " << volta;
        EXPECT_EQ(aperta.parete.Sezioni[0], s) << "opening " << volta;
        ASSERT_TRUE(SalvaParete(aperta, parete, finestra).Riuscito());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, SezioneDiParetaLunga,
    testing::Values(
        CasoParetaLunga{.nome = "Alta150m", .larghezza = 500, .altezza = 15000, .orizzontale = 0},
        // The wall of the report: its section (250, -25)-(250, 30025) was lost.
        CasoParetaLunga{.nome = "Alta300m", .larghezza = 500, .altezza = 30000, .orizzontale = 0},
        CasoParetaLunga{.nome = "Alta1km", .larghezza = 500, .altezza = 100000, .orizzontale = 0},
        CasoParetaLunga{.nome = "Larga1km", .larghezza = 100000, .altezza = 300, .orizzontale = 1},
        CasoParetaLunga{.nome = "Quadrata1km", .larghezza = 100000, .altezza = 100000,
                        .orizzontale = 1}),
    [](const testing::TestParamInfo<CasoParetaLunga>& info) {
        return std::string(info.param.nome);
    });

// A section record whose flag contradicts its line (a vertical line flagged
// horizontal, from a damaged or hand-edited file) is told at opening with its
// line, and the design file is left as it is on disk: nothing is cut to a
// stub or deleted without a word.
TEST(SezioneContraddittoria, DettaAllAperturaENonToccata) {
    CartellaTemporanea cartella;
    const std::string parete = cartella.Scrivi("P5.SET", FileRettangolo(500, 300));
    FinestraRegistrata finestra;
    Sessione posata;
    ASSERT_TRUE(ApriDalFile(posata, parete, finestra).Riuscito());
    LineaSezione s = LineaDiProva(posata.parete, 0, {250, 150});
    ASSERT_TRUE(RitagliaSezione(posata.parete, s));
    posata.parete.Sezioni = {s};
    posata.parete.UltSezione = 0;
    ASSERT_TRUE(SalvaParete(posata, parete, finestra).Riuscito());

    const std::string armature = (cartella.Percorso() / "P5.ARS").string();
    const std::string guasto =
        Sostituisci(Contenuto(armature), "335.000\r\n 0 \r\n", "335.000\r\n 1 \r\n");
    cartella.Scrivi("P5.ARS", guasto);
    FinestraRegistrata avvisi;
    Sessione aperta;
    ASSERT_TRUE(LeggiParete(aperta, parete, avvisi).Riuscito());
    ASSERT_EQ(avvisi.Messaggi().size(), 1u);
    EXPECT_NE(avvisi.Messaggi()[0].find(
                  "la linea di sezione (250, -25)-(250, 325) non attraversa la parete in "
                  "orizzontale, come dice il suo orientamento (1)."),
              std::string::npos)
        << avvisi.Messaggi()[0];
    EXPECT_EQ(aperta.parete.UltSezione, -1);
    EXPECT_EQ(Contenuto(armature), guasto);
}
