/*
 * Decides whether the open wall may be left. ModificheDaSalvare needs a loaded wall that the undo
 * history marks as changed; ConfermaAbbandono asks the question that Chiedi picks for the reason,
 * then on "Sì" saves through ComandoSalva.
 */
#include "design/ConfermaUscita.h"

#include "design/SalvaPareteComando.h"
#include "model/Finestra.h"
#include "model/Sessione.h"

namespace {

Risposta Chiedi(InterfacciaFinestra& finestra, Abbandono perche) {
    if (perche == Abbandono::Uscita)
        return finestra.DomandaAnnullabile("Vuoi salvare prima di uscire?", "Uscita dal programma",
                                           IconaMessaggio::Domanda);
    return finestra.DomandaAnnullabile("Vuoi salvare le modifiche alla parete aperta?",
                                       "Apertura di una parete", IconaMessaggio::Domanda);
}

}  // namespace

bool ModificheDaSalvare(const Sessione& sessione) {
    return sessione.parete.CaricataParete() && sessione.storia.Modificata;
}

bool ConfermaAbbandono(Sessione& sessione, InterfacciaFinestra& finestra, Abbandono perche) {
    if (!ModificheDaSalvare(sessione)) return true;
    // "No" leaves without saving, and "Annulla" keeps the wall; only "Sì" goes on to the save.
    switch (Chiedi(finestra, perche)) {
        case Risposta::No: return true;
        case Risposta::Annulla: return false;
        case Risposta::Si: break;
    }
    // The save's outcome decides: a failed save returns false, so the changed wall stays open.
    return ComandoSalva(sessione, finestra).Riuscito();
}
