#pragma once

#include "model/BandaCordolo.h"

struct Parete;
struct PosizioneArm;

// The band of a ring beam as its dialog builds it on its side
// (CalcolaBandaCordolo), with its polygon cut to the concrete: inside the
// outer perimeter and outside every opening. Where the wall is narrower than
// the band (an acute corner, a fin, a stub, the end of a wedge) the polygon
// is the largest piece of the band the concrete holds, one ring; a band the
// concrete holds whole keeps its five points. No polygon when the concrete
// holds none of it, or when the wall is no simple polygon to cut to.
[[nodiscard]] BandaCordolo CalcolaCordolo(const Parete& parete, const PosizioneArm& pos);
