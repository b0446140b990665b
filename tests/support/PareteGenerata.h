#pragma once

#include "model/Sessione.h"

#include <filesystem>
#include <string>

// Writes a wall of the given node count to the file with tools/genera_parete
// (found beside the test programs' folder in the build tree), its two
// reinforcement directions at the angles the wall file gives (degrees; the
// axes unless said). Fails the current test when the generator fails.
void ScriviPareteGenerata(const std::string& file, int nodi, float angolo1 = 90.0f,
                          float angolo2 = 90.0f);

// A wall of the given node count written into cartella and read into the
// session. Fails the current test when the generator or the reading fails.
void LeggiPareteGenerata(Sessione& sessione, const std::filesystem::path& cartella, int nodi);
