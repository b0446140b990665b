/*
 * Lays and measures the bars of the additional-reinforcement zones of one face. RuotaZona turns a
 * stored zone into the bar frame of its direction, and PercorriZona sweeps scan lines at the
 * position's spacing, giving the FerroZona bars of each line. Drawing turns each bar back into the
 * model frame and shifts it by (dx, dy). Measuring hands each bar's ends and legs to
 * MisureRipetute, with a callback that develops the bar through DisFerroZona on a BersaglioMisura.
 * MisuraFaccia carries the turned contour and the slab buffer across all zones of one face.
 */
#include "design/ArmaturaPosizioni.h"

#include "design/ArmaturaPosizioniRipetute.h"
#include "design/ArmaturaPosizioniScansione.h"
#include "design/ArmaturaPosizioniTesti.h"
#include "design/ContorniArmatura.h"
#include "drawing/BersaglioMisura.h"
#include "drawing/DisEtichettaPos.h"
#include "drawing/FerriZona.h"
#include "drawing/Primitive.h"
#include "model/Geometria.h"
#include "model/Impostazioni.h"
#include "model/Layer.h"
#include "model/Parete.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// Half the arm of the leader tick, cm.
constexpr float MezzoSegno = 3.0f;

// A zone is selected only when faccia is one of the two integrative values and the zone's Tipo
// equals it, so any other faccia selects no zone.
bool DellaFaccia(const Parete& parete, int p, int faccia) {
    const bool integrativa = faccia == IntegrativaPiu || faccia == IntegrativaMeno;
    return integrativa && parete.Posizioni[p].Tipo == faccia;
}

// Where the line through the leader ends (in the bar frame) meets the scan line y.
std::optional<float> IncontroRichiamo(const ZonaRuotata& zona, const PosizioneArm& pos, float y) {
    // The leader ends are turned into the zone's frame, and the scan line reaches
    // MargineScansioneZona beyond the zone's start and end on both sides.
    Punto a, c;
    RuotaInDirezione(zona.Direzione, pos.Richiamo[0], pos.Richiamo[1], a.X, a.Y);
    RuotaInDirezione(zona.Direzione, pos.Richiamo[2], pos.Richiamo[3], c.X, c.Y);
    float xi = 0.0f, yi = 0.0f, xo = 0.0f, yo = 0.0f;
    int stato = 0;
    IntersezioneSegmenti(zona.Inizio.X - MargineScansioneZona, y, zona.Fine.X + MargineScansioneZona,
                         y, a.X, a.Y, c.X, c.Y, xi, yi, stato, xo, yo);
    // States up to Parallele give no crossing point, so that line gets no tick.
    if (stato <= StatoIntersezione::Parallele) return std::nullopt;
    return xi;
}

void DisegnaZona(const Parete& parete, int p, float dx, float dy, const Bersaglio& b) {
    const std::optional<ZonaRuotata> zona = RuotaZona(parete, p);
    const PosizioneArm& pos = parete.Posizioni[p];
    const int layer = pos.Direzione == 0 ? Layer::ArmIntegr1 : Layer::ArmIntegr2;
    const auto linea = [&](int strato, float xa, float ya, float xb, float yb) {
        float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
        RuotaDaDirezione(zona->Direzione, xa, ya, x1, y1);
        RuotaDaDirezione(zona->Direzione, xb, yb, x2, y2);
        DisLinea(x1 + dx, y1 + dy, x2 + dx, y2 + dy, strato, Stile::Pieno, b);
        return Distanza(x1, y1, x2, y2);
    };
    // The lambda above reads zona, but it is only called inside this check.
    if (zona) {
        // An empty contour is passed here, so the drawing does not use the contour that decides
        // the end legs; lines without bars get no tick either.
        PercorriZona(*zona, {}, pos.Passo, FineScansione::PrimaDelBordo, [&](const LineaZona& l) {
            if (l.Ferri.Ferri.empty()) return;
            // The tick is a short diagonal through the crossing: with xi 100 and l.Y 50 it runs
            // from (103, 53) to (97, 47).
            if (const auto xi = IncontroRichiamo(*zona, pos, l.Y))
                linea(Layer::PosIntegrativa, *xi + MezzoSegno, l.Y + MezzoSegno, *xi - MezzoSegno,
                      l.Y - MezzoSegno);
            for (const FerroZona& f : l.Ferri.Ferri)
                linea(layer, f.Inizio, l.YLinea, f.Fine, l.YLinea);
        });
    }
    // The label is drawn even when the zone could not be turned; without DescrizioneCompleta both
    // label texts stay empty.
    const Impostazioni& imp = b.Imp();
    const TestiEtichetta testi =
        imp.DescrizioneCompleta != 0
            ? TestiEtichettaZona(BarreEtichettaZona(parete, imp, p), pos.Diametro, pos.Passo)
            : TestiEtichetta{};
    DisEtichettaPos(parete, dx, dy, p, testi.Riga1, testi.Riga2, b);
}

// What the measure of every zone of a face shares: the direction-1 contour
// (it decides the end legs, whatever the bar direction) turned into each bar
// frame once, and the work buffers.
struct MisuraFaccia {
    // Index 0 holds the contour turned by RuotaInDirezione 0 and index 1 by direction 1, so a zone
    // picks the entry for its own direction.
    std::array<std::vector<Punto>, 2> Contorno;  // by frame: RuotaInDirezione 0, 1
    std::vector<int> Solai;

    // Built once per face, so every zone of that face reuses the two turned contours.
    explicit MisuraFaccia(const Parete& parete) {
        for (int direzione = 0; direzione < 2; ++direzione)
            Contorno[direzione] = ContornoGambe(parete, direzione);
    }
};

// A bar of zone p developed as the sheet draws it and the bill counts it,
// on the target b.
int SviluppaFerro(const Parete& parete, const Impostazioni& imp, int p, int direzione,
                  const FerroZona& f, std::vector<int>& solai, const Bersaglio& b) {
    // PosaFerro receives the position as p + 1, one above its index.
    const PosizioneArm& pos = parete.Posizioni[p];
    return DisFerroZona(parete, imp, direzione, f, pos.Diametro, pos.Passo,
                        PosaFerro{.Posizione = p + 1}, solai, b);
}

// Calls visita(const FerroZona&, int lunghezza) for every bar of zone p, its
// legs decided by the contour in the zone's frame, with its developed length.
template <typename Visita>
void PercorriFerriMisurati(const Parete& parete, const Impostazioni& imp, int p,
                           const ZonaRuotata& zona, std::span<const Punto> contorno,
                           std::vector<int>& solai, Visita&& visita) {
    // The measure target draws nothing; each bar's developed length comes back from DisFerroZona
    // through the callback.
    const BersaglioMisura misura(imp);
    MisureRipetute ripetute;
    PercorriZona(zona, contorno, parete.Posizioni[p].Passo, FineScansione::PrimaDelBordo,
                 [&](const LineaZona& l) {
                     for (const FerroZona& f : l.Ferri.Ferri)
                         visita(f, ripetute.Lunghezza(f.Inizio, f.Fine, f.GambaInizio,
                                                      f.GambaFine, [&] {
                                                          return SviluppaFerro(parete, imp, p,
                                                                               zona.Direzione, f,
                                                                               solai, misura);
                                                      }));
                 });
}

float MisuraZona(const Parete& parete, const Impostazioni& imp, int p, MisuraFaccia& faccia) {
    const std::optional<ZonaRuotata> zona = RuotaZona(parete, p);
    // A zone that cannot be turned into its frame counts as 0 cm.
    if (!zona) return 0.0f;
    // Whole cm, summed exactly: a long zone at a fine spacing lays more than
    // a float counts.
    std::int64_t somma = 0;
    // The contour chosen is the one turned into this zone's own bar frame.
    PercorriFerriMisurati(parete, imp, p, *zona, faccia.Contorno[zona->Direzione], faccia.Solai,
                          [&](const FerroZona&, int lunghezza) { somma += lunghezza; });
    // The exact integer sum is rounded to float only once, here.
    return static_cast<float>(somma);
}

}  // namespace

BarreZona ContaBarreZona(const Parete& parete, const PosizioneArm& pos,
                         std::span<const Punto> poligono) {
    const std::optional<ZonaRuotata> zona = RuotaZona(parete, pos, poligono);
    // With no bar the result keeps Numero 0, Minima at the float maximum and Massima 0.
    BarreZona barre{.Numero = 0, .Minima = std::numeric_limits<float>::max(), .Massima = 0.0f};
    if (zona) {
        PercorriZona(*zona, {}, pos.Passo, FineScansione::PrimaDelBordo, [&](const LineaZona& l) {
            for (const FerroZona& f : l.Ferri.Ferri) {
                // The frame turns the model: lengths are kept.
                const float lunghezza = f.Fine - f.Inizio;
                ++barre.Numero;
                barre.Massima = std::max(barre.Massima, lunghezza);
                barre.Minima = std::min(barre.Minima, lunghezza);
            }
        });
    }
    return barre;
}

BarreEtichetta BarreEtichettaZona(const Parete& parete, const Impostazioni& imp, int p) {
    BarreEtichetta barre;
    const std::optional<ZonaRuotata> zona = RuotaZona(parete, p);
    if (!zona) return barre;
    std::vector<int> solai;
    // Both the shortest and the longest bar are kept whole, so that they can be developed again
    // below.
    FerroZona minima, massima;
    int lunghezzaMinima = 0, lunghezzaMassima = 0;
    PercorriFerriMisurati(parete, imp, p, *zona, ContornoGambe(parete, zona->Direzione), solai,
                          [&](const FerroZona& f, int lunghezza) {
                              // The first bar sets both extremes; the strict comparisons keep the
                              // earliest of equal bars. For lengths 300, 250, 250 the second bar
                              // is the shortest.
                              if (barre.Numero == 0 || lunghezza < lunghezzaMinima) {
                                  minima = f;
                                  lunghezzaMinima = lunghezza;
                              }
                              if (barre.Numero == 0 || lunghezza > lunghezzaMassima) {
                                  massima = f;
                                  lunghezzaMassima = lunghezza;
                              }
                              ++barre.Numero;
                          });
    // The second pass writes the bars' pieces through the measure targets into PezziMinima and
    // PezziMassima; the slab buffer from the sweep is reused.
    if (barre.Numero == 0) return barre;
    // The two bars laid once more, to take their pieces.
    SviluppaFerro(parete, imp, p, zona->Direzione, minima, solai,
                  BersaglioMisura(imp, barre.PezziMinima));
    SviluppaFerro(parete, imp, p, zona->Direzione, massima, solai,
                  BersaglioMisura(imp, barre.PezziMassima));
    return barre;
}

void ArmaturaPosizioni(const Parete& parete, float dx, float dy, int faccia, const Bersaglio& b) {
    // Positions run up to UltimaPosizioneValida inclusive.
    for (int p = 0; p <= UltimaPosizioneValida(parete); ++p)
        if (DellaFaccia(parete, p, faccia)) DisegnaZona(parete, p, dx, dy, b);
}

std::optional<std::vector<LunghezzaPosizione>> MisuraArmaturaPosizioni(const Parete& parete,
                                                                       const Impostazioni& imp,
                                                                       int faccia) {
    // Without ready contours no entry is given at all; with them the vector may still be empty
    // when the face has no zones.
    if (!ContorniPronti(parete)) return std::nullopt;
    std::vector<LunghezzaPosizione> lunghezze;
    // One MisuraFaccia per call, shared by every zone of the face.
    MisuraFaccia misura(parete);
    for (int p = 0; p <= UltimaPosizioneValida(parete); ++p)
        if (DellaFaccia(parete, p, faccia)) lunghezze.push_back({p, MisuraZona(parete, imp, p, misura)});
    return lunghezze;
}
