#pragma once

#include "model/Punto.h"

#include <span>
#include <vector>

// The vertices of a closed ring (its vertices once, no closing copy) that
// the automatic dimension chains measure, in ring order from the leftmost
// lowest vertex. An outline meshed by the analysis carries a vertex at every
// node of its edges, set at the file's tenth of a cm, so that a straight side
// zigzags and an arc turns a hundredth of a degree a vertex: dimensioned
// vertex by vertex, its chains are solid bars of ticks. What an engineer
// dimensions is the ring's shape: the vertices of the ring drawn again
// within SpigoliTolleranza of it where the direction turns by more than
// SpigoliAngolo (and more than a side so short can be off by within the
// tolerance), and the vertices that reach the ring's box. On an outline
// drawn by hand that is every vertex.
//
// At most massimo vertices where the box's own allow: while more turn, only
// the sharper turns count (the angle doubles) until none but the box's are left.
[[nodiscard]] std::vector<Punto> SpigoliDaQuotare(std::span<const Punto> anello, int massimo);

// A vertex closer than this to the line of its neighbours kept is in line,
// cm: ten times the half tenth the file rounds a vertex by, beyond what a
// dimension shows to its tenth.
inline constexpr double SpigoliTolleranza = 0.5;
// A smaller turn of the direction there is no corner, degrees.
inline constexpr double SpigoliAngolo = 5.0;
