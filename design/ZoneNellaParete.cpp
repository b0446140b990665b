#include "design/ZoneNellaParete.h"

#include "design/ConfiniZone.h"
#include "design/EtichettaPosizione.h"
#include "design/GeometriaZona.h"
#include "design/ListaPosizioni.h"
#include "design/PoligoniBoost.h"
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
bool LatoNelMuro(PuntoPreciso a, PuntoPreciso b, const MuroIndicizzato& muro) {
    std::vector<double> tagli{0.0, 1.0};
    const auto incontri = [&](const AnelloIndicizzato& indice) {
        const std::span<const PuntoPreciso> anello = indice.Punti();
        // Only a side reaching the level of a-b can meet it.
        indice.LatiTra(std::min(a.Y, b.Y), std::max(a.Y, b.Y), [&](int lato) {
            const std::size_t i = static_cast<std::size_t>(lato);
            const PuntoPreciso p = anello[i], q = anello[(i + 1) % anello.size()];
            const double den = (b.X - a.X) * (q.Y - p.Y) - (b.Y - a.Y) * (q.X - p.X);
            if (den == 0.0) return;
            const double t = ((p.X - a.X) * (q.Y - p.Y) - (p.Y - a.Y) * (q.X - p.X)) / den;
            const double u = ((p.X - a.X) * (b.Y - a.Y) - (p.Y - a.Y) * (b.X - a.X)) / den;
            if (t > 0.0 && t < 1.0 && u >= 0.0 && u <= 1.0) tagli.push_back(t);
        });
    };
    for (const AnelloIndicizzato& contorno : muro.Contorni()) incontri(contorno);
    for (const AnelloIndicizzato& foro : muro.Fori()) incontri(foro);
    std::sort(tagli.begin(), tagli.end());
    for (std::size_t k = 0; k + 1 < tagli.size(); ++k) {
        const double t = (tagli[k] + tagli[k + 1]) / 2.0;
        if (!muro.Contiene({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}, ScartoFile)) return false;
    }
    return true;
}

// The sides of a zone traced there and back (slits), which join pieces or
// holes of it and bound no part of it: sides sorted by their ends, so that
// each finds its reverse by a search.
class Fessure {
public:
    explicit Fessure(const Anello& zona) : zona_(zona) {
        for (std::size_t i = 0; i < zona.size(); ++i) lati_.push_back(Lato(i));
        std::sort(lati_.begin(), lati_.end());
    }

    [[nodiscard]] bool Fessura(std::size_t i) const {
        const auto [a, b] = Lato(i);
        return std::binary_search(lati_.begin(), lati_.end(), std::pair{b, a});
    }

private:
    using Chiave = std::pair<double, double>;
    [[nodiscard]] std::pair<Chiave, Chiave> Lato(std::size_t i) const {
        const PuntoPreciso a = zona_[i], b = zona_[(i + 1) % zona_.size()];
        return {{a.X, a.Y}, {b.X, b.Y}};
    }

    const Anello& zona_;
    std::vector<std::pair<Chiave, Chiave>> lati_;
};

// The stored zone lies in the new wall as far as the file can tell: its
// vertices and the sides that bound it do, and no vertex of the outline or
// of an opening lies inside it away from its sides (an opening within it).
bool ZonaNelMuro(const Anello& zona, const MuroIndicizzato& muro) {
    const Fessure fessure(zona);
    for (std::size_t i = 0; i < zona.size(); ++i) {
        if (!muro.Contiene(zona[i], ScartoFile)) return false;
        if (!fessure.Fessura(i) && !LatoNelMuro(zona[i], zona[(i + 1) % zona.size()], muro)) return false;
    }
    const AnelloIndicizzato dentroZona(zona);
    const auto entra = [&](const AnelloIndicizzato& anello) {
        return std::any_of(anello.Punti().begin(), anello.Punti().end(), [&](PuntoPreciso v) {
            return dentroZona.Posizione(v) == PosizioneInAnello::Dentro &&
                   !(dentroZona.DistanzaEntro(v, ScartoFile) <= ScartoFile);
        });
    };
    return std::none_of(muro.Contorni().begin(), muro.Contorni().end(), entra) &&
           std::none_of(muro.Fori().begin(), muro.Fori().end(), entra);
}

enum class Taglio { Intatta, Tagliata, Vuota, Indefinita, Fallita };

struct ZonaTagliata {
    Taglio Esito = Taglio::Intatta;
    std::vector<PezzoZona> Pezzi;
};

// The stored zone i inside the new wall. A ring with slits is no region the
// geometry takes: its zone in the old wall stands for it.
ZonaTagliata TagliaZona(const Parete& parete, int i, const ConfiniZone& nuovi, const MuroIndicizzato& muro,
                        const Parete& prima, const ConfiniZone& vecchi, const Impostazioni& imp) {
    const PosizioneArm& pos = parete.Posizioni[i];
    const Anello memorizzato = AnelloPreciso(parete.PoligoniPos[i], pos.UltVerticeZona + 1);
    if (ZonaNelMuro(memorizzato, muro)) return {Taglio::Intatta, {}};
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

namespace pb = PoligoniBoost;

pb::bg::model::segment<pb::PuntoBg> Richiamo(const PosizioneArm& pos) {
    return {{pos.Richiamo[0], pos.Richiamo[1]}, {pos.Richiamo[2], pos.Richiamo[3]}};
}

double DistanzaEtichetta(const PosizioneArm& pos) {
    return pb::bg::distance(pb::PuntoBg{pos.XEtichetta, pos.YEtichetta}, Richiamo(pos));
}

// The leader of pos meets one of the pieces of its zone, and its label lies
// no farther from it than the layout of a new zone puts it (fresca).
bool EtichettaSullaZona(const PosizioneArm& pos, const PosizioneArm& fresca, const std::vector<PezzoZona>& pezzi) {
    constexpr double Scarto = 0.5;  // cm
    const bool sullaZona = std::ranges::any_of(pezzi, [&](const PezzoZona& pezzo) {
        pb::PoligonoBg esterno;
        return pb::Poligono(pezzo.Esterno, esterno) && pb::bg::intersects(Richiamo(pos), esterno);
    });
    return sullaZona && DistanzaEtichetta(pos) <= DistanzaEtichetta(fresca) + Scarto;
}

// Stores the cut polygon of zone i with the extremes and centroid that
// follow from it; the leader stays where it crosses the bars, and is laid
// out afresh, with its label, where the cut left either off the zone.
void MemorizzaTaglio(Parete& parete, int i, const std::vector<PezzoZona>& pezzi) {
    std::vector<Punto> poligono;
    for (const PuntoPreciso& v : AnelloUnico(pezzi))
        poligono.push_back({static_cast<float>(v.X), static_cast<float>(v.Y)});
    PoligonoScritto(poligono);
    PosizioneArm pos = parete.Posizioni[i], fresca = pos;
    CalcolaPosDirezioni(pos, poligono, false, parete);
    CalcolaPosDirezioni(fresca, poligono, true, parete);
    if (!EtichettaSullaZona(pos, fresca, pezzi)) pos = fresca;
    MemorizzaPosizione(parete, i, pos, poligono, pos.UltVerticeZona);
}

}  // namespace

ZoneTagliate TagliaZoneAllaParete(Parete& parete, const Parete& prima, const Impostazioni& imp) {
    const ConfiniZone &nuovi = parete.Confini, &vecchi = prima.Confini;
    const MuroIndicizzato muro(nuovi);
    ZoneTagliate r;
    std::vector<int> vuote;
    const int ultima = std::min({parete.UltPosizione, static_cast<int>(parete.Posizioni.size()) - 1,
                                 static_cast<int>(parete.PoligoniPos.size()) - 1});
    for (int i = 0; i <= ultima; ++i) {
        const int tipo = parete.Posizioni[i].Tipo;
        if (tipo != IntegrativaPiu && tipo != IntegrativaMeno) continue;
        ZonaTagliata taglio = TagliaZona(parete, i, nuovi, muro, prima, vecchi, imp);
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

bool AnelloNeiConfini(const std::vector<PuntoPreciso>& anello, const ConfiniZone& confini) {
    return ZonaNelMuro(anello, MuroIndicizzato(confini));
}

bool CambiatiConfiniZone(const Parete& parete, const Parete& prima) {
    return parete.Confini != prima.Confini;
}

std::string MessaggioZonaEliminata(int numero) {
    return "La zona della Pos. " + std::to_string(numero) + " è rimasta fuori dalla parete ed è stata eliminata.";
}
