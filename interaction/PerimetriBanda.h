#pragma once

class InterfacciaFinestra;
struct Parete;

// After a slab or transverse-wall band was put into the perimeters or taken
// out of them: true when they keep their rule (model/RegolaContorno.h);
// otherwise its fault is told with "Modifica annullata!", as the dialog's
// other refusal is, and the caller leaves its change unconfirmed.
[[nodiscard]] bool PerimetriDellaBanda(Parete& parete, InterfacciaFinestra& finestra);
