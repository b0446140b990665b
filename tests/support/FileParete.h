#pragma once

#include <string>
#include <vector>

// A rectangular opening of a wall file, cm from the wall's origin.
struct ForoRettangolare {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A vertex of a wall file's outline, cm in the analysis program's frame.
struct VerticeFile {
    int X = 0, Y = 0;
};

// A wall file of our own: the outline given (in the order given), 30 cm
// thick with 3 cm cover, both directions at 90 degrees with 10 mm bars at 20
// cm, the openings given (each from its lower left corner, clockwise), nodes
// every 100 cm from the outline's smallest x and y, within the outline or
// on it and none inside an opening, requiring 3 cm2/m in every layer, no
// side data.
[[nodiscard]] std::string TestoPareteDaContorno(const std::vector<VerticeFile>& contorno,
                                                const std::vector<ForoRettangolare>& aperture = {});

// The same for the rectangle lunghezza x altezza from (0, 0).
[[nodiscard]] std::string TestoPareteRettangolare(int lunghezza, int altezza = 300,
                                                  const std::vector<ForoRettangolare>& aperture = {});
