/*
 * Takes the distributed bars from the export drawing and checks where they lie. BarreDiffuse draws
 * each face into a recording bench and keeps the LINE entities of the two distributed layers.
 * EsaminaDiffusa tests each bar against its direction's layer region. It then checks the bar piece
 * by piece against the concrete regions of the outline and perimeters, passed the cover as
 * margins. Failures are counted and the first one is described.
 */
#include "ControlloDiffusa.h"

#include "design/ArmaturaDiffusa.h"
#include "model/Parete.h"

#include "RegioneDiProva.h"
#include "TelaRegistrata.h"

#include <algorithm>
#include <array>
#include <sstream>

std::vector<BarraDiffusa> BarreDiffuse(const Parete& p, const Impostazioni& imp) {
    std::vector<BarraDiffusa> barre;
    for (int lato = 0; lato < 2; ++lato) {
        BancoDisegno banco;
        banco.Imp = imp;
        // Scale 1 keeps the drawn coordinates in model cm, so bars compare directly with the
        // wall's rings.
        banco.Imp.ScalaDxf = 1.0f;
        ArmaturaDiffusa(p, 0.0f, 0.0f, lato, banco.InDxf());
        for (const EntitaDxf& e : banco.Flusso.DiTipo("LINE")) {
            if (e.Layer != "ARM_DIFFUSA1" && e.Layer != "ARM_DIFFUSA2") continue;
            // Values 0 and 1 are the start x and y, 2 and 3 the end; layer ARM_DIFFUSA1 maps to
            // direction index 0.
            barre.push_back({lato, e.Layer == "ARM_DIFFUSA1" ? 0 : 1, {e.Valori[0], e.Valori[1]},
                             {e.Valori[2], e.Valori[3]}});
        }
    }
    return barre;
}

namespace {

std::vector<AnelloEsatto> Aperture(const Parete& p) {
    std::vector<AnelloEsatto> aperture;
    for (int k = 0; k < p.NumAperture; ++k) {
        AnelloEsatto anello;
        for (int j = 0; j < p.PuntiApertura[k]; ++j) anello.push_back({p.XApertura(k, j), p.YApertura(k, j)});
        aperture.push_back(anello);
    }
    return aperture;
}

// Where the layers of both directions are laid.
std::array<RegioneDiProva, 2> Strati(const Parete& p) {
    std::vector<AnelloEsatto> allargate;
    // Layers avoid the enlarged openings in ForiArmatura, each read with its opening's vertex
    // count.
    for (int k = 0; k < p.NumAperture; ++k) allargate.push_back(Precisi(p.ForiArmatura[k], p.PuntiApertura[k]));
    return {RegioneDiProva{Precisi(p.ContornoDir1, p.NumPuntiArm), allargate},
            RegioneDiProva{Precisi(p.ContornoDir2, p.NumPuntiArm), allargate}};
}

// The concrete at the cover: within the outline or a perimeter, away from the openings.
std::array<RegioneDiProva, 3> Calcestruzzo(const Parete& p) {
    const std::vector<AnelloEsatto> aperture = Aperture(p);
    const double c = p.Copriferro;
    // All three regions share the plain openings and the same cover.
    return {RegioneDiProva{Precisi(p.Contorno, p.NumPuntiContorno), aperture, c, c},
            RegioneDiProva{Precisi(p.PerimetroEsterno, p.NumPuntiEst), aperture, c, c},
            RegioneDiProva{Precisi(p.PerimetroInterno, p.NumPuntiInt), aperture, c, c}};
}

// Each piece of the bar between the sides of the rings lies in one of them.
bool NelCalcestruzzo(const BarraDiffusa& b, const std::array<RegioneDiProva, 3>& calcestruzzo) {
    // Parameters 0 and 1 are the bar's ends; each crossing with a ring side adds a cut between
    // them.
    std::vector<double> t{0.0, 1.0};
    for (const RegioneDiProva& r : calcestruzzo) AggiungiTagli(b.A, b.B, r.Contorno, t);
    // Openings are taken from the first region only, since all three hold the same ones.
    for (const AnelloEsatto& foro : calcestruzzo[0].Fori) AggiungiTagli(b.A, b.B, foro, t);
    std::sort(t.begin(), t.end());
    const auto punto = [&](double s) { return PuntoPreciso{b.A.X + s * (b.B.X - b.A.X), b.A.Y + s * (b.B.Y - b.A.Y)}; };
    // A bar may pass from the outline into a perimeter: each piece between cuts needs just one
    // region holding it, not one region for the whole bar.
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        const PuntoPreciso da = punto(t[k]), a = punto(t[k + 1]);
        if (std::none_of(calcestruzzo.begin(), calcestruzzo.end(),
                         [&](const RegioneDiProva& r) { return r.ContieneSegmento(da, a); }))
            return false;
    }
    return true;
}

}  // namespace

EsameDiffusa EsaminaDiffusa(const Parete& p, const Impostazioni& imp) {
    const std::array<RegioneDiProva, 2> strati = Strati(p);
    const std::array<RegioneDiProva, 3> calcestruzzo = Calcestruzzo(p);
    EsameDiffusa esame;
    for (const BarraDiffusa& b : BarreDiffuse(p, imp)) {
        ++esame.Totale;
        // Direzione indexes the two layers, 0 for direction 1.
        const bool nelloStrato = strati[static_cast<std::size_t>(b.Direzione)].ContieneSegmento(b.A, b.B);
        if (nelloStrato && NelCalcestruzzo(b, calcestruzzo)) continue;
        // Every failure is counted, but only the first, met while Fuori is still 0, gets a
        // message.
        if (esame.Fuori++ > 0) continue;
        std::ostringstream t;
        t << (b.Lato == 0 ? "lato +" : "lato -") << " direction " << b.Direzione + 1 << " bar (" << b.A.X << ", "
          << b.A.Y << ")-(" << b.B.X << ", " << b.B.Y << ") "
          << (nelloStrato ? "not in the concrete at the cover" : "outside its layer's contour or in an opening");
        esame.Prima = t.str();
    }
    return esame;
}
