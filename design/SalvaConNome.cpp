/*
 * Saves the open wall under a name the user picks. It proposes a name, adds the .SET extension
 * when none is given, asks before replacing an existing file, then writes through SalvaPareteIn.
 * Only after a successful write does the wall take the new path and folder, the title change and
 * the recent list get saved.
 */
#include "design/SalvaConNome.h"

#include "design/SalvaParete.h"
#include "model/Cartelle.h"
#include "model/Finestra.h"
#include "model/RecentiMemoria.h"
#include "model/Sessione.h"
#include "model/Testo.h"
#include "model/Titolo.h"

#include <filesystem>

namespace {

constexpr char TitoloSalva[] = "Salva";

std::string NomeProposto(const std::string& fileCorrente) {
    if (fileCorrente.empty() || UgualiSenzaMaiuscole(fileCorrente, "Anonimo")) return "Sol001.SET";
    return fileCorrente;
}

// The dialog's default extension.
std::string ConEstensione(std::string percorso) {
    // For example "Muro" becomes "Muro.SET", while "Muro.txt" keeps its extension.
    if (!std::filesystem::path(percorso).has_extension()) percorso += ".SET";
    return percorso;
}

Esito Rinuncia() { return Esito::Errore("Salvataggio annullato.", CodiceSalvataggio::Rinuncia); }

}  // namespace

Esito SalvaConNome(Sessione& sessione, InterfacciaFinestra& finestra, const Ricalcolo& ricalcolo) {
    Parete& parete = sessione.parete;
    if (!parete.CaricataParete())
        return Esito::Errore("Nessuna parete aperta.", CodiceSalvataggio::NessunaParete);

    const std::optional<std::string> scelto = finestra.ScegliFileDaSalvare(
        TitoloSalva, "File Dati (*.SET)", NomeProposto(parete.FileCorrente));
    // An empty choice or the bare filter pattern counts as giving up.
    if (!scelto || scelto->empty() || *scelto == "*.SET") return Rinuncia();
    const std::string destinazione = PercorsoAssoluto(ConEstensione(*scelto));

    if (EsisteFile(destinazione, sessione.stato, finestra) &&
        !finestra.Domanda("File già presente, vuoi sostituirlo?", TitoloSalva,
                          IconaMessaggio::Nessuna)) {
        // The same -1 mark the saver sets when the user gives up.
        sessione.stato.ErroreOperazione = -1;
        return Rinuncia();
    }

    // Unlike SalvaParete, this path does not ask whether another program changed the file.
    Esito salvata = SalvaPareteIn(sessione, destinazione, finestra, ricalcolo);
    if (!salvata.Riuscito()) return salvata;

    parete.FileCorrente = destinazione;
    parete.CartellaLavoro = CartellaDelFile(destinazione);
    AggiornaTitolo(parete.FileCorrente, finestra);
    // A list that cannot be written has been told; the wall is saved all the same.
    (void)SalvaMemoria(sessione, finestra);
    return Esito::Ok();
}
