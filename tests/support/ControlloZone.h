#pragma once

struct Impostazioni;
struct Parete;

// Every additional-reinforcement zone of p lies within the wall at least
// the cover inside the outer perimeter (less the enlarged openings), and
// within the reinforcement outline less the openings where that outline is
// the perimeter moved in by the cover; every bar of it lies inside the zone
// and in the wall; the plan draws as many bars as the zone lays, and the
// bill of the zones is the measure of the bars drawn. Fails the current
// test otherwise.
void ControllaZone(const Parete& p, const Impostazioni& imp);
