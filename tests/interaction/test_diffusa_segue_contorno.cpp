// The distributed bars after the perimeter editor has moved the sample wall's
// right side across its right opening (600..700 x 60..180): no bar lies
// outside the reinforcement contour of its direction or inside an opening,
// nor nearer a face or an opening than the cover, whatever the outline left
// of the opening. An opening the edit left wholly
// outside the wall, or one that only touches it from outside, changes no
// bar: the plan, the export drawing and the bill are those of the same wall
// without it. The sample as read keeps its bill.

#include "design/CaricaProgetto.h"
#include "design/Modifica.h"
#include "design/Ridisegna.h"
#include "drawing/Vista.h"
#include "interaction/EditorPerimetro.h"
#include "model/Sessione.h"
#include "model/Sezioni.h"

#include "ControlloDiffusa.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "FlussoDxfRegistrato.h"
#include "PareteDiProva.h"

#include <gtest/gtest.h>

#include <array>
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

TEST_P(DiffusaSegueContorno, UnAperturaFuoriDallaPareteNonCambiaLeBarre) {
    const Caso& c = GetParam();
    if (c.fuori.empty()) GTEST_SKIP() << "every opening is in the wall";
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
