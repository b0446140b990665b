#include "design/ZoneNellaParete.h"

#include "design/ConfiniZone.h"
#include "design/EtichettaPosizione.h"
#include "design/GeometriaZona.h"
#include "design/ListaPosizioni.h"
#include "design/RegioneZona.h"
#include "model/FileArmature.h"
#include "model/Parete.h"

#include <algorithm>
#include <ranges>

namespace {

using Anello = std::vector<PuntoPreciso>;

// A zone within this of the new wall lies in it: the file keeps a zone's
// vertices to a thousandth of a cm.
constexpr double ScartoFile = 0.001;  // cm

// Side a-b of a zone lies in the wall: split where it meets a side of the
// outline or of an opening, each piece lies wholly in or out of the wall,
// as its middle does.
bool LatoNelMuro(PuntoPreciso a, PuntoPreciso b, const ConfiniZone& c) {
    std::vector<double> tagli{0.0, 1.0};
    const auto incontri = [&](const Anello& anello) {
        for (std::size_t i = 0; i < anello.size(); ++i) {
            const PuntoPreciso p = anello[i], q = anello[(i + 1) % anello.size()];
            const double den = (b.X - a.X) * (q.Y - p.Y) - (b.Y - a.Y) * (q.X - p.X);
            if (den == 0.0) continue;
            const double t = ((p.X - a.X) * (q.Y - p.Y) - (p.Y - a.Y) * (q.X - p.X)) / den;
            const double u = ((p.X - a.X) * (b.Y - a.Y) - (p.Y - a.Y) * (b.X - a.X)) / den;
            if (t > 0.0 && t < 1.0 && u >= 0.0 && u <= 1.0) tagli.push_back(t);
        }
    };
    for (const Anello& contorno : c.Contorni) incontri(contorno);
    for (const Anello& foro : c.Fori) incontri(foro);
    std::sort(tagli.begin(), tagli.end());
    for (std::size_t k = 0; k + 1 < tagli.size(); ++k) {
        const double t = (tagli[k] + tagli[k + 1]) / 2.0;
        if (!PuntoNelMuro({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}, c, ScartoFile))
            return false;
    }
    return true;
}

// A side traced there and back joins pieces or holes of a zone (a slit): it
// bounds no part of it.
bool Fessura(std::span<const PuntoPreciso> zona, std::size_t i) {
    const PuntoPreciso a = zona[i], b = zona[(i + 1) % zona.size()];
    for (std::size_t j = 0; j < zona.size(); ++j)
        if (zona[j] == b && zona[(j + 1) % zona.size()] == a) return true;
    return false;
}

// The stored zone lies in the new wall as far as the file can tell: its
// vertices and the sides that bound it do, and no vertex of the outline or
// of an opening lies inside it away from its sides (an opening within it).
bool ZonaNelMuro(std::span<const PuntoPreciso> zona, const ConfiniZone& c) {
    for (std::size_t i = 0; i < zona.size(); ++i) {
        if (!PuntoNelMuro(zona[i], c, ScartoFile)) return false;
        if (!Fessura(zona, i) && !LatoNelMuro(zona[i], zona[(i + 1) % zona.size()], c)) return false;
    }
    const auto entra = [&](const Anello& anello) {
        return std::any_of(anello.begin(), anello.end(), [&](PuntoPreciso v) {
            return PosizioneNellAnello(zona, v) == PosizioneInAnello::Dentro &&
                   DistanzaDalBordo(zona, v) > ScartoFile;
        });
    };
    return std::none_of(c.Contorni.begin(), c.Contorni.end(), entra) &&
           std::none_of(c.Fori.begin(), c.Fori.end(), entra);
}

enum class Taglio { Intatta, Tagliata, Vuota, Indefinita, Fallita };

struct ZonaTagliata {
    Taglio Esito = Taglio::Intatta;
    std::vector<PezzoZona> Pezzi;
};

// The stored zone i inside the new wall. A ring with slits is no region the
// geometry takes: its zone in the old wall stands for it.
ZonaTagliata TagliaZona(const Parete& parete, int i, const ConfiniZone& nuovi, const Parete& prima,
                        const ConfiniZone& vecchi, const Impostazioni& imp) {
    const PosizioneArm& pos = parete.Posizioni[i];
    const Anello memorizzato = AnelloPreciso(parete.PoligoniPos[i], pos.UltVerticeZona + 1);
    if (ZonaNelMuro(memorizzato, nuovi)) return {Taglio::Intatta, {}};
    std::vector<PezzoZona> prima_pezzi;
    if (AnelloSemplice(memorizzato)) {
        prima_pezzi.push_back({memorizzato, {}});
    } else {
        Anello zona;
        for (const Vertice& v : ZonaAllargata(pos, prima, imp)) zona.push_back({v.X, v.Y});
        RegioneCalcolata vecchia = RegioneZona(zona, vecchi);
        if (vecchia.Stato == StatoRegione::NonCalcolabile) return {Taglio::Fallita, {}};
        if (vecchia.Stato == StatoRegione::NonDefinita || vecchia.Pezzi.empty()) return {Taglio::Indefinita, {}};
        prima_pezzi = std::move(vecchia.Pezzi);
    }
    RegioneCalcolata nuova = TagliaRegione(prima_pezzi, nuovi);
    if (nuova.Stato == StatoRegione::NonCalcolabile) return {Taglio::Fallita, {}};
    if (nuova.Stato == StatoRegione::NonDefinita) return {Taglio::Indefinita, {}};
    if (nuova.Pezzi.empty()) return {Taglio::Vuota, {}};
    return {Taglio::Tagliata, std::move(nuova.Pezzi)};
}

// Stores the cut polygon of zone i with the extremes and centroid that
// follow from it; the leader stays where it crosses the bars.
void MemorizzaTaglio(Parete& parete, int i, const std::vector<PezzoZona>& pezzi) {
    std::vector<Punto> poligono;
    for (const PuntoPreciso& v : AnelloUnico(pezzi))
        poligono.push_back({static_cast<float>(v.X), static_cast<float>(v.Y)});
    PoligonoScritto(poligono);
    PosizioneArm pos = parete.Posizioni[i];
    CalcolaPosDirezioni(pos, poligono, false, parete);
    MemorizzaPosizione(parete, i, pos, poligono, pos.UltVerticeZona);
}

}  // namespace

ZoneTagliate TagliaZoneAllaParete(Parete& parete, const Parete& prima, const Impostazioni& imp) {
    const ConfiniZone nuovi = ConfiniDelleZone(parete), vecchi = ConfiniDelleZone(prima);
    ZoneTagliate r;
    std::vector<int> vuote;
    const int ultima = std::min({parete.UltPosizione, static_cast<int>(parete.Posizioni.size()) - 1,
                                 static_cast<int>(parete.PoligoniPos.size()) - 1});
    for (int i = 0; i <= ultima; ++i) {
        const int tipo = parete.Posizioni[i].Tipo;
        if (tipo != IntegrativaPiu && tipo != IntegrativaMeno) continue;
        ZonaTagliata taglio = TagliaZona(parete, i, nuovi, prima, vecchi, imp);
        switch (taglio.Esito) {
            case Taglio::Fallita:
                return {Esito::Errore("La zona della Pos. " + std::to_string(i + 1) +
                                      " non può essere adattata alla parete."),
                        false, {}};
            case Taglio::Vuota: vuote.push_back(i); break;
            case Taglio::Tagliata:
                MemorizzaTaglio(parete, i, taglio.Pezzi);
                r.Modificate = true;
                break;
            case Taglio::Intatta:
            case Taglio::Indefinita: break;
        }
    }
    // From the last, so that the indexes still to remove stay in place.
    for (const int i : std::views::reverse(vuote)) (void)EliminaPosizione(parete, i);
    for (const int i : vuote) r.Eliminate.push_back(i + 1);
    r.Modificate = r.Modificate || !vuote.empty();
    return r;
}

bool AnelloNeiConfini(std::span<const PuntoPreciso> anello, const ConfiniZone& confini) {
    return ZonaNelMuro(anello, confini);
}

bool CambiatiConfiniZone(const Parete& parete, const Parete& prima) {
    return ConfiniDelleZone(parete) != ConfiniDelleZone(prima);
}

std::string MessaggioZonaEliminata(int numero) {
    return "La zona della Pos. " + std::to_string(numero) + " è rimasta fuori dalla parete ed è stata eliminata.";
}
