#include "model/StoriaAnnulla.h"

#include "model/CartelleIstantanee.h"
#include "model/FileArmature.h"
#include "model/Finestra.h"
#include "model/Sessione.h"

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path PercorsoIstantanea(const StoriaAnnulla& storia, const std::string& nome) {
    return std::filesystem::path(storia.CartellaIstantanee) / nome;
}

void CancellaIstantanee(const StoriaAnnulla& storia, int da, int a) {
    if (storia.CartellaIstantanee.empty()) return;
    for (int n = da; n <= a; ++n) {
        std::error_code errore;  // a missing file is no fault
        std::filesystem::remove(PercorsoIstantanea(storia, NomeFileTmp(n, PrefissoIstantanee)),
                                errore);
    }
}

bool EsisteIstantanea(const StoriaAnnulla& storia, int n) {
    if (storia.CartellaIstantanee.empty()) return false;
    std::error_code errore;  // a file that cannot be looked at is not there
    return std::filesystem::exists(PercorsoIstantanea(storia, NomeFileTmp(n, PrefissoIstantanee)), errore);
}

// The current state has its snapshot: a new state on top of it becomes the
// current and newest one, the states that could have been redone are
// dropped, and so is the oldest past the steps kept.
void AvanzaDiUnPasso(StoriaAnnulla& storia) {
    ++storia.IndiceAnnulla;
    CancellaIstantanee(storia, storia.IndiceAnnulla, storia.UltimoAnnulla);
    storia.UltimoAnnulla = storia.IndiceAnnulla;
    if (storia.UltimoAnnulla - storia.PrimoAnnulla > MaxPassiAnnulla) {
        CancellaIstantanee(storia, storia.PrimoAnnulla, storia.PrimoAnnulla);
        ++storia.PrimoAnnulla;
    }
}

// The history's folder is made at its first snapshot.
Esito ScriviIstantanea(Sessione& sessione, const std::string& nome, const std::string& testo) {
    StoriaAnnulla& storia = sessione.storia;
    if (storia.CartellaIstantanee.empty()) {
        const Esito creata = CreaCartellaIstantanee(
            RadiceIstantanee(sessione.imp.CartellaTemporanea), storia.CartellaIstantanee);
        if (!creata.Riuscito()) return creata;
    }
    return ScriviFileAtomico(PercorsoIstantanea(storia, nome), testo, Persistenza::Sessione);
}

}  // namespace

std::string NomeFileTmp(int n, std::string_view prefisso) {
    return std::string(prefisso) + std::to_string(n) + ".TMP";
}

Esito SalvaStatoTmp(Sessione& sessione, const std::string& nome) {
    if (!sessione.parete.CaricataParete()) return Esito::Ok();
    return ScriviIstantanea(sessione, nome, TestoArmature(sessione.parete));
}

Esito CaricaStatoTmp(Sessione& sessione, const std::string& nome) {
    // Before its first snapshot a history has no folder, and a bare name
    // would be looked for in the process's current folder.
    if (sessione.storia.CartellaIstantanee.empty())
        return Esito::Errore("Nessuna copia della parete da cui annullare.");
    return LeggiArmature(sessione.parete, PercorsoIstantanea(sessione.storia, nome).string(),
                         VersioneArmature);
}

PassoAnnulla PreparaModifica(const Sessione& sessione) {
    if (!sessione.parete.CaricataParete()) return {};
    // A wall that no folder holds (a test's, a benchmark's) keeps no history.
    if (sessione.storia.CartellaIstantanee.empty() && sessione.parete.CartellaLavoro.empty())
        return {.ConParete = true};
    return {.ConParete = true, .Istantanea = TestoArmature(sessione.parete)};
}

void MemorizzaModifica(Sessione& sessione, InterfacciaFinestra& finestra) {
    MemorizzaModifica(sessione, finestra, PreparaModifica(sessione));
}

void MemorizzaModifica(Sessione& sessione, InterfacciaFinestra& finestra, const PassoAnnulla& passo) {
    StoriaAnnulla& storia = sessione.storia;
    if (!passo.ConParete) return;
    storia.Modificata = true;
    ++storia.NumeroStato;
    if (!passo.Istantanea) return;
    const Esito scritto =
        ScriviIstantanea(sessione, NomeFileTmp(storia.IndiceAnnulla, PrefissoIstantanee), *passo.Istantanea);
    if (!scritto.Riuscito()) {
        if (!storia.ErroreIstantaneaSegnalato)
            finestra.Messaggio(scritto.Motivo + "\nLa modifica non potrà essere annullata.",
                               "Attenzione!", IconaMessaggio::Esclamazione);
        storia.ErroreIstantaneaSegnalato = true;
        // The design leaves this state unrecorded. A snapshot written for it
        // earlier (an undo or a redo came here) still holds a state the
        // engineer saw: the changed design becomes a state of its own above
        // it, so the newest design, written at the next undo, never takes
        // its place. Without one, the changed design stays this state.
        if (!EsisteIstantanea(storia, storia.IndiceAnnulla)) {
            ModificaSenzaPasso(storia);
            return;
        }
    } else {
        storia.ErroreIstantaneaSegnalato = false;
    }
    AvanzaDiUnPasso(storia);
}

void ModificaSenzaPasso(StoriaAnnulla& storia) {
    CancellaIstantanee(storia, storia.IndiceAnnulla + 1, storia.UltimoAnnulla);
    storia.UltimoAnnulla = storia.IndiceAnnulla;
    ++storia.NumeroStato;
}

void StatoRipristinato(StoriaAnnulla& storia, int n) {
    storia.IndiceAnnulla = n;
    ++storia.NumeroStato;
}

void SvuotaAnnulla(StoriaAnnulla& storia) {
    CancellaCartellaIstantanee(storia.CartellaIstantanee);
    storia = StoriaAnnulla{.NumeroStato = storia.NumeroStato + 1};
}
