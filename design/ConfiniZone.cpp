#include "design/ConfiniZone.h"

#include "model/Parete.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Anello = std::vector<PuntoPreciso>;

// The outline, each vertex the perimeter's vertex of its index moved in by
// the cover, is a true offset of the perimeter when it is a simple ring
// and every side of it runs the way the side it was moved from runs.
bool SpostamentoFedele(const Anello& contorno, const Anello& perimetro) {
    const std::size_t n = perimetro.size();
    if (n < 3 || contorno.size() < n || !AnelloSemplice(contorno)) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoPreciso a = perimetro[i], b = perimetro[(i + 1) % n];
        const PuntoPreciso c = contorno[i], d = contorno[(i + 1) % n];
        if (!((b.X - a.X) * (d.X - c.X) + (b.Y - a.Y) * (d.Y - c.Y) > 0.0)) return false;
    }
    return true;
}

// The outline where it is a true offset; else the wall within the cover,
// in pieces, none when all of it is narrower than two covers.
void Contorni(ConfiniZone& c, Anello contorno, const Anello& perimetro, double copriferro) {
    if (!SpostamentoFedele(contorno, perimetro)) {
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
