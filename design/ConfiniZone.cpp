#include "design/ConfiniZone.h"

#include "design/AnelloIndicizzato.h"
#include "design/InternoAlCopriferro.h"
#include "design/PredicatiEsatti.h"
#include "model/Parete.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Anello = std::vector<PuntoPreciso>;

// Within this a vertex of the outline lies the cover from a side (cm): far
// above the rounding of its float vertices.
constexpr double TolleranzaCopriferro = 0.01;

// The outline, each vertex the perimeter's vertex of its index moved in by
// the cover, is a true offset of the perimeter when it is a simple ring
// inside the perimeter and every side of it runs the way the side it was
// moved from runs, the cover to its right. A wall narrower than two covers
// all over (a sliver of a triangle) turns the outline inside out, and turned
// round to run clockwise its sides run the perimeter's way again: it then
// reaches out of the wall. Two sides that meet almost straight back (a slit
// narrower than two covers) have no crossing to move their vertex to: the
// sides of the outline beside it then run askew, nearer than the cover.
bool SpostamentoFedele(const Anello& contorno, const Anello& perimetro, double copriferro) {
    const std::size_t n = perimetro.size();
    if (n < 3 || contorno.size() < n) return false;
    const AnelloIndicizzato muro(perimetro);
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoPreciso a = perimetro[i], b = perimetro[(i + 1) % n];
        const PuntoPreciso c = contorno[i], d = contorno[(i + 1) % n];
        if (!((b.X - a.X) * (d.X - c.X) + (b.Y - a.Y) * (d.Y - c.Y) > 0.0)) return false;
        if (muro.Posizione(c) != PosizioneInAnello::Dentro) return false;
        const double dx = b.X - a.X, dy = b.Y - a.Y, lunghezza = std::hypot(dx, dy);
        for (const PuntoPreciso q : {c, d}) {
            const double destra = (dy * (q.X - a.X) - dx * (q.Y - a.Y)) / lunghezza;
            if (!(std::fabs(destra - copriferro) <= TolleranzaCopriferro)) return false;
        }
    }
    // Last: an outline folded over a finely meshed top fails the sides' tests
    // at once, where the validity test would first gather its every crossing.
    return AnelloSemplice(contorno);
}

// The outline where it is a true offset; else the wall within the cover,
// in pieces, none when all of it is narrower than two covers.
void Contorni(ConfiniZone& c, Anello contorno, const Anello& perimetro, double copriferro) {
    if (!SpostamentoFedele(contorno, perimetro, copriferro)) {
        RegioneCalcolata interno = InternoAlCopriferro(perimetro, copriferro);
        if (interno.Stato == StatoRegione::Calcolata) {
            for (PezzoZona& pezzo : interno.Pezzi) {
                c.Contorni.push_back(std::move(pezzo.Esterno));
                // No part of the wall, as an opening is not.
                for (Anello& buco : pezzo.Buchi) c.Fori.push_back(std::move(buco));
            }
            return;
        }
        // A perimeter that is no simple polygon, or beyond what the
        // computation holds: the outline as it stands.
    }
    c.Contorni.push_back(std::move(contorno));
}

}  // namespace

std::vector<PuntoPreciso> AnelloPreciso(const std::vector<Punto>& punti, int n) {
    Anello r;
    const int quanti = std::clamp(n, 0, static_cast<int>(punti.size()));
    r.reserve(static_cast<std::size_t>(quanti));
    for (int i = 0; i < quanti; ++i) r.push_back({punti[i].X, punti[i].Y});
    return r;
}

ConfiniZone ConfiniDelleZone(const Parete& p) {
    ConfiniZone c;
    Contorni(c, AnelloPreciso(p.ContornoArmatura, p.NumPuntiEst + 1), AnelloPreciso(p.PerimetroEsterno, p.NumPuntiEst),
             p.Copriferro);
    const int aperture = std::min({p.NumAperture, static_cast<int>(p.ForiArmatura.size()),
                                   static_cast<int>(p.PuntiApertura.size())});
    for (int k = 0; k < aperture; ++k) {
        Anello foro = AnelloPreciso(p.ForiArmatura[k], p.PuntiApertura[k]);
        if (foro.size() >= 3) c.Fori.push_back(std::move(foro));
    }
    return c;
}
