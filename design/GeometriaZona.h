#pragma once

#include "model/PosizioneArm.h"
#include "model/Punto.h"

#include <array>

struct Parete;
struct Impostazioni;
struct StatoInterfaccia;

// Bounding box of the four zone corners of pos.
void RiquadroZona(PosizioneArm& pos);

// A zone's bar length (its run plus two anchorages) or its width as a zone
// rebuilt from the dialog's sizes is trimmed to: a multiple of 5 cm stays,
// any other goes down to one as a picked zone's does.
[[nodiscard]] float LunghezzaZonaArrotondata(float lunghezza);

// Zone corners of the edit buffer from two opposite picked points (model cm):
// snapped to whole cm (halves to even), completed along the two directions,
// made clockwise and, for additional reinforcement, trimmed so that the
// length along the bars plus two anchorage lengths and the width across them
// are multiples of 5 cm, each taken down as 10 x length / 10 to a half
// downwards (a pick of 45 gives 40). Updates the box.
void ImpostaZonaDaPunti(StatoInterfaccia& stato, const Parete& parete, const Impostazioni& imp,
                        float x1, float y1, float x2, float y2);

// The same from two opposite corners taken as they are, a length already a
// multiple of 5 cm kept (LunghezzaZonaArrotondata): a zone rebuilt about its
// centre from the dialog's sizes keeps them, which snapping its corners to
// the whole cm would shift, on a wall with turned directions, by a trim of
// 5 cm, and trimming 305 as a pick would shorten to 300.
void ImpostaZonaDaAngoli(StatoInterfaccia& stato, const Parete& parete, const Impostazioni& imp, Punto a,
                         Punto b);

// Widens the clockwise zone by L at both ends of its bars (direzione as in
// PosizioneArm::Direzione), the bars lying along the wall's direction of
// that name: the sides crossing the bars move outwards, the sides along them
// (within 1 degree, either side of 0/180) stay. Result corner i lies at the
// moved input corner i - 1.
void EstendiZonaAncoraggio(std::array<Vertice, 4>& zona, float L, const Parete& parete, int direzione);

// The quadrilateral the bars of pos are laid in before the clipping: its
// corners, for additional reinforcement widened as above by the anchorage
// length of its diameter.
[[nodiscard]] std::array<Vertice, 4> ZonaAllargata(const PosizioneArm& pos, const Parete& parete,
                                                   const Impostazioni& imp);
