#include "ControlloTavola.h"

#include "drawing/TavolaSezioni.h"
#include "drawing/TavolaSezioniTelaio.h"
#include "model/Parete.h"

#include "TelaRegistrata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr double Tolleranza = 0.01;  // cm

// The direction section k cuts across.
int DirezioneTagliata(const Parete& p, int k) { return p.Sezioni[k].Orizzontale != 0 ? 0 : 1; }

// Where the segments a-b and c-d meet, as the parameter along c-d; none
// when they do not, or run along each other.
std::optional<double> Incontro(PuntoPreciso a, PuntoPreciso b, PuntoPreciso c, PuntoPreciso d) {
    const double den = (b.X - a.X) * (d.Y - c.Y) - (b.Y - a.Y) * (d.X - c.X);
    if (std::fabs(den) < 1e-12) return std::nullopt;
    const double s = ((c.X - a.X) * (d.Y - c.Y) - (c.Y - a.Y) * (d.X - c.X)) / den;
    const double u = ((c.X - a.X) * (b.Y - a.Y) - (c.Y - a.Y) * (b.X - a.X)) / den;
    if (s < 0.0 || s > 1.0 || u < 0.0 || u > 1.0) return std::nullopt;
    return u;
}

// The markers of the distributed bars of section k drawn on its own (no
// position, whose markers look the same), by face: abscissae along the
// section.
struct Marcatori {
    std::vector<double> Piu, Meno;
};

Marcatori MarcatoriDellaSezione(const Parete& p, const Impostazioni& imp, int k) {
    Parete sola = p;
    sola.Sezioni = {p.Sezioni[k]};
    sola.UltSezione = 0;
    sola.UltPosizione = -1;
    BancoDisegno banco;
    banco.Imp = imp;
    banco.Imp.ScalaDxf = 1.0f;
    DisTavolaSezioni(sola, 0.0f, 0.0f, banco.InDxf());
    // A vertical view alone stands at x0 from yV = y0 - (YmaxCornice -
    // YminCornice), a horizontal one alone 150 below y0.
    const bool verticale = sola.Sezioni[0].Orizzontale == 0;
    const TelaioSezione t = verticale ? TelaioVerticale(sola, 0.0f, sola.YminCornice - sola.YmaxCornice)
                                      : TelaioOrizzontale(sola, 0.0f, -150.0f);
    Marcatori m;
    for (const EntitaDxf& e : banco.Flusso.DiTipo("CIRCLE")) {
        if (e.Layer != "ARM_DIFFUSA1") continue;
        const double lungo = (verticale ? e.Valori[1] : e.Valori[0]) - t.Origine;
        const double attraverso = verticale ? e.Valori[0] : e.Valori[1];
        const bool unica = p.MagliaUnica != 0;
        if (std::fabs(attraverso - (unica ? t.RigaCentrale : t.RigaVicina)) < Tolleranza)
            m.Meno.push_back(lungo);
        else if (!unica && std::fabs(attraverso - t.RigaLontana) < Tolleranza)
            m.Piu.push_back(lungo);
        else
            ADD_FAILURE() << "section " << k + 1 << ": a marker off the rows of the distributed bars at ("
                          << e.Valori[0] << ", " << e.Valori[1] << ")";
    }
    std::sort(m.Piu.begin(), m.Piu.end());
    std::sort(m.Meno.begin(), m.Meno.end());
    return m;
}

// The nearest of the ascending values to x, infinitely far when there is none.
double Scarto(const std::vector<double>& valori, double x) {
    const auto i = std::lower_bound(valori.begin(), valori.end(), x);
    double d = INFINITY;
    if (i != valori.end()) d = *i - x;
    if (i != valori.begin()) d = std::min(d, x - *(i - 1));
    return d;
}

// The marker of a bar stands within passo of it, and further along by the
// bars' diameter (the sheet's runs start that far in): at most passo +
// diametro from it.
void ConfrontaFaccia(const std::vector<double>& barre, const std::vector<double>& marcatori, double passo,
                     double diametro, bool passoDellaPianta, const std::string& dove) {
    const double portata = passo + diametro + Tolleranza;
    for (const double b : barre)
        EXPECT_LE(Scarto(marcatori, b), portata) << dove << ": no marker for the bar at " << b;
    // Markers spaced otherwise than the bars stand where no bar is.
    if (!passoDellaPianta) return;
    // The sheet draws the first marker of a run whatever, even on a piece
    // shorter than a spacing: a marker with no bar is let be unless a
    // neighbour of its run has none either.
    std::vector<bool> senza;
    for (const double m : marcatori) senza.push_back(Scarto(barre, m) > portata);
    for (std::size_t i = 0; i < marcatori.size(); ++i) {
        const bool conPrecedente = i > 0 && senza[i - 1] && marcatori[i] - marcatori[i - 1] <= passo + Tolleranza;
        const bool conSeguente =
            i + 1 < marcatori.size() && senza[i + 1] && marcatori[i + 1] - marcatori[i] <= passo + Tolleranza;
        EXPECT_FALSE(senza[i] && (conPrecedente || conSeguente))
            << dove << ": no bar for the markers at " << marcatori[i] << " and next to it";
    }
}

}  // namespace

std::vector<double> BarreTagliate(const Parete& p, const std::vector<BarraDiffusa>& barre, int k, int lato) {
    const LineaSezione& s = p.Sezioni[k];
    const PuntoPreciso c{s.P0.X, s.P0.Y}, d{s.P1.X, s.P1.Y};
    std::vector<double> ascisse;
    for (const BarraDiffusa& b : barre) {
        if (b.Lato != lato || b.Direzione != DirezioneTagliata(p, k)) continue;
        if (const std::optional<double> u = Incontro(b.A, b.B, c, d))
            ascisse.push_back(s.Orizzontale != 0 ? c.X + *u * (d.X - c.X) : c.Y + *u * (d.Y - c.Y));
    }
    std::sort(ascisse.begin(), ascisse.end());
    return ascisse;
}

int BarreTagliateInPianta(const Parete& p, const Impostazioni& imp) {
    const std::vector<BarraDiffusa> barre = BarreDiffuse(p, imp);
    std::size_t n = 0;
    for (int k = 0; k <= p.UltSezione; ++k)
        for (int lato = 0; lato < 2; ++lato) n += BarreTagliate(p, barre, k, lato).size();
    return static_cast<int>(n);
}

void ControllaTavola(const Parete& p, const Impostazioni& imp) {
    const std::vector<BarraDiffusa> barre = BarreDiffuse(p, imp);
    const double seno = std::sin(static_cast<double>(p.AngoloArm2));
    for (int k = 0; k <= p.UltSezione; ++k) {
        const Marcatori m = MarcatoriDellaSezione(p, imp, k);
        const bool dir1 = DirezioneTagliata(p, k) == 0;
        const std::string dove = "section " + std::to_string(k + 1);
        // The plan lays its bars along the axes, the layer's spacing apart
        // along the section's abscissa; the sheet spaces its markers so only
        // with direction 2 at a right angle.
        const bool passoDellaPianta = std::fabs(seno - 1.0) < 1e-6;
        const double diametro =
            std::max(dir1 ? p.DiamDir1Piu : p.DiamDir2Piu, dir1 ? p.DiamDir1Meno : p.DiamDir2Meno) / 10.0;
        const double passoMeno = (dir1 ? p.PassoDir1Meno : p.PassoDir2Meno) / seno;
        ConfrontaFaccia(BarreTagliate(p, barre, k, 1), m.Meno, passoMeno, diametro, passoDellaPianta,
                        dove + " lato -");
        if (p.MagliaUnica != 0) continue;
        const double passoPiu = (dir1 ? p.PassoDir1Piu : p.PassoDir2Piu) / seno;
        ConfrontaFaccia(BarreTagliate(p, barre, k, 0), m.Piu, passoPiu, diametro, passoDellaPianta,
                        dove + " lato +");
    }
}
