/*
 * Lays out the sheet of wall sections. Each section that crosses the outer perimeter at least
 * twice gets a view: vertical ones in a row to the right, horizontal ones stacked downward from
 * y0. Into each view's frame go the bars of its positions, then the distributed bars lying in its
 * plane and those it cuts. DisPosizioni also reports whether a position lies in the section's
 * plane, and that flag widens the next gap and moves the "lato +" bars out.
 */
#include "drawing/TavolaSezioni.h"

#include "drawing/DisSezVista.h"
#include "drawing/IntersezSezione.h"
#include "drawing/PosTagliateDaSezione.h"
#include "drawing/TavolaSezioniCordolo.h"
#include "drawing/TavolaSezioniFerri.h"
#include "drawing/TavolaSezioniMarcatori.h"
#include "drawing/TavolaSezioniTelaio.h"
#include "model/Parete.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr float MargineSottoVista = 100.0f;
constexpr float MargineFoglio = 150.0f;
constexpr float PrimaOrizzontale = 150.0f;
constexpr float SottoLeVerticali = 160.0f;

enum class UltimaVista { Nessuna, Verticale, Orizzontale };

// Gap between consecutive views: three wall thicknesses plus 215, or five when the previous
// section developed a position in its plane. A 30 wall gives 305 or 365.
float Distanza(const Parete& parete, bool largo) {
    return (largo ? 5.0f : 3.0f) * parete.SpessoreParete + 215.0f;
}

// The positions of section k: developed when they lie in its plane, markers
// when it cuts them. Returns whether one lies in the plane.
bool DisPosizioni(const Parete& parete, int k, const TelaioSezione& telaio, const Bersaglio& b) {
    bool largo = false;
    // Clamped so that a UltPosizione past the list never indexes out of range. With no positions,
    // ultima is -1 and the loop is skipped.
    const int ultima = std::min(parete.UltPosizione, static_cast<int>(parete.Posizioni.size()) - 1);
    for (int j = 0; j <= ultima; ++j) {
        const std::vector<float> incroci = PosTagliateDaSezione(parete, k, j);
        if (incroci.empty()) continue;
        const PosizioneArm& pos = parete.Posizioni[j];
        // Bars of direction 1 lie in a vertical section, of direction 2 in a horizontal one.
        if (pos.Direzione != parete.Sezioni[k].Orizzontale) {
            DisMarcatoriPosizione(parete, telaio, j, incroci, b);
            continue;
        }
        // Set for any position in the plane, including types that neither branch below draws.
        largo = true;
        if (pos.Tipo == IntegrativaPiu || pos.Tipo == IntegrativaMeno)
            DisPosizioneNelPiano(parete, telaio, k, j, b);
        else if (pos.Tipo == Cordolo)
            DisCordoloNelPiano(parete, telaio, j, incroci, b);
    }
    return largo;
}

}  // namespace

OrigineTavola OrigineSottoVista(const Parete& parete) {
    // The elevation's own extents: the view's may take in these sections.
    return {0.0f, parete.EstPianta.Ymin - MargineSottoVista};
}

OrigineTavola OrigineFoglio(const Parete& parete) {
    // Two view widths plus margins, so a width of 1000 puts the sheet at x 2300.
    return {2.0f * (parete.LarghezzaVista + MargineFoglio), parete.AltezzaVista};
}

void DisTavolaSezioni(const Parete& parete, float x0, float y0, const Bersaglio& b) {
    if (b.Misura()) return;
    // Every vertical view shares this baseline: y0 lowered by the frame's height.
    const float yV = y0 - parete.YmaxCornice + parete.YminCornice;
    float xV = x0, yH = y0, piuBasso = y0;
    UltimaVista ultima = UltimaVista::Nessuna;
    bool largo = false;
    // Same clamp as for positions: an empty list gives -1 and no views.
    const int ultSezione = std::min(parete.UltSezione, static_cast<int>(parete.Sezioni.size()) - 1);
    for (int k = 0; k <= ultSezione; ++k) {
        const std::vector<float> esterne = IntersezSezPerimEst(parete, k);
        if (esterne.size() < 2) {
            // No view: nothing to draw in, and no position widens the next gap.
            largo = false;
            continue;
        }
        TelaioSezione telaio;
        if (parete.Sezioni[k].Orizzontale == 0) {
            // The shift depends on k, not on views already drawn, so section 0's view sits at x0.
            if (k > 0) xV += Distanza(parete, largo);
            // DisSezVert returns how low its view reaches. The lowest of these sets where
            // horizontal views begin.
            piuBasso = std::min(piuBasso, DisSezVert(parete, k, esterne, xV, yV, b));
            telaio = TelaioVerticale(parete, xV, yV);
            ultima = UltimaVista::Verticale;
        } else {
            // The first horizontal view sits 150 below y0 when no view precedes it, or 160 below
            // the lowest vertical one. Later ones step down by Distanza.
            switch (ultima) {
                case UltimaVista::Nessuna: yH = y0 - PrimaOrizzontale; break;
                case UltimaVista::Verticale: yH = piuBasso - SottoLeVerticali; break;
                case UltimaVista::Orizzontale: yH -= Distanza(parete, largo); break;
            }
            DisSezOrizz(parete, k, esterne, x0, yH, b);
            telaio = TelaioOrizzontale(parete, x0, yH);
            ultima = UltimaVista::Orizzontale;
        }
        // Must run before DisDiffusaNelPiano, whose "lato +" line depends on largo. The value is
        // also kept for the next gap.
        largo = DisPosizioni(parete, k, telaio, b);
        DisDiffusaNelPiano(parete, telaio, esterne, TrattiDiffusaNelPiano(parete, k), largo, b);
        DisDiffusaTagliata(parete, telaio, TrattiDiffusaTagliata(parete, k), b);
    }
}
