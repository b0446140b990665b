// A ring beam beside a corner of any sharpness, whether placed with its
// dialog or reached by an edit of the outer perimeter, lies in the wall along
// its side: its band inside the outer perimeter, no corner of it farther past
// its side's ends than an anchorage (the wall's cover and 40 bar diameters),
// and its bars no longer than the side and two anchorages.

#include "design/ArmaturaPosizioniCordoli.h"
#include "interaction/EditorPerimetro.h"
#include "interaction/FormCordoloDati.h"
#include "model/Sessione.h"

#include "BancoModi.h"
#include "ControlloCordoli.h"
#include "CordoloDiProva.h"
#include "PareteDiProva.h"
#include "RegioneDiProva.h"
#include "Sorteggio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The ring beams of CordoloDiProva: 12 mm bars, 3 cm cover, on a wall with a
// 3 cm cover: an anchorage reaches 3 + 4 x 12 = 51 cm past a side's end.
constexpr double Ancoraggio = 51.0;
// The band is built in float and the bounds let it lie the file's thousandth past.
constexpr double Scarto = 0.002;

struct CasoAngolo {
    const char* nome;
    std::vector<Punto> parete;  // the outer perimeter with the corner, open and clockwise
    int lato = 1;               // the ring beam's side
    // The perimeter the ring beam is placed on before the editor moves
    // vertex spostato to where it lies on parete.
    std::vector<Punto> prima;
    int spostato = 0;
    bool tuttaDentro = true;  // the wall holds the whole band, else its near edge only
    float lunghezza = -1.0f;  // the billed length worked by hand, -1 none
    // No room for the band in the concrete: the dialog refuses it, and an
    // edit keeps the beam placed before on its side, uncut.
    bool senzaSpazio = false;
};

void PrintTo(const CasoAngolo& c, std::ostream* os) { *os << c.nome; }

// A 500 x 300 rectangle whose top right corner (500, 300) is the tip of a
// spike 200 cm long, between the top side (side 1) and the side back to
// punta; the corner at the tip is the angle between the two.
std::vector<Punto> PuntaInAlto(Punto punta) { return {{0, 0}, {0, 300}, {500, 300}, punta, {500, 0}}; }
// The same spike at the top left corner (0, 300), side 3 the top side.
std::vector<Punto> PuntaASinistra(Punto punta) {
    return {{0, 0}, {0, 100}, punta, {0, 300}, {500, 300}, {500, 0}};
}

// Ring beam i lies in the wall along its side: no corner of its band
// farther past the side's ends than an anchorage, its bars no longer than
// the side and two anchorages, and its polygon inside the outer perimeter,
// the whole of it or (tuttaDentro false) its near edge. Its billed length.
float NelLato(const Parete& p, int i, bool tuttaDentro) {
    EXPECT_TRUE(CordoloSulLato(p, i));
    const PosizioneArm& pos = p.Posizioni[i];
    const std::vector<Punto>& poligono = p.PoligoniPos[i];
    const Punto a = p.PerimetroEsterno[pos.LatoPerimetro];
    const Punto b = p.PerimetroEsterno[pos.LatoPerimetro + 1];
    const double lx = static_cast<double>(b.X) - a.X, ly = static_cast<double>(b.Y) - a.Y;
    const double lunghezza = std::hypot(lx, ly);
    // Along the side, from its start.
    const auto ascissa = [&](Punto v) { return ((v.X - a.X) * lx + (v.Y - a.Y) * ly) / lunghezza; };
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(ascissa(poligono[k]), -Ancoraggio - Scarto) << "polygon point " << k;
        EXPECT_LE(ascissa(poligono[k]), lunghezza + Ancoraggio + Scarto) << "polygon point " << k;
        // The band the nodes are searched in reaches 5 cm further.
        EXPECT_GE(ascissa(pos.Vertici[k]), -Ancoraggio - 5.0 - Scarto) << "band corner " << k;
        EXPECT_LE(ascissa(pos.Vertici[k]), lunghezza + Ancoraggio + 5.0 + Scarto) << "band corner " << k;
    }
    const std::vector<LunghezzaPosizione> lunghezze = LunghezzeCordoli(p);
    EXPECT_EQ(lunghezze.size(), 1u);
    const float billed = lunghezze.empty() ? -1.0f : lunghezze[0].LungTotale;
    EXPECT_GE(billed, 0.0f);
    EXPECT_LE(billed, lunghezza + 2.0 * Ancoraggio + Scarto);
    const RegioneDiProva parete{.Contorno = Precisi(p.PerimetroEsterno, p.NumPuntiEst), .Fori = {}};
    const auto dentro = [&](int k, int h) {
        return parete.ContieneSegmento({poligono[k].X, poligono[k].Y}, {poligono[h].X, poligono[h].Y});
    };
    EXPECT_TRUE(dentro(0, 3)) << "the near edge leaves the wall";
    if (tuttaDentro) {
        EXPECT_TRUE(dentro(0, 1)) << "the start edge leaves the wall";
        EXPECT_TRUE(dentro(1, 2)) << "the far edge leaves the wall";
        EXPECT_TRUE(dentro(2, 3)) << "the end edge leaves the wall";
    }
    return billed;
}

class CordoloAngolo : public ::testing::TestWithParam<CasoAngolo> {
protected:
    static void Verifica(const Parete& p, int i, const CasoAngolo& caso) {
        const float billed = NelLato(p, i, caso.tuttaDentro);
        if (caso.lunghezza >= 0.0f) {
            EXPECT_NEAR(billed, caso.lunghezza, 0.01f);
        }
    }
};

TEST_P(CordoloAngolo, PlacedWithTheDialogItLiesInTheWallAlongItsSide) {
    const CasoAngolo& caso = GetParam();
    BancoModi b(PareteArmataDaContorno(caso.parete));
    if (caso.senzaSpazio) {
        StatoInterfaccia& st = b.sessione.stato;
        st.PosCorrente = PosizioneArm{.Diametro = 8, .DiamCorrenti = 12, .Passo = 10.0f, .Tipo = Cordolo,
                                      .NumBracci = 2, .Larghezza = 30.0f, .LatoPerimetro = caso.lato,
                                      .PoligonoLato = -1, .CopriferroCordolo = 3.0f};
        st.IndiceCorrente = 0;
        EXPECT_FALSE(OkFormCordolo(b.sessione, b.finestra));
        EXPECT_EQ(b.sessione.parete.UltPosizione, -1);
        EXPECT_EQ(b.finestra.Messaggi().size(), 1u);
        return;
    }
    const int i = MettiCordolo(b.sessione, b.finestra, caso.lato);
    Verifica(b.sessione.parete, i, caso);
}

TEST_P(CordoloAngolo, ReachedByAnOutlineEditItLiesInTheWallAlongItsSide) {
    const CasoAngolo& caso = GetParam();
    BancoModi b(PareteArmataDaContorno(caso.prima));
    Sessione& s = b.sessione;
    const int i = MettiCordolo(s, b.finestra, caso.lato);
    CaricaEditorPerimetro(s, 0);
    s.stato.OrdineVertici[caso.spostato] = AggiungiVertice(s.stato, caso.parete[caso.spostato]);
    ASSERT_TRUE(AssegnaPerimetro(s, b.finestra));
    ASSERT_EQ(s.parete.PerimetroEsterno, Chiuso(caso.parete));
    if (caso.senzaSpazio) {
        // Kept on its side, uncut, for the engineer to see and remove.
        EXPECT_TRUE(CordoloSulLato(s.parete, i));
        EXPECT_EQ(s.parete.Posizioni[i].LatoPerimetro, caso.lato);
        return;
    }
    EXPECT_EQ(s.parete.Posizioni[i].LatoPerimetro, caso.lato);
    Verifica(s.parete, i, caso);
}

// The far end of a spike 200 cm long whose tip at vertice has the given
// angle, to the tenth the perimeter keeps; verso -1 runs to the left.
Punto Punta(Punto vertice, double gradi, double verso) {
    const double r = gradi * M_PI / 180.0;
    const auto decimo = [](double v) { return static_cast<float>(std::round(v * 10.0) / 10.0); };
    return {decimo(vertice.X + verso * 200.0 * std::cos(r)), decimo(vertice.Y - 200.0 * std::sin(r))};
}

const std::vector<Punto> Rettangolo5{{0, 0}, {0, 300}, {500, 300}, {500, 150}, {500, 0}};
const std::vector<Punto> Rettangolo6{{0, 0}, {0, 100}, {0, 150}, {0, 300}, {500, 300}, {500, 0}};

INSTANTIATE_TEST_SUITE_P(
    Tabella, CordoloAngolo,
    ::testing::Values(
        // The ring beam from 3 cm inside the left side to 3 cm inside the
        // spike: 500 - 3 - 3 = 494.
        CasoAngolo{.nome = "AllaFine90", .parete = PuntaInAlto(Punta({500, 300}, 90, -1)),
                   .prima = Rettangolo5, .spostato = 3, .lunghezza = 494.0f},
        // To where the near line, 3 cm in, meets the spike's side 3 cm in:
        // 3 / sin 45 + 3 / tan 45 = 7.243 short of the tip; 500 - 7.243 - 3.
        CasoAngolo{.nome = "AllaFine45", .parete = PuntaInAlto(Punta({500, 300}, 45, -1)),
                   .prima = Rettangolo5, .spostato = 3, .lunghezza = 489.757f},
        // The spike's far end (303, 265.3) at 9.99 degrees: 3 / 0.17348 +
        // 3 / 0.17615 = 34.324 short of the tip; 500 - 34.324 - 3.
        CasoAngolo{.nome = "AllaFine10", .parete = PuntaInAlto(Punta({500, 300}, 10, -1)),
                   .prima = Rettangolo5, .spostato = 3, .lunghezza = 462.676f},
        // The lines 3 cm inside the spike's sides, 3.5 cm apart at its far
        // end, meet 3,094 cm off: the band ends square where the spike does,
        // at x = 300; 300 - 3.
        CasoAngolo{.nome = "AllaFine1", .parete = PuntaInAlto(Punta({500, 300}, 1, -1)),
                   .prima = Rettangolo5, .spostato = 3, .lunghezza = 297.0f},
        CasoAngolo{.nome = "AllInizio45", .parete = PuntaASinistra(Punta({0, 300}, 45, 1)), .lato = 3,
                   .prima = Rettangolo6, .spostato = 2, .lunghezza = 489.757f},
        CasoAngolo{.nome = "AllInizio10", .parete = PuntaASinistra(Punta({0, 300}, 10, 1)), .lato = 3,
                   .prima = Rettangolo6, .spostato = 2, .lunghezza = 462.676f},
        CasoAngolo{.nome = "AllInizio1", .parete = PuntaASinistra(Punta({0, 300}, 1, 1)), .lato = 3,
                   .prima = Rettangolo6, .spostato = 2, .lunghezza = 297.0f},
        // Seen: a vertex of the 500 x 300 wall moved to (5, 2.4) leaves a
        // sliver 5 cm wide along the left side, with a corner of 0.96
        // degrees at its top; the ring beam on it ran 5,000 cm below the
        // wall. The wall has no room for it: its band would close up, 0 cm
        // long, and no beam is stored with no length.
        CasoAngolo{.nome = "ScheggiaLunga300", .parete = {{0, 0}, {0, 300}, {5, 2.4f}, {500, 0}},
                   .lato = 0, .prima = {{0, 0}, {0, 300}, {500, 300}, {500, 0}}, .spostato = 2,
                   .tuttaDentro = false, .senzaSpazio = true},
        // Seen: the top right corner moved to (200, 3) leaves a spike 3 cm
        // high along the bottom; the anchorage past the re-entrant corner
        // ran 48 cm below the wall, and now stops where it would leave it.
        CasoAngolo{.nome = "PuntaA3cm", .parete = {{0, 0}, {0, 300}, {200, 3}, {500, 0}},
                   .prima = {{0, 0}, {0, 300}, {500, 300}, {500, 0}}, .spostato = 2},
        // The bottom side bent 3 cm up at x = 200: beside the re-entrant
        // corner of 181 degrees the anchorage ran 1,920 cm along the side;
        // now 51 cm, and 3 + 3 cos 89.14 / sin 89.14 = 3.045 short of the
        // far end: 51 + 200.022 - 3.045.
        CasoAngolo{.nome = "RientranteQuasiPiatto", .parete = {{0, 0}, {0, 300}, {500, 300}, {500, 0}, {200, 3}},
                   .lato = 4, .prima = {{0, 0}, {0, 300}, {500, 300}, {500, 0}, {200, 0}}, .spostato = 4,
                   .lunghezza = 247.977f}),
    [](const auto& info) { return std::string(info.param.nome); });

// A wall of four to ten corners of any shape drawn at random around a
// point, each corner seen from it less than half a turn from the next (at
// most 2 parts of 5 with steps of 1 to 2) so that no side crosses another,
// its vertices to the tenth.
std::vector<Punto> PareteACaso(Sorteggio& c) {
    const int n = c.Intero(4, 10);
    std::vector<double> passi(n);
    double giro = 0.0;
    for (double& passo : passi) giro += passo = c.Tra(1.0f, 2.0f);
    std::vector<Punto> vertici;
    double angolo = 0.0;
    for (const double passo : passi) {
        // Clockwise: the angle falls from vertex to vertex.
        angolo -= passo / giro * 2.0 * M_PI;
        const double r = c.Tra(30.0f, 500.0f);
        const auto decimo = [](double v) { return static_cast<float>(std::round(v * 10.0) / 10.0); };
        vertici.push_back({decimo(600.0 + r * std::cos(angolo)), decimo(600.0 + r * std::sin(angolo))});
    }
    return vertici;
}

TEST(CordoloAngolo, OnWallsOfAnyShapeEveryRingBeamLiesAlongItsSide) {
    Sorteggio c(52);
    for (int prova = 0; prova < 40; ++prova) {
        const std::vector<Punto> vertici = PareteACaso(c);
        for (int lato = 0; lato < static_cast<int>(vertici.size()); ++lato) {
            SCOPED_TRACE("wall " + std::to_string(prova) + ", side " + std::to_string(lato));
            BancoModi b(PareteArmataDaContorno(vertici));
            const int i = MettiCordolo(b.sessione, b.finestra, lato);
            // A wall narrower than the band lets its far edge out.
            (void)NelLato(b.sessione.parete, i, false);
        }
    }
}

}  // namespace
