/*
 * Tracks whether a canvas edit of several clicks still belongs to the design state it began in. It
 * records the history's state number when the edit starts and compares that number with the
 * current one later. RipresaModificaInCorso maps each in-progress mode to the mode that restarts
 * it, and ChiudiModificaScaduta uses that mapping to reset the mode once the state numbers differ.
 */
#include "interaction/ModificaInCorso.h"

#include "model/Sessione.h"
#include "model/StoriaAnnulla.h"

void IniziaModificaInCorso(Sessione& sessione) {
    sessione.stato.StatoInizioModifica = sessione.storia.NumeroStato;
}

void IniziaModificaConPasso(Sessione& sessione, InterfacciaFinestra& finestra) {
    // The step is stored first, so the number recorded is the one after this click's own step.
    MemorizzaModifica(sessione, finestra);
    IniziaModificaInCorso(sessione);
}

int RipresaModificaInCorso(int modo) {
    using namespace ModoInput;
    // The second-point and line modes of each of the three dimension tools map back to the tool
    // itself.
    for (const int primo : {QuotaOrizzontale, QuotaVerticale, QuotaAllineata})
        if (modo == SecondoPuntoQuota(primo) || modo == LineaQuota(primo)) return primo;
    switch (modo) {
    case QuotaturaContinuaPunto: return QuotaturaContinua;
    case SpostaQuotaInCorso: return SpostaQuota;
    case TrascinaCentroEtichetta:
    case TrascinaRichiamoEtichetta: return SpostaEtichetta;
    case SpostaSezioneInCorso: return SpostaSezione;
    case NuovaSezioneInCorso:
    case ModificaZona:
    case TrascinaAngoloZona:
    case TrascinaZona: return Inattivo;
    default: return -1;
    }
}

bool ChiudiModificaScaduta(Sessione& sessione) {
    StatoInterfaccia& stato = sessione.stato;
    const int ripresa = RipresaModificaInCorso(stato.Modo);
    // A negative result means there is no edit in progress; an equal state number means the edit
    // is still valid.
    if (ripresa < 0 || stato.StatoInizioModifica == sessione.storia.NumeroStato) return false;
    stato.Modo = ripresa;
    stato.QuotaSelezionata = -1;
    stato.NuovoElemento = 0;
    return true;
}
