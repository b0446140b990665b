#pragma once

#include "model/Esito.h"

#include <string>

class InterfacciaFinestra;
struct Sessione;

// Reads the wall file into the session as the program's opening leaves it
// for a save: the file is the current one, its folder the working folder.
[[nodiscard]] Esito ApriDalFile(Sessione& sessione, const std::string& file, InterfacciaFinestra& finestra);
