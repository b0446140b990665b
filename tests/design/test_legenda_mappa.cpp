/*
 * Checks the colour legend drawn beside a wall's map by running LegendaMappa into a recording box
 * and reading back its boxes, lines and texts in twips. Each test builds a fresh Mappa, sets the
 * range, map type, direction or face, calls Disegna once, then compares what was recorded with
 * positions written as pixels times U. The cases cover the ten-class scale and its labels, the
 * decimal separator, what a nil range or a wall without nodes shows, the key of the node markers,
 * the direction symbol, and the persistent-image calls around the drawing.
 */
#include "design/LegendaMappa.h"
#include "model/Impostazioni.h"
#include "model/Parete.h"
#include "model/StatoInterfaccia.h"
#include "PareteDiProva.h"
#include "RiquadroRegistrato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Positions below are pixels times U: 10 * U, the scale's left edge, is 150 twips.
constexpr int U = 15;  // twips per pixel of the recording box

// Gathers what LegendaMappa reads and writes: the wall, the interface state holding the map type
// and decimal separator, and the box that records every call.
struct Mappa {
    // A wall with a node: a wall without nodes has no range to show.
    Mappa() {
        parete.NumNodi = 1;
        // Nodi keeps its one entry even where a case sets NumNodi to 0, so those cases rest on the
        // count alone.
        parete.Nodi.resize(1);
    }

    Parete parete = PareteAssi();
    StatoInterfaccia stato;
    RiquadroRegistrato riquadro{U};

    // Direction and face default to 0, which the texts show as direction 1 and face +; the title
    // is always Titolo.
    void Disegna(float alto, float basso, int direzione = 0, int lato = 0) {
        LegendaMappa(alto, basso, "Titolo", direzione, lato, parete, stato, riquadro);
    }
    // The recorded rectangles in drawing order: the scale's boxes from the high end down, then any
    // key boxes.
    std::vector<TrattoRiquadro> Riquadri() const { return riquadro.DiTipo("Riquadro"); }
};

// Top of scale box i in twips: the first at 360 (24 pixels), each 15 pixels below the one before,
// so box 9 runs from 2385 to 2610.
float YClasse(int i) { return static_cast<float>(15 * i * U + 360); }

}  // namespace

TEST(LegendaMappa, ScaleFromTheHighEndDownToTheLowEnd) {
    Mappa m;
    // Range 10 to 0 splits into ten classes of 1, so the labels step by 1.00.
    m.Disegna(10.0f, 0.0f);
    // The nil range's single box takes the last of these, the low end's dark blue.
    constexpr std::array<int, 10> ColoriDallAlto = {
        Rgb(200, 0, 0),   Rgb(255, 0, 0),   Rgb(255, 120, 0), Rgb(255, 210, 0), Rgb(255, 255, 0),
        Rgb(0, 255, 0),   Rgb(0, 255, 170), Rgb(0, 160, 255), Rgb(0, 40, 255),  Rgb(0, 0, 200)};
    const auto riquadri = m.Riquadri();
    ASSERT_EQ(riquadri.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Every box 55 pixels wide and 15 tall, stacked without a gap.
        EXPECT_EQ(riquadri[i].Valori,
                  (std::vector<float>{10 * U, YClasse(i), 65 * U, YClasse(i) + 15 * U}))
            << i;
        EXPECT_EQ(riquadri[i].Colore, ColoriDallAlto[i]) << i;
        EXPECT_TRUE(riquadri[i].Pieno) << i;
    }
    const auto testi = m.riquadro.Testi();
    // The title, eleven labels for ten boxes, then direction and face.
    EXPECT_EQ(testi, (std::vector<std::string>{"Titolo", "10.00", "9.00", "8.00", "7.00", "6.00",
                                               "5.00", "4.00", "3.00", "2.00", "1.00", "0.00",
                                               "Direzione 1", "Lato +"}));
    EXPECT_EQ(m.riquadro.TrattoDelTesto("Titolo").Valori, (std::vector<float>{7 * U, 2 * U}));
    // Each value beside the upper edge of its box, the low end below the last one.
    EXPECT_EQ(m.riquadro.TrattoDelTesto("10.00").Valori,
              (std::vector<float>{70 * U, YClasse(0) - 6 * U}));
    EXPECT_EQ(m.riquadro.TrattoDelTesto("1.00").Valori,
              (std::vector<float>{70 * U, YClasse(9) - 6 * U}));
    EXPECT_EQ(m.riquadro.TrattoDelTesto("0.00").Valori,
              (std::vector<float>{70 * U, YClasse(9) + 8 * U}));
}

TEST(LegendaMappa, LabelsTakeTheUsersDecimalSeparator) {
    Mappa m;
    m.stato.SeparatoreDecimale = ",";
    // Range 2.5 to -0.25 is 2.75 wide, a class of 0.275; index 11 is the low end, after the title
    // and ten box labels.
    m.Disegna(2.5f, -0.25f);
    const auto testi = m.riquadro.Testi();
    ASSERT_GE(testi.size(), 12u);
    EXPECT_EQ(testi[1], "2,50");
    EXPECT_EQ(testi[2], "2,23");  // 2.5 - 0.275, halves away from zero
    EXPECT_EQ(testi[11], "-0,25");
}

namespace {

// The message of a nil range, line by line.
const std::vector<std::string> Soddisfa = {"L'armatura soddisfa", "la richiesta di progetto."};
// The same under the class-0 box, left of the range panel.
const std::vector<std::string> SoddisfaStretto = {"L'armatura", "soddisfa la", "richiesta di",
                                                  "progetto."};
const std::vector<std::string> NessunaEccedenza = {"Nessun nodo ha", "armatura in",
                                                   "eccedenza."};

// True when any text claims the design satisfied; comparing it with the expected message means
// NessunaEccedenza and empty messages must show no such claim.
bool DiceSoddisfa(const std::vector<std::string>& testi) {
    return std::ranges::any_of(testi, [](const std::string& t) {
        return t.find("soddisfa") != std::string::npos;
    });
}

}  // namespace

TEST(LegendaMappa, WhatEachRangeAndMapTypeShows) {
    // Per case: the box count, whether the key and the claim appear, and for a nil range the exact
    // lines and where the first one starts.
    const struct {
        const char* nome;
        float alto, basso;
        int tipoMappa;
        size_t riquadri;                   // scale boxes and key boxes
        std::vector<std::string> messaggio = {};  // the lines of a nil range
        float xMessaggio = 0, yMessaggio = 0;    // where its first line starts
        bool chiave = false;                      // the key of the node markers
        bool senzaNodi = false;
    } casi[] = {
        {.nome = "range 0-10, required area", .alto = 10, .basso = 0, .tipoMappa = 0,
         .riquadri = 10},
        {.nome = "nil range in a map of missing area", .alto = 0, .basso = 0, .tipoMappa = 5,
         .riquadri = 1, .messaggio = Soddisfa, .xMessaggio = 75 * U, .yMessaggio = 22 * U},
        {.nome = "nil range by the legend's own test", .alto = 0.0001f, .basso = -0.0001f,
         .tipoMappa = 7, .riquadri = 1, .messaggio = Soddisfa, .xMessaggio = 75 * U,
         .yMessaggio = 22 * U},
        // Nothing is required; the range panel stands where the two lines would run.
        {.nome = "nil range in a required-area map", .alto = 0, .basso = 0, .tipoMappa = 2,
         .riquadri = 1, .messaggio = SoddisfaStretto, .xMessaggio = 10 * U,
         .yMessaggio = 50 * U},
        // The reproduction: Ø10/50 below every required area leaves no excess at
        // any node, and the legend claimed the design satisfied.
        {.nome = "nil range in an excess map", .alto = 0, .basso = 0, .tipoMappa = 10,
         .riquadri = 1, .messaggio = NessunaEccedenza, .xMessaggio = 10 * U,
         .yMessaggio = 50 * U},
        {.nome = "nil range in the last excess map", .alto = 0.00005f, .basso = 0,
         .tipoMappa = 13, .riquadri = 1, .messaggio = NessunaEccedenza, .xMessaggio = 10 * U,
         .yMessaggio = 50 * U},
        {.nome = "0.005 is a full scale", .alto = 0.005f, .basso = 0, .tipoMappa = 0,
         .riquadri = 10},
        {.nome = "missing area, first layer", .alto = 3, .basso = 0, .tipoMappa = 5,
         .riquadri = 13, .chiave = true},
        {.nome = "missing area, last layer", .alto = 3, .basso = 0, .tipoMappa = 8,
         .riquadri = 13, .chiave = true},
        {.nome = "required area, last layer", .alto = 3, .basso = 0, .tipoMappa = 3,
         .riquadri = 10},
        {.nome = "excess, first layer", .alto = 3, .basso = 0, .tipoMappa = 10, .riquadri = 10},
        // No node, no range: neither a scale nor a claim that the wall is satisfied.
        {.nome = "no nodes, nil range", .alto = 0, .basso = 0, .tipoMappa = 10, .riquadri = 0,
         .senzaNodi = true},
        {.nome = "no nodes, a range left over", .alto = 7.7f, .basso = 5.11f, .tipoMappa = 0,
         .riquadri = 0, .senzaNodi = true},
    };
    // A fresh Mappa each time, since its recording box keeps every earlier call.
    for (const auto& c : casi) {
        Mappa m;
        if (c.senzaNodi) m.parete.NumNodi = 0;
        m.stato.TipoMappa = c.tipoMappa;
        m.Disegna(c.alto, c.basso);
        const auto riquadri = m.Riquadri();
        EXPECT_EQ(riquadri.size(), c.riquadri) << c.nome;
        // A text never drawn reads back with an empty Tipo, so this is true only where the key's
        // first label was drawn.
        EXPECT_EQ(m.riquadro.TrattoDelTesto("Nodo N.V.").Tipo == "Testo", c.chiave) << c.nome;
        const auto testi = m.riquadro.Testi();
        EXPECT_EQ(DiceSoddisfa(testi), DiceSoddisfa(c.messaggio)) << c.nome;
        // What follows holds for a nil range only: no numeric labels and a single box.
        if (c.messaggio.empty()) continue;
        // The title, the message, the direction and the face.
        std::vector<std::string> attesi = {"Titolo"};
        attesi.insert(attesi.end(), c.messaggio.begin(), c.messaggio.end());
        attesi.insert(attesi.end(), {"Direzione 1", "Lato +"});
        EXPECT_EQ(testi, attesi) << c.nome;
        // One line under the other, 15 pixels apart.
        for (size_t i = 0; i < c.messaggio.size(); ++i)
            EXPECT_EQ(m.riquadro.TrattoDelTesto(c.messaggio[i]).Valori,
                      (std::vector<float>{c.xMessaggio, c.yMessaggio + 15.0f * U * i}))
                << c.nome << " " << i;
        // The lone box spans 10 to 65 pixels like the scale's, but 30 to 45 down rather than the
        // first class's 24 to 39.
        EXPECT_EQ(riquadri.at(0).Valori, (std::vector<float>{10 * U, 30 * U, 65 * U, 45 * U}))
            << c.nome;
        EXPECT_EQ(riquadri.at(0).Colore, Rgb(0, 0, 200)) << c.nome;
    }
}

TEST(LegendaMappa, KeyOfTheNodeMarkers) {
    Mappa m;
    m.stato.TipoMappa = 6;
    m.Disegna(4, 1);
    const auto riquadri = m.Riquadri();
    // Ten scale boxes, then the three key boxes at indices 10 to 12.
    ASSERT_EQ(riquadri.size(), 13u);
    const struct {
        const char* testo;
        int colore;
        float yCentro, yTesto;
    } voci[] = {{"Nodo N.V.", Rgb(255, 0, 0), 42 * U, 35 * U},
                {"Nodo entro tolleranza", Rgb(192, 192, 192), 62 * U, 55 * U},
                {"Nodo OK", Rgb(88, 88, 88), 82 * U, 75 * U}};
    // Each key square is 48 twips wide about x 122 pixels, centres 20 pixels apart; its label
    // starts at x 130 pixels, 7 pixels above the centre, e.g. 42 - 7 = 35.
    for (int i = 0; i < 3; ++i) {
        const auto& r = riquadri[10 + i];
        EXPECT_EQ(r.Valori, (std::vector<float>{122 * U - 24, voci[i].yCentro - 24, 122 * U + 24,
                                                voci[i].yCentro + 24}))
            << voci[i].testo;
        EXPECT_EQ(r.Colore, voci[i].colore) << voci[i].testo;
        EXPECT_EQ(r.Riempi, Riempimento::Trasparente) << voci[i].testo;
        EXPECT_EQ(m.riquadro.TrattoDelTesto(voci[i].testo).Valori,
                  (std::vector<float>{130 * U, voci[i].yTesto}));
    }
    // The key leaves the box's fill transparent once drawn.
    EXPECT_EQ(m.riquadro.Riempi(), Riempimento::Trasparente);
}

TEST(LegendaMappa, DirectionSymbolAndFace) {
    const struct {
        const char* nome;
        int direzione, lato;
        int colore;
        bool verticale;  // direction 1 of the wall is vertical, direction 2 horizontal
        const char *nomeDirezione, *nomeLato;
    } casi[] = {
        {.nome = "direction 1, lato +", .direzione = 0, .lato = 0, .colore = Rgb(255, 0, 0),
         .verticale = true, .nomeDirezione = "Direzione 1", .nomeLato = "Lato +"},
        {.nome = "direction 2, lato -", .direzione = 1, .lato = 1, .colore = Rgb(0, 128, 0),
         .verticale = false, .nomeDirezione = "Direzione 2", .nomeLato = "Lato -"},
    };
    // Symbol centre in twips: 2400, 2475.
    const float xc = 160 * U, yc = 165 * U;
    for (const auto& c : casi) {
        Mappa m;
        m.Disegna(10, 0, c.direzione, c.lato);
        const auto linee = m.riquadro.DiTipo("Linea");
        // The bar and four lines flanking it, each 660 twips long, 330 either side of the centre.
        ASSERT_EQ(linee.size(), 5u) << c.nome;
        // The bar, then 110 and 220 twips to either side.
        constexpr std::array<float, 5> Scarti = {0, -110, 110, -220, 220};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(linee[i].Colore, c.colore) << c.nome;
            EXPECT_EQ(linee[i].Spessore, 1) << c.nome;
            const auto& v = linee[i].Valori;
            if (c.verticale) {
                // Across a vertical bar; the sign of the sides is the direction's.
                EXPECT_NEAR(std::fabs(v[0] - xc), std::fabs(Scarti[i]), 0.01f) << c.nome << i;
                EXPECT_FLOAT_EQ(v[0], v[2]) << c.nome << i;
                EXPECT_NEAR(std::fabs(v[3] - v[1]), 660.0f, 0.01f) << c.nome << i;
            } else {
                EXPECT_NEAR(std::fabs(v[1] - yc), std::fabs(Scarti[i]), 0.01f) << c.nome << i;
                EXPECT_FLOAT_EQ(v[1], v[3]) << c.nome << i;
                EXPECT_NEAR(std::fabs(v[2] - v[0]), 660.0f, 0.01f) << c.nome << i;
            }
        }
        // Only the vertical case pins the bar on the centre and the order of the flanking lines.
        if (c.verticale) {
            EXPECT_EQ(linee[0].Valori, (std::vector<float>{xc, yc - 330, xc, yc + 330}));
            EXPECT_LT(linee[1].Valori[0] - xc, 0.0f) << "first to one side, then to the other";
            EXPECT_GT(linee[2].Valori[0] - xc, 0.0f);
        }
        // Both texts at x 120 pixels, the face 15 pixels under the direction.
        EXPECT_EQ(m.riquadro.TrattoDelTesto(c.nomeDirezione).Valori,
                  (std::vector<float>{120 * U, 105 * U}))
            << c.nome;
        EXPECT_EQ(m.riquadro.TrattoDelTesto(c.nomeLato).Valori,
                  (std::vector<float>{120 * U, 120 * U}))
            << c.nome;
    }
}

TEST(LegendaMappa, NoSymbolForAFaceOutsideTheTwo) {
    Mappa m;
    // Face 2 is neither + nor -, so neither the symbol nor the direction text is drawn.
    m.Disegna(10, 0, 0, 2);
    EXPECT_TRUE(m.riquadro.DiTipo("Linea").empty());
    EXPECT_EQ(m.riquadro.TrattoDelTesto("Direzione 1").Tipo, "");
}

TEST(LegendaMappa, DrawsAnewIntoThePersistentImageAndSwitchesItOff) {
    Mappa m;
    // Leftovers of an earlier legend, a text and a thickness of 2, which the drawing must clear
    // and reset to 1.
    m.riquadro.Testo(0, 0, "legenda precedente");
    m.riquadro.ImpostaSpessoreTratto(2);
    m.Disegna(10, 0);
    EXPECT_EQ(m.riquadro.TrattoDelTesto("legenda precedente").Tipo, "");
    const auto& chiamate = m.riquadro.Chiamate;
    // Persistence is switched on and the image cleared straight after, before any stroke; the last
    // call switches it off.
    const auto inizio = std::find(chiamate.begin(), chiamate.end(), "Persistente 1");
    ASSERT_NE(inizio, chiamate.end());
    EXPECT_EQ(*(inizio + 1), "Cancella");
    EXPECT_EQ(chiamate.back(), "Persistente 0");
    // Every stroke went into the persistent image, and every text is drawn in colour 0.
    for (const auto& t : m.riquadro.Tratti) {
        EXPECT_TRUE(t.Persistente) << t.Tipo << " " << t.Testo;
        if (t.Tipo == "Testo") {
            EXPECT_EQ(t.Colore, 0) << t.Testo;
        }
    }
    EXPECT_EQ(m.riquadro.Spessore(), 1);
    EXPECT_FALSE(m.riquadro.Persistente());
}

