#include "ZonaPresa.h"

#include "design/GeometriaZona.h"
#include "design/ListaPosizioniModifiche.h"
#include "design/ListaPosizioniSelezione.h"
#include "model/Sessione.h"
#include "model/StatoInterfaccia.h"

void PreparaZonaPresa(StatoInterfaccia& stato, const ZonaPresa& zona) {
    stato.LatoAttivo = zona.lato;
    stato.DirezioneAttiva = zona.direzione;
    // The maps of missing area are 5 to 8, one a layer.
    stato.TipoMappa = 5 + 2 * zona.direzione + zona.lato;
    stato.Modo = ModoInput::NuovaZonaInCorso;
    stato.NuovoElemento = -1;
    stato.DuplicaOpposto = 0;
}

bool PrendiZonaPresa(Sessione& sessione, InterfacciaFinestra& finestra, const ZonaPresa& zona) {
    StatoInterfaccia& stato = sessione.stato;
    ImpostaZonaDaPunti(stato, sessione.parete, sessione.imp, zona.x1, zona.y1, zona.x2, zona.y2);
    return CreaPosizioneDaSelezione(sessione, finestra, OrigineZona::Nuova, stato.Modo);
}

bool ConfermaZonaPresa(Sessione& sessione, InterfacciaFinestra& finestra) {
    sessione.stato.IndiceCorrente = sessione.parete.UltPosizione + 1;
    return ConfermaPosizione(sessione, finestra);
}

bool PosaZonaPresa(Sessione& sessione, InterfacciaFinestra& finestra, const ZonaPresa& zona,
                   std::optional<float> passo) {
    if (!PrendiZonaPresa(sessione, finestra, zona)) return false;
    if (passo) sessione.stato.PosCorrente.Passo = *passo;
    return ConfermaZonaPresa(sessione, finestra);
}
