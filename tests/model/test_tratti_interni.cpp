#include "model/TrattiInterni.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Tratti = std::vector<std::pair<float, float>>;

// The rectangle x1..x2, y1..y2 as an open clockwise ring.
std::vector<Punto> Riquadro(float x1, float y1, float x2, float y2) {
    return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
}

// The wall 0..500 x 0..300 with a V cut into its top down to (250, 150).
const std::vector<Punto> ConTaglio = {{0, 0},     {0, 300},   {200, 300}, {250, 150},
                                      {300, 300}, {500, 300}, {500, 0}};

}  // namespace

// The stretches of the line y between the crossings given, in the rectangle
// 0..500 x 0..300 (or the wall given) less the openings.
TEST(TrattiInterni, SoloDentroIlContornoEFuoriDalleAperture) {
    struct Caso {
        const char* nome;
        std::vector<Punto> contorno = Riquadro(0, 0, 500, 300);
        std::vector<std::vector<Punto>> fori{};
        float y = 150.0f;
        std::vector<float> incroci;
        Tratti attesi;
    };
    const Caso casi[] = {
        {.nome = "openings apart inside the wall: the pairs in order",
         .fori = {Riquadro(100, 100, 200, 200), Riquadro(300, 100, 400, 200)},
         .incroci = {0, 100, 200, 300, 400, 500},
         .attesi = {{0, 100}, {200, 300}, {400, 500}}},
        {.nome = "an opening wholly outside the wall",
         .fori = {Riquadro(600, 100, 700, 200)},
         .incroci = {0, 500, 600, 700},
         .attesi = {{0, 500}}},
        {.nome = "an opening partly outside",
         .fori = {Riquadro(450, 100, 600, 200)},
         .incroci = {0, 450, 500, 600},
         .attesi = {{0, 450}}},
        {.nome = "two openings overlapping",
         .fori = {Riquadro(100, 100, 200, 200), Riquadro(150, 100, 250, 200)},
         .incroci = {0, 100, 150, 200, 250, 500},
         .attesi = {{0, 100}, {250, 500}}},
        {.nome = "an opening touching the wall from outside",
         .fori = {Riquadro(-100, 100, 0, 200)},
         .incroci = {-100, 0, 0, 500},
         .attesi = {{0, 500}}},
        {.nome = "an opening on the wall's side, from inside",
         .fori = {Riquadro(0, 100, 100, 200)},
         .incroci = {0, 0, 100, 500},
         .attesi = {{100, 500}}},
        {.nome = "a line along an opening's side lies in the concrete",
         .fori = {Riquadro(200, 150, 300, 250)},
         .incroci = {0, 500},
         .attesi = {{0, 500}}},
        {.nome = "a line along the wall's side lies in the wall",
         .y = 0.0f,
         .incroci = {0, 500},
         .attesi = {{0, 500}}},
        {.nome = "a lone crossing bounds nothing", .incroci = {0}, .attesi = {}},
        {.nome = "a stretch of no length is none", .incroci = {0, 0}, .attesi = {}},
        // Two crossings within the tolerance of a side are one place: a bar
        // between them has no length (one was laid from (582.296, 226.768)
        // to itself where a sliver's contour folded over). A stretch just
        // longer is kept.
        {.nome = "a stretch within the side's tolerance is none",
         .incroci = {226.768f, 226.7685f},
         .attesi = {}},
        {.nome = "a stretch of two thousandths is kept",
         .incroci = {226.768f, 226.770f},
         .attesi = {{226.768f, 226.770f}}},
        {.nome = "two stretches meeting at the tip of a cut stay two",
         .contorno = ConTaglio,
         .incroci = {0, 250, 250, 500},
         .attesi = {{0, 250}, {250, 500}}},
        {.nome = "a line across the cut",
         .contorno = ConTaglio,
         .y = 200.0f,
         // The cut's sides cross y 200 at 250 - 50 / 3 and 250 + 50 / 3.
         .incroci = {0, 233.33333f, 266.66667f, 500},
         .attesi = {{0, 233.33333f}, {266.66667f, 500}}},
    };
    for (const Caso& c : casi) {
        const RegioneMuro regione{c.contorno, c.fori};
        Tratti tratti{{-1, -1}};  // replaced
        TrattiInterni(c.incroci, [&](float x) { return regione.Contiene({x, c.y}); }, tratti);
        EXPECT_EQ(tratti, c.attesi) << c.nome;
    }
}

TEST(RegioneMuro, IlBordoDelContornoEDelleAperture) {
    const std::vector<Punto> contorno = Riquadro(0, 0, 500, 300);
    const std::vector<std::vector<Punto>> fori = {Riquadro(100, 100, 200, 200)};
    const RegioneMuro regione{contorno, fori};
    struct Caso {
        const char* nome;
        Punto p;
        bool dentro;
    };
    const Caso casi[] = {
        {"in the concrete", {50, 50}, true},
        {"outside the wall", {600, 50}, false},
        {"on the wall's side", {500, 50}, true},
        {"within the tolerance outside the wall's side", {500.0005f, 50}, true},
        {"beyond the tolerance outside the wall's side", {500.01f, 50}, false},
        {"in the opening", {150, 150}, false},
        {"on the opening's side", {100, 150}, true},
        {"at the opening's corner", {100, 100}, true},
        {"just inside the opening", {100.01f, 150}, false},
    };
    for (const Caso& c : casi) EXPECT_EQ(regione.Contiene(c.p), c.dentro) << c.nome;
    // A ring closed by a repeat of its first point is the same ring.
    std::vector<Punto> chiuso = contorno;
    chiuso.push_back(chiuso.front());
    EXPECT_TRUE((RegioneMuro{chiuso, fori}.Contiene({500, 50})));
    EXPECT_FALSE((RegioneMuro{chiuso, fori}.Contiene({150, 150})));
}
