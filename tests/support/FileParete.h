#pragma once

#include <string>
#include <vector>

// A rectangular opening of a wall file, cm from the wall's origin.
struct ForoRettangolare {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A wall file of our own: the rectangle lunghezza x altezza, 30 cm thick
// with 3 cm cover, both directions at 90 degrees with 10 mm bars at 20 cm,
// the openings given (each from its lower left corner, clockwise), nodes
// every 100 cm (none inside an opening) requiring 3 cm2/m in every layer, no
// side data.
[[nodiscard]] std::string TestoPareteRettangolare(int lunghezza, int altezza = 300,
                                                  const std::vector<ForoRettangolare>& aperture = {});
