#pragma once

#include "model/Punto.h"

class FinestraRegistrata;
class InterfacciaFinestra;
struct Sessione;
struct StatoInterfaccia;

// The perimeter editor's list position i selected and p typed into its two
// boxes with one decimal, then "Assegna coordinate al vertice"; fails the
// current test when the editor refuses it.
void DigitaVertice(StatoInterfaccia& stato, InterfacciaFinestra& finestra, int i, Punto p);

// The perimeter editor opened on perimetro (0 outer, 1 inner), a vertex put
// halfway along the side that leaves list position i ("Inserisci vertice",
// its question answered Yes), and the list assigned; fails the current test
// when the editor refuses it.
void InserisciVerticeAMeta(Sessione& sessione, FinestraRegistrata& finestra, int perimetro, int i);
