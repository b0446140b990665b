// A reinforcement file keeping an outline of its own, damaged at random in
// and around its perimeters and its "CONTORNO" and "CONTORNO ORIGINALE"
// blocks (lines deleted, repeated, replaced, cut short, the blocks' own words
// put elsewhere, a character changed): the reader returns every time; what
// it refuses leaves the wall as it was; what it takes keeps the rule of the
// outline and the perimeters, and written and read again gives the same
// text and the same rings.

#include "model/FileArmature.h"
#include "model/Parete.h"
#include "model/RegolaContorno.h"

#include "ControlloAnelli.h"
#include "Fixture.h"
#include "PareteDiProva.h"
#include "Sorteggio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The wall of the fixture: number 5, 500 x 300, as its wall file gives it.
Parete PareteCinque() {
    Parete p = PareteRettangolare(500.0f, 300.0f);
    p.NumeroParete = 5;
    p.DataFileSet = "08/12/2026 22:45:10";
    p.PiegaAncoraggio = 0;
    p.ContornoDelFile = p.Contorno;
    return p;
}

// The fixture's design with an outline of six vertices of its own (the top
// side in three pieces) and perimeters equal to it, as the program writes it:
// both blocks follow the transverse walls.
std::vector<std::string> RigheConContorno() {
    Parete p = PareteCinque();
    EXPECT_TRUE(LeggiArmatureDaTesto(p, Contenuto(PercorsoFixture("ARMATURA_V7.ARS")), "F.ARS", 7).Riuscito());
    const std::vector<Punto> sei{{0, 0}, {0, 300}, {250, 300.5f}, {400, 300}, {500, 300}, {500, 0}};
    ImpostaAnelli(p, AnelliParete{Chiuso(sei), Chiuso(sei), Chiuso(sei)});
    const std::string testo = TestoArmature(p);
    EXPECT_NE(testo.find("\r\nCONTORNO ORIGINALE\r\n"), std::string::npos);
    std::vector<std::string> righe;
    for (std::size_t i = 0; i < testo.size();) {
        const std::size_t fine = testo.find("\r\n", i);
        righe.push_back(testo.substr(i, fine - i));
        i = fine + 2;
    }
    return righe;
}

// Lines from here on are damaged: the outer perimeter starts after it.
constexpr int PrimaRigaDanneggiata = 90;

std::string Danneggiato(std::vector<std::string> righe, Sorteggio& c) {
    static const std::vector<std::string> valori{"0.0", "-0.0", "300.0", "500.0", "250.0", "1e5", "-1",
                                                 "nan", "inf", "3", "4", "6", "7", "0", "", "CONTORNO",
                                                 "CONTORNO ORIGINALE", "contorno", "2", "65536", "-32769"};
    const int danni = c.Intero(1, 3);
    for (int d = 0; d < danni && static_cast<int>(righe.size()) > PrimaRigaDanneggiata; ++d) {
        const int k = c.Intero(PrimaRigaDanneggiata, static_cast<int>(righe.size()) - 1);
        switch (c.Intero(0, 6)) {
            case 0: righe.erase(righe.begin() + k); break;
            case 1: righe.insert(righe.begin() + k, righe[static_cast<std::size_t>(k)]); break;
            case 2: righe[static_cast<std::size_t>(k)] = c.Uno(valori) + (c.Moneta() ? "" : "           " + c.Uno(valori)); break;
            case 3: righe.resize(static_cast<std::size_t>(k)); break;
            case 4: righe.insert(righe.begin() + k, c.Moneta() ? "CONTORNO" : "CONTORNO ORIGINALE"); break;
            case 5: {
                std::string& riga = righe[static_cast<std::size_t>(k)];
                if (!riga.empty())
                    riga[static_cast<std::size_t>(c.Intero(0, static_cast<int>(riga.size()) - 1))] =
                        "0123456789.- eE"[c.Intero(0, 14)];
                break;
            }
            default: righe.push_back(c.Uno({"CONTORNO", "CONTORNO ORIGINALE", " 3 ", "0.0           0.0", "x"}));
        }
    }
    std::string testo;
    for (const std::string& riga : righe) testo += riga + "\r\n";
    return testo;
}

// The ring as the file keeps it, to the tenth of a cm.
std::vector<Punto> Scritto(std::vector<Punto> anello) {
    for (Punto& v : anello) v = VerticeScritto(v);
    return anello;
}

}  // namespace

TEST(ContornoDanneggiatoACaso, RifiutatoSenzaCambiareNullaOLettoSecondoLaRegola) {
    const std::vector<std::string> righe = RigheConContorno();
    ASSERT_GT(static_cast<int>(righe.size()), PrimaRigaDanneggiata);
    int letti = 0;
    for (unsigned seme = 0; seme < 20000; ++seme) {
        SCOPED_TRACE("seed " + std::to_string(seme));
        Sorteggio c(seme);
        const std::string testo = Danneggiato(righe, c);
        Parete p = PareteCinque();
        const Parete prima = p;
        if (!LeggiArmatureDaTesto(p, testo, "Z.ARS", 7).Riuscito()) {
            ASSERT_TRUE(p == prima) << testo;
            continue;
        }
        ++letti;
        // A file cut before its outline is one written before the outline
        // was kept: the wall file's outline, the perimeters of their own counts.
        if (p.NumPuntiEst == p.NumPuntiContorno) {
            ASSERT_TRUE(AnelliRegolari(p)) << testo;
        } else {
            ASSERT_TRUE(StessoAnello(AnelloChiuso(p.Contorno, p.NumPuntiContorno), p.ContornoDelFile)) << testo;
        }
        const std::string scritto = TestoArmature(p);
        Parete riletta = PareteCinque();
        const Esito esito = LeggiArmatureDaTesto(riletta, scritto, "Z.ARS", 7);
        ASSERT_TRUE(esito.Riuscito()) << esito.Motivo << "\n" << scritto;
        ASSERT_EQ(TestoArmature(riletta), scritto);
        ASSERT_EQ(Scritto(riletta.Contorno), Scritto(p.Contorno));
        ASSERT_EQ(Scritto(riletta.PerimetroEsterno), Scritto(p.PerimetroEsterno));
        ASSERT_EQ(Scritto(riletta.PerimetroInterno), Scritto(p.PerimetroInterno));
    }
    // Both ways are taken often.
    EXPECT_GT(letti, 1000);
    EXPECT_LT(letti, 19000);
}
