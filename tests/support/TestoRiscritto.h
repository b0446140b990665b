#pragma once

#include <string>
#include <vector>

// A wall file written again by the analysis, from the text of the one
// before: its openings replaced, or the whole wall moved.

// The lines of a text, without their ends (CR LF or LF).
[[nodiscard]] std::vector<std::string> Righe(const std::string& testo);

// A ring of a wall file, in the analysis program's cm.
struct PuntoFile {
    double X = 0.0, Y = 0.0;
};
using AnelloFile = std::vector<PuntoFile>;

// The openings of a wall file's text, as it lists them.
[[nodiscard]] std::vector<AnelloFile> ApertureDelTesto(const std::string& testo);

// The text with these openings instead of its own; the nodes that fall
// strictly inside one are left out, as the analysis meshes no opening.
[[nodiscard]] std::string ConAperture(const std::string& testo, const std::vector<AnelloFile>& aperture);

// The text with every vertex of the outline and of the openings and every
// node moved by (dx, dy).
[[nodiscard]] std::string Spostato(const std::string& testo, double dx, double dy);

// The rectangle from (x1, y1) to (x2, y2), clockwise from its lower left corner.
[[nodiscard]] AnelloFile RettangoloFile(double x1, double y1, double x2, double y2);
