#pragma once

#include <string>

// The wall path given on the command line, as start-up uses it. A double
// quote at its start is dropped; one at its end only when it is the only
// quote left, so a quoted path followed by a further argument keeps its
// closing quote and names no file. The path must name an existing file whose
// file name holds ".SET" (any letter case); the file name is then cut after
// its first ".SET", so "W.SET.BAK" opens the wall file "W.SET" beside it
// (a ".SET" in a folder name does not count). Empty, and start-up goes on
// without a wall, when either file is missing or the name holds no ".SET".
[[nodiscard]] std::string FiltraApici(const std::string& rigaComando);

// The wall the command line names, as FiltraApici gives it, and what to tell
// when a path was given that names no file to open: "<path> non trovato!"
// for a missing file (the given one, or the wall file its name was cut to),
// "<path> non è un file!" for a folder, the permission message for a folder
// the user may not read. A name without ".SET" is dropped without a word.
struct PercorsoRigaComando {
    std::string Parete = {};
    std::string Avviso = {};  // empty: nothing to tell

    bool operator==(const PercorsoRigaComando&) const = default;
};
[[nodiscard]] PercorsoRigaComando LeggiRigaComando(const std::string& rigaComando);

// The title of a wall that cannot be opened: the start-up's Avviso, a
// missing file of the recent-file list.
inline constexpr char TitoloErroreCaricamento[] = "Errore caricamento";
