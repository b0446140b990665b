/*
 * Draws a near-collinear test ring from c: first the shape (the rectangle or the L), then whether
 * inserted vertices snap to tenths, then for each side up to three evenly spaced vertices, each
 * snapped with x shifted by −0.1, 0 or 0.1, or else jittered in x by up to 0.01 about one time in
 * three.
 */
#include "AnelloQuasiInLinea.h"

#include <cmath>

AnelloQuasiInLinea AnelloConVerticiSuiLati(Sorteggio& c) {
    AnelloQuasiInLinea r;
    r.Elle = c.Moneta();
    const std::vector<PuntoPreciso> base =
        r.Elle ? std::vector<PuntoPreciso>{{0, 0}, {0, 400}, {500, 400}, {500, 250}, {800, 250}, {800, 0}}
               : std::vector<PuntoPreciso>{{0, 0}, {0, 300}, {500, 300}, {500, 0}};
    const bool alDecimo = c.Moneta();
    for (std::size_t i = 0; i < base.size(); ++i) {
        // The modulo wraps the last side back to the first point, so the closing side also gets
        // vertices.
        const PuntoPreciso a = base[i], b = base[(i + 1) % base.size()];
        r.Punti.push_back(a);
        const int inseriti = c.Intero(0, 3);
        for (int k = 1; k <= inseriti; ++k) {
            // With two inserted vertices, t is 1/3 and then 2/3, splitting the side into equal
            // thirds.
            const double t = k / (inseriti + 1.0);
            PuntoPreciso m{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
            if (alDecimo)
                m = {std::round(m.X * 10.0) / 10.0 + 0.1 * c.Intero(-1, 1), std::round(m.Y * 10.0) / 10.0};
            else
                m.X += c.Intero(0, 2) == 0 ? c.Tra(-0.01f, 0.01f) : 0.0f;
            r.Punti.push_back(m);
        }
    }
    return r;
}
