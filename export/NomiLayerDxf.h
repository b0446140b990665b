#pragma once

#include "model/Impostazioni.h"

#include <cstddef>
#include <optional>
#include <string>

// The longest layer name each dialect's tables hold, in characters on disk:
// CAD programs of that dialect refuse a file with a longer one.
inline constexpr std::size_t NomeLayerMaxR12 = 31;
inline constexpr std::size_t NomeLayerMaxR2000 = 255;

// The first name of the layer table (derived entry 24 included) that a DXF
// file of the dialect cannot hold: empty, longer than the dialect allows,
// with a character the format forbids (< > / \ " : ; ? * | = `), a control
// character or one the Windows-1252 code page lacks, or equal, ignoring case,
// to "0", "Defpoints" or an earlier layer's name. The export checks the table
// first and writes nothing when a name is returned.
[[nodiscard]] std::optional<std::string> LayerNonValido(const Impostazioni& imp, bool r12);

// The message of a name refused for the dialect: its length against the
// dialect's limit when it is too long, otherwise the name is not valid or is
// taken. The dialog then says "Operazione annullata!".
std::string MessaggioLayerNonValido(const std::string& nome, bool r12);
