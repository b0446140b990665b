#pragma once

#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "drawing/Vista.h"
#include "model/Sessione.h"

#include <string>

// The sample wall (or a wall file of a given text) copied into a temporary
// folder and opened there as the program opens it, on a canvas of 800 x 600;
// the recent-file memory a save writes goes to the same folder.
struct EsempioAperto {
    // Copies the sample wall, then Apri.
    void ApriEsempio();
    // Writes the wall file testo in the sample's place, then Apri.
    void ApriTesto(const std::string& testo);
    // Opens the copy (again), as it stands on disk.
    void Apri();
    // The wall file written again, testo, a day after the design was saved
    // beside it; then Apri with a fresh window that answers yes.
    void Riscrivi(const std::string& testo);

    CartellaTemporanea cartella;
    std::string file;
    Sessione s;
    Vista vista;
    FinestraRegistrata finestra;
};
