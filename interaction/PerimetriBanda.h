#pragma once

#include "model/Punto.h"

#include <vector>

class InterfacciaFinestra;
struct Parete;

// The two perimeters before a band moved them.
struct PerimetriPrima {
    std::vector<Punto> Esterno, Interno;
};
[[nodiscard]] PerimetriPrima PerimetriDi(const Parete& parete);

// After a slab or transverse-wall band was put into the perimeters or taken
// out of them (prima: as they were): the vertices it moved are kept as the
// file keeps them, so that the wall reopened is the one in hand; true when
// the perimeters keep their rule (model/RegolaContorno.h). Otherwise its
// fault is told with "Modifica annullata!", as the dialog's other refusal
// is, and the caller leaves its change unconfirmed.
[[nodiscard]] bool PerimetriDellaBanda(Parete& parete, const PerimetriPrima& prima,
                                       InterfacciaFinestra& finestra);
