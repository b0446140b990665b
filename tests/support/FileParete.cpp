#include "FileParete.h"

#include <algorithm>

namespace {

std::string Vertice(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + " Vertice\n"; }

}  // namespace

std::string TestoPareteRettangolare(int lunghezza, int altezza, const std::vector<ForoRettangolare>& aperture) {
    std::string t = "VERSIONE 1\nCALDENO\n1 0 Parete e tipo\n4 Vertici contorno\n";
    t += Vertice(0, 0) + Vertice(0, altezza) + Vertice(lunghezza, altezza) + Vertice(lunghezza, 0);
    for (const ForoRettangolare& a : aperture)
        t += "4 Vertici apertura\n" + Vertice(a.X1, a.Y1) + Vertice(a.X1, a.Y2) + Vertice(a.X2, a.Y2) +
             Vertice(a.X2, a.Y1);
    t += "0 Fine aperture\n30 3 Spessore copriferro\n90 20 10 12 Direzione 1\n"
         "90 20 10 12 Direzione 2\n0 Lato meno uguale\n";
    std::string nodi;
    int id = 1;
    for (int y = 0; y <= altezza; y += 100)
        for (int x = 0; x <= lunghezza; x += 100) {
            const bool nelForo = std::any_of(aperture.begin(), aperture.end(), [&](const ForoRettangolare& a) {
                return a.X1 < x && x < a.X2 && a.Y1 < y && y < a.Y2;
            });
            if (nelForo) continue;
            nodi += std::to_string(id++) + " " + std::to_string(x) + " " + std::to_string(y) + " 3 3 3 3 Nodo\n";
        }
    t += std::to_string(id - 1) + " Nodi\n" + nodi;
    return t + "0 0 0 0 0 Dati lati\n0 Fine\n";
}
