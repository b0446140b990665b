// A zone whose bars exceed the maximum bar length: its plan label, the
// developed bars of the sheet and the bill give the same pieces, each split
// bar written as the cut lengths of its pieces, end legs and laps included.

#include "design/ArmaturaPosizioni.h"
#include "design/LeggiParete.h"
#include "drawing/TavolaSezioni.h"
#include "model/Sessione.h"

#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "TavolaDiProva.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace {

// The label line with the lengths ("L=..." or "L var. ..."), drawn in DXF.
std::string TestoLunghezze(const Parete& parete, Impostazioni imp, int faccia) {
    BancoDisegno banco;
    banco.Imp = imp;
    banco.Imp.DescrizioneCompleta = 1;
    ArmaturaPosizioni(parete, 0.0f, 0.0f, faccia, banco.InDxf());
    for (const EntitaDxf& e : banco.Flusso.DiTipo("TEXT")) {
        const std::size_t l = e.Testo.find("L");
        if (l != std::string::npos && e.Testo.compare(l, 2, "L=") == 0) return e.Testo.substr(l);
        if (e.Testo.rfind("L var.", 0) == 0) return e.Testo;
    }
    return "";
}

// The lengths the sheet writes on the developed pieces of position 1, in
// drawing order.
std::vector<int> PezziDelFoglio(const std::vector<EntitaDxf>& testi) {
    static const std::regex pezzo(R"(L=(\d+) \(1\))");
    std::vector<int> pezzi;
    std::smatch m;
    for (const EntitaDxf& e : testi)
        if (std::regex_search(e.Testo, m, pezzo)) pezzi.push_back(std::stoi(m[1]));
    return pezzi;
}

std::string Unisci(const std::vector<int>& pezzi) {
    std::string t;
    for (const int p : pezzi) t += (t.empty() ? "" : "+") + std::to_string(p);
    return t;
}

int Somma(const std::vector<int>& pezzi) { return std::accumulate(pezzi.begin(), pezzi.end(), 0); }

}  // namespace

// The sheet bench: 20 cm thick, cover 3, 10 mm meshes, so an end leg is the
// clear depth 20 - 6 - 2 = 12 cm; zone bars of 12 mm at 20 cm lap by
// 2 x 62 = 124 cm, pieces of at most 600. The contour runs 3 cm inside the
// outline. A full piece making room for its start leg is 588 + 12 = 600.
TEST(PezziZoneLunghe, EtichettaFoglioEComputoDiconoGliStessiPezzi) {
    struct Caso {
        const char* nome;
        float larghezza, altezza;  // of the wall
        int direzione;             // 0 vertical bars, 1 horizontal
        float x1, y1, x2, y2;      // the zone
        float sezione;             // x of a vertical section, y of a horizontal one
        std::vector<int> pezzi;    // of every bar
        int barre;
        int tipo = IntegrativaPiu;
        int magliaUnica = 0;  // with it, bent anchorages
    };
    const Caso casi[] = {
        // 800: 600, then 800 - 600 + 124 = 324.
        {.nome = "horizontal bars inside the wall", .larghezza = 1000, .altezza = 300,
         .direzione = 1, .x1 = 100, .y1 = 50, .x2 = 900, .y2 = 150, .sezione = 90,
         .pezzi = {600, 324}, .barre = 5},
        // 994 with both legs: 588 + 12, then 994 - 588 + 124 = 530 + 12.
        {.nome = "horizontal bars with end legs", .larghezza = 1000, .altezza = 300,
         .direzione = 1, .x1 = 3, .y1 = 50, .x2 = 997, .y2 = 150, .sezione = 90,
         .pezzi = {600, 542}, .barre = 5},
        // 608 with the start leg: 608 - 588 = 20 leaves too short a last
        // piece, so the first is shortened by 40: 548 + 12; then
        // 608 - 548 + 124 = 184.
        {.nome = "horizontal bars, shortened piece with its leg", .larghezza = 1000,
         .altezza = 300, .direzione = 1, .x1 = 3, .y1 = 50, .x2 = 611, .y2 = 150, .sezione = 90,
         .pezzi = {560, 184}, .barre = 5},
        {.nome = "vertical bars inside the wall", .larghezza = 500, .altezza = 1000,
         .direzione = 0, .x1 = 100, .y1 = 100, .x2 = 200, .y2 = 900, .sezione = 180,
         .pezzi = {600, 324}, .barre = 5},
        {.nome = "vertical bars with end legs", .larghezza = 500, .altezza = 1000,
         .direzione = 0, .x1 = 100, .y1 = 3, .x2 = 200, .y2 = 997, .sezione = 180,
         .pezzi = {600, 542}, .barre = 5},
        // As the horizontal row: the sheet wrote the shortened piece as 548,
        // without the leg the bill counts.
        {.nome = "vertical bars, shortened piece with its leg", .larghezza = 500,
         .altezza = 1000, .direzione = 0, .x1 = 100, .y1 = 3, .x2 = 200, .y2 = 611,
         .sezione = 180, .pezzi = {560, 184}, .barre = 5},
        // A single mesh anchors with the anchorage length, 62, bent: a 5 cm
        // step and 62 / 2 - 5 = 26 along the bar. 994: 538 + 31, then
        // 994 - 538 + 124 = 580 + 31. The sheet turned the bends of a "lato -"
        // bar outwards by 62 / 2 + 5 = 36, 10 cm more at each end than the
        // bill and the label counted.
        {.nome = "lato -, single mesh, bent anchorages", .larghezza = 1000, .altezza = 300,
         .direzione = 1, .x1 = 3, .y1 = 50, .x2 = 997, .y2 = 150, .sezione = 90,
         .pezzi = {569, 611}, .barre = 5, .tipo = IntegrativaMeno, .magliaUnica = 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TavolaDiProva t(c.larghezza, c.altezza);
        t.P.MagliaUnica = c.magliaUnica;
        t.P.PiegaAncoraggio = c.magliaUnica;
        t.Rettangolo(c.x1, c.y1, c.x2, c.y2, c.tipo, c.direzione);
        if (c.direzione == 0) t.Verticale(c.sezione);
        else t.Orizzontale(c.sezione);
        t.Disegna(2000.0f, c.altezza);
        const std::vector<int> foglio = PezziDelFoglio(t.TestiCon("L="));
        EXPECT_EQ(foglio, c.pezzi) << "the sheet";
        EXPECT_EQ(TestoLunghezze(t.P, t.Banco.Imp, c.tipo), "L=" + Unisci(c.pezzi))
            << "the label";
        const auto bill = MisuraArmaturaPosizioni(t.P, t.Banco.Imp, c.tipo);
        ASSERT_TRUE(bill.has_value());
        EXPECT_FLOAT_EQ(bill->at(0).LungTotale, static_cast<float>(c.barre * Somma(c.pezzi)))
            << "the bill";
    }
}

// Bars of different length: the label's maximum and minimum are the longest
// and shortest bars as the bill counts them, legs included, each in its pieces.
TEST(PezziZoneLunghe, EtichettaVariabileConIPezziDelleBarreEstreme) {
    TavolaDiProva t(1000.0f, 300.0f);
    // Right side from (997, 50) to (697, 150): bars on y = 50.5, 70, ...,
    // 130 from the contour x = 3 (a leg) to 995.5, 937, 877, 817, 757. The
    // first stops half a cm short of the contour's side at 997, no leg: 588 +
    // 12 and 992.5 - 588 + 124 = 528.5, drawn as 528 (halves to even). The
    // last: 588 + 12 and 754 - 588 + 124 = 290.
    t.Zona({{3, 50}, {3, 150}, {697, 150}, {997, 50}}, IntegrativaPiu, 1);
    const BarreEtichetta barre = BarreEtichettaZona(t.P, t.Banco.Imp, 0);
    EXPECT_EQ(barre.Numero, 5);
    EXPECT_EQ(barre.PezziMassima, (std::vector<int>{600, 528}));
    EXPECT_EQ(barre.PezziMinima, (std::vector<int>{600, 290}));
    EXPECT_EQ(TestoLunghezze(t.P, t.Banco.Imp, IntegrativaPiu), "L var. min.600+290, max.600+528");
}

// The reproduction on the sample wall: "Lunghezza max ferri" 600, a zone of
// direction 2 dragged from (5, 8) to (795, 110) at 20 cm. Its longest bar
// spans the contour, 3 to 797: 794 cm with both legs of 30 - 6 - 2 = 22 cm,
// drawn by the sheet as 578 + 22 = 600 and 794 - 578 + 124 = 340 + 22 = 362;
// the label said 600+260, one anchorage per joint and no leg.
TEST(PezziZoneLunghe, PareteDiEsempioZonaDiDirezione2) {
    CartellaTemporanea cartella;
    Sessione s;
    FinestraRegistrata finestra;
    ASSERT_TRUE(LeggiParete(s, PercorsoEsempio("PARETE_ESEMPIO.SET"), finestra).Riuscito());
    s.imp.LungMaxFerri = 600.0f;
    const ZonaPresa presa{.lato = 0, .direzione = 1, .x1 = 5, .y1 = 8, .x2 = 795, .y2 = 110};
    PreparaZonaPresa(s.stato, presa);
    s.stato.PosCorrente.Diametro = s.parete.DiamIntegrativa;
    ASSERT_TRUE(PosaZonaPresa(s, finestra, presa, 20.0f));
    ASSERT_EQ(s.parete.UltPosizione, 0);
    ASSERT_EQ(s.parete.Posizioni[0].Diametro, 12);

    const BarreEtichetta barre = BarreEtichettaZona(s.parete, s.imp, 0);
    EXPECT_EQ(barre.PezziMassima, (std::vector<int>{600, 362}));
    const std::string etichetta = TestoLunghezze(s.parete, s.imp, IntegrativaPiu);
    EXPECT_NE(etichetta.find(", max.600+362"), std::string::npos) << etichetta;

    // A horizontal section through a bar across the whole wall.
    LineaSezione sezione;
    sezione.P0 = {s.parete.XminParete - 25.0f, 30.0f};
    sezione.P1 = {s.parete.XmaxParete + 25.0f, 30.0f};
    sezione.Orizzontale = 1;
    s.parete.Sezioni = {sezione};
    s.parete.UltSezione = 0;
    BancoDisegno banco;
    banco.Imp = s.imp;
    DisTavolaSezioni(s.parete, 0.0f, 0.0f, banco.InDxf());
    std::vector<EntitaDxf> testi;
    for (const EntitaDxf& e : banco.Flusso.DiTipo("TEXT"))
        if (e.Layer == "TESTO_FERRI") testi.push_back(e);
    EXPECT_EQ(PezziDelFoglio(testi), barre.PezziMassima);

    // The bill: seven bars, 4,598 cm, among them the longest.
    EXPECT_EQ(barre.Numero, 7);
    EXPECT_FLOAT_EQ(s.parete.Posizioni[0].LungTotale, 4598.0f);
}
