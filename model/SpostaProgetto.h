#pragma once

#include "model/Punto.h"

#include <optional>
#include <string>
#include <vector>

struct ProgettoParete;

// A design's coordinates are relative to the origin its reinforcement file
// records, the wall's to the wall file's own smallest x and y: when the
// analysis moves the wall's left or bottom side the two differ, and the
// design is brought into the wall file's frame by the difference (dx, dy =
// the file's origin less the wall's) before anything is compared or cut.

// Every coordinate of the design (perimeters, positions with their zones,
// labels and leaders, section lines, dimensions, level marks, slab levels
// and transverse walls) moved by (dx, dy) and kept at the decimals the file
// keeps of it; a level mark keeps its value, a level of the analysis
// program, and a dimension its text. Nothing when all lie within the range
// the reinforcement file reads back; else what the first one beyond it is,
// the design then moved part way.
[[nodiscard]] std::optional<std::string> SpostaProgetto(ProgettoParete& progetto, double dx, double dy);

// The same for an outline the file keeps beside the design (closed, at the
// perimeters' decimals).
[[nodiscard]] std::optional<std::string> SpostaAnello(std::vector<Punto>& anello, double dx, double dy);
