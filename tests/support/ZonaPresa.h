#pragma once

#include "model/PosizioneArm.h"

#include <optional>

class InterfacciaFinestra;
class Sorteggio;
struct Sessione;
struct StatoInterfaccia;

// A new zone of additional bars dragged on the canvas from (x1, y1) to
// (x2, y2), model cm.
struct ZonaPresa {
    int lato = IntegrativaPiu;  // 0 "lato +", 1 "lato -"
    int direzione = 0;          // 0 bars of direction 1, 1 of direction 2
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

// The canvas as the drag leaves it: the layer of the zone active with its
// missing-area map shown, a new zone under way with its leader and label to
// lay out, no twin on the other face. The buffer's face and diameter, which
// trim the corners, are the caller's.
void PreparaZonaPresa(StatoInterfaccia& stato, const ZonaPresa& zona);

// The zone's corners from the two points, completed for a new zone; false
// after the program's own message when it refuses the pick.
[[nodiscard]] bool PrendiZonaPresa(Sessione& sessione, InterfacciaFinestra& finestra, const ZonaPresa& zona);

// Stores the buffer as the next position, as one change.
[[nodiscard]] bool ConfermaZonaPresa(Sessione& sessione, InterfacciaFinestra& finestra);

// PrendiZonaPresa, then ConfermaZonaPresa with the spacing typed in the
// dialog, or with the one the program proposes when none is given; false at
// the first refusal.
[[nodiscard]] bool PosaZonaPresa(Sessione& sessione, InterfacciaFinestra& finestra, const ZonaPresa& zona,
                                 std::optional<float> passo = std::nullopt);

// The three zones of "lato +" with 12 mm bars every 15 cm put on the sample
// wall (relative to its origin): one in the left part, 100-300 x 280-380,
// one across x = 650 above the right opening, 560-760 x 190-240, one right
// of x = 700 above it, 710-790 x 190-240; each stored as its own change.
// False at the first refusal.
[[nodiscard]] bool PosaZoneDellEsempio(Sessione& sessione, InterfacciaFinestra& finestra);

// A zone drawn by c over the box 0..1,020 x 0..530 (a corner within 0..700 x
// 0..330, 60..320 wide, 60..200 high), on a face and direction, with bars of
// 8 or 12 mm at 15 to 25 cm, stored as its own change unless the program
// refuses it.
void ZonaACaso(Sessione& sessione, Sorteggio& c);
