#include "ControlloZone.h"

#include "design/ArmaturaPosizioni.h"
#include "design/ArmaturaPosizioniScansione.h"
#include "design/PredicatiEsatti.h"
#include "design/RegioneZona.h"
#include "model/Geometria.h"
#include "model/Parete.h"

#include "TelaRegistrata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Anello = std::vector<PuntoPreciso>;

constexpr double Tolleranza = 0.01;  // cm

Anello Precisi(const std::vector<Punto>& punti, int n) {
    Anello r;
    for (int i = 0; i < n && i < static_cast<int>(punti.size()); ++i) r.push_back({punti[i].X, punti[i].Y});
    return r;
}

double DistanzaDalBordo(const Anello& anello, PuntoPreciso p) {
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const PuntoPreciso a = anello[i], b = anello[(i + 1) % anello.size()];
        const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy));
    }
    return d;
}

double DistanzaSegmenti(PuntoPreciso a, PuntoPreciso b, PuntoPreciso c, PuntoPreciso d) {
    if (IncrocioProprio(a, b, c, d)) return 0.0;
    return std::min({DistanzaDalBordo({c, d}, a), DistanzaDalBordo({c, d}, b), DistanzaDalBordo({a, b}, c),
                     DistanzaDalBordo({a, b}, d)});
}

// The reinforcement outline less the enlarged openings; or the wall within
// the cover: inside the outer perimeter at least the cover from every side
// of it, less the enlarged openings.
struct Regione {
    Anello Contorno;
    std::vector<Anello> Fori;
    double Copriferro = 0.0;  // from the sides of Contorno

    bool Contiene(PuntoPreciso p) const {
        if (PosizioneNellAnello(Contorno, p) == PosizioneInAnello::Fuori && DistanzaDalBordo(Contorno, p) > Tolleranza)
            return false;
        return std::none_of(Fori.begin(), Fori.end(), [&](const Anello& foro) {
            return PosizioneNellAnello(foro, p) == PosizioneInAnello::Dentro && DistanzaDalBordo(foro, p) > Tolleranza;
        });
    }

    // The segment split where it meets a side of the outline or of an
    // opening: every piece lies on one side of them, so its ends and middle
    // tell where it lies.
    bool ContieneSegmento(PuntoPreciso a, PuntoPreciso b) const {
        std::vector<double> t{0.0, 1.0};
        const auto tagli = [&](const Anello& anello) {
            for (std::size_t i = 0; i < anello.size(); ++i) {
                const PuntoPreciso c = anello[i], d = anello[(i + 1) % anello.size()];
                const double den = (b.X - a.X) * (d.Y - c.Y) - (b.Y - a.Y) * (d.X - c.X);
                if (std::fabs(den) < 1e-12) continue;
                const double s = ((c.X - a.X) * (d.Y - c.Y) - (c.Y - a.Y) * (d.X - c.X)) / den;
                const double u = ((c.X - a.X) * (b.Y - a.Y) - (c.Y - a.Y) * (b.X - a.X)) / den;
                if (s > 0 && s < 1 && u >= 0 && u <= 1) t.push_back(s);
            }
        };
        tagli(Contorno);
        for (const Anello& foro : Fori) tagli(foro);
        std::sort(t.begin(), t.end());
        const auto punto = [&](double s) { return PuntoPreciso{a.X + s * (b.X - a.X), a.Y + s * (b.Y - a.Y)}; };
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (!Contiene(punto(t[k]))) return false;
            if (k + 1 < t.size() && !Contiene(punto((t[k] + t[k + 1]) / 2))) return false;
        }
        for (std::size_t i = 0; Copriferro > 0.0 && i < Contorno.size(); ++i)
            if (DistanzaSegmenti(a, b, Contorno[i], Contorno[(i + 1) % Contorno.size()]) < Copriferro - Tolleranza)
                return false;
        return true;
    }
};

Regione RegioneDi(const Parete& p) {
    Regione r{Precisi(p.ContornoArmatura, p.NumPuntiEst), {}};
    for (int k = 0; k < p.NumAperture; ++k) r.Fori.push_back(Precisi(p.ForiArmatura[k], p.PuntiApertura[k]));
    return r;
}

Regione MuroCopertoDi(const Parete& p) {
    Regione r = RegioneDi(p);
    r.Contorno = Precisi(p.PerimetroEsterno, p.NumPuntiEst);
    r.Copriferro = p.Copriferro;
    return r;
}

// The reinforcement outline is the outer perimeter with each side moved in
// by the cover: a simple ring whose sides run the way the perimeter's do.
// Where a part of the wall is narrower than two covers it folds over.
bool ContornoFedele(const Parete& p) {
    const Anello contorno = Precisi(p.ContornoArmatura, p.NumPuntiEst);
    const Anello perimetro = Precisi(p.PerimetroEsterno, p.NumPuntiEst);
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
bool Fessura(const Anello& z, std::size_t i) {
    const PuntoPreciso a = z[i], b = z[(i + 1) % z.size()];
    for (std::size_t j = 0; j < z.size(); ++j)
        if (z[j] == b && z[(j + 1) % z.size()] == a) return true;
    return false;
}

// The zone lies within the region: every side that bounds it lies in the
// region, and it holds no opening (a hole of the region it encloses).
testing::AssertionResult ZonaNellaRegione(const Anello& z, const Regione& r) {
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (Fessura(z, i)) continue;
        const PuntoPreciso a = z[i], b = z[(i + 1) % z.size()];
        if (!r.ContieneSegmento(a, b))
            return testing::AssertionFailure() << "side (" << a.X << ", " << a.Y << ")-(" << b.X << ", " << b.Y
                                               << ") leaves the wall";
    }
    for (const Anello& foro : r.Fori) {
        PuntoPreciso centro{0, 0};
        for (const PuntoPreciso& v : foro) centro = {centro.X + v.X / foro.size(), centro.Y + v.Y / foro.size()};
        if (PosizioneNellAnello(z, centro) == PosizioneInAnello::Dentro)
            return testing::AssertionFailure() << "holds the opening around (" << centro.X << ", " << centro.Y << ")";
    }
    return testing::AssertionSuccess();
}

bool NellaZona(const Anello& z, PuntoPreciso p) {
    return PosizioneNellAnello(z, p) != PosizioneInAnello::Fuori || DistanzaDalBordo(z, p) <= Tolleranza;
}

// Every zone in the wall within the cover, and in the reinforcement outline
// where that is the wall's, and every bar of it inside it and in the wall;
// the bill of the zones is the measure of the bars drawn, as many as each
// zone's label counts.
}  // namespace

void ControllaZone(const Parete& p, const Impostazioni& imp) {
    const Regione regione = RegioneDi(p), muro = MuroCopertoDi(p);
    const bool fedele = ContornoFedele(p);
    std::array<int, 2> barreFaccia{};
    for (int i = 0; i <= p.UltPosizione; ++i) {
        const PosizioneArm& pos = p.Posizioni[i];
        if (pos.Tipo != IntegrativaPiu && pos.Tipo != IntegrativaMeno) continue;
        SCOPED_TRACE("Pos. " + std::to_string(i + 1));
        const Anello z = Precisi(p.PoligoniPos[i], pos.UltVerticeZona + 1);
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

