#pragma once

#include "model/Punto.h"

class InterfacciaFinestra;
struct StatoInterfaccia;

// The perimeter editor's list position i selected and p typed into its two
// boxes with one decimal, then "Assegna coordinate al vertice"; fails the
// current test when the editor refuses it.
void DigitaVertice(StatoInterfaccia& stato, InterfacciaFinestra& finestra, int i, Punto p);
