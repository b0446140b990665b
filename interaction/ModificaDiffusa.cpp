/*
 * Builds and edits the eight items of the distributed-reinforcement grid from one fixed table.
 * Each row binds an id to a layer index, to either that layer's diameter or its spacing, and to
 * its captions for two-face and single-mesh walls. VociDiffusa walks the table to list the items
 * shown, with their values. ValidaModificaDiffusa looks up the same row by id, checks the typed
 * value against the row's numeric field, and writes it to the layer inside a Modifica that is
 * confirmed last.
 */
#include "interaction/ModificaDiffusa.h"

#include "design/AccessoriStrato.h"
#include "design/Modifica.h"
#include "model/CampoNumerico.h"
#include "model/FileArmature.h"
#include "model/Finestra.h"
#include "model/Numeri.h"
#include "model/NumeroSemplice.h"
#include "model/Sessione.h"

#include <array>
#include <optional>

namespace {

// One row per grid item; Strato is the layer index passed to DiamStrato, PassoStrato and their
// setters.
struct ItemDiffusa {
    int Id;
    int Strato;
    bool Diametro;  // false: the spacing
    const char* DidascaliaDueLati;
    const char* DidascaliaMagliaUnica;  // nullptr: not shown on a single mesh
};

// Rows are in id order with Id equal to index plus one, which ValidaModificaDiffusa relies on when
// it reads Items[id - 1]. Ids 1-4 (layers 0 and 2) have no single-mesh caption, so a single-mesh
// wall lists only 5-8.
constexpr std::array<ItemDiffusa, 8> Items{{
    {1, 0, true, "Diam. dir. 1 lato +", nullptr},
    {2, 0, false, "Passo dir. 1 lato +", nullptr},
    {3, 2, true, "Diam. dir. 2 lato +", nullptr},
    {4, 2, false, "Passo dir. 2 lato +", nullptr},
    {5, 1, true, "Diam. dir. 1 lato -", "Diam. dir. 1"},
    {6, 1, false, "Passo dir. 1 lato -", "Passo dir. 1"},
    {7, 3, true, "Diam. dir. 2 lato -", "Diam. dir. 2"},
    {8, 3, false, "Passo dir. 2 lato -", "Passo dir. 2"},
}};

// The limits of an item: from 2 for a diameter (mm, in a 16-bit field of
// the reinforcement file) and for a spacing (cm, as the file keeps it).
constexpr CampoNumerico CampoDiametro = CampoIntero(2.0f);
constexpr CampoNumerico CampoPasso = CampoLunghezza(DecimaliPassoDiffusa, 2.0f);

}  // namespace

// The caption chosen by MagliaUnica also decides whether an item appears at all. A diameter is
// cast to int before formatting, and a spacing is shown with one decimal.
std::vector<VoceDiffusa> VociDiffusa(const Parete& parete) {
    std::vector<VoceDiffusa> voci;
    for (const ItemDiffusa& item : Items) {
        const char* didascalia =
            parete.MagliaUnica != 0 ? item.DidascaliaMagliaUnica : item.DidascaliaDueLati;
        if (didascalia == nullptr) continue;
        voci.push_back({.Id = item.Id,
                        .Didascalia = didascalia,
                        .Valore = item.Diametro
                                      ? NumeroSemplice(static_cast<int>(DiamStrato(parete, item.Strato)))
                                      : FormatoDec(PassoStrato(parete, item.Strato), 1)});
    }
    return voci;
}

EsitoModificaDiffusa ValidaModificaDiffusa(Sessione& sessione, InterfacciaFinestra& finestra,
                                           int id, std::string& testo,
                                           std::string_view testoCorrente,
                                           const std::function<void()>& adattaVista) {
    // An out-of-range id is refused before the table is read, and testo is left as typed.
    if (id < 1 || id > static_cast<int>(Items.size())) return EsitoModificaDiffusa::Rifiutata;
    const ItemDiffusa& item = Items[id - 1];
    Parete& parete = sessione.parete;
    // The raw parsed value v, not the accepted one, is what is compared with the model further on.
    const float v = ValoreTesto(testo);
    const char* didascalia =
        parete.MagliaUnica != 0 ? item.DidascaliaMagliaUnica : item.DidascaliaDueLati;
    // On a single-mesh wall, ids 1-4 have no caption, so the field check gets an empty label.
    const std::optional<float> valore = AccettaCampo(item.Diametro ? CampoDiametro : CampoPasso, v,
                                                     didascalia ? didascalia : "", finestra);
    if (!valore) {
        // Restores the box to the value in force so that it never shows a refused text.
        testo = testoCorrente;
        return EsitoModificaDiffusa::Rifiutata;
    }
    const float inModello =
        item.Diametro ? DiamStrato(parete, item.Strato) : PassoStrato(parete, item.Strato);
    // The warning comes before the change is made. An equal value skips the warning but is still
    // stored below.
    if (v != inModello) AvvisoModificaDiffusa(finestra);

    // The layer write and the view fit happen while this Modifica is open; Conferma is the last
    // step.
    Modifica modifica(sessione, finestra, CodaRicalcolo::Armatura, PuntoAnnullamento::No);
    if (item.Diametro)
        ImpostaDiamStrato(parete, item.Strato, static_cast<int>(*valore));
    else
        ImpostaPassoStrato(parete, item.Strato, *valore);
    // An empty std::function is skipped.
    if (adattaVista) adattaVista();
    modifica.Conferma();
    return EsitoModificaDiffusa::Accettata;
}

void AvvisoModificaDiffusa(InterfacciaFinestra& finestra) {
    finestra.Messaggio(
        "La modifica dei diametri o passi dell'armatura diffusa attulmente non permette "
        "l'aggiornamento dei dati delle verifiche e della relazione. Pu\xC3\xB2 essere fatta "
        "allo scopo di ricercare un'armatura ottimale, che poi potr\xC3\xA0 essere riprogettata "
        "in Caldeno modificando i criteri di progetto.",
        "Attenzione!", IconaMessaggio::Esclamazione);
}
