#pragma once

class InterfacciaFinestra;
struct Sessione;

// The dialog's edit buffer set for a new ring beam on side lato of the outer
// perimeter (poligono -1) or of opening poligono: stirrups of 8 mm every 10
// cm with 2 legs, bars of 12 mm, 30 cm wide with a 3 cm cover.
void PreparaCordolo(Sessione& s, int lato, int poligono = -1);

// A ring beam as its dialog builds it on side lato of the outer perimeter
// (poligono -1) or of opening poligono: stirrups of 8 mm every 10 cm with 2
// legs, bars of 12 mm, 30 cm wide with a 3 cm cover; stored as one change.
// Its index.
int MettiCordolo(Sessione& s, InterfacciaFinestra& finestra, int lato, int poligono = -1);
