#include "design/CaricamentoArmature.h"

#include "design/AreeMancanti.h"
#include "design/AreeStrati.h"
#include "design/ArmatureVecchie.h"
#include "design/ContornoAbbandonato.h"
#include "model/CaricaArmature.h"
#include "model/ConfrontaDate.h"
#include "model/FileArmature.h"
#include "model/Finestra.h"
#include "model/LettoreSequenziale.h"
#include "model/Parete.h"
#include "model/RegolaContorno.h"
#include "model/StatoInterfaccia.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

bool ConservaArmatura(InterfacciaFinestra& finestra, const std::string& percorsoParete) {
    return finestra.Domanda("File " + percorsoParete +
                                "\nE' stata rilevata la presenza di una precedente armatura."
                                "\nL'armatura potrebbe non essere compatibile con l'attuale parete."
                                "\nVuoi conservarla?",
                            "Attenzione!", IconaMessaggio::Nessuna);
}

std::string NonCaricata(const std::string& file, const std::string& perche) {
    return "Il file delle armature " + file + " " + perche + ": l'armatura non è stata caricata.";
}

std::string TestoVersione(double versione) {
    std::array<char, 32> testo{};
    const auto fine = std::to_chars(testo.data(), testo.data() + testo.size(), versione).ptr;
    return std::string(testo.data(), fine);
}

// What the file is when it cannot be loaded by version; nothing when it can.
// -1 is a file without a version line.
std::optional<std::string> VersioneNonCaricabile(const std::string& file, double versione) {
    if (versione > VersioneArmature)
        return NonCaricata(file, "è di una versione più recente (" + TestoVersione(versione) +
                                     ") di quella gestita (" +
                                     std::to_string(VersioneArmature) + ")");
    if (!(versione >= 0.0) && versione != -1.0)
        return NonCaricata(file, "dichiara una versione non valida (" + TestoVersione(versione) + ")");
    return std::nullopt;
}

// The layout of a version between two (6.5) is that of the next one, as the
// wall reader compares versions: a field added in version n is read when the
// version is above n - 1.
int VersioneDelFormato(double versione) {
    return versione < 0.0 ? -1 : static_cast<int>(std::ceil(versione));
}

// The design read stands on the wall file's outline and openings, or is
// fitted to them: it was recorded as made on other ones; or, written before
// the outline was recorded and beside a wall file that its date does not
// vouch for, it does not fit the wall file's outline. A wall moved whole
// took the design with it, and that is told.
Esito AdattaSeFuori(Parete& letta, const RiscontroContorno& riscontro, bool stessaData, const Impostazioni& imp,
                    InterfacciaFinestra& finestra, const std::string& percorsoParete) {
    if (riscontro.Spostamento)
        finestra.Messaggio(MessaggioPareteSpostata(percorsoParete, *riscontro.Spostamento), "Attenzione!",
                           IconaMessaggio::Esclamazione);
    ParetePrecedente prima;
    prima.Anelli = riscontro.Abbandonati;
    if (!riscontro.Abbandonati && !riscontro.Registrato && !stessaData && ProgettoFuoriDalContorno(letta)) {
        prima.Anelli = AnelliDi(letta);
        prima.Causa = CausaAdattamento::ArmaturaFuori;
    }
    prima.Aperture = riscontro.ApertureAbbandonate;
    prima.Confronto = riscontro.Aperture;
    if (!prima.Anelli && !prima.Aperture) return Esito::Ok();
    return AdattaAllaParete(letta, prima, imp, finestra, percorsoParete);
}

}  // namespace

Esito CaricaArmature(Parete& parete, StatoInterfaccia& stato, const Impostazioni& imp,
                     InterfacciaFinestra& finestra, const std::string& percorsoParete) {
    stato.ArmatureNonCaricate.clear();
    const std::string file = TrovaFileArmature(percorsoParete);
    if (file.empty()) return Esito::Ok();

    const auto rifiuta = [&](Esito esito) {
        stato.ArmatureNonCaricate = file;
        return esito;
    };
    std::optional<LettoreSequenziale> lettore = LettoreSequenziale::Apri(file);
    if (!lettore) return rifiuta(Esito::Errore(NonCaricata(file, "non si può aprire")));
    const double dichiarata = VersioneDaRiga(lettore->LeggiRiga());
    // A file that cannot be read is no file of the oldest format.
    if (lettore->InErrore())
        return rifiuta(Esito::Errore(NonCaricata(file, "non si può leggere") + "\n" +
                                     lettore->MotivoErrore()));
    if (const auto motivo = VersioneNonCaricabile(file, dichiarata))
        return rifiuta(Esito::Errore(*motivo));
    const int versione = VersioneDelFormato(dichiarata);

    // Whether the wall file is the very one the design was saved with, as
    // far as its date tells: a file without a date line cannot tell.
    bool stessaData = false;
    if (versione > 3) {
        std::string data = lettore->LeggiRiga();
        // A file cut before its date is told by the reader below, not asked about.
        stessaData = !lettore->InErrore() && ConfrontaDate(data, parete.DataFileSet);
        if (!lettore->InErrore() && !stessaData && !ConservaArmatura(finestra, percorsoParete)) return Esito::Ok();
    }

    // A file without a version line is of the oldest format.
    if (versione < 0) {
        Esito esito = LeggiArmatureVecchie(parete, imp, file);
        if (!esito.Riuscito()) return rifiuta(std::move(esito));
    } else {
        // Read into a copy: a design that does not stand on the wall file's
        // outline is fitted to it before the wall takes it.
        Parete letta = parete;
        RiscontroContorno riscontro;
        Esito esito = LeggiArmature(letta, file, versione, &riscontro);
        if (esito.Riuscito()) esito = AdattaSeFuori(letta, riscontro, stessaData, imp, finestra, percorsoParete);
        if (!esito.Riuscito()) return rifiuta(std::move(esito));
        parete = std::move(letta);
    }
    CalcolaAreeStrati(parete);
    AggiornaAreeMancanti(parete, -1);
    return Esito::Ok();
}
