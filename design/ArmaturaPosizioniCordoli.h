#pragma once

#include "design/ArmaturaPosizioni.h"
#include "drawing/Bersaglio.h"

#include <utility>
#include <vector>

struct Parete;

// The ring beams (Tipo 2), in the band frame of their Angolo.

// Draws every ring beam shifted by (dx, dy): the two ends of its band on
// layer "PILASTRI_ACCIAIO", a tick at each leader end and a stirrup mark
// every Passo along the band on layer "ARM_INTEGR2" (StaffeDisegnate), then
// its label with the number only. A spacing of 0 or less draws no stirrup
// mark. A polygon cut to the concrete is drawn whole.
void DisSimboliPosizioni(const Parete& parete, float dx, float dy, const Bersaglio& b);

// The band length of every ring beam along its side: the largest minus the
// smallest band-frame x of its polygon's points.
[[nodiscard]] std::vector<LunghezzaPosizione> LunghezzeCordoli(const Parete& parete);

// One stirrup mark of a ring beam, across its band between the two leader
// ends, cut to the ring beam's polygon (and so to the concrete): its pieces
// in the model frame, unshifted, and their length (cm).
struct StaffaCordolo {
    std::vector<std::pair<Punto, Punto>> Tratti;
    float Lunghezza = 0.0f;
};

// The stirrup marks of ring beam p that keep some length, as drawn; none
// for a position that is no ring beam or with a spacing of 0 or less.
[[nodiscard]] std::vector<StaffaCordolo> StaffeDisegnate(const Parete& parete, int p);
