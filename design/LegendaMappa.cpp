#include "design/LegendaMappa.h"

#include "design/MappaClassi.h"
#include "design/MappaTipi.h"
#include "design/StatoNodo.h"
#include "drawing/LegendaSimbolo.h"
#include "drawing/RiquadroLegenda.h"
#include "model/Impostazioni.h"
#include "model/Numeri.h"
#include "model/Parete.h"
#include "model/StatoInterfaccia.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

namespace {

constexpr int NumClassi = 10;
// Below this both ends of the range count as zero.
constexpr float RangeNullo = 0.0001f;
constexpr float MezzoLatoChiave = 24.0f;  // twips

// The quantity of the shown map; a required-area map for a type that is none.
GrandezzaMappa GrandezzaDi(int tipoMappa) {
    const std::optional<TipoMappaColori> tipo = DescriviTipoMappa(tipoMappa);
    return tipo ? tipo->Grandezza : GrandezzaMappa::AreaRichiesta;
}

std::string Etichetta(float valore, const std::string& separatore) {
    std::string testo = FormatoDec(valore, 2);
    const auto punto = testo.find('.');
    if (punto != std::string::npos) testo.replace(punto, 1, separatore);
    return testo;
}

void Scala(float alto, float basso, const std::string& separatore, float u,
           RiquadroLegenda& riquadro) {
    const float passo = (basso - alto) / static_cast<float>(NumClassi);
    float y = 0.0f;
    for (int i = 0; i < NumClassi; ++i) {
        y = 15.0f * static_cast<float>(i) * u + 360.0f;
        riquadro.Riquadro(10 * u, y, 65 * u, y + 15 * u, ColoreClasse(NumClassi - 1 - i),
                          true);
        riquadro.Testo(70 * u, y - 6 * u,
                       Etichetta(alto + static_cast<float>(i) * passo, separatore));
    }
    riquadro.Testo(70 * u, y + 8 * u, Etichetta(basso, separatore));
}

// The message of a nil range in the required-area maps (nothing is
// required) and the excess maps (no node has anything beyond its
// requirement, which says nothing of whether the others are covered), in
// lines short enough for the column left of the range panel.
std::span<const std::string_view> RigheAccantoAlPannello(GrandezzaMappa grandezza) {
    static constexpr std::array<std::string_view, 4> Soddisfa = {"L'armatura", "soddisfa la",
                                                                 "richiesta di", "progetto."};
    static constexpr std::array<std::string_view, 3> NessunaEccedenza = {
        "Nessun nodo ha", "armatura in", "eccedenza."};
    if (grandezza == GrandezzaMappa::Eccedenza) return NessunaEccedenza;
    return Soddisfa;
}

// A nil range has nothing to scale: the class-0 box and what it means. The
// maps of missing area have no range panel and print the message beside
// the box; the others print it under the box.
void LegendaRangeNullo(GrandezzaMappa grandezza, float u, RiquadroLegenda& riquadro) {
    riquadro.Riquadro(10 * u, 30 * u, 65 * u, 45 * u, ColoreClasse(0), true);
    if (grandezza == GrandezzaMappa::Carenza) {
        riquadro.Testo(75 * u, 22 * u, "L'armatura soddisfa");
        riquadro.Testo(75 * u, 37 * u, "la richiesta di progetto.");
        return;
    }
    const std::span<const std::string_view> righe = RigheAccantoAlPannello(grandezza);
    for (std::size_t i = 0; i < righe.size(); ++i)
        riquadro.Testo(10 * u, (50 + 15 * static_cast<float>(i)) * u, std::string(righe[i]));
}

void ChiaveNodi(float u, RiquadroLegenda& riquadro) {
    constexpr struct {
        StatoNodoArm stato;
        float yCentro, yTesto;  // in pixels
        const char* testo;
    } Voci[] = {
        {StatoNodoArm::NonVerificato, 42, 35, "Nodo N.V."},
        {StatoNodoArm::EntroTolleranza, 62, 55, "Nodo entro tolleranza"},
        {StatoNodoArm::Ok, 82, 75, "Nodo OK"}};
    riquadro.ImpostaRiempimento(Riempimento::Trasparente);
    const float xc = 122 * u;
    for (const auto& v : Voci) {
        const float yc = v.yCentro * u;
        riquadro.Riquadro(xc - MezzoLatoChiave, yc - MezzoLatoChiave, xc + MezzoLatoChiave,
                          yc + MezzoLatoChiave, ColoreStatoNodo(v.stato), true);
    }
    for (const auto& v : Voci) riquadro.Testo(130 * u, v.yTesto * u, v.testo);
}

void DirezioneELato(int direzione, int lato, const Parete& parete, float u,
                    RiquadroLegenda& riquadro) {
    if ((lato != 0 && lato != 1) || (direzione != 0 && direzione != 1)) return;
    SimboloDirezioneRiquadro(160 * u, 165 * u, direzione == 0 ? parete.CosDir1 : parete.CosDir2,
                             direzione == 0 ? parete.SinDir1 : parete.SinDir2, direzione, riquadro);
    riquadro.Testo(120 * u, 105 * u, direzione == 0 ? "Direzione 1" : "Direzione 2");
    riquadro.Testo(120 * u, 120 * u, lato == 0 ? "Lato +" : "Lato -");
}

}  // namespace

void LegendaMappa(float alto, float basso, const std::string& titolo, int direzione, int lato,
                  const Parete& parete, const StatoInterfaccia& stato, RiquadroLegenda& riquadro) {
    const float u = static_cast<float>(riquadro.TwipPerPixel());
    const GrandezzaMappa grandezza = GrandezzaDi(stato.TipoMappa);
    riquadro.ImmaginePersistente(true);
    riquadro.Cancella();
    riquadro.ImpostaRiempimento(Riempimento::Pieno);
    riquadro.ImpostaSpessoreTratto(1);
    riquadro.ImpostaColoreTesto(Rgb(0, 0, 0));
    riquadro.Testo(7 * u, 2 * u, titolo);

    if (parete.NumNodi <= 0) {
        // No node, no range: nothing to scale and nothing that satisfies.
    } else if (std::fabs(alto) <= RangeNullo && std::fabs(basso) <= RangeNullo) {
        LegendaRangeNullo(grandezza, u, riquadro);
    } else {
        Scala(alto, basso, stato.SeparatoreDecimale, u, riquadro);
        if (grandezza == GrandezzaMappa::Carenza) ChiaveNodi(u, riquadro);
    }
    DirezioneELato(direzione, lato, parete, u, riquadro);
    riquadro.ImmaginePersistente(false);
}
