#include "design/ContornoAbbandonato.h"

#include "design/ConfiniZone.h"
#include "design/ContorniArmatura.h"
#include "design/CordoliPerimetro.h"
#include "design/ListaPosizioni.h"
#include "design/PoligoniBoost.h"
#include "design/QuoteNellaParete.h"
#include "design/ZoneNellaParete.h"
#include "drawing/QuoteFormato.h"
#include "drawing/SolaiPareti.h"
#include "model/BandaCordolo.h"
#include "model/Estensione.h"
#include "model/FileArmature.h"
#include "model/Finestra.h"
#include "model/Numeri.h"
#include "model/Parete.h"
#include "model/RegolaContorno.h"

#include <algorithm>
#include <cmath>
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

// The vertices of ring beam i's polygon, as many as it has: one cut to the
// concrete has more than the band's four.
int VerticiCordolo(const Parete& parete, int i) {
    return std::min(parete.Posizioni[i].UltVerticeZona, static_cast<int>(parete.PoligoniPos[i].size()) - 1);
}

// The area a ring beam's polygon shares with the openings of a wall.
double AreaNelleAperture(const Parete& parete, int i) {
    namespace pb = PoligoniBoost;
    pb::PoligonoBg cordolo;
    if (!pb::Poligono(AnelloPreciso(parete.PoligoniPos[i], VerticiCordolo(parete, i)), cordolo)) return 0.0;
    double area = 0.0;
    for (const std::vector<Punto>& foro : ApertureDi(parete)) {
        pb::PoligonoBg apertura;
        if (!pb::Poligono(AnelloPreciso(foro, static_cast<int>(foro.size()) - 1), apertura)) continue;
        pb::RegioneBg comune;
        pb::bg::intersection(cordolo, apertura, comune);
        area += pb::bg::area(comune);
    }
    return area;
}

// The ring beams that reach into the openings of the wall farther than they
// reached into those of the wall before: beyond the tenth of a cm the files
// keep of a band, along the beam's longest side.
std::vector<int> CordoliNelleAperture(const Parete& parete, const Parete& prima) {
    std::vector<int> dentro;
    const int ultima = std::min({parete.UltPosizione, static_cast<int>(parete.Posizioni.size()) - 1,
                                 static_cast<int>(parete.PoligoniPos.size()) - 1});
    for (int i = 0; i <= ultima; ++i) {
        if (parete.Posizioni[i].Tipo != Cordolo || VerticiCordolo(parete, i) < 3) continue;
        const std::vector<Punto>& p = parete.PoligoniPos[i];
        double lato = 0.0;
        for (int k = 0; k < VerticiCordolo(parete, i); ++k)
            lato = std::max(lato, std::hypot(double(p[k + 1].X) - p[k].X, double(p[k + 1].Y) - p[k].Y));
        if (AreaNelleAperture(parete, i) > AreaNelleAperture(prima, i) + 0.1 * lato) dentro.push_back(i);
    }
    return dentro;
}

// A removal told to the engineer: the position's number as the design was
// opened, and what it was.
enum class Rimossa { Zona, CordoloSenzaLato, CordoloNellApertura };

struct Eliminata {
    int Numero = 0;
    Rimossa Cosa = Rimossa::Zona;

    auto operator<=>(const Eliminata&) const = default;
};

// Removes the ring beams (indexes as the design was opened, each with why)
// from a list from which the zones numbered zone have been removed already;
// gives every removal by number.
std::vector<Eliminata> EliminaCordoli(Parete& parete, const std::vector<Eliminata>& cordoli,
                                      const std::vector<int>& zone) {
    std::vector<Eliminata> eliminate;
    for (const int numero : zone) eliminate.push_back({numero, Rimossa::Zona});
    for (const Eliminata& c : std::views::reverse(cordoli)) {
        const int i = c.Numero - 1;
        const auto prima = std::ranges::count_if(zone, [i](int numero) { return numero - 1 < i; });
        (void)EliminaPosizione(parete, i - static_cast<int>(prima));
        eliminate.push_back(c);
    }
    std::ranges::sort(eliminate);
    return eliminate;
}

// The ring beams to remove, by number and in order: those whose side is
// gone, then those that reach into an opening.
std::vector<Eliminata> CordoliDaEliminare(const Parete& parete, const Parete& prima) {
    std::vector<Eliminata> cordoli;
    for (const int i : CordoliSenzaLato(parete, prima)) cordoli.push_back({i + 1, Rimossa::CordoloSenzaLato});
    for (const int i : CordoliNelleAperture(parete, prima))
        if (std::ranges::none_of(cordoli, [i](const Eliminata& c) { return c.Numero == i + 1; }))
            cordoli.push_back({i + 1, Rimossa::CordoloNellApertura});
    std::ranges::sort(cordoli);
    return cordoli;
}

std::string MessaggioEliminata(const Eliminata& e) {
    switch (e.Cosa) {
        case Rimossa::Zona: break;
        case Rimossa::CordoloSenzaLato: return MessaggioCordoloEliminato(e.Numero);
        case Rimossa::CordoloNellApertura: return MessaggioCordoloNellApertura(e.Numero);
    }
    return MessaggioZonaEliminata(e.Numero);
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

Esito AdattaAllaParete(Parete& parete, const ParetePrecedente& precedente, const Impostazioni& imp,
                       InterfacciaFinestra& finestra, const std::string& percorsoParete) {
    // The zones are cut from the wall they were drawn in to the new one, and
    // the ring beams follow their sides there, found anew on an outline that
    // is no edit of theirs.
    Parete prima = parete;
    if (precedente.Anelli) ImpostaAnelli(prima, *precedente.Anelli);
    if (precedente.Aperture) ImpostaAperture(prima, *precedente.Aperture);
    TrovaLatiCordoli(prima);
    if (precedente.Anelli) {
        ImpostaAnelli(parete, AnelliSulContornoDelFile(parete));
        parete.Posizioni = prima.Posizioni;
        if (!CordoliSeguonoPerimetro(parete, prima.PerimetroEsterno, prima.NumPuntiEst, NuovoPerimetro::AltroContorno))
            TrovaLatiCordoli(parete);
    }
    for (Parete* p : {&prima, &parete}) {
        CalcolaEstensione(*p);
        CalcolaContorniArmatura(*p);
    }
    const std::vector<Eliminata> cordoli = CordoliDaEliminare(parete, prima);
    const ZoneTagliate tagliate = TagliaZoneAllaParete(parete, prima, imp);
    if (!tagliate.Risultato.Riuscito()) return tagliate.Risultato;
    const std::vector<Eliminata> eliminate = EliminaCordoli(parete, cordoli, tagliate.Eliminate);
    const std::vector<int> quote = AdattaQuote(parete, prima, FormatoQuoteDa(imp));

    const auto avvisa = [&](const std::string& testo) {
        finestra.Messaggio(testo, "Attenzione!", IconaMessaggio::Esclamazione);
    };
    if (precedente.Anelli)
        avvisa(precedente.Causa == CausaAdattamento::ContornoCambiato
                   ? MessaggioContornoAbbandonato(percorsoParete)
                   : MessaggioArmaturaFuoriDalContorno(percorsoParete));
    if (precedente.Aperture) avvisa(MessaggioApertureCambiate(percorsoParete, precedente.Confronto));
    for (const Eliminata& e : eliminate) avvisa(MessaggioEliminata(e));
    for (const int numero : quote) avvisa(MessaggioQuotaEliminata(numero));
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

std::string MessaggioApertureCambiate(const std::string& percorsoParete, const ConfrontoAperture& confronto) {
    std::string cambi;
    const auto elenca = [&](const std::vector<int>& numeri, const std::string& come) {
        for (const int n : numeri) cambi += (cambi.empty() ? "" : "; ") + ("apertura n. " + std::to_string(n)) + come;
    };
    elenca(confronto.Cambiate, " spostata o ridimensionata");
    elenca(confronto.Aggiunte, " aggiunta");
    elenca(confronto.Tolte, " del progetto tolta");
    return "File " + percorsoParete +
           "\nLe aperture della parete non sono più quelle su cui era stata progettata l'armatura: " + cambi +
           ".\nLe zone e i cordoli sono stati adattati alla parete.";
}

std::string MessaggioPareteSpostata(const std::string& percorsoParete, PuntoPreciso spostamento) {
    return "File " + percorsoParete + "\nLa parete è stata spostata di (" + FormatoDecDoppia(spostamento.X, 3) +
           ", " + FormatoDecDoppia(spostamento.Y, 3) + ") cm: l'armatura è stata spostata con essa.";
}

std::string MessaggioQuotaEliminata(int numero) {
    return "La quota n. " + std::to_string(numero) + " non misura più la parete ed è stata eliminata.";
}

std::string MessaggioCordoloNellApertura(int numero) {
    return "Il cordolo della Pos. " + std::to_string(numero) + " entra in un'apertura della parete ed è stato eliminato.";
}

std::string MessaggioCordoloEliminato(int numero) {
    return "Il cordolo della Pos. " + std::to_string(numero) +
           " non ha più il suo lato nella parete ed è stato eliminato.";
}
