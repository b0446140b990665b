/*
 * Implements the recording window: each call appends one line to Eventi naming its kind, title and
 * icon, so a test can check the whole sequence. Questions and file dialogs take their answers from
 * the front of their deques, using each answer once, and fall back to No or cancel when the script
 * runs out. Messaggio also keeps its bare text for Messaggi.
 */
#include "FinestraRegistrata.h"

const char* NomeIcona(IconaMessaggio icona) {
    switch (icona) {
        case IconaMessaggio::Nessuna: return "nessuna";
        case IconaMessaggio::Esclamazione: return "esclamazione";
        case IconaMessaggio::Domanda: return "domanda";
        case IconaMessaggio::Informazione: return "informazione";
        case IconaMessaggio::Critica: return "critica";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

// Returns a copy: later messages do not change a vector already returned.
std::vector<std::string> FinestraRegistrata::Messaggi() const { return messaggi_; }

void FinestraRegistrata::Messaggio(const std::string& testo, const std::string& titolo,
                                   IconaMessaggio icona) {
    messaggi_.push_back(testo);
    // A message titled T with the exclamation icon and text x logs as "Messaggio[T|esclamazione]
    // x".
    Eventi.push_back("Messaggio[" + titolo + "|" + NomeIcona(icona) + "] " + testo);
}

bool FinestraRegistrata::Domanda(const std::string& testo, const std::string& titolo,
                                 IconaMessaggio icona) {
    bool risposta = false;
    // One answer per question, in order: with RisposteDomande {true, false} the first question
    // gets Si, the second No, and a third No by default.
    if (!RisposteDomande.empty()) {
        risposta = RisposteDomande.front();
        RisposteDomande.pop_front();
    }
    Eventi.push_back("Domanda[" + titolo + "|" + NomeIcona(icona) + "] " + testo +
                     (risposta ? " -> Si" : " -> No"));
    return risposta;
}

Risposta FinestraRegistrata::DomandaAnnullabile(const std::string& testo, const std::string& titolo,
                                                IconaMessaggio icona) {
    Risposta risposta = Risposta::No;
    if (!RisposteAnnullabili.empty()) {
        risposta = RisposteAnnullabili.front();
        RisposteAnnullabili.pop_front();
    }
    // Any answer other than Si or No prints as Annulla.
    const char* nome = risposta == Risposta::Si ? "Si" : risposta == Risposta::No ? "No" : "Annulla";
    Eventi.push_back("DomandaAnnullabile[" + titolo + "|" + NomeIcona(icona) + "] " + testo + " -> " +
                     nome);
    return risposta;
}

void FinestraRegistrata::SelezionaLatoMeno() { Eventi.push_back("SelezionaLatoMeno"); }

void FinestraRegistrata::MostraPulsantiLato(bool visibili) {
    Eventi.push_back(std::string("PulsantiLato ") + (visibili ? "visibili" : "nascosti"));
}

void FinestraRegistrata::MostraEtichettaMagliaUnica(bool visibile) {
    Eventi.push_back(std::string("EtichettaMagliaUnica ") + (visibile ? "visibile" : "nascosta"));
}

void FinestraRegistrata::ImpostaTitolo(const std::string& titolo) {
    Eventi.push_back("Titolo " + titolo);
}

void FinestraRegistrata::CursoreAttesa(bool attesa) {
    Eventi.push_back(std::string("Cursore ") + (attesa ? "attesa" : "normale"));
}

void FinestraRegistrata::MostraCaricamento(const std::vector<std::string>& righe) {
    std::string testo = "Caricamento";
    for (const std::string& riga : righe) testo += " | " + riga;
    Eventi.push_back(testo);
}

std::optional<std::string> FinestraRegistrata::ScegliFileDaAprire(const std::string& titolo,
                                                                  const std::string& filtro) {
    Eventi.push_back("Apri[" + titolo + "] " + filtro);
    // Logged before the script is read, so a cancelled dialog still leaves its line.
    if (FileScelti.empty()) return std::nullopt;
    std::string scelto = FileScelti.front();
    FileScelti.pop_front();
    return scelto;
}

std::optional<std::string> FinestraRegistrata::ScegliFileDaSalvare(const std::string& titolo,
                                                                   const std::string& filtro,
                                                                   const std::string& nomeProposto) {
    // The proposed name follows the filter after a space.
    Eventi.push_back("Salva[" + titolo + "] " + filtro + " " + nomeProposto);
    if (FileScelti.empty()) return std::nullopt;
    std::string scelto = FileScelti.front();
    FileScelti.pop_front();
    return scelto;
}

void FinestraRegistrata::PanelDiffusa() { Eventi.push_back("PanelDiffusa"); }
void FinestraRegistrata::AggiornaDopoModifica() { Eventi.push_back("AggiornaDopoModifica"); }
void FinestraRegistrata::MostraRiquadroScala(bool visibile) {
    // Visibility is logged as 1 or 0, not as words like the other toggles.
    Eventi.push_back(std::string("MostraRiquadroScala ") + (visibile ? "1" : "0"));
}
