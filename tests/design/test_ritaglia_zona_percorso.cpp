// The clipping's walk ends whatever the floats do: the zones that froze the
// program, as the canvas and the zone dialog handed them to the clipping on
// the generated wall of 300 nodes with turned directions, are clipped, and
// the zone stored lies within the wall.

#include "design/CaricaProgetto.h"
#include "design/ListaPosizioni.h"
#include "design/Modifica.h"
#include "design/RitagliaZona.h"
#include "drawing/Vista.h"
#include "model/Sessione.h"

#include "ControlloZone.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "PareteGenerata.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct ZonaCongelata {
    const char* nome;
    float angolo1, angolo2;  // of the two directions in the wall file
    int diametro;            // mm
    std::array<Punto, 4> vertici;
};

void PrintTo(const ZonaCongelata& z, std::ostream* os) { *os << z.nome; }

class PercorsoFinito : public testing::TestWithParam<ZonaCongelata> {};

TEST_P(PercorsoFinito, TheZoneIsClippedAndStoredInTheWall) {
    const ZonaCongelata& z = GetParam();
    CartellaTemporanea cartella;
    const std::string file = (cartella.Percorso() / "MURO.SET").string();
    ScriviPareteGenerata(file, 300, z.angolo1, z.angolo2);
    Sessione s;
    FinestraRegistrata finestra;
    Vista vista;
    ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito());
    StatoInterfaccia& st = s.stato;
    st.LatoAttivo = st.DirezioneAttiva = 0;
    st.NuovoElemento = -1;
    st.PosCorrente = PosizioneArm{};
    st.PosCorrente.Tipo = IntegrativaPiu;
    st.PosCorrente.Diametro = z.diametro;
    st.PosCorrente.Passo = 20.0f;
    st.PosCorrente.Vertici = z.vertici;

    ASSERT_TRUE(RitagliaZona(st, s.parete, s.imp));
    st.IndiceCorrente = s.parete.UltPosizione + 1;
    ASSERT_EQ(ConfermaPosizione(s.parete, st), EsitoPosizione::Memorizzata);
    CodaArmatura(s.parete, s.imp);
    ControllaZone(s.parete, s.imp);
}

INSTANTIATE_TEST_SUITE_P(
    Righe, PercorsoFinito,
    testing::Values(
        // Dragged from (141, 85) to (528, 284), 10 mm bars: widened by their
        // anchorage, its side crossed the notch's corner (497, 397) at two
        // points 0.014 cm apart, each on the piece between the other and
        // the corner within the on-edge tolerance, put in by turns.
        ZonaCongelata{.nome = "Obliqui75_165",
                      .angolo1 = 75,
                      .angolo2 = 165,
                      .diametro = 10,
                      .vertici = {{{441.50885f, 604.082336f},
                                   {527.177917f, 284.360901f},
                                   {227.177887f, -235.254333f},
                                   {141.50882f, 84.4669952f}}}},
        // Dragged from (148, 256) to (593, 356), 18 mm bars at 20 cm, and
        // rebuilt by the zone dialog as a box along x and y about its centre.
        ZonaCongelata{.nome = "MoltoObliqui40_10RicostruitaDalDialogo",
                      .angolo1 = 40,
                      .angolo2 = 10,
                      .diametro = 18,
                      .vertici = {{{-667.269836f, 1470.20825f},
                                   {-252.073898f, 1121.81726f},
                                   {1409.53149f, -858.408142f},
                                   {994.33551f, -510.017548f}}}}),
    [](const testing::TestParamInfo<ZonaCongelata>& i) { return std::string(i.param.nome); });

}  // namespace
