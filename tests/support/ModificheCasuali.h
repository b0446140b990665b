#pragma once

// Seeded random edits of a design through the calls that the dialogs and the
// canvas modes make, with values at their limits and ordinary ones, and the
// comparison of two designs as the reinforcement file keeps them.

#include "BancoModi.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "Sorteggio.h"
#include "model/Parete.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The wall of PARETE_ASSI.SET (500 x 300, direction 1 vertical, no
// reinforcement file, so with the automatic dimensions and level marks)
// opened from its file in a folder of its own, on the canvas bench of the
// modes.
struct BancoAssi {
    BancoAssi();

    Sessione& S() { return banco->sessione; }

    CartellaTemporanea cartella;
    std::string file;
    FinestraRegistrata finestra;
    std::unique_ptr<BancoModi> banco;
};

// Item id (1-8) of the distributed grid typed with a value at a limit or an
// ordinary one.
void StratoDiffuso(BancoAssi& p, Sorteggio& c, int id);
// Every item of the grid, in id order.
void StratiDiffusi(BancoAssi& p, Sorteggio& c);
// A zone drawn on the canvas and confirmed in its dialog, as the release of
// the zone mode does it; now and then with its twin on the other face.
void Zona(BancoAssi& p, Sorteggio& c);
// A ring beam along a side of the outer perimeter, from its dialog.
void CordoloDalDialogo(BancoAssi& p, Sorteggio& c);
// A slab or a transverse wall placed by its mode and confirmed in its dialog.
void SolaioOParete(BancoAssi& p, Sorteggio& c);
// A section line placed by its mode.
void Sezione(BancoAssi& p, Sorteggio& c);
// A vertex of either perimeter moved and one inserted in the vertex editor.
void Perimetro(BancoAssi& p, Sorteggio& c);

// The same design as the reinforcement file writes it, with the counts and
// whole numbers that its text alone could hide; the section lines, which
// every geometry tail cuts again, bit for bit.
testing::AssertionResult StessoProgetto(const Parete& a, const Parete& b);
