// The one rule of the wall's outline and perimeters, as every entrance
// applies it: rings turned clockwise together, the wall file's outline
// started where the wall file starts it, and what cannot hold refused with
// its fault named.

#include "model/RegolaContorno.h"

#include "model/Parete.h"

#include "PareteDiProva.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Anello = std::vector<Punto>;

// Closed rings written as their open lists.
Anello C(std::vector<Punto> aperto) { return Chiuso(std::move(aperto)); }

// The 500 x 300 rectangle clockwise from the origin, and the same listed the
// other way from the origin.
const std::vector<Punto> Orario{{0, 0}, {0, 300}, {500, 300}, {500, 0}};
const std::vector<Punto> Antiorario{{0, 0}, {500, 0}, {500, 300}, {0, 300}};
// An L of six vertices clockwise, and its inner perimeter with the corner
// of the notch moved in by a band.
const std::vector<Punto> L{{0, 0}, {0, 400}, {500, 400}, {500, 250}, {800, 250}, {800, 0}};
const std::vector<Punto> LInterno{{0, 0}, {0, 400}, {500, 400}, {500, 235}, {800, 235}, {800, 0}};

struct CasoRegola {
    const char* nome = "";
    AnelliParete dati{};
    Anello delFile{};  // the wall file's outline, closed; empty: none
    std::optional<AnelliParete> atteso{};  // nothing: refused
    AnelloParete anello = AnelloParete::Contorno;
    std::string motivo{};
};

void PrintTo(const CasoRegola& c, std::ostream* os) { *os << c.nome; }

class Regola : public testing::TestWithParam<CasoRegola> {};

TEST_P(Regola, ResaValidaORifiutataConIlSuoDifetto) {
    const CasoRegola& caso = GetParam();
    AnelliParete anelli = caso.dati;
    const RegolaContorno r = RendiContornoRegolare(anelli, caso.delFile);
    if (caso.atteso) {
        EXPECT_TRUE(r.Rispettata) << r.Motivo();
        EXPECT_EQ(anelli, *caso.atteso);
        // Once it holds, it holds as it stands.
        AnelliParete di_nuovo = anelli;
        EXPECT_TRUE(RendiContornoRegolare(di_nuovo, caso.delFile).Rispettata);
        EXPECT_EQ(di_nuovo, anelli);
    } else {
        EXPECT_FALSE(r.Rispettata);
        EXPECT_EQ(r.Anello, caso.anello);
        EXPECT_EQ(r.Motivo(), caso.motivo);
        EXPECT_EQ(anelli, caso.dati) << "a refusal changes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Regola,
    testing::Values(
        CasoRegola{.nome = "RettangoloOrarioComEra",
                   .dati = {C(Orario), C(Orario), C(Orario)},
                   .delFile = C(Orario),
                   .atteso = AnelliParete{C(Orario), C(Orario), C(Orario)}},
        // Reversed as closed arrays, vertex 0 stays: (0,0),(500,0),(500,300),(0,300)
        // becomes (0,0),(0,300),(500,300),(500,0).
        CasoRegola{.nome = "AntiorarioGiratoConIPerimetri",
                   .dati = {C(Antiorario), C(Antiorario), C(Antiorario)},
                   .atteso = AnelliParete{C(Orario), C(Orario), C(Orario)}},
        // The outline turned, each perimeter of its count turned with it,
        // vertex i beside vertex i: the band's corner (500, 235) stays at 3.
        CasoRegola{.nome = "AntiorarioConUnPerimetroSpostatoDaUnaBanda",
                   .dati = {C({{0, 0}, {800, 0}, {800, 250}, {500, 250}, {500, 400}, {0, 400}}),
                            C({{0, 0}, {800, 0}, {800, 250}, {500, 250}, {500, 400}, {0, 400}}),
                            C({{0, 0}, {800, 0}, {800, 235}, {500, 235}, {500, 400}, {0, 400}})},
                   .atteso = AnelliParete{C(L), C(L), C(LInterno)}},
        // The wall file's L listed from its vertex 2: its own list comes
        // back, and the perimeters start at the same vertex.
        CasoRegola{.nome = "IlContornoDelFileDaUnAltroVertice",
                   .dati = {C({{500, 400}, {500, 250}, {800, 250}, {800, 0}, {0, 0}, {0, 400}}),
                            C({{500, 400}, {500, 250}, {800, 250}, {800, 0}, {0, 0}, {0, 400}}),
                            C({{500, 400}, {500, 235}, {800, 235}, {800, 0}, {0, 0}, {0, 400}})},
                   .delFile = C(L),
                   .atteso = AnelliParete{C(L), C(L), C(LInterno)}},
        // A perimeter that is the outline from another vertex runs vertex i
        // beside vertex i of it again.
        CasoRegola{.nome = "PerimetroUgualeAlContornoDaUnAltroVertice",
                   .dati = {C(L), C({{0, 400}, {500, 400}, {500, 250}, {800, 250}, {800, 0}, {0, 0}}), C(L)},
                   .delFile = C(L),
                   .atteso = AnelliParete{C(L), C(L), C(L)}},
        // Beside the wall file's outline, a design written before the
        // outline was kept has a perimeter of five vertices, listed
        // counter-clockwise: it is turned on its own.
        CasoRegola{.nome = "PerimetroDiAltriVerticiAccantoAlContornoDelFile",
                   .dati = {C(Orario), C(Orario),
                            C({{0, 0}, {500, 0}, {500, 300}, {250, 300.5f}, {0, 300}})},
                   .delFile = C(Orario),
                   .atteso = AnelliParete{C(Orario), C(Orario),
                                          C({{0, 0}, {0, 300}, {250, 300.5f}, {500, 300}, {500, 0}})}},
        CasoRegola{.nome = "IncrociatoSeStesso",
                   .dati = {C({{0, 0}, {0, 300}, {500, 0}, {500, 300}}), C(Orario), C(Orario)},
                   .anello = AnelloParete::Contorno,
                   .motivo = "il contorno della parete incrocia se stesso: il lato dal vertice 2 al "
                             "vertice 3 incontra il lato dal vertice 4 al vertice 1."},
        // A vertex on another side, not across it, touches it all the same.
        CasoRegola{.nome = "VerticeSuUnAltroLato",
                   .dati = {C(L), C({{0, 0}, {0, 400}, {500, 400}, {500, 0}, {800, 250}, {800, 0}}), C(L)},
                   .anello = AnelloParete::Esterno,
                   .motivo = "il perimetro esterno incrocia se stesso: il lato dal vertice 3 al "
                             "vertice 4 incontra il lato dal vertice 6 al vertice 1."},
        CasoRegola{.nome = "TrePuntiUguali",
                   .dati = {C(Orario), C(Orario), C({{100, 100}, {100, 100}, {100, 100}})},
                   .anello = AnelloParete::Interno,
                   .motivo = "il perimetro interno non ha area: i suoi vertici coincidono."},
        CasoRegola{.nome = "TuttiSuUnaRetta",
                   .dati = {C({{0, 0}, {100, 100}, {300, 300}, {50, 50}}), C(Orario), C(Orario)},
                   .motivo = "il contorno della parete non ha area: i suoi vertici stanno tutti su una retta."},
        CasoRegola{.nome = "DueVoltePerUnPunto",
                   .dati = {C(Orario), C({{0, 0}, {0, 300}, {500, 300}, {0, 300}, {500, 0}}), C(Orario)},
                   .anello = AnelloParete::Esterno,
                   .motivo = "il perimetro esterno passa due volte per lo stesso punto: i vertici 2 "
                             "e 4 coincidono."},
        // A spike: the side from vertex 3 runs back along the one that
        // reaches it.
        CasoRegola{.nome = "TornaSuSeStesso",
                   .dati = {C(Orario), C({{0, 0}, {0, 300}, {500, 300}, {300, 300}, {500, 0}}), C(Orario)},
                   .anello = AnelloParete::Esterno,
                   .motivo = "il perimetro esterno torna su se stesso al vertice 3: il lato che vi "
                             "arriva e quello che ne parte si sovrappongono."},
        // The outline of the design's own, not the wall file's: 4 vertices
        // beside perimeters of 6.
        CasoRegola{.nome = "ContornoProprioDiAltriVertici",
                   .dati = {C(Orario), C(L), C(L)},
                   .delFile = C(L),
                   .motivo = "il contorno della parete ha 4 vertici e il perimetro esterno 6: "
                             "devono averne lo stesso numero."},
        // A triangle's vertex moved across the opposite side: the perimeter
        // runs the other way round from the outline it goes with.
        CasoRegola{.nome = "PerimetroControIlContorno",
                   .dati = {C({{0, 0}, {0, 300}, {500, 0}}), C({{0, 0}, {0, -300}, {500, 0}}),
                            C({{0, 0}, {0, 300}, {500, 0}})},
                   .anello = AnelloParete::Esterno,
                   .motivo = "il perimetro esterno gira in senso opposto al contorno della parete."},
        // A vertex typed onto the one before it: a side of no length, let be.
        CasoRegola{.nome = "LatoSenzaLunghezza",
                   .dati = {C({{0, 0}, {0, 300}, {500, 0}, {300, 0}}),
                            C({{0, 0}, {0, 300}, {0, 300}, {500, 0}}),
                            C({{0, 0}, {0, 300}, {500, 0}, {300, 0}})},
                   .atteso = AnelliParete{C({{0, 0}, {0, 300}, {500, 0}, {300, 0}}),
                                          C({{0, 0}, {0, 300}, {0, 300}, {500, 0}}),
                                          C({{0, 0}, {0, 300}, {500, 0}, {300, 0}})}},
        // Its vertices are still counted as listed: the crossing sides run
        // from vertex 2 to 3 and from 5 to 1, vertex 4 repeating 3.
        CasoRegola{.nome = "IncrociatoConUnLatoSenzaLunghezza",
                   .dati = {C({{0, 0}, {0, 300}, {500, 0}, {500, 0}, {500, 300}}), C(Orario), C(Orario)},
                   .motivo = "il contorno della parete incrocia se stesso: il lato dal vertice 2 al "
                             "vertice 3 incontra il lato dal vertice 5 al vertice 1."},
        CasoRegola{.nome = "MenoDiTreVertici",
                   .dati = {C(Orario), C(Orario), C({{0, 0}, {10, 0}})},
                   .anello = AnelloParete::Interno,
                   .motivo = "il perimetro interno ha meno di 3 vertici."}),
    [](const testing::TestParamInfo<CasoRegola>& info) { return info.param.nome; });

TEST(RegolaContorno, StessoAnelloDaQualunqueVertice) {
    EXPECT_TRUE(StessoAnello(C(L), C({{800, 250}, {800, 0}, {0, 0}, {0, 400}, {500, 400}, {500, 250}})));
    // To the tenth of a cm the files keep.
    EXPECT_TRUE(StessoAnello(C(Orario), C({{0, 0}, {0.01f, 300}, {500, 300}, {500, 0}})));
    EXPECT_FALSE(StessoAnello(C(Orario), C({{0, 0}, {0.1f, 300}, {500, 300}, {500, 0}})));
    EXPECT_FALSE(StessoAnello(C(Orario), C(Antiorario))) << "the other way round";
    EXPECT_FALSE(StessoAnello(C(Orario), C(L)));
    EXPECT_FALSE(StessoAnello(C(Orario), {}));
}

// A wall's rings as they stand: a band that crosses a perimeter is refused
// and leaves the wall as it was.
TEST(RegolaContorno, LaParetePresaComeSta) {
    Parete p = PareteDaContorno(L);
    p.ContornoDelFile = p.Contorno;
    EXPECT_TRUE(RendiContornoRegolare(p).Rispettata);
    p.PerimetroEsterno[3] = {500, -50};
    const Parete prima = p;
    const RegolaContorno r = RendiContornoRegolare(p);
    EXPECT_FALSE(r.Rispettata);
    EXPECT_EQ(r.Frase(), "Il perimetro esterno incrocia se stesso: il lato dal vertice 3 al vertice 4 "
                         "incontra il lato dal vertice 6 al vertice 1.");
    EXPECT_TRUE(p == prima);
}

}  // namespace
