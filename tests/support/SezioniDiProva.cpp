/*
 * Replaces the wall's sections with a vertical line (0) and a horizontal line (1) through centro,
 * each clipped to the wall, and then sorts them.
 */
#include "SezioniDiProva.h"

#include "model/Parete.h"
#include "model/Sezioni.h"

#include <gtest/gtest.h>

void SezioniPer(Parete& parete, Punto centro) {
    parete.Sezioni.clear();
    for (const int orizzontale : {0, 1}) {
        LineaSezione sezione = LineaDiProva(parete, orizzontale, centro);
        // On failure ASSERT_TRUE returns from this function and leaves only the sections pushed so
        // far.
        ASSERT_TRUE(RitagliaSezione(parete, sezione));
        parete.Sezioni.push_back(sezione);
    }
    parete.UltSezione = 1;
    OrdinaSezioni(parete);
}
