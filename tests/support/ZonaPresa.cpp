/*
 * Places zones of additional bars by calling the design's selection and confirm functions
 * directly. PreparaZonaPresa sets the interface state for a new zone, PrendiZonaPresa builds the
 * zone from two corners and creates its position, and ConfermaZonaPresa commits it as the next
 * position. PosaZonaPresa chains the last two and can set a spacing between them. Callers set
 * PosCorrente between preparing and taking.
 */
#include "ZonaPresa.h"

#include "design/GeometriaZona.h"
#include "design/ListaPosizioniModifiche.h"
#include "design/ListaPosizioniSelezione.h"
#include "model/Sessione.h"
#include "model/StatoInterfaccia.h"

#include "FinestraRegistrata.h"
#include "Sorteggio.h"

void PreparaZonaPresa(StatoInterfaccia& stato, const ZonaPresa& zona) {
    stato.LatoAttivo = zona.lato;
    stato.DirezioneAttiva = zona.direzione;
    // The maps of missing area are 5 to 8, one a layer.
    stato.TipoMappa = 5 + 2 * zona.direzione + zona.lato;
    stato.Modo = ModoInput::NuovaZonaInCorso;
    stato.NuovoElemento = -1;
    // The twin is off for every zone placed this way.
    stato.DuplicaOpposto = 0;
}

bool PrendiZonaPresa(Sessione& sessione, InterfacciaFinestra& finestra, const ZonaPresa& zona) {
    StatoInterfaccia& stato = sessione.stato;
    ImpostaZonaDaPunti(stato, sessione.parete, sessione.imp, zona.x1, zona.y1, zona.x2, zona.y2);
    return CreaPosizioneDaSelezione(sessione, finestra, OrigineZona::Nuova, stato.Modo);
}

bool ConfermaZonaPresa(Sessione& sessione, InterfacciaFinestra& finestra) {
    // The new position goes right after the last one, at UltPosizione + 1.
    sessione.stato.IndiceCorrente = sessione.parete.UltPosizione + 1;
    return ConfermaPosizione(sessione, finestra);
}

bool PosaZonaPresa(Sessione& sessione, InterfacciaFinestra& finestra, const ZonaPresa& zona,
                   std::optional<float> passo) {
    if (!PrendiZonaPresa(sessione, finestra, zona)) return false;
    // Without a spacing, the position keeps the one it got when the zone was taken.
    if (passo) sessione.stato.PosCorrente.Passo = *passo;
    return ConfermaZonaPresa(sessione, finestra);
}

bool PosaZoneDellEsempio(Sessione& sessione, InterfacciaFinestra& finestra) {
    for (const ZonaPresa& zona : {ZonaPresa{.x1 = 100, .y1 = 280, .x2 = 300, .y2 = 380},
                                  ZonaPresa{.x1 = 560, .y1 = 190, .x2 = 760, .y2 = 240},
                                  ZonaPresa{.x1 = 710, .y1 = 190, .x2 = 790, .y2 = 240}}) {
        PreparaZonaPresa(sessione.stato, zona);
        // Each zone starts from a fresh position with 12 mm bars and a 15 cm spacing; the first
        // failure returns false and leaves the earlier zones placed.
        sessione.stato.PosCorrente = PosizioneArm{};
        sessione.stato.PosCorrente.Diametro = 12;
        if (!PosaZonaPresa(sessione, finestra, zona, 15.0f)) return false;
    }
    return true;
}

void ZonaACaso(Sessione& sessione, Sorteggio& c) {
    // A local recording window receives what the calls show and is discarded when the function
    // returns.
    FinestraRegistrata finestra;
    StatoInterfaccia& st = sessione.stato;
    const int lato = c.Intero(0, 1), direzione = c.Intero(0, 1);
    const int diametro = c.Intero(0, 1) == 0 ? 8 : 12;
    // The corner is drawn at whole cm, with x in 0..700 and y in 0..330.
    const float x = static_cast<float>(c.Intero(0, 700)), y = static_cast<float>(c.Intero(0, 330));
    // The height is drawn before the width: the trials stay those checked so far.
    const float alto = static_cast<float>(c.Intero(60, 200));
    const float largo = static_cast<float>(c.Intero(60, 320));
    const ZonaPresa presa{.lato = lato, .direzione = direzione, .x1 = x, .y1 = y, .x2 = x + largo, .y2 = y + alto};
    PreparaZonaPresa(st, presa);
    st.PosCorrente = PosizioneArm{};
    st.PosCorrente.Tipo = lato;
    // The wall's default additional diameter is set to the same value.
    st.PosCorrente.Diametro = sessione.parete.DiamIntegrativa = diametro;
    // If the zone cannot be taken, nothing is confirmed and no spacing is drawn.
    if (!PrendiZonaPresa(sessione, finestra, presa)) return;
    // The spacing is 15, 20 or 25 cm.
    st.PosCorrente.Passo = static_cast<float>(5 * c.Intero(3, 5));
    (void)ConfermaZonaPresa(sessione, finestra);
}
