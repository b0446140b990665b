// What the design derives for a zone (its clipped polygon, its extremes,
// leader and label) is kept as the reinforcement file writes it from the
// moment it is made, so that the zone in memory, after an undo and a redo
// and after a reopen is one and the same, to the last bar.

#include "design/AnnullaModifica.h"
#include "design/ArmaturaPosizioni.h"
#include "design/EtichettaPosizione.h"
#include "design/GeometriaZona.h"
#include "design/LeggiParete.h"
#include "design/ListaPosizioni.h"
#include "design/Modifica.h"
#include "design/RitagliaZona.h"
#include "design/SalvaParete.h"
#include "drawing/FerriZona.h"
#include "drawing/Vista.h"
#include "model/FileArmature.h"
#include "model/Impostazioni.h"
#include "model/Sessione.h"

#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "PareteDiProva.h"
#include "PareteGenerata.h"
#include "ZonaPresa.h"
#include "ZoneDiProva.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The design of parete read back from the text the file writes of it.
Parete Riletta(const Parete& parete) {
    Parete letta = parete;
    const Esito esito = LeggiArmatureDaTesto(letta, TestoArmature(parete), "prova.ARS", VersioneArmature);
    EXPECT_TRUE(esito.Riuscito()) << esito.Motivo;
    return letta;
}

void StessePosizioni(const Parete& a, const Parete& b) {
    ASSERT_EQ(a.UltPosizione, b.UltPosizione);
    for (int i = 0; i <= a.UltPosizione; ++i) {
        EXPECT_EQ(a.Posizioni[i], b.Posizioni[i]) << "position " << i;
        const int n = a.Posizioni[i].UltVerticeZona + 1;
        EXPECT_EQ(std::vector<Punto>(a.PoligoniPos[i].begin(), a.PoligoniPos[i].begin() + n),
                  std::vector<Punto>(b.PoligoniPos[i].begin(), b.PoligoniPos[i].begin() + n))
            << "position " << i;
    }
}

// 500 x 300 with an opening 300..380 x 100..220, directions at 75 and 165
// degrees: the zone's sides, its clipped corners, its leader and label all
// fall between the file's thousandths.
Parete PareteObliqua() {
    Parete p = PareteRettangolare(500, 300);
    AggiungiApertura(p, 300, 100, 380, 220);
    ImpostaAngoli(p, 75, 165);
    ArmaturaDiffusaDiProva(p);
    return p;
}

}  // namespace

TEST(ZoneComeNelFile, AClippedZoneOnASkewedWallIsStoredAsTheFileGivesItBack) {
    Impostazioni imp;
    ValoriDefault(imp);
    for (const int direzione : {0, 1}) {
        SCOPED_TRACE("direction " + std::to_string(direzione + 1));
        Parete p = PareteObliqua();
        StatoInterfaccia s;
        s.DirezioneAttiva = direzione;
        s.PosCorrente.Tipo = IntegrativaPiu;
        s.PosCorrente.Direzione = direzione;
        s.PosCorrente.Diametro = 12;
        s.PosCorrente.Passo = 15;
        // Across the opening and past the outline's right side.
        ImpostaZonaDaPunti(s, p, imp, 231.3f, 41.7f, 560.9f, 263.2f);
        ASSERT_TRUE(RitagliaZona(s, p, imp));
        s.NuovoElemento = -1;
        s.IndiceCorrente = 0;
        ASSERT_EQ(ConfermaPosizione(p, s), EsitoPosizione::Memorizzata);
        StessePosizioni(p, Riletta(p));

        // The label dragged along the bars to a point between the thousandths.
        Vista vista;
        vista.Scala = 1.3f;
        vista.AltezzaTela = 600;
        s.IndiceCorrente = 0;
        TrascinaEtichettaPos(p, s, vista, 211.7f, 377.3f);
        StessePosizioni(p, Riletta(p));
    }
}

// Two sides of a slit traced there and back cross a line at one point; the
// crossings computed for each may still differ in their last bits.
TEST(ZoneComeNelFile, TheTwoSidesOfASlitMeetWhateverTheRounding) {
    const std::vector<Punto> nessuno;
    std::vector<std::pair<float, float>> barre;
    // Across a slit inside the area: one bar.
    BarreDellaLinea({10.0f, 250.0f, 250.00003f, 400.0f}, nessuno, 0, barre);
    EXPECT_EQ(barre, (std::vector<std::pair<float, float>>{{10.0f, 400.0f}}));
    // Along a slit outside the area: nothing there.
    BarreDellaLinea({10.0f, 100.0f, 255.19995f, 255.2f, 571.0f, 600.0f}, nessuno, 0, barre);
    EXPECT_EQ(barre, (std::vector<std::pair<float, float>>{{10.0f, 100.0f}, {571.0f, 600.0f}}));
    // A gap the file tells (a thousandth) is a gap.
    BarreDellaLinea({10.0f, 250.0f, 250.001f, 400.0f}, nessuno, 0, barre);
    EXPECT_EQ(barre, (std::vector<std::pair<float, float>>{{10.0f, 250.0f}, {250.001f, 400.0f}}));
}

// Seen on the 2,000-node wall: a band of horizontal bars across both
// openings, stored as pieces joined by slits, had a vertex at 356.000153
// in memory where the file keeps 356.000; the last scan line, 356, fell
// below that extreme and laid three more bars than the reopened wall.
//
// Contour x 3..2062.6; openings enlarged to 255.2..571 x 306.8..674.3 and
// 1546.2..1810.4 x 151.9..467.8. Picked 100..1950 x 296..356, widened by
// the anchorage length of 12 mm bars (62) along the bars: 38..2012. Lines
// every 20 from 296 (laid at 296.5), 316, 336; 356 is the zone's top.
//   296.5: 38..1546.2 and 1810.4..2012                      2 bars
//   316, 336: 38..255.2, 571..1546.2 and 1810.4..2012       3 bars each
TEST(ZoneComeNelFile, TheSlitBandOfTheGeneratedWallReopensWithItsBars) {
    CartellaTemporanea cartella;
    Sessione s;
    LeggiPareteGenerata(s, cartella.Percorso(), 2000);
    const std::string file = (cartella.Percorso() / "parete_2000.set").string();
    s.parete.CartellaLavoro = cartella.Percorso().string();
    FinestraRegistrata finestra;
    const ZonaPresa presa{.lato = IntegrativaPiu, .direzione = 1, .x1 = 100, .y1 = 296, .x2 = 1950, .y2 = 356};
    PreparaZonaPresa(s.stato, presa);
    s.stato.PosCorrente.Tipo = IntegrativaPiu;
    s.stato.PosCorrente.Diametro = s.parete.DiamIntegrativa = 12;
    ASSERT_TRUE(PosaZonaPresa(s, finestra, presa, 20));
    const Parete fatta = s.parete;
    EXPECT_EQ(ContaBarreZona(fatta, fatta.Posizioni[0], fatta.PoligoniPos[0]).Numero, 8);

    ASSERT_TRUE(SalvaParete(s, file, finestra).Riuscito());
    Sessione riaperta;
    ASSERT_TRUE(LeggiParete(riaperta, file, finestra).Riuscito());
    CodaArmatura(riaperta.parete, riaperta.imp);
    StessePosizioni(riaperta.parete, fatta);
    EXPECT_EQ(ContaBarreZona(riaperta.parete, riaperta.parete.Posizioni[0], riaperta.parete.PoligoniPos[0]).Numero, 8);
    EXPECT_EQ(riaperta.parete.Posizioni[0].LungTotale, fatta.Posizioni[0].LungTotale);

    AnnullaModifica(s, finestra);
    ASSERT_EQ(s.parete.UltPosizione, -1);
    RipetiModifica(s, finestra);
    StessePosizioni(s.parete, fatta);
    EXPECT_EQ(s.parete.Posizioni[0].LungTotale, fatta.Posizioni[0].LungTotale);
}
