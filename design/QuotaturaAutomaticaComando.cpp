/*
 * Runs the automatic dimensioning as one change of the design, asking before it discards existing
 * dimensions.
 */
#include "design/QuotaturaAutomaticaComando.h"

#include "design/Modifica.h"
#include "drawing/QuotaturaAutomatica.h"
#include "drawing/QuoteFormato.h"
#include "model/Finestra.h"
#include "model/Sessione.h"

bool QuotaturaAutomaticaComando(Sessione& sessione, InterfacciaFinestra& finestra) {
    Parete& parete = sessione.parete;
    if (!parete.CaricataParete()) return false;
    // UltQuota above -1 means at least one dimension exists, so only then is the question asked.
    if (parete.UltQuota > -1 &&
        !finestra.Domanda("La quotatura automatica annullerà le quote esistenti.\nProcedere?",
                          "Attenzione!", IconaMessaggio::Nessuna))
        return false;
    Modifica modifica(sessione, finestra, CodaRicalcolo::Nessuna, PuntoAnnullamento::No);
    // An empty list is one blank entry with UltQuota at -1, the start QuotaturaAutomatica builds
    // on.
    parete.Quote.assign(1, Quota{});
    parete.UltQuota = -1;
    QuotaturaAutomatica(parete, FormatoQuoteDa(sessione.imp));
    return modifica.Conferma();
}
