#pragma once

#include "drawing/Bersaglio.h"
#include "drawing/TavolaSezioniTelaio.h"

#include <span>

struct Parete;

// Bars lying in the plane of a section, developed beside its view on the
// lines of the frame (drawing/FormeFerri.h draws them with their labels).
// Abscissae are those of the crossing functions (drawing/IntersezSezione.h);
// only complete pairs are drawn. A vertical bar is split at the slabs of its
// own stretch.

// The additional bars of position j ("lato +" or "lato -") along the cut
// of section k: the stretches of the section's own line inside the zone,
// each with a leg where it reaches the reinforcement contour, described as
// the zone's bars are (drawing/FerriZona.h): where the section is a bar
// line of the zone, the very bars the zone lays there and the bill measures.
void DisPosizioneNelPiano(const Parete& parete, const TelaioSezione& telaio, int k, int j,
                          const Bersaglio& b);

// The distributed bars lying in the plane (direction 1 in a vertical section,
// direction 2 in a horizontal one), one over each piece of nelPiano
// (TrattiDiffusaNelPiano), both ends with legs. A vertical section also marks
// every slab top on a piece of wall (esterne, IntersezSezPerimEst) with a
// dashed line across the developed bars. largo: a position lies in the plane,
// so the "lato +" bars move out beyond the positions.
void DisDiffusaNelPiano(const Parete& parete, const TelaioSezione& telaio,
                        std::span<const float> esterne, std::span<const float> nelPiano, bool largo,
                        const Bersaglio& b);
