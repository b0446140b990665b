/*
 * Applies the way the settings dialog closed. On Ok, all changes happen inside a Modifica that
 * records undo and recalculates the reinforcement. Otherwise, the restored or untouched settings
 * are still followed by one reinforcement pass and one refresh.
 */
#include "interaction/ChiusuraImpostazioni.h"

#include "model/CampoNumerico.h"
#include "model/Finestra.h"
#include "model/Sessione.h"

#include <optional>
#include <string>

void ChiudiImpostazioni(Sessione& sessione, InterfacciaFinestra& finestra,
                        ChiusuraImpostazioni chiusura, const ValoriControlli& controlli,
                        const CopiaImpostazioni& copia, const std::function<void()>& coloriTela,
                        const Ricalcolo& ricalcolo) {
    if (chiusura == ChiusuraImpostazioni::Ok) {
        Modifica modifica(sessione, finestra, CodaRicalcolo::Armatura, PuntoAnnullamento::Si,
                          ricalcolo);
        // LeggiF takes the controls as non-const, so it reads a copy of the caller's values.
        ValoriControlli letti = controlli;
        const std::optional<std::string> rifiutate = LeggiF(sessione.imp, letti);
        if (coloriTela) coloriTela();
        modifica.Conferma();
        // The refusal is shown after Conferma, so the accepted settings are already in place when
        // the message appears.
        if (rifiutate) SegnalaRifiuto(finestra, *rifiutate);
        return;
    }
    // The close box skips the restore but still recalculates and refreshes below.
    if (chiusura == ChiusuraImpostazioni::Annulla) copia.Rimetti(sessione);
    // Only settings changed: the quantities follow, the design is as it was.
    ricalcolo.Armatura(sessione);
    finestra.AggiornaDopoModifica();
}
