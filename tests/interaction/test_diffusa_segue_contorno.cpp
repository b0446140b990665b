// The distributed bars after the perimeter editor has moved the sample wall's
// right side across its right opening (600..700 x 60..180): no bar lies
// outside the reinforcement contour of its direction or inside an opening,
// nor nearer a face or an opening than the cover, whatever the outline left
// of the opening. An opening the edit left wholly
// outside the wall, or one that only touches it from outside, changes no
// bar: the plan, the export drawing and the bill are those of the same wall
// without it. The sample as read keeps its bill.

#include "design/CaricaProgetto.h"
#include "design/ConfiniZone.h"
#include "design/Modifica.h"
#include "design/Ridisegna.h"
#include "drawing/Vista.h"
#include "interaction/EditorPerimetro.h"
#include "model/Sessione.h"
#include "model/Sezioni.h"

#include "ControlloDiffusa.h"
#include "ControlloTavola.h"
#include "DigitaVertice.h"
#include "EsempioAperto.h"
#include "FileParete.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "FlussoDxfRegistrato.h"
#include "PareteDiProva.h"
#include "SezioniDiProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Length (cm) and weight (kg) of the four layers: direction 1 and 2 of
// "lato +", then of "lato -".
using Quantita = std::array<float, 8>;

Quantita QuantitaDi(const Parete& p) {
    return {p.LungDir1Piu, p.PesoDir1Piu, p.LungDir2Piu, p.PesoDir2Piu,
            p.LungDir1Meno, p.PesoDir1Meno, p.LungDir2Meno, p.PesoDir2Meno};
}

struct Caso {
    const char* nome;
    float x = 0.0f;  // outer vertices 5 and 6 (at x = 800) moved to it; 0 none
    // The openings the edit leaves out of the wall (wholly, or touching it
    // from outside): the wall without them lays the same bars.
    std::vector<int> fuori{};
    std::optional<Quantita> attese{};  // the bill, where it is known
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// The sample wall as the program has always billed it: 10 mm bars at 20 cm
// on all four layers, both faces alike.
constexpr Quantita BillEsempio{14248.0f, 87.844276f, 14338.0f, 88.399155f,
                               14248.0f, 87.844276f, 14338.0f, 88.399155f};

const Caso Casi[] = {
    {.nome = "EsempioComeLetto", .attese = BillEsempio},
    // The reproduction: the right opening wholly outside the wall.
    {.nome = "Vertici5e6A560", .x = 560.0f, .fuori = {1}},
    {.nome = "AperturaToccaIlLatoDaFuori", .x = 600.0f, .fuori = {1}},
    {.nome = "AperturaInParteFuori", .x = 650.0f},
    {.nome = "AperturaAppenaDentro", .x = 703.0f},
};

// The lines of the distributed bars in the export drawing, sheet of sections included.
std::vector<std::vector<float>> BarreEsportate(const Sessione& s) {
    FlussoDxfRegistrato flusso;
    StatoDxf stato;
    Ridisegna(s, DestinazioneDxf{flusso, stato});
    std::vector<std::vector<float>> linee;
    for (const EntitaDxf& e : flusso.Entita)
        if (e.Layer == "ARM_DIFFUSA1" || e.Layer == "ARM_DIFFUSA2") linee.push_back(e.Valori);
    return linee;
}

// The wall without opening k, its geometry and bars recomputed.
void TogliApertura(Sessione& s, int k) {
    Parete& p = s.parete;
    std::vector<std::vector<Punto>> restano;
    for (int a = 0; a < p.NumAperture; ++a) {
        if (a == k) continue;
        std::vector<Punto> anello;
        for (int j = 0; j < p.PuntiApertura[a]; ++j)
            anello.push_back({p.XApertura(a, j), p.YApertura(a, j)});
        restano.push_back(anello);
    }
    p.NumAperture = 0;
    p.PuntiApertura.clear();
    p.InizioApertura.clear();
    p.XAperture.clear();
    p.YAperture.clear();
    for (const std::vector<Punto>& anello : restano) AggiungiApertura(p, anello);
    CodaGeometria(p, s.stato);
    CodaArmatura(p, s.imp);
}

class DiffusaSegueContorno : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        file = cartella.Scrivi("ESEMPIO.SET", Contenuto(PercorsoEsempio("PARETE_ESEMPIO.SET")));
        s.imp.CartellaUtente = cartella.Percorso().string();
        vista.LarghezzaTela = 800.0f;
        vista.AltezzaTela = 600.0f;
        ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito());
        // A horizontal section through both openings, on the sheet.
        LineaSezione sezione = LineaDiProva(s.parete, 1, {400.0f, 150.0f});
        ASSERT_TRUE(RitagliaSezione(s.parete, sezione));
        s.parete.Sezioni = {sezione};
        s.parete.UltSezione = 0;
    }

    // "Modifica perimetro esterno": vertices 5 and 6, typed at x, then "Assegna perimetro".
    void Sposta(float x) {
        StatoInterfaccia& st = s.stato;
        CaricaEditorPerimetro(s, 0);
        for (const int i : {4, 5}) {
            ASSERT_EQ(PuntoVertice(st, i).X, 800.0f) << "vertex " << i + 1;
            SelezionaVertice(st, i);
            st.Text1[0] = std::to_string(x);
            ASSERT_TRUE(AssegnaCoordinate(st, finestra));
        }
        AssegnaPerimetro(s, finestra);
        ASSERT_EQ(s.parete.PerimetroEsterno[4].X, x);
    }

    CartellaTemporanea cartella;
    std::string file;
    Sessione s;
    Vista vista;
    FinestraRegistrata finestra;
};

}  // namespace

TEST_P(DiffusaSegueContorno, NessunaBarraFuoriDalContornoONelleAperture) {
    const Caso& c = GetParam();
    if (c.x != 0.0f) Sposta(c.x);

    const EsameDiffusa barre = EsaminaDiffusa(s.parete, s.imp);
    EXPECT_GT(barre.Totale, 0);
    EXPECT_EQ(barre.Fuori, 0) << "of " << barre.Totale << ", first " << barre.Prima;
    if (c.attese) {
        const Quantita q = QuantitaDi(s.parete);
        for (std::size_t k = 0; k < q.size(); ++k) EXPECT_FLOAT_EQ(q[k], (*c.attese)[k]) << k;
    }
}

namespace {

// The rows whose edit leaves an opening out of the wall.
class AperturaFuoriDallaParete : public DiffusaSegueContorno {};

std::vector<Caso> CasiConAperturaFuori() {
    std::vector<Caso> casi;
    std::ranges::copy_if(Casi, std::back_inserter(casi), [](const Caso& c) { return !c.fuori.empty(); });
    return casi;
}

}  // namespace

TEST_P(AperturaFuoriDallaParete, NonCambiaLeBarre) {
    const Caso& c = GetParam();
    Sposta(c.x);
    Sessione senza = s;
    for (auto k = c.fuori.rbegin(); k != c.fuori.rend(); ++k) TogliApertura(senza, *k);

    const std::vector<BarraDiffusa> pianta = BarreDiffuse(s.parete, s.imp),
                                    attesa = BarreDiffuse(senza.parete, senza.imp);
    ASSERT_EQ(pianta.size(), attesa.size());
    for (std::size_t i = 0; i < pianta.size(); ++i) EXPECT_TRUE(pianta[i] == attesa[i]) << i;
    EXPECT_EQ(BarreEsportate(s), BarreEsportate(senza));
    EXPECT_EQ(QuantitaDi(s.parete), QuantitaDi(senza.parete));
}

INSTANTIATE_TEST_SUITE_P(Tabella, DiffusaSegueContorno, ::testing::ValuesIn(Casi),
                         [](const auto& info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Tabella, AperturaFuoriDallaParete, ::testing::ValuesIn(CasiConAperturaFuori()),
                         [](const auto& info) { return std::string(info.param.nome); });

namespace {

// A perimeter vertex typed far off its outline vertex, the vertex count
// kept: each layer's contour takes every side from the outer or the inner
// perimeter as the outline tells, and the lines of the two may meet outside
// the concrete. The bars stay within the reinforcement outline (the outer
// perimeter moved in by the cover) all the same, on the plan and on the
// sheet.
class DiffusaNellaPortata : public ::testing::Test, protected EsempioAperto {
protected:
    // The wall file testo opened, with a vertical and a horizontal section
    // through (440, 150).
    void ApriConSezioni(const std::string& testo) {
        ASSERT_NO_FATAL_FAILURE(ApriTesto(testo));
        ASSERT_NO_FATAL_FAILURE(SezioniPer(s.parete, {440.0f, 150.0f}));
    }

    // The editor on perimetro, vertex i typed at p, "Assegna perimetro".
    void Sposta(int perimetro, int i, Punto p) {
        CaricaEditorPerimetro(s, perimetro);
        DigitaVertice(s.stato, finestra, i, p);
        ASSERT_TRUE(AssegnaPerimetro(s, finestra));
    }

    void NessunaBarraFuori() {
        const EsameDiffusa barre = EsaminaDiffusa(s.parete, s.imp);
        EXPECT_GT(barre.Totale, 0);
        EXPECT_EQ(barre.Fuori, 0) << "of " << barre.Totale << ", first " << barre.Prima;
        ControllaTavola(s.parete, s.imp);
    }
};

}  // namespace

// Found by the seeded outline edits: the rectangle 1,000 x 300 with outer
// vertex 3 (1000, 300) typed at (893, 315). Direction 1 takes the top side
// from the outer perimeter, (0, 300)-(893, 315), and the right one from the
// inner, x = 1,000: their lines meet at (997, 313.7), beyond the outer
// perimeter's own corner, so the vertical bars right of x = 893 ran up to y
// = 313.7, 300 cm above the outer perimeter's side (893, 315)-(1000, 0). They
// end on that side moved in by the cover.
TEST_F(DiffusaNellaPortata, UnoSpigoloEsternoRientratoTieneIFerriVerticaliNelPerimetro) {
    ASSERT_NO_FATAL_FAILURE(ApriConSezioni(TestoPareteRettangolare(1000)));
    ASSERT_NO_FATAL_FAILURE(Sposta(0, 2, {893, 315}));
    NessunaBarraFuori();
    // The side (893, 315)-(1000, 0), 333.0 long: a point lies (315 (893 - x)
    // + 107 (315 - y)) / 333.0 to the right of it, inside.
    int oltre = 0;
    for (const BarraDiffusa& b : BarreDiffuse(s.parete, s.imp)) {
        if (b.Direzione != 0 || b.A.X <= 893.0) continue;
        ++oltre;
        const double cima = std::max(b.A.Y, b.B.Y);
        EXPECT_NEAR((315.0 * (893.0 - b.A.X) + 107.0 * (315.0 - cima)) / std::hypot(315.0, 107.0), 3.0, 0.01)
            << "bar at x = " << b.A.X;
    }
    EXPECT_GT(oltre, 0);
}

// Found by the seeded outline edits: the sample wall's inner perimeter with
// vertex 5 (800, 250) typed at (147, 166). Direction 2 takes the notch's
// floor from the inner perimeter, now the line from (500, 250) down to (147,
// 166), and the right side from the outer one, x = 800: they meet at (797,
// 323.8), so the horizontal bars at y = 264 ran from x = 545.9 to 797
// across the notch (x 500..800 above y = 250), outside the wall. Above the
// notch's floor they end at its left side moved in by the cover, x = 497.
TEST_F(DiffusaNellaPortata, UnPerimetroInternoNellaTaccaTieneIFerriOrizzontaliNelMuro) {
    ASSERT_NO_FATAL_FAILURE(ApriConSezioni(Contenuto(PercorsoEsempio("PARETE_ESEMPIO.SET"))));
    ASSERT_NO_FATAL_FAILURE(Sposta(1, 4, {147, 166}));
    NessunaBarraFuori();
    int sopra = 0;
    for (const BarraDiffusa& b : BarreDiffuse(s.parete, s.imp)) {
        if (b.Direzione != 1 || b.A.Y <= 250.0) continue;
        ++sopra;
        EXPECT_LE(std::max(b.A.X, b.B.X), 497.01) << "bar at y = " << b.A.Y;
    }
    EXPECT_GT(sopra, 0);
}

// Found by the seeded outline edits: the outline typed as the sliver (500,
// 400), (800, 175), (769, 196). Twice its area is |300 x 21 - 225 x 269| =
// 675, its sides 375.0, 37.4 and 337.6 long: no point of it lies farther
// than 675 / 750.0 = 0.9 cm from a side, below the 3 cm cover. Moved in by
// the cover its sides turn it inside out, and turned back to run clockwise
// they run the outline's way again: taken for the region of the bars, it
// laid 50 distributed bars in a wall no bar fits in, up to 2.4 cm beyond it.
// No bar and no zone has room there.
TEST_F(DiffusaNellaPortata, UnaSchegliaPiuSottileDelCopriferroNonHaFerri) {
    ASSERT_NO_FATAL_FAILURE(ApriConSezioni(TestoPareteRettangolare(1000)));
    finestra.RisposteDomande = {true};
    CaricaEditorPerimetro(s, 0);
    SelezionaVertice(s.stato, 3);
    ASSERT_TRUE(EliminaVertice(s.stato, finestra));
    DigitaVertice(s.stato, finestra, 0, {500, 400});
    DigitaVertice(s.stato, finestra, 1, {800, 175});
    DigitaVertice(s.stato, finestra, 2, {769, 196});
    ASSERT_TRUE(AssegnaPerimetro(s, finestra));
    EXPECT_EQ(BarreDiffuse(s.parete, s.imp).size(), 0u);
    EXPECT_TRUE(ConfiniDelleZone(s.parete).Contorni.empty());
}

// Found by an independent run of seeded edits: the outline typed as a
// sliver 9 cm thick at x = 474 narrowing to nothing at x = 732.8, its lower
// side bent nowhere at (603.4, 224.5). Moved in by the 3 cm cover it has
// room for bars only while it is thicker than 6 cm, up to x = 474 + 258.8 x
// 3 / 9 = 560.3. Seen: listed from its tip, the wall within the cover came
// back as the whole sliver, and vertical bars up to 1.5 cm long were laid
// beyond, within the cover (and, with the outline typed the same, one from
// (582.296, 226.768) to the same point), on both faces, drawn and billed.
TEST_F(DiffusaNellaPortata, UnaSchegliaCheSiAssottigliaHaFerriSoloDoveCiStanno) {
    const struct {
        const char* nome;
        std::vector<Punto> vertici;
    } casi[] = {
        {.nome = "DallaPunta", .vertici = {{732.8f, 229}, {603.4f, 224.5f}, {474, 220}, {474, 229}}},
        {.nome = "DallaBase", .vertici = {{474, 220}, {474, 229}, {732.8f, 229}, {603.4f, 224.5f}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_NO_FATAL_FAILURE(ApriConSezioni(TestoPareteRettangolare(1000)));
        CaricaEditorPerimetro(s, 0);
        for (int i = 0; i < 4; ++i) DigitaVertice(s.stato, finestra, i, c.vertici[i]);
        ASSERT_TRUE(AssegnaPerimetro(s, finestra));
        const std::vector<BarraDiffusa> barre = BarreDiffuse(s.parete, s.imp);
        EXPECT_FALSE(barre.empty());
        for (const BarraDiffusa& b : barre) {
            EXPECT_FALSE(b.A == b.B) << "(" << b.A.X << ", " << b.A.Y << ")";
            EXPECT_LT(std::max(b.A.X, b.B.X), 560.3) << "(" << b.A.X << ", " << b.A.Y << ")";
        }
        EXPECT_EQ(EsaminaDiffusa(s.parete, s.imp).Fuori, 0);
    }
}
