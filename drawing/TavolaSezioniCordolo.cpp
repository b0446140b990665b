/*
 * Draws a ring-beam position lying in a horizontal section. It draws the stirrup between the first
 * two crossings, the two uprights closing it and four corner bars with leaders. A rule and a
 * label, "per side + per side, diameter, (position)", complete it. Vertical frames, fewer than two
 * crossings or an index out of range draw nothing.
 */
#include "drawing/TavolaSezioniCordolo.h"

#include "drawing/FormeFerri.h"
#include "drawing/Primitive.h"
#include "model/Layer.h"
#include "model/Parete.h"

#include <string>

namespace {

constexpr float RaggioMarcatore = 0.6f;
// The corner bars sit 2 inside the zone ends and 2 inside the stirrup rows.
constexpr float RientroBarre = 2.0f;
// Leaders start on the rule, 27 above row a and 18 before the bar.
constexpr float AltezzaRegolo = 27.0f;
constexpr float AnticipoRichiamo = 18.0f;
// The rule runs from the far pair's leader to 70 before the near pair, where the label starts.
constexpr float AnticipoRegolo = 70.0f;
constexpr float AltezzaEtichetta = 29.0f;
// Slope of the leaders to the far bars.
constexpr float PendenzaRichiamo = 1.61f;

void Linea(float x1, float y1, float x2, float y2, int layer, const Bersaglio& b) {
    DisLinea(x1, y1, x2, y2, layer, Stile::Pieno, b);
}

// The two bars at abscissa x with their leaders from the rule.
void CoppiaDiBarre(float x, float rigaA, float rigaB, float scostamento, const Bersaglio& b) {
    const float regolo = rigaA + AltezzaRegolo;
    DisMirino(x, rigaA - RientroBarre, RaggioMarcatore, b);
    DisMirino(x, rigaB + RientroBarre, RaggioMarcatore, b);
    Linea(x - AnticipoRichiamo, regolo, x, rigaA - RientroBarre, Layer::Quote, b);
    // The row-b leader starts further back by scostamento, so both leaders rise at slope 1.61 and
    // stay parallel.
    Linea(x - AnticipoRichiamo - scostamento, regolo, x, rigaB + RientroBarre, Layer::Quote, b);
}

}  // namespace

void DisCordoloNelPiano(const Parete& parete, const TelaioSezione& telaio, int j,
                        std::span<const float> incroci, const Bersaglio& b) {
    // Only the first crossing pair bounds the beam; any further crossings are ignored.
    if (telaio.Verticale || incroci.size() < 2) return;
    if (j < 0 || j >= static_cast<int>(parete.Posizioni.size())) return;
    const PosizioneArm& pos = parete.Posizioni[j];
    const float s0 = telaio.Origine + incroci[0];
    const float s1 = telaio.Origine + incroci[1];
    const float rigaA = telaio.RigaCordoloA, rigaB = telaio.RigaCordoloB;

    // Position numbers are drawn 1-based, hence j + 1.
    DisStaffaCordolo(parete, j + 1, telaio.LineaPosMeno, s0, s1, pos.Diametro, pos.Passo, b);
    Linea(s0, rigaA, s0, rigaB, Layer::ArmaturaSez, b);
    Linea(s1, rigaA, s1, rigaB, Layer::ArmaturaSez, b);

    const float p = s0 + RientroBarre, q = s1 - RientroBarre;
    // The vertical span between the two bars over the slope. Rows 30 apart give (30 - 4) / 1.61 ≈
    // 16.1, so the row-b leader rises 55 over 34.1, the same slope as 29 over 18.
    const float scostamento = (rigaA - rigaB - 2.0f * RientroBarre) / PendenzaRichiamo;
    CoppiaDiBarre(p, rigaA, rigaB, scostamento, b);
    CoppiaDiBarre(q, rigaA, rigaB, scostamento, b);

    const float regolo = rigaA + AltezzaRegolo;
    Linea(q - AnticipoRichiamo, regolo, p - AnticipoRegolo, regolo, Layer::Quote, b);
    // If CorrentiCordoloPerLato is 2, position 2 with 14 bars gives "2+2", the diameter sign, "14
    // (3)".
    const std::string perLato = std::to_string(CorrentiCordoloPerLato);
    const std::string testo = perLato + "+" + perLato + " " + SegnoDiametro +
                              std::to_string(pos.DiamCorrenti) + "  (" + std::to_string(j + 1) +
                              ")";
    ScriviTesto(p - AnticipoRegolo, rigaA + AltezzaEtichetta, testo, 0, Layer::TestoFerri,
                Allinea::Sinistra, Allinea::Basso, 0.0f, b);
}
