#pragma once

#include "model/Punto.h"

#include <array>
#include <span>

// Where the crossings of offset lines put the band of a ring beam, kept to
// its side: beside a corner sharper than the band is wide, or almost
// straight, the lines that end the band meet far off, metres past the side
// and out of the wall.

// The side a ring beam runs along, from P to Q, with the vertex R before P
// and the vertex S after Q of its polygon.
struct LatoBanda {
    Punto R, P, Q, S;
};

// One line of the band, parallel to the side, from its corner at P's end
// (inizio) to its corner at Q's (fine), kept along the side: it starts no
// earlier than ancoraggio before P and no later than Q, and ends no earlier
// than P and no later than ancoraggio past Q. A corner farther off is cut
// square across the side: where the neighbouring side it was built on ends
// (R, S), when it lies beyond that end and that end is within the bounds,
// else at the bound. A line whose start so comes after its end holds
// nothing: its corners meet halfway. Corners within the file's thousandth
// of the bounds stay as they are.
void TieniNelLato(const LatoBanda& lato, float ancoraggio, Punto& inizio, Punto& fine);

// The band of a ring beam (near line 0 to 3, far line 1 to 2, closed by
// point 4) cut square across its side to the longest stretch along it that
// none of the sides of the outer perimeter perimetro crossing its near line,
// the line of its first bars, passes through: where its end runs out of the
// wall past a corner (into a leg thinner than its anchorage). A side that
// only runs along it, in a wall narrower than the band, leaves it as its
// width makes it; so does a perimeter with no side across its near line.
void TieniNellaParete(std::span<const Punto> perimetro, const LatoBanda& lato, std::array<Punto, 5>& banda);
