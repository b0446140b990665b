#include "ControlloZone.h"

#include "design/ArmaturaPosizioni.h"
#include "design/ArmaturaPosizioniScansione.h"
#include "design/PredicatiEsatti.h"
#include "design/RegioneZona.h"
#include "model/Geometria.h"
#include "model/Parete.h"

#include "RegioneDiProva.h"
#include "TelaRegistrata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

RegioneDiProva RegioneDi(const Parete& p) {
    RegioneDiProva r{Precisi(p.ContornoArmatura, p.NumPuntiEst), {}};
    for (int k = 0; k < p.NumAperture; ++k) r.Fori.push_back(Precisi(p.ForiArmatura[k], p.PuntiApertura[k]));
    return r;
}

RegioneDiProva MuroCopertoDi(const Parete& p) {
    RegioneDiProva r = RegioneDi(p);
    r.Contorno = Precisi(p.PerimetroEsterno, p.NumPuntiEst);
    r.Copriferro = p.Copriferro;
    return r;
}

// The reinforcement outline is the outer perimeter with each side moved in
// by the cover: a simple ring whose sides run the way the perimeter's do.
// Where a part of the wall is narrower than two covers it folds over.
bool ContornoFedele(const Parete& p) {
    const AnelloEsatto contorno = Precisi(p.ContornoArmatura, p.NumPuntiEst);
    const AnelloEsatto perimetro = Precisi(p.PerimetroEsterno, p.NumPuntiEst);
    if (!AnelloSemplice(contorno)) return false;
    for (std::size_t i = 0; i < perimetro.size(); ++i) {
        const std::size_t j = (i + 1) % perimetro.size();
        if ((perimetro[j].X - perimetro[i].X) * (contorno[j].X - contorno[i].X) +
                (perimetro[j].Y - perimetro[i].Y) * (contorno[j].Y - contorno[i].Y) <=
            0.0)
            return false;
    }
    return true;
}

// A side traced there and back (a slit) joins pieces or holes and bounds no area.
bool Fessura(const AnelloEsatto& z, std::size_t i) {
    const PuntoPreciso a = z[i], b = z[(i + 1) % z.size()];
    for (std::size_t j = 0; j < z.size(); ++j)
        if (z[j] == b && z[(j + 1) % z.size()] == a) return true;
    return false;
}

// The zone lies within the region: every side that bounds it lies in the
// region, and it holds no opening (a hole of the region it encloses).
testing::AssertionResult ZonaNellaRegione(const AnelloEsatto& z, const RegioneDiProva& r) {
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (Fessura(z, i)) continue;
        const PuntoPreciso a = z[i], b = z[(i + 1) % z.size()];
        if (!r.ContieneSegmento(a, b))
            return testing::AssertionFailure() << "side (" << a.X << ", " << a.Y << ")-(" << b.X << ", " << b.Y
                                               << ") leaves the wall";
    }
    for (const AnelloEsatto& foro : r.Fori) {
        PuntoPreciso centro{0, 0};
        for (const PuntoPreciso& v : foro) centro = {centro.X + v.X / foro.size(), centro.Y + v.Y / foro.size()};
        if (PosizioneNellAnello(z, centro) == PosizioneInAnello::Dentro)
            return testing::AssertionFailure() << "holds the opening around (" << centro.X << ", " << centro.Y << ")";
    }
    return testing::AssertionSuccess();
}

bool NellaZona(const AnelloEsatto& z, PuntoPreciso p) {
    return PosizioneNellAnello(z, p) != PosizioneInAnello::Fuori || DistanzaDalBordo(z, p) <= TolleranzaRegione;
}

// Every zone in the wall within the cover, and in the reinforcement outline
// where that is the wall's, and every bar of it inside it and in the wall;
// the bill of the zones is the measure of the bars drawn, as many as each
// zone's label counts.
}  // namespace

void ControllaZone(const Parete& p, const Impostazioni& imp) {
    const RegioneDiProva regione = RegioneDi(p), muro = MuroCopertoDi(p);
    const bool fedele = ContornoFedele(p);
    std::array<int, 2> barreFaccia{};
    for (int i = 0; i <= p.UltPosizione; ++i) {
        const PosizioneArm& pos = p.Posizioni[i];
        if (pos.Tipo != IntegrativaPiu && pos.Tipo != IntegrativaMeno) continue;
        SCOPED_TRACE("Pos. " + std::to_string(i + 1));
        const AnelloEsatto z = Precisi(p.PoligoniPos[i], pos.UltVerticeZona + 1);
        if (fedele) {
            EXPECT_TRUE(ZonaNellaRegione(z, regione));
        }
        EXPECT_TRUE(ZonaNellaRegione(z, muro)) << "within the cover";
        const std::optional<ZonaRuotata> zona = RuotaZona(p, i);
        ASSERT_TRUE(zona.has_value());
        int barre = 0;
        PercorriZona(*zona, {}, pos.Passo, FineScansione::PrimaDelBordo, [&](const LineaZona& l) {
            for (const FerroZona& f : l.Ferri.Ferri) {
                ++barre;
                PuntoPreciso estremi[2];
                for (int e = 0; e < 2; ++e) {
                    float x = 0, y = 0;
                    RuotaDaDirezione(zona->Direzione, e == 0 ? f.Inizio : f.Fine, l.YLinea, x, y);
                    estremi[e] = {x, y};
                }
                const PuntoPreciso medio{(estremi[0].X + estremi[1].X) / 2, (estremi[0].Y + estremi[1].Y) / 2};
                EXPECT_TRUE(NellaZona(z, estremi[0]) && NellaZona(z, estremi[1]) && NellaZona(z, medio))
                    << "bar (" << estremi[0].X << ", " << estremi[0].Y << ")-(" << estremi[1].X << ", "
                    << estremi[1].Y << ")";
                if (fedele) {
                    EXPECT_TRUE(regione.ContieneSegmento(estremi[0], estremi[1]));
                }
                EXPECT_TRUE(muro.ContieneSegmento(estremi[0], estremi[1])) << "within the cover";
            }
        });
        EXPECT_EQ(barre, ContaBarreZona(p, pos, p.PoligoniPos[i]).Numero);
        barreFaccia[static_cast<std::size_t>(pos.Tipo)] += barre;
    }
    for (int faccia = 0; faccia < 2; ++faccia) {
        // What the plan draws, on the layers of the bars.
        BancoDisegno banco;
        banco.Imp = imp;
        banco.Imp.ScalaDxf = 1.0f;
        ArmaturaPosizioni(p, 0, 0, faccia, banco.InDxf());
        int disegnate = 0;
        for (const EntitaDxf& e : banco.Flusso.DiTipo("LINE"))
            if (e.Layer == "ARM_INTEGR1" || e.Layer == "ARM_INTEGR2") ++disegnate;
        EXPECT_EQ(disegnate, barreFaccia[static_cast<std::size_t>(faccia)]) << "face " << faccia;
        // The bill is not left behind by the change.
        const auto misura = MisuraArmaturaPosizioni(p, imp, faccia);
        ASSERT_TRUE(misura.has_value());
        for (const LunghezzaPosizione& l : *misura)
            EXPECT_EQ(p.Posizioni[l.Indice].LungTotale, l.LungTotale) << "Pos. " << l.Indice + 1;
    }
}

