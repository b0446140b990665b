/*
 * Derives the display state from the view mode, face and direction, and manages the colour-scale
 * range of the map views. DerivaStatoVista switches on ModoVista to set StatoVista, VistaCorrente,
 * TipoMappa and the range, then calls AggiornaEstensioneVista. That function picks the extents by
 * StatoVista first and by VistaCorrente second. The range lives in StatoInterfaccia: ImpostaScala
 * fills it from the wall's data and clears ScalaImpostata, ApplicaScala sets it from typed text
 * and sets the flag, and SeguiDatiScala refreshes it only while the flag is clear.
 */
#include "interaction/SelezioneVista.h"

#include "design/EstensioneTavola.h"
#include "design/LegendaMappa.h"
#include "design/MappaIntervalli.h"
#include "model/CampoNumerico.h"
#include "model/Nodo.h"
#include "model/Numeri.h"
#include "model/Parete.h"
#include "model/StatoInterfaccia.h"
#include "model/TestoNumerico.h"

#include <cmath>

namespace {

// View modes, in the order of the view commands.
enum ModoVistaComando : int {
    Diffusa = 0,
    Integrativa = 1,
    Tavola = 2,
    DisponiIntegrative = 3,
    MappaRichiesta = 4,
    MappaEccedenza = 5,
};

// VistaTavola matches the view id the Tavola case sets. VistaMappa is the view id given to the
// maps, and it is passed to EstensionePianta for their frame.
constexpr int VistaTavola = 5;
constexpr int VistaMappa = 9999;

// Display states 2 to 13 draw a colour map, whatever the view id.
bool StatoConMappa(int statoVista) { return statoVista >= 2 && statoVista <= 13; }
// TipoMappa bases: missing-area types are 5-8 and excess types 10-13, each base plus the layer
// index; required-area types are 0-3, with base 0.
constexpr int TipoMancante = 5;
constexpr int TipoEccedenza = 10;

// Layer index of a face and a direction: 0 dir 1 "+", 1 dir 1 "-", 2 dir 2 "+", 3 dir 2 "-".
int StratoDi(int lato, int direzione) { return lato + 2 * direzione; }

// Missing-area types (5-8) have no range.
bool TipoConScala(int tipo) {
    return (tipo >= 0 && tipo <= 3) || (tipo >= TipoEccedenza && tipo <= TipoEccedenza + 3);
}

// Sets the range of the map of type tipo, when it has one: nil without nodes,
// where the statistics of a previous wall may linger.
void ImpostaScala(StatoInterfaccia& stato, const Parete& parete, int tipo) {
    if (!TipoConScala(tipo)) return;
    // The flag is cleared even on a wall without nodes, so the range follows the data again once
    // nodes exist.
    stato.ScalaImpostata = false;
    if (parete.NumNodi <= 0) {
        stato.ScalaMax = 0.0f;
        stato.ScalaMin = 0.0f;
    } else if (tipo >= 0 && tipo <= 3) {
        stato.ScalaMax = parete.MaxRichiesta[SlotDiStrato(tipo)];
        stato.ScalaMin = parete.MinRichiesta[SlotDiStrato(tipo)];
    } else {
        const IntervalloMappa eccedenza = IntervalloEccedenza(parete, tipo - TipoEccedenza);
        stato.ScalaMax = eccedenza.Max;
        stato.ScalaMin = eccedenza.Min;
    }
}

}  // namespace

void AggiornaEstensioneVista(const StatoInterfaccia& stato, const Impostazioni& imp, const Vista& tela,
                             Parete& parete) {
    // StatoVista is tested first, so DisponiIntegrative states 6-9 also take the map frame even
    // though they keep the previous VistaCorrente.
    if (StatoConMappa(stato.StatoVista)) {
        // The map keeps within the elevation's frame.
        parete.Estensione = EstensionePianta(parete, imp, tela, VistaMappa);
    } else if (stato.VistaCorrente == VistaTavola) {
        parete.EstTavola = EstensioneTavola(parete, imp, tela);
        parete.Estensione = parete.EstTavola;
    } else {
        parete.Estensione = EstensionePianta(parete, imp, tela, stato.VistaCorrente);
    }
}

void DerivaStatoVista(StatoInterfaccia& stato, const Impostazioni& imp, const Vista& tela, Parete& parete) {
    // Any non-zero face or direction counts as 1.
    const int lato = stato.LatoCorrente == 0 ? 0 : 1;
    const int direzione = stato.DirezioneCorrente == 0 ? 0 : 1;
    const int strato = StratoDi(lato, direzione);
    // The four map layers in the order of their display states.
    const int ordineMappa = 2 * lato + direzione;
    switch (stato.ModoVista) {
        case Diffusa:
            stato.StatoVista = lato;
            stato.VistaCorrente = lato;
            break;
        case Integrativa:
            stato.StatoVista = 14 + lato;
            stato.VistaCorrente = 2 + lato;
            stato.LatoAttivo = lato;
            break;
        case Tavola:
            stato.StatoVista = 17;
            stato.VistaCorrente = 5;
            break;
        case DisponiIntegrative:
            // The previous view id stays.
            stato.StatoVista = 6 + ordineMappa;
            stato.TipoMappa = TipoMancante + strato;
            break;
        case MappaRichiesta:
        case MappaEccedenza:
            stato.StatoVista = 2 + ordineMappa;
            stato.TipoMappa = (stato.ModoVista == MappaRichiesta ? 0 : TipoEccedenza) + strato;
            // Entering a map mode always resets the range to the data, dropping a range the
            // engineer typed.
            ImpostaScala(stato, parete, stato.TipoMappa);
            stato.VistaCorrente = VistaMappa;
            break;
        // Any other mode changes no state, but the extents are still recomputed below.
        default:
            break;
    }
    // The extents of what the new state shows.
    AggiornaEstensioneVista(stato, imp, tela, parete);
}

bool MappaConScala(const StatoInterfaccia& stato) {
    return stato.ModoVista == MappaRichiesta || stato.ModoVista == MappaEccedenza;
}

// For a map type without a range, this does nothing.
void ScalaDefault(StatoInterfaccia& stato, const Parete& parete) {
    ImpostaScala(stato, parete, stato.TipoMappa);
}

void SeguiDatiScala(StatoInterfaccia& stato, const Parete& parete) {
    if (MappaConScala(stato) && !stato.ScalaImpostata) ImpostaScala(stato, parete, stato.TipoMappa);
}

std::string TestoScala(float valore) { return FormatoDec(valore, 2); }

TestiScala TestiRiquadroScala(const StatoInterfaccia& stato, const Parete& parete) {
    // Both boxes are empty on a wall without nodes.
    if (parete.NumNodi <= 0) return {};
    return {TestoScala(stato.ScalaMax), TestoScala(stato.ScalaMin)};
}

std::optional<std::string> ControllaScala(std::string_view testoMax, std::string_view testoMin) {
    const auto numero = [](std::string_view testo) -> std::optional<float> {
        if (!IniziaConNumero(testo)) return std::nullopt;
        const float valore = ValoreTesto(std::string(testo));
        if (!std::isfinite(valore)) return std::nullopt;
        return valore;
    };
    // Min is parsed before Max, so when both boxes are wrong, the Min message is the one given.
    const std::optional<float> minimo = numero(testoMin);
    if (!minimo) return "Il valore di \"Min.\" non è un numero.";
    const std::optional<float> massimo = numero(testoMax);
    if (!massimo) return "Il valore di \"Max.\" non è un numero.";
    if (*minimo < 0.0f) return "Il valore di \"Min.\" non può essere negativo.";
    if (*massimo > MassimoScalaLegenda)
        return "Il valore di \"Max.\" non può superare " + TestoScala(MassimoScalaLegenda) + ".";
    // Ends the legend prints alike leave a scale of one repeated value.
    if (*massimo <= *minimo || TestoScala(*massimo) == TestoScala(*minimo))
        return "Il valore di \"Max.\" deve superare quello di \"Min.\".";
    return std::nullopt;
}

EsitoScala ApplicaScala(StatoInterfaccia& stato, const Parete& parete, std::string_view testoMax,
                        std::string_view testoMin, InterfacciaFinestra& finestra) {
    const TestiScala inVigore = TestiRiquadroScala(stato, parete);
    // Compares the typed text with the printed range, so retyping the shown values returns
    // Invariata without any check. On a wall without nodes, two empty boxes also count as
    // unchanged.
    if (testoMax == inVigore.Max && testoMin == inVigore.Min) return EsitoScala::Invariata;
    if (const std::optional<std::string> motivo = ControllaScala(testoMax, testoMin)) {
        SegnalaRifiuto(finestra, *motivo + "\nL'intervallo in vigore resta invariato.");
        return EsitoScala::Rifiutata;
    }
    // The values are re-parsed from the same texts that ControllaScala has just accepted.
    stato.ScalaMax = ValoreTesto(std::string(testoMax));
    stato.ScalaMin = ValoreTesto(std::string(testoMin));
    stato.ScalaImpostata = true;
    return EsitoScala::Presa;
}
