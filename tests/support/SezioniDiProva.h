#pragma once

#include "model/Punto.h"

struct Parete;

// The wall's sections become a vertical and a horizontal one through centro,
// placed as the canvas places them and put in display order. Fails the
// current test when one crosses no side.
void SezioniPer(Parete& parete, Punto centro);
