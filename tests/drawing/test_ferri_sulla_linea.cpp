// The bars a zone lays along one line of its bar frame, and their legs, where
// the line meets vertices of the zone or of the reinforcement contour.

#include "drawing/FerriZona.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A zone under a stair of two steps: the tread y 20 over x 0..10, the tread
// y 30 over x 10..20; open and clockwise.
const std::vector<Punto> Gradini = {{0, 0}, {0, 20}, {10, 20}, {10, 30}, {20, 30}, {20, 0}};

// The rectangle 0..20 x 0..30, open and clockwise.
const std::vector<Punto> Riquadro = {{0, 0}, {0, 30}, {20, 30}, {20, 0}};

}  // namespace

TEST(FerriSullaLinea, UnaLineaPerIVerticiPosaCioCheLaZonaTiene) {
    struct Caso {
        std::string nome;
        std::vector<Punto> zona;
        std::vector<Punto> contorno;
        float y = 0.0f;
        std::vector<FerroZona> attesi;
    };
    const Caso casi[] = {
        // Above the line only x 10..20 is zone, below it 0..20: the line
        // along the lower tread holds the bar from 0 (it once stopped at 10).
        {.nome = "along a tread", .zona = Gradini, .y = 20,
         .attesi = {{.Inizio = 0, .Fine = 20}}},
        {.nome = "along the upper tread", .zona = Gradini, .y = 30,
         .attesi = {{.Inizio = 10, .Fine = 20}}},
        {.nome = "between the treads", .zona = Gradini, .y = 25,
         .attesi = {{.Inizio = 10, .Fine = 20}}},
        // The contour's left side is met at the corner (0, 30) of its top:
        // the bar reaches the contour at both ends and gets both legs.
        {.nome = "legs where the line meets the contour at its corner", .zona = Riquadro,
         .contorno = {{0, 0}, {0, 30}, {20, 30}, {20, 0}}, .y = 30,
         .attesi = {{.Inizio = 0, .Fine = 20, .GambaInizio = true, .GambaFine = true}}},
        // The contour's right side is a tip at (20, 15) between two slanted
        // sides: the line through the tip still meets the contour there.
        {.nome = "legs where the line passes the contour's tip", .zona = Riquadro,
         .contorno = {{0, 0}, {0, 30}, {10, 30}, {20, 15}, {10, 0}}, .y = 15,
         .attesi = {{.Inizio = 0, .Fine = 20, .GambaInizio = true, .GambaFine = true}}},
    };
    for (const Caso& c : casi) {
        LineaFerri l;
        FerriSullaLinea(c.zona, c.contorno, -1000, 1000, c.y, l);
        EXPECT_EQ(l.Ferri, c.attesi) << c.nome;
    }
}
