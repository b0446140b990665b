/*
 * Builds the text of a wall file: fixed header and layer lines, the outline's vertices, four per
 * opening, then a grid of nodes every 100 cm from the outline's lowest corner, kept only on or
 * inside the outline and not strictly inside an opening. Membership is decided in whole numbers,
 * so points exactly on a side are kept.
 */
#include "FileParete.h"

#include <algorithm>

namespace {

std::string Vertice(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + " Vertice\n"; }

// Within the outline or on it: whole numbers decide it exactly.
bool NelContorno(const std::vector<VerticeFile>& c, int x, int y) {
    bool dentro = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        const VerticeFile a = c[i], b = c[j];
        // The cross product of side a-b with a-p: zero puts the point on the side's line; long
        // long keeps the products of cm coordinates from overflowing int.
        const long long lato = static_cast<long long>(b.X - a.X) * (y - a.Y) - static_cast<long long>(b.Y - a.Y) * (x - a.X);
        if (lato == 0 && std::min(a.X, b.X) <= x && x <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= y &&
            y <= std::max(a.Y, b.Y))
            return true;
        // Toggles when the side straddles the point's row and crosses it to the point's right.
        // Square (0,0),(0,10),(10,10),(10,0) with point (5,5): the side (10,0)-(10,10) gives lato
        // 50 and rises, so it toggles; the side (0,10)-(0,0) also gives 50 but falls, so it does
        // not; the point ends inside.
        if ((a.Y > y) != (b.Y > y) && (lato > 0) == (b.Y > a.Y)) dentro = !dentro;
    }
    return dentro;
}

}  // namespace

std::string TestoPareteDaContorno(const std::vector<VerticeFile>& contorno,
                                  const std::vector<ForoRettangolare>& aperture) {
    // The vertex count goes before the vertex lines.
    std::string t = "VERSIONE 1\nCALDENO\n1 0 Parete e tipo\n" + std::to_string(contorno.size()) + " Vertici contorno\n";
    for (const VerticeFile& v : contorno) t += Vertice(v.X, v.Y);
    for (const ForoRettangolare& a : aperture)
        t += "4 Vertici apertura\n" + Vertice(a.X1, a.Y1) + Vertice(a.X1, a.Y2) + Vertice(a.X2, a.Y2) +
             Vertice(a.X2, a.Y1);
    t += "0 Fine aperture\n30 3 Spessore copriferro\n90 20 10 12 Direzione 1\n"
         "90 20 10 12 Direzione 2\n0 Lato meno uguale\n";
    const auto x = [](const VerticeFile& a, const VerticeFile& b) { return a.X < b.X; };
    const auto y = [](const VerticeFile& a, const VerticeFile& b) { return a.Y < b.Y; };
    const int x0 = std::min_element(contorno.begin(), contorno.end(), x)->X;
    const int x1 = std::max_element(contorno.begin(), contorno.end(), x)->X;
    const int y0 = std::min_element(contorno.begin(), contorno.end(), y)->Y;
    const int y1 = std::max_element(contorno.begin(), contorno.end(), y)->Y;
    std::string nodi;
    int id = 1;
    for (int ny = y0; ny <= y1; ny += 100)
        for (int nx = x0; nx <= x1; nx += 100) {
            const bool nelForo = std::any_of(aperture.begin(), aperture.end(), [&](const ForoRettangolare& a) {
                // Strict bounds: a node on an opening's edge is kept.
                return a.X1 < nx && nx < a.X2 && a.Y1 < ny && ny < a.Y2;
            });
            if (nelForo || !NelContorno(contorno, nx, ny)) continue;
            nodi += std::to_string(id++) + " " + std::to_string(nx) + " " + std::to_string(ny) + " 3 3 3 3 Nodo\n";
        }
    // id ends one past the last node written, so id - 1 is the count, written before the node
    // lines.
    t += std::to_string(id - 1) + " Nodi\n" + nodi;
    return t + "0 0 0 0 0 Dati lati\n0 Fine\n";
}

std::string TestoPareteRettangolare(int lunghezza, int altezza, const std::vector<ForoRettangolare>& aperture) {
    return TestoPareteDaContorno({{0, 0}, {0, altezza}, {lunghezza, altezza}, {lunghezza, 0}}, aperture);
}
