#pragma once

#include "model/BandaCordolo.h"
#include "model/Punto.h"

#include <span>
#include <vector>

struct Parete;
struct PosizioneArm;

// Puts banda into a ring beam as its dialog's "Ok" builds it: the search
// band with its box, the direction of the side and the polygon (5 points).
void PosaBandaCordolo(PosizioneArm& pos, std::vector<Punto>& poligono, const BandaCordolo& banda);

// How the new outer perimeter came from the old one: an edit of it (the
// editor, a band), or another outline's (a wall file the analysis wrote
// again, whose outline holds), which keeps no index of the old one.
enum class NuovoPerimetro { Modificato, AltroContorno };

// After a change wrote the outer perimeter, which was prima (numPrima
// vertices, closed): each ring beam on it follows its side, built again
// there as its dialog's "Ok" builds it (band, polygon, leader and label),
// with its own width, cover and bars. The side is the one with the old
// side's two ends, in either direction (the perimeter may have been
// reversed or started at another vertex); with the vertex count kept and no
// such side, the one its vertices went to, which is the one of the same
// index unless the perimeter was turned round; with another count, the
// nearest side parallel to it, the same way round, beside it along some
// length, that no other old side lies nearer to (a side that stayed, or the
// nearer of two joined, keeps its own). A ring beam whose side is gone (a
// new count and no such side, a side split or joined to the next one whose
// ends still lie on the edge, or one whose ends are one point) stays where
// it was. Another outline's perimeter is searched by geometry alone,
// whatever its count: the nearest side beside it, also the one a side now
// lies along; a side cut into pieces in line with it (to the tenth) is
// beside it, and where none is, the side the old one lies along within the
// ring beam's cover (its vertex dropped) takes it. There each beam runs the
// whole line of sides in line with its own (SuTuttaLaLinea). A side with no
// room left for the band in the concrete keeps the beam on it, uncut. Then every ring beam takes its side, cover and direction as
// reopening the saved file gives them, so that the design in memory is the
// one the file brings back. False, changing nothing, when the
// outer perimeter is as it was.
bool CordoliSeguonoPerimetro(Parete& parete, std::span<const Punto> prima, int numPrima,
                             NuovoPerimetro nuovo = NuovoPerimetro::Modificato);
