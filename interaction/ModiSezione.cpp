/*
 * Handles press, move and release for the section modes: placing a new horizontal or vertical
 * section, deleting one after a question, and moving one. A new or moved section takes its undo
 * step at the press, and DisSezTmp draws its temporary guide while the cursor moves. At the
 * release, AssegnaSez places it under a Modifica without an undo point, which is confirmed only
 * when no error is reported. Sections are found through an optional service, and nothing is found
 * when that service is absent.
 */
#include "interaction/ModiSezione.h"

#include "design/Modifica.h"
#include "interaction/AssegnaSez.h"
#include "interaction/ModificaInCorso.h"
#include "interaction/PuntoAmmesso.h"
#include "model/Finestra.h"
#include "model/NumeroSemplice.h"
#include "model/Sessione.h"
#include "model/Sezioni.h"

namespace {

// Returns -1 when no TrovaSezione service is set, so each mode that picks a section then ignores
// the press.
int Trova(const ContestoModi& c, float x, float y) {
    return c.servizi.TrovaSezione ? c.servizi.TrovaSezione(c.sessione, c.vista, x, y) : -1;
}

DopoEvento NuovaSezione(ContestoModi& c, float x, float y) {
    StatoInterfaccia& stato = c.sessione.stato;
    const bool orizzontale = stato.Modo == ModoInput::NuovaSezioneOrizzontale;
    if (!PuntoTelaAmmesso(c.vista, x, y)) return DopoEvento::Nulla;
    IniziaModificaConPasso(c.sessione, c.finestra);
    // One past the last section. The release recomputes it, because an undo may have changed the
    // list.
    stato.IndiceSezione = c.sessione.parete.UltSezione + 1;
    stato.Modo = ModoInput::NuovaSezioneInCorso;
    // 1 marks horizontal and 0 vertical, the same field that Sposta fills from the stored section.
    stato.OrientSezione = orizzontale ? 1 : 0;
    DisSezTmp(c.sessione, c.tela, x, y);
    return DopoEvento::Nulla;
}

DopoEvento Cancella(ContestoModi& c, float x, float y) {
    const int k = Trova(c, x, y);
    if (k < 0) return DopoEvento::Nulla;
    c.sessione.stato.Modo = ModoInput::Inattivo;
    // The number is shown one-based: index 0 is asked about as section 1.
    const std::string domanda = "Vuoi cancellare la sez. n." + NumeroSemplice(k + 1) + " ?";
    // A refusal ends the mode with a redraw and changes nothing.
    if (!c.finestra.Domanda(domanda, "Attenzione!", IconaMessaggio::Domanda))
        return DopoEvento::Ridisegna;
    // A section deleted by mistake takes its place on the sheet with it: undo brings both back.
    Modifica modifica(c.sessione, c.finestra, CodaRicalcolo::Geometria, PuntoAnnullamento::Si);
    EliminaSezione(c.sessione.parete, k);
    modifica.Conferma();
    return DopoEvento::Nulla;
}

DopoEvento Sposta(ContestoModi& c, float x, float y) {
    const int k = Trova(c, x, y);
    if (k < 0) return DopoEvento::Nulla;
    // Taken before the drag, so the whole move is one undo step.
    IniziaModificaConPasso(c.sessione, c.finestra);
    StatoInterfaccia& stato = c.sessione.stato;
    stato.IndiceSezione = k;
    stato.OrientSezione = c.sessione.parete.Sezioni[k].Orizzontale;
    stato.Modo = ModoInput::SpostaSezioneInCorso;
    return DopoEvento::Nulla;
}

}  // namespace

DopoEvento PremiSezione(ContestoModi& c, int /*pulsante*/, float x, float y) {
    switch (c.sessione.stato.Modo) {
    case ModoInput::NuovaSezioneOrizzontale:
    case ModoInput::NuovaSezioneVerticale: return NuovaSezione(c, x, y);
    case ModoInput::CancellaSezione: return Cancella(c, x, y);
    case ModoInput::SpostaSezione: return Sposta(c, x, y);
    default: return DopoEvento::Nulla;
    }
}

DopoEvento MuoviSezione(ContestoModi& c, int /*pulsante*/, float x, float y) {
    const int modo = c.sessione.stato.Modo;
    if (modo == ModoInput::NuovaSezioneInCorso || modo == ModoInput::SpostaSezioneInCorso)
        DisSezTmp(c.sessione, c.tela, x, y);
    return DopoEvento::Nulla;
}

DopoEvento RilasciaSezione(ContestoModi& c, int /*pulsante*/, float x, float y) {
    Parete& parete = c.sessione.parete;
    StatoInterfaccia& stato = c.sessione.stato;
    const int modo = stato.Modo;
    if (modo != ModoInput::NuovaSezioneInCorso && modo != ModoInput::SpostaSezioneInCorso)
        return DopoEvento::Nulla;
    stato.Modo = ModoInput::Inattivo;
    const bool nuova = modo == ModoInput::NuovaSezioneInCorso;
    // An undo since the press may have shortened the list.
    if (nuova)
        stato.IndiceSezione = parete.UltSezione + 1;
    else if (stato.IndiceSezione < 0 || stato.IndiceSezione > parete.UltSezione)
        return DopoEvento::Ridisegna;
    const int indice = stato.IndiceSezione;
    // The press stored the undo step, before the guide line was drawn: one
    // step for the whole placing, kept even when the placing fails.
    Modifica modifica(c.sessione, c.finestra, CodaRicalcolo::Geometria, PuntoAnnullamento::No);
    AssegnaSez(c.sessione, c.vista, c.finestra, x, y);
    // On error the change is left unconfirmed, and for a new section UltSezione stays as it was.
    if (stato.ErroreOperazione != 0) return DopoEvento::Ridisegna;
    if (nuova) {
        // The count grows only after a successful placing and is then re-sorted, so the new
        // section need not stay at indice.
        parete.UltSezione = indice;
        OrdinaSezioni(parete);
    }
    modifica.Conferma();
    return DopoEvento::Nulla;
}
