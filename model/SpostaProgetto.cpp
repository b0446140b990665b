/*
 * Moves a whole wall design, or a single outline ring, by an offset. Every coordinate of the
 * perimeters, reinforcement zones, section lines, dimension lines, level marks, slabs and
 * transverse walls goes through one Spostamento. It adds the offset, rounds the result to the
 * decimals its file keeps, and records the description of the first value that leaves its allowed
 * range. Coordinates go on moving after one goes out of range, so the caller gets the moved design
 * and, if any, that first message. An empty result means every value stayed in range.
 */
#include "model/SpostaProgetto.h"

#include "model/FileArmature.h"
#include "model/FileSolai.h"
#include "model/LimitiFile.h"
#include "model/Numeri.h"
#include "model/Parete.h"

#include <algorithm>
#include <cmath>

namespace {

// Moves coordinates by (dx, dy), each kept at its file decimals, and
// remembers the first that leaves the range its reader holds it to.
class Spostamento {
public:
    Spostamento(double dx, double dy) : dx_(dx), dy_(dy) {}

    void X(float& x, int decimali, float massimo, const char* cosa) { Muovi(x, dx_, decimali, massimo, cosa); }
    void Y(float& y, int decimali, float massimo, const char* cosa) { Muovi(y, dy_, decimali, massimo, cosa); }
    void P(Punto& p, int decimali, float massimo, const char* cosa) {
        X(p.X, decimali, massimo, cosa);
        Y(p.Y, decimali, massimo, cosa);
    }
    void P(float& x, float& y, int decimali, float massimo, const char* cosa) {
        X(x, decimali, massimo, cosa);
        Y(y, decimali, massimo, cosa);
    }
    // Elements 0 to n of a closed ring, the closing one with them.
    void Anello(std::vector<Punto>& anello, int n, const char* cosa) {
        // A ring of n used vertices stores a closing copy of the first at index n, so n + 1
        // elements move. The vector's size caps the count, so a count past the storage moves only
        // what exists.
        const int fine = std::min(n + 1, static_cast<int>(anello.size()));
        for (int i = 0; i < fine; ++i) P(anello[i], DecimaliPerimetro, CoordinataMassima, cosa);
    }

    std::optional<std::string> Fuori;

private:
    void Muovi(float& v, double d, int decimali, float massimo, const char* cosa) {
        // The sum is taken in double and narrowed to float before ValoreScritto rounds it to
        // decimali.
        v = ValoreScritto(static_cast<float>(static_cast<double>(v) + d), decimali);
        // The test is a negated <=, so a NaN also counts as out of range. Only the first
        // description is kept.
        if (!Fuori && !(std::fabs(v) <= massimo)) Fuori = cosa;
    }

    double dx_, dy_;
};

void SpostaPosizione(Spostamento& s, PosizioneArm& pos, std::vector<Punto>& zona) {
    constexpr int d = DecimaliPosizione;
    // Drawing items are checked against CoordinataDisegnoMassima, while the centroid and the zone
    // polygon use CoordinataMassima.
    constexpr float disegno = CoordinataDisegnoMassima;
    s.P(pos.XMin, pos.YMin, d, disegno, "riquadro della zona");
    s.P(pos.XMax, pos.YMax, d, disegno, "riquadro della zona");
    for (Punto& v : pos.Vertici) s.P(v, d, disegno, "vertice della zona");
    s.P(pos.Richiamo[0], pos.Richiamo[1], d, disegno, "linea di richiamo");
    s.P(pos.Richiamo[2], pos.Richiamo[3], d, disegno, "linea di richiamo");
    s.P(pos.XEtichetta, pos.YEtichetta, d, disegno, "etichetta della posizione");
    s.P(pos.XBaricentro, pos.YBaricentro, d, CoordinataMassima, "baricentro della zona");
    for (Punto& v : pos.EstDir) s.P(v, d, disegno, "estremo della zona");
    // UltVerticeZona is the last index in use, so one more than it moves, capped by the polygon's
    // size.
    const int vertici = std::min(pos.UltVerticeZona + 1, static_cast<int>(zona.size()));
    for (int j = 0; j < vertici; ++j) s.P(zona[j], d, CoordinataMassima, "vertice del poligono della zona");
}

}  // namespace

std::optional<std::string> SpostaProgetto(ProgettoParete& progetto, double dx, double dy) {
    Spostamento s(dx, dy);
    s.Anello(progetto.PerimetroEsterno, progetto.NumPuntiEst, "perimetro esterno");
    s.Anello(progetto.PerimetroInterno, progetto.NumPuntiInt, "perimetro interno");

    // Positions and their polygons are paired by index, so the count is capped by both vectors as
    // well as by UltPosizione.
    const int posizioni = std::min({progetto.UltPosizione + 1, static_cast<int>(progetto.Posizioni.size()),
                                    static_cast<int>(progetto.PoligoniPos.size())});
    for (int i = 0; i < posizioni; ++i) SpostaPosizione(s, progetto.Posizioni[i], progetto.PoligoniPos[i]);

    constexpr float disegno = CoordinataDisegnoMassima;
    const int sezioni = std::min(progetto.UltSezione + 1, static_cast<int>(progetto.Sezioni.size()));
    for (int i = 0; i < sezioni; ++i) {
        LineaSezione& l = progetto.Sezioni[i];
        // All six points, the cut ends and the end marks, move by the same offset, so the section
        // keeps its shape.
        for (Punto* p : {&l.P0, &l.P1, &l.P2, &l.P3, &l.P4, &l.P5})
            s.P(*p, DecimaliDisegno, disegno, "linea di sezione");
    }
    const int quote = std::min(progetto.UltQuota + 1, static_cast<int>(progetto.Quote.size()));
    for (int i = 0; i < quote; ++i) {
        Quota& q = progetto.Quote[i];
        s.P(q.X1, q.Y1, DecimaliDisegno, disegno, "linea di quota");
        s.P(q.X2, q.Y2, DecimaliDisegno, disegno, "linea di quota");
        s.P(q.XA, q.YA, DecimaliDisegno, disegno, "punto misurato della quota");
        s.P(q.XB, q.YB, DecimaliDisegno, disegno, "punto misurato della quota");
    }
    const int livelli = std::min(progetto.NumQuoteLivello, static_cast<int>(progetto.QuoteLivello.size()));
    for (int i = 0; i < livelli; ++i)
        s.P(progetto.QuoteLivello[i].X, progetto.QuoteLivello[i].Y, DecimaliDisegno, disegno, "quota di livello");

    // A slab stands at a level, a transverse wall at an abscissa.
    const int solai = std::min(progetto.UltSolaio + 1, static_cast<int>(progetto.Solai.size()));
    for (int i = 0; i < solai; ++i)
        s.Y(progetto.Solai[i].Coordinata, DecimaliSolai, CoordinataMassima, "coordinata del solaio");
    const int pareti = std::min(progetto.UltParete + 1, static_cast<int>(progetto.ParetiTrasversali.size()));
    for (int i = 0; i < pareti; ++i)
        s.X(progetto.ParetiTrasversali[i].Coordinata, DecimaliSolai, CoordinataMassima,
            "coordinata della parete trasversale");
    return s.Fuori;
}

std::optional<std::string> SpostaAnello(std::vector<Punto>& anello, double dx, double dy) {
    Spostamento s(dx, dy);
    // Passing size minus one moves every element, because Anello moves n + 1 of them.
    s.Anello(anello, static_cast<int>(anello.size()) - 1, "contorno della parete");
    return s.Fuori;
}
