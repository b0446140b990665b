// Every text of the legend box reads whole: inside the box, and clear of the
// range panel while the panel shows, in the font the box prints with.

#include "FinestraDiProva.h"
#include "FinestraRegistrata.h"
#include "RiquadroRegistrato.h"
#include "TelaRegistrata.h"

#include "design/LegendaMappa.h"
#include "design/MappaTipi.h"
#include "design/Ridisegna.h"
#include "interaction/ModificaDiffusa.h"
#include "ui/IdComandi.h"
#include "ui/RiquadroLegendaQt.h"
#include "ui/SelettoriVista.h"

#include <QAbstractButton>
#include <QRectF>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class LegendaLeggibile : public FinestraDiProva {
protected:
    const IdComandi& Ids() { return finestra->Comandi()->Ids(); }

    // The legend as the redraw of the shown view draws it.
    RiquadroRegistrato LegendaDellaVista() {
        RiquadroRegistrato riquadro(finestra->TwipPerPixel());
        TelaRegistrata tela;
        FinestraRegistrata interfaccia;
        Ridisegna(sessione, DestinazioneSchermo{tela, finestra->VistaTela(), riquadro, interfaccia});
        return riquadro;
    }

    bool PannelloVisibile() {
        return finestra->RiquadroScala().isVisibleTo(&finestra->Legenda());
    }

    // Each text inside the box and, with the panel shown, off the panel.
    void Leggibili(const RiquadroRegistrato& riquadro, bool pannello, const std::string& caso) {
        const RiquadroLegendaQt& legenda = finestra->Legenda();
        const QRectF scatola = QRectF(legenda.rect());
        const QRectF pannelloScala = QRectF(finestra->RiquadroScala().geometry());
        const std::vector<TrattoRiquadro> testi = riquadro.DiTipo("Testo");
        ASSERT_FALSE(testi.empty()) << caso;
        for (const TrattoRiquadro& t : testi) {
            const QRectF r = legenda.RettangoloTesto(t.Valori[0], t.Valori[1], t.Testo);
            EXPECT_TRUE(scatola.contains(r)) << caso << ": \"" << t.Testo << "\" runs out of the box";
            if (pannello) {
                EXPECT_FALSE(r.intersects(pannelloScala))
                    << caso << ": \"" << t.Testo << "\" runs under the range panel";
            }
        }
    }

    // "Passo dir. 1 lato +" typed in the grid.
    void PassoDir1Piu(const char* passo) {
        constexpr int IdPassoDir1Piu = 2;
        const std::vector<VoceDiffusa> voci = VociDiffusa(sessione.parete);
        const auto voce = std::ranges::find(voci, IdPassoDir1Piu, &VoceDiffusa::Id);
        ASSERT_NE(voce, voci.end());
        std::string testo = passo;
        ASSERT_EQ(ValidaModificaDiffusa(sessione, *finestra, IdPassoDir1Piu, testo, voce->Valore, {}),
                  EsitoModificaDiffusa::Accettata);
        QCoreApplication::processEvents();
    }
};

}  // namespace

// Every view of the sample wall, on either face and in either direction.
TEST_F(LegendaLeggibile, InOgniVistaDellaParete) {
    Avvia();
    for (const int id : {Ids().IdVisDiffusa, Ids().IdVisIntegrativa, Ids().IdAnteprimaTavola,
                         Ids().IdDisponiIntegrative, Ids().IdMappaCalcolo, Ids().IdEccedenza}) {
        Comando(id);
        for (const int lato : {0, 1}) {
            finestra->Selettori().Option1(lato)->click();
            for (const int direzione : {0, 1}) {
                finestra->Selettori().Option2(direzione)->click();
                QCoreApplication::processEvents();
                Leggibili(LegendaDellaVista(), PannelloVisibile(),
                          "view " + std::to_string(id) + " face " + std::to_string(lato) +
                              " direction " + std::to_string(direzione));
            }
        }
    }
}

// Every map type with a scale, a nil range and the widest range the boxes
// take: the panel shows in the maps of required area and of excess.
TEST_F(LegendaLeggibile, InOgniMappaEConOgniIntervallo) {
    Avvia();
    const struct {
        const char* nome;
        float alto, basso;
    } intervalli[] = {
        {.nome = "0-10", .alto = 10.0f, .basso = 0.0f},
        {.nome = "nil", .alto = 0.0f, .basso = 0.0f},
        {.nome = "the widest the boxes take", .alto = MassimoScalaLegenda, .basso = 0.0f},
        {.nome = "a decimal comma", .alto = 888.88f, .basso = 0.01f},
    };
    for (const int tipoMappa : {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13}) {
        const std::optional<TipoMappaColori> tipo = DescriviTipoMappa(tipoMappa);
        ASSERT_TRUE(tipo.has_value()) << tipoMappa;
        sessione.stato.TipoMappa = tipoMappa;
        const bool pannello = tipo->Grandezza != GrandezzaMappa::Carenza;
        for (const auto& intervallo : intervalli) {
            sessione.stato.SeparatoreDecimale =
                std::string(intervallo.nome) == "a decimal comma" ? "," : ".";
            RiquadroRegistrato riquadro(finestra->TwipPerPixel());
            LegendaMappa(intervallo.alto, intervallo.basso, tipo->Titolo, tipo->Direzione,
                         tipo->Lato, sessione.parete, sessione.stato, riquadro);
            Leggibili(riquadro, pannello,
                      "map " + std::to_string(tipoMappa) + ", range " + intervallo.nome);
        }
    }
}

// The reproduction: Ø10/50 in direction 1 "lato +" lies below every required
// area of the sample, so no node has an excess; the excess map's legend said
// the design was satisfied, in two lines cut by the range panel.
TEST_F(LegendaLeggibile, LaMappaDiEccedenzaSenzaEccedenzaNonDiceSoddisfa) {
    Avvia();
    PassoDir1Piu("50");
    Comando(Ids().IdEccedenza);
    ASSERT_EQ(sessione.stato.LatoCorrente, 0);
    ASSERT_EQ(sessione.stato.DirezioneCorrente, 0);
    ASSERT_EQ(sessione.stato.ScalaMax, 0.0f) << "some node has an excess";
    ASSERT_EQ(sessione.stato.ScalaMin, 0.0f);
    const RiquadroRegistrato legenda = LegendaDellaVista();
    const std::vector<std::string> testi = legenda.Testi();
    for (const std::string& t : testi) EXPECT_EQ(t.find("soddisfa"), std::string::npos) << t;
    EXPECT_NE(std::ranges::find(testi, "Nessun nodo ha"), testi.end());
    EXPECT_TRUE(PannelloVisibile());
    Leggibili(legenda, true, "excess map without excess");
}
