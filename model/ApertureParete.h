#pragma once

#include "model/Punto.h"

#include <optional>
#include <vector>

struct Parete;

// The openings of a wall, each a ring closed by its first vertex repeated,
// in the wall's frame: what a reinforcement file records of the openings the
// design was made on, so that a wall file written again with other openings
// is known by what it holds.
using AperturePareti = std::vector<std::vector<Punto>>;

[[nodiscard]] AperturePareti ApertureDi(const Parete& parete);
void ImpostaAperture(Parete& parete, const AperturePareti& aperture);

// How the openings of a wall file differ from the recorded ones, compared by
// content at the tenth of a cm the files keep: an opening listed from
// another vertex, the other way round or with its sides meshed by more
// vertices in line is the same opening. An opening of each side that is no
// longer matched but overlaps one of the other is the same opening moved or
// resized. An opening of no area is none.
struct ConfrontoAperture {
    std::vector<int> Cambiate{};  // numbers (index + 1) in the wall file of those moved or resized
    std::vector<int> Aggiunte{};  // numbers in the wall file of the new ones
    std::vector<int> Tolte{};     // numbers among the recorded of those gone

    [[nodiscard]] bool Uguali() const { return Cambiate.empty() && Aggiunte.empty() && Tolte.empty(); }
};

[[nodiscard]] ConfrontoAperture ConfrontaAperture(const AperturePareti& registrate, const AperturePareti& attuali);

// The one vector, on the files' tenth of a cm, that takes the recorded
// outline and openings onto the wall file's, compared by content as above:
// the same wall moved. Nothing when no single vector does. Without recorded
// openings (a file written before they were kept) the outline alone tells.
[[nodiscard]] std::optional<PuntoPreciso> Traslazione(const std::vector<Punto>& contornoRegistrato,
                                                      const AperturePareti* apertureRegistrate,
                                                      const std::vector<Punto>& contorno,
                                                      const AperturePareti& aperture);
