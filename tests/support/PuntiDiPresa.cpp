/*
 * Picks grab points on a wall: an extreme corner of the outer perimeter, or a dimension's
 * midpoint.
 */
#include "PuntiDiPresa.h"

#include "model/Parete.h"

Punto AngoloInBasso(const Parete& p, int verso) {
    Punto e = p.PerimetroEsterno[0];
    for (int i = 1; i < p.NumPuntiEst; ++i) {
        const Punto& v = p.PerimetroEsterno[i];
        // Keeps the vertex that maximises verso*X - Y, with the first one kept on ties. With verso
        // 1, (500, 0) beats (0, 0) because 500 > 0.
        if (verso * v.X - v.Y > verso * e.X - e.Y) e = v;
    }
    return e;
}

Punto MezzoQuota(const Quota& q) { return {(q.X1 + q.X2) / 2, (q.Y1 + q.Y2) / 2}; }
