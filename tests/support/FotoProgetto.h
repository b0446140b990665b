#pragma once

#include "model/Parete.h"

#include <array>
#include <string>
#include <vector>

// Everything of a design that must come back after an undo, a redo or a
// reopening: the design as the reinforcement file writes it and as the
// program holds it (each position and its polygon, to the last bit), the
// outline, the contours, the bars and bill of every position and layer, the
// missing areas.
struct FotoProgetto {
    std::string Testo;
    std::vector<PosizioneArm> Posizioni;
    std::vector<std::vector<Punto>> Poligoni;
    std::vector<Punto> Contorno, ContornoDir1, ContornoDir2, ContornoArmatura;
    std::vector<float> LungPosizioni;
    std::vector<int> BarrePosizioni;
    std::array<float, 8> Diffusa{};
    std::vector<std::array<float, 4>> Mancanti;

    bool operator==(const FotoProgetto&) const = default;
};

[[nodiscard]] FotoProgetto Fotografa(const Parete& p);

// The first difference, for the message; empty when there is none.
[[nodiscard]] std::string Differenza(const FotoProgetto& a, const FotoProgetto& b);
