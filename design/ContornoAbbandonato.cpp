#include "design/ContornoAbbandonato.h"

#include "design/ConfiniZone.h"
#include "design/ContorniArmatura.h"
#include "design/CordoliPerimetro.h"
#include "design/ListaPosizioni.h"
#include "design/ZoneNellaParete.h"
#include "drawing/SolaiPareti.h"
#include "model/BandaCordolo.h"
#include "model/Estensione.h"
#include "model/FileArmature.h"
#include "model/Finestra.h"
#include "model/Parete.h"
#include "model/RegolaContorno.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace {

int Vertici(const std::vector<Punto>& anello) { return static_cast<int>(anello.size()) - 1; }

// The ring beams that lay on a side of the wall before and lie on none now.
// One that lay on no side already keeps its stored geometry, as it had.
std::vector<int> CordoliSenzaLato(const Parete& parete, const Parete& prima) {
    std::vector<int> senzaLato;
    const int ultima = std::min({parete.UltPosizione, static_cast<int>(parete.Posizioni.size()) - 1,
                                 static_cast<int>(prima.Posizioni.size()) - 1});
    for (int i = 0; i <= ultima; ++i)
        if (parete.Posizioni[i].Tipo == Cordolo && parete.Posizioni[i].LatoPerimetro < 0 &&
            prima.Posizioni[i].LatoPerimetro >= 0)
            senzaLato.push_back(i);
    return senzaLato;
}

// A removal told to the engineer: the position's number as the design was
// opened, and whether it was a ring beam or a zone.
struct Eliminata {
    int Numero = 0;
    bool DiCordolo = false;

    auto operator<=>(const Eliminata&) const = default;
};

// Removes the ring beams (indexes as the design was opened) from a list
// from which the zones numbered zone have been removed already; gives every
// removal by number.
std::vector<Eliminata> EliminaCordoli(Parete& parete, const std::vector<int>& cordoli, const std::vector<int>& zone) {
    std::vector<Eliminata> eliminate;
    for (const int numero : zone) eliminate.push_back({numero, false});
    for (const int i : std::views::reverse(cordoli)) {
        const auto prima = std::ranges::count_if(zone, [i](int numero) { return numero - 1 < i; });
        (void)EliminaPosizione(parete, i - static_cast<int>(prima));
        eliminate.push_back({i + 1, true});
    }
    std::ranges::sort(eliminate);
    return eliminate;
}

}  // namespace

AnelliParete AnelliSulContornoDelFile(const Parete& parete) {
    const std::vector<Punto>& contorno = parete.ContornoDelFile;
    const AnelliParete nudi{contorno, contorno, contorno};
    Parete prova = parete;
    ImpostaAnelli(prova, nudi);
    CalcolaEstensione(prova);
    const int solai = std::min(prova.UltSolaio + 1, static_cast<int>(prova.Solai.size()));
    for (int k = 0; k < solai; ++k) {
        const SolaioParete& s = prova.Solai[k];
        AggiornaPerimetriSolaio(prova, s.Coordinata, s.Spessore1, s.Spessore2);
    }
    const int pareti = std::min(prova.UltParete + 1, static_cast<int>(prova.ParetiTrasversali.size()));
    for (int k = 0; k < pareti; ++k) {
        const SolaioParete& s = prova.ParetiTrasversali[k];
        AggiornaPerimetriParete(prova, s.Coordinata, s.Spessore1, s.Spessore2);
    }
    for (std::vector<Punto>* perimetro : {&prova.PerimetroEsterno, &prova.PerimetroInterno})
        for (Punto& v : *perimetro) v = VerticeScritto(v);
    if (!RendiContornoRegolare(prova).Rispettata) return nudi;
    return AnelliDi(prova);
}

bool ProgettoFuoriDalContorno(const Parete& parete) {
    const std::vector<Punto>& contorno = parete.ContornoDelFile;
    if (contorno.empty()) return false;
    const AnelliParete sulFile = AnelliSulContornoDelFile(parete);
    const ConfiniZone muro{{AnelloPreciso(sulFile.Esterno, Vertici(sulFile.Esterno))}, {}};
    const auto fuori = [&](const std::vector<Punto>& anello, int vertici) {
        return !AnelloNeiConfini(AnelloPreciso(anello, vertici), muro);
    };
    if (fuori(parete.Contorno, parete.NumPuntiContorno) || fuori(parete.PerimetroEsterno, parete.NumPuntiEst))
        return true;
    const int ultima = std::min({parete.UltPosizione, static_cast<int>(parete.Posizioni.size()) - 1,
                                 static_cast<int>(parete.PoligoniPos.size()) - 1});
    for (int i = 0; i <= ultima; ++i) {
        const PosizioneArm& pos = parete.Posizioni[i];
        if ((pos.Tipo == IntegrativaPiu || pos.Tipo == IntegrativaMeno) &&
            fuori(parete.PoligoniPos[i], pos.UltVerticeZona + 1))
            return true;
    }
    return false;
}

Esito AdattaAlContornoDelFile(Parete& parete, const AnelliParete& abbandonati, CausaAdattamento causa,
                              const Impostazioni& imp, InterfacciaFinestra& finestra,
                              const std::string& percorsoParete) {
    // The zones are cut from the wall they were drawn in to the new one, and
    // the ring beams follow their sides there, found anew on an outline that
    // is no edit of theirs.
    Parete prima = parete;
    ImpostaAnelli(prima, abbandonati);
    TrovaLatiCordoli(prima);
    ImpostaAnelli(parete, AnelliSulContornoDelFile(parete));
    parete.Posizioni = prima.Posizioni;
    (void)CordoliSeguonoPerimetro(parete, prima.PerimetroEsterno, prima.NumPuntiEst, NuovoPerimetro::AltroContorno);
    for (Parete* p : {&prima, &parete}) {
        CalcolaEstensione(*p);
        CalcolaContorniArmatura(*p);
    }
    const std::vector<int> senzaLato = CordoliSenzaLato(parete, prima);
    const ZoneTagliate tagliate = TagliaZoneAllaParete(parete, prima, imp);
    if (!tagliate.Risultato.Riuscito()) return tagliate.Risultato;
    const std::vector<Eliminata> eliminate = EliminaCordoli(parete, senzaLato, tagliate.Eliminate);

    finestra.Messaggio(causa == CausaAdattamento::ContornoCambiato ? MessaggioContornoAbbandonato(percorsoParete)
                                                                   : MessaggioArmaturaFuoriDalContorno(percorsoParete),
                       "Attenzione!", IconaMessaggio::Esclamazione);
    for (const Eliminata& e : eliminate)
        finestra.Messaggio(e.DiCordolo ? MessaggioCordoloEliminato(e.Numero) : MessaggioZonaEliminata(e.Numero),
                           "Attenzione!", IconaMessaggio::Esclamazione);
    return Esito::Ok();
}

namespace {

const char* const ValeIlContornoDelFile =
    "\nVale il contorno del file della parete: i perimetri sono stati riportati su di esso "
    "e le zone e i cordoli adattati alla parete.";

}  // namespace

std::string MessaggioContornoAbbandonato(const std::string& percorsoParete) {
    return "File " + percorsoParete +
           "\nIl contorno della parete non è più quello su cui era stata progettata l'armatura." +
           ValeIlContornoDelFile;
}

std::string MessaggioArmaturaFuoriDalContorno(const std::string& percorsoParete) {
    return "File " + percorsoParete + "\nL'armatura esce dal contorno della parete." + ValeIlContornoDelFile;
}

std::string MessaggioCordoloEliminato(int numero) {
    return "Il cordolo della Pos. " + std::to_string(numero) +
           " non ha più il suo lato nella parete ed è stato eliminato.";
}
