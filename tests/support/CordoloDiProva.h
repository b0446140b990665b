#pragma once

class InterfacciaFinestra;
struct Sessione;

// A ring beam as its dialog builds it on side lato of the outer perimeter
// (poligono -1) or of opening poligono: stirrups of 8 mm every 10 cm with 2
// legs, bars of 12 mm, 30 cm wide with a 3 cm cover; stored as one change.
// Its index.
int MettiCordolo(Sessione& s, InterfacciaFinestra& finestra, int lato, int poligono = -1);
