#pragma once

#include "design/AnelloIndicizzato.h"
#include "design/PredicatiEsatti.h"

#include <span>
#include <vector>

// The part of a zone that lies inside the reinforcement outline and outside
// every enlarged opening, computed as a region (pieces with holes) and
// written as the single ring that a position stores.

struct PezzoZona {
    std::vector<PuntoPreciso> Esterno;             // clockwise
    std::vector<std::vector<PuntoPreciso>> Buchi;  // counter-clockwise
};

enum class StatoRegione {
    Calcolata,      // the pieces, none when nothing is in common
    NonDefinita,    // the outline or an opening is not a simple polygon
    NonCalcolabile  // coordinates beyond what the computation holds, or no memory
};

struct RegioneCalcolata {
    StatoRegione Stato = StatoRegione::Calcolata;
    std::vector<PezzoZona> Pezzi;
};

// What a zone is cut to: the reinforcement outline, or the pieces of the
// wall it stands for where the cover leaves a narrow part of the wall
// without reinforcement, less the enlarged openings.
struct ConfiniZone {
    std::vector<std::vector<PuntoPreciso>> Contorni;
    std::vector<std::vector<PuntoPreciso>> Fori;

    bool operator==(const ConfiniZone&) const = default;
};

// The pieces of zona (a quadrilateral) inside the outline and outside the
// openings; no piece when they have no area in common.
[[nodiscard]] RegioneCalcolata RegioneZona(std::span<const PuntoPreciso> zona, const ConfiniZone& confini) noexcept;

// Pieces of a region (from RegioneZona, or a stored ring that is a simple
// polygon) cut to the outline and outside the openings.
[[nodiscard]] RegioneCalcolata TagliaRegione(const std::vector<PezzoZona>& pezzi,
                                             const ConfiniZone& confini) noexcept;

// True when the ring (either way round, closing repeat or not) is a simple
// polygon of some area: no slit, no crossing.
[[nodiscard]] bool AnelloSemplice(std::span<const PuntoPreciso> anello) noexcept;

// The pieces as one ring, so that a position keeps one polygon: every further
// piece and every hole is joined by a slit of zero width, traced there and
// back, between its nearest vertex and the nearest vertex of the ring built
// so far. The slit therefore stays within the region's extent.
[[nodiscard]] std::vector<PuntoPreciso> AnelloUnico(const std::vector<PezzoZona>& pezzi);

// The least distance from p to the side from a to b.
[[nodiscard]] double DistanzaDalLato(PuntoPreciso a, PuntoPreciso b, PuntoPreciso p) noexcept;

// Distance from p to the nearest side of the ring (closed from its last
// vertex back to the first).
[[nodiscard]] double DistanzaDalBordo(std::span<const PuntoPreciso> anello, PuntoPreciso p) noexcept;

// The confines with every ring indexed, for the tests of many points.
class MuroIndicizzato {
public:
    explicit MuroIndicizzato(const ConfiniZone& confini);

    // True when p lies inside the outline and outside every opening, or
    // within tolleranza of their sides.
    [[nodiscard]] bool Contiene(PuntoPreciso p, double tolleranza) const;

    [[nodiscard]] const std::vector<AnelloIndicizzato>& Contorni() const { return contorni_; }
    [[nodiscard]] const std::vector<AnelloIndicizzato>& Fori() const { return fori_; }

private:
    std::vector<AnelloIndicizzato> contorni_, fori_;
};
