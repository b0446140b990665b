/*
 * Planar geometry on segments and points: orientation and crossing tests, the classified
 * intersection of two segments, collinearity, point-on-segment, angles, distances, parallel
 * offsets, projection and a quarter-turn rotation. Each test is a template that the float
 * functions and the double "Precisa"/"Precisi" functions call with their own type, so both share
 * one set of tolerances. IntersezioneSegmenti first classifies the crossing of the two lines
 * (StatoSenzaQuasiParallele). Only an Esterna result is then checked by angle, and it becomes
 * QuasiParallele with the nearest ends reported (EstremiVicini). ProiezionePunto reuses that
 * intersection to find a perpendicular foot.
 */
#include "model/Geometria.h"

#include "model/Angoli.h"

#include <cmath>

namespace {

// Tolerances are compared on the float-rounded magnitude, because the values
// they guard are float coordinates.
float AbsF(double v) { return static_cast<float>(std::fabs(v)); }

// Closed ranges overlap when an end of either lies within the other, so ranges that only touch
// count: [0,2] and [2,5] give true.
template <typename T>
bool Sovrapposti(T min1, T max1, T min2, T max2) {
    return (min1 <= min2 && min2 <= max1) || (min1 <= max2 && max2 <= max1) ||
           (min2 <= min1 && min1 <= max2) || (min2 <= max1 && max1 <= max2);
}

// Within 0.001 on each axis separately, a square window rather than a circle.
template <typename T>
bool Coincidono(T xa, T ya, T xb, T yb) {
    return AbsF(static_cast<double>(xa) - xb) < 0.001f &&
           AbsF(static_cast<double>(ya) - yb) < 0.001f;
}

// Squared distance, enough for ranking the pairs without a square root.
template <typename T>
double QuadratoDistanza(T xa, T ya, T xb, T yb) {
    const double dx = static_cast<double>(xa) - xb;
    const double dy = static_cast<double>(ya) - yb;
    return dx * dx + dy * dy;
}

// Two almost parallel segments whose lines cross far away: report their
// nearest ends instead, merged into one point when they nearly touch.
template <typename T>
void EstremiVicini(T x1, T y1, T x2, T y2, T x3, T y3, T x4, T y4,
                   T& xi, T& yi, float& xo, float& yo) {
    struct Coppia { T xa, ya, xb, yb; };
    // Candidate end pairs in the order (P1,P3), (P2,P3), (P2,P4), (P1,P4); on a tie the earlier
    // pair is kept, since only a strictly smaller distance replaces it.
    const Coppia coppie[4] = {
        {x1, y1, x3, y3}, {x2, y2, x3, y3}, {x2, y2, x4, y4}, {x1, y1, x4, y4}};
    int migliore = 0;
    double minimo = QuadratoDistanza(x1, y1, x3, y3);
    for (int i = 1; i < 4; ++i) {
        const double q = QuadratoDistanza(coppie[i].xa, coppie[i].ya, coppie[i].xb, coppie[i].yb);
        if (q < minimo) {
            minimo = q;
            migliore = i;
        }
    }
    const Coppia& c = coppie[migliore];
    // Ends closer than 2 units merge into their midpoint, and xo,yo keep what the caller put
    // there. Otherwise xi,yi get segment 1's end and xo,yo segment 2's. Ends (0,0) and (1,0) give
    // xi,yi = (0.5,0).
    if (std::sqrt(minimo) < 2.0) {
        xi = static_cast<T>((static_cast<double>(c.xa) + c.xb) / 2.0);
        yi = static_cast<T>((static_cast<double>(c.ya) + c.yb) / 2.0);
    } else {
        xi = c.xa;
        yi = c.ya;
        xo = static_cast<float>(c.xb);
        yo = static_cast<float>(c.yb);
    }
}

// The bodies below serve both the float coordinates of the model and the
// double working coordinates of the zone clipping.

template <typename T>
int OrientamentoT(T x0, T y0, T x1, T y1, T x2, T y2) {
    const double dx1 = static_cast<double>(x1) - x0;
    const double dy1 = static_cast<double>(y1) - y0;
    const double dx2 = static_cast<double>(x2) - x0;
    const double dy2 = static_cast<double>(y2) - y0;
    // a - b is the cross product (P1-P0)x(P2-P0): 1 when P2 lies counterclockwise of P0→P1. On a
    // line (within 0.0001), -1 means P2 is behind P0, 1 means beyond P1, and 0 means between or on
    // them. With P0=(0,0) and P1=(2,0): P2=(1,0) gives 0, (3,0) gives 1, (-1,0) gives -1.
    const double a = dy2 * dx1;
    const double b = dx2 * dy1;
    if (std::fabs(a - b) > 0.0001) return a > b ? 1 : -1;
    if (dx1 * dx2 < 0.0 || dy1 * dy2 < 0.0) return -1;
    if (dx2 * dx2 + dy2 * dy2 > dx1 * dx1 + dy1 * dy1) return 1;
    return 0;
}

template <typename T>
bool SegmentiSiIntersecanoT(T x1, T y1, T x2, T y2, T x3, T y3, T x4, T y4) {
    // Each segment's ends must not lie strictly on one side of the other's line; products of zero
    // let touching ends and collinear overlaps count. For (0,0)-(2,0) against (3,0)-(4,0), both
    // orientations are 1 and the result is false.
    return OrientamentoT(x1, y1, x2, y2, x3, y3) * OrientamentoT(x1, y1, x2, y2, x4, y4) <= 0 &&
           OrientamentoT(x3, y3, x4, y4, x1, y1) * OrientamentoT(x3, y3, x4, y4, x2, y2) <= 0;
}

// The status of IntersezioneSegmenti before the near-parallel rule, which
// only ever turns Esterna into QuasiParallele.
template <typename T>
int StatoSenzaQuasiParallele(T x1, T y1, T x2, T y2, T x3, T y3, T x4, T y4, T& xi, T& yi) {
    const double dx1 = static_cast<double>(x2) - x1;
    const double dy1 = static_cast<double>(y2) - y1;
    const double dx2 = static_cast<double>(x4) - x3;
    const double dy2 = static_cast<double>(y4) - y3;
    // Each line is written as x*dy - y*dx = c; d is the determinant of the two equations, and
    // nx/d, ny/d solve them.
    const double c1 = x1 * dy1 - y1 * dx1;
    const double c2 = x3 * dy2 - y3 * dx2;
    const double d = dx1 * dy2 - dy1 * dx2;
    const double nx = c2 * dx1 - c1 * dx2;
    const double ny = c2 * dy1 - c1 * dy2;

    // d is the cross product of the two directions, length1*length2*sin(angle), so this threshold
    // is absolute rather than an angle.
    if (std::fabs(d) <= 0.01) {
        // Coincident lines make nx and ny vanish, so a remainder means two distinct parallel
        // lines; xi,yi are then left as they came.
        if (std::fabs(nx) >= 0.0001 || std::fabs(ny) >= 0.0001) return StatoIntersezione::Parallele;
        // One line: compare the ranges on the axis along which segment 1 runs.
        const bool lungoY = AbsF(static_cast<double>(x1) - x2) < 0.001f;
        const T a1 = lungoY ? y1 : x1, b1 = lungoY ? y2 : x2;
        const T a2 = lungoY ? y3 : x3, b2 = lungoY ? y4 : x4;
        if (Sovrapposti(std::fmin(a1, b1), std::fmax(a1, b1), std::fmin(a2, b2), std::fmax(a2, b2))) {
            return StatoIntersezione::Sovrapposti;
        }
        xi = x1;
        yi = y1;
        return StatoIntersezione::AllineatiDisgiunti;
    }

    // The crossing of the infinite lines. The end tests come first and the first match wins, so
    // InP1 is returned whenever the lines cross within 0.001 of P1, whether or not that point lies
    // on segment 2.
    xi = static_cast<T>(nx / d);
    yi = static_cast<T>(ny / d);
    if (Coincidono(x1, y1, xi, yi)) return StatoIntersezione::InP1;
    if (Coincidono(x2, y2, xi, yi)) return StatoIntersezione::InP2;
    if (Coincidono(x3, y3, xi, yi)) return StatoIntersezione::InP3;
    if (Coincidono(x4, y4, xi, yi)) return StatoIntersezione::InP4;
    if (SegmentiSiIntersecanoT(x1, y1, x2, y2, x3, y3, x4, y4)) return StatoIntersezione::Interna;
    return StatoIntersezione::Esterna;
}

template <typename T>
void IntersezioneSegmentiT(T x1, T y1, T x2, T y2, T x3, T y3, T x4, T y4,
                           T& xi, T& yi, int& stato, float& xo, float& yo) {
    // -1 in xo,yo means no second point; only QuasiParallele with far-apart ends overwrites them.
    xo = -1.0f;
    yo = -1.0f;
    stato = StatoSenzaQuasiParallele(x1, y1, x2, y2, x3, y3, x4, y4, xi, yi);
    if (stato != StatoIntersezione::Esterna) return;
    const float a1 = AngoloSegmentoGradi(static_cast<float>(x1), static_cast<float>(y1),
                                         static_cast<float>(x2), static_cast<float>(y2));
    const float a2 = AngoloSegmentoGradi(static_cast<float>(x3), static_cast<float>(y3),
                                         static_cast<float>(x4), static_cast<float>(y4));
    // Angles carry 0.01 degree rounding. The difference is folded so that near 0 and near 180 both
    // count: 0.2 and 359.9 give 359.7, then 179.7, which is within 0.5 of 180.
    double delta = std::fabs(static_cast<double>(a2) - a1);
    if (delta > 180.0) delta -= 180.0;
    if (AbsF(delta) < 0.5f || AbsF(180.0 - delta) < 0.5f) {
        stato = StatoIntersezione::QuasiParallele;
        EstremiVicini(x1, y1, x2, y2, x3, y3, x4, y4, xi, yi, xo, yo);
    }
}

template <typename T>
bool PuntiAllineatiT(T x1, T y1, T x2, T y2, T x3, T y3) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    // For a slanted line, the parameters of P3 along x and along y must agree within 1e-7. For
    // P1=(0,0), P2=(2,4) and P3=(1,2), 2/4 - 1/2 = 0. A horizontal line checks only y3 and a
    // vertical one only x3. A point-like P1P2 falls to the x check.
    if (AbsF(dx) > 1e-6f && AbsF(dy) > 1e-6f) {
        return AbsF((static_cast<double>(y3) - y1) / dy - (static_cast<double>(x3) - x1) / dx) < 1e-7f;
    }
    if (AbsF(dx) > 1e-6f) return AbsF(static_cast<double>(y3) - y1) < 1e-6f;
    return AbsF(static_cast<double>(x3) - x1) < 1e-6f;
}

template <typename T>
T DistanzaT(T x1, T y1, T x2, T y2) {
    // The differences are rounded to T first, so the float version squares float-precision
    // differences.
    const double dx = static_cast<T>(static_cast<double>(x1) - x2);
    const double dy = static_cast<T>(static_cast<double>(y1) - y2);
    return static_cast<T>(std::sqrt(dx * dx + dy * dy));
}

template <typename T>
bool PuntoInternoSegmentoT(T px, T py, T ax, T ay, T bx, T by) {
    const auto estremo = [&](T ex, T ey) {
        return AbsF(static_cast<double>(px) - ex) < 0.01f && AbsF(static_cast<double>(py) - ey) < 0.01f;
    };
    // Points within 0.01 of an end count as ends, not as interior.
    if (estremo(ax, ay) || estremo(bx, by)) return false;
    if (!PuntiAllineatiT(px, py, ax, ay, bx, by)) return false;
    // Triangle inequality: P lies between A and B when |PA|+|PB| exceeds |AB| by under 0.1. With
    // A=(0,0) and B=(10,0), P=(5,0) gives 0 and P=(12,0) gives 4.
    const double scarto = static_cast<double>(DistanzaT(px, py, ax, ay)) + DistanzaT(px, py, bx, by) -
                          DistanzaT(ax, ay, bx, by);
    return AbsF(scarto) < 0.1f;
}

}  // namespace

int Orientamento(float x0, float y0, float x1, float y1, float x2, float y2) {
    return OrientamentoT(x0, y0, x1, y1, x2, y2);
}

bool SegmentiSiIntersecano(float x1, float y1, float x2, float y2,
                           float x3, float y3, float x4, float y4) {
    return SegmentiSiIntersecanoT(x1, y1, x2, y2, x3, y3, x4, y4);
}

void IntersezioneSegmenti(float x1, float y1, float x2, float y2,
                          float x3, float y3, float x4, float y4,
                          float& xi, float& yi, int& stato, float& xo, float& yo) {
    IntersezioneSegmentiT(x1, y1, x2, y2, x3, y3, x4, y4, xi, yi, stato, xo, yo);
}

void IntersezioneSegmentiPrecisa(double x1, double y1, double x2, double y2,
                                 double x3, double y3, double x4, double y4,
                                 double& xi, double& yi, int& stato) {
    float xo = 0.0f, yo = 0.0f;
    IntersezioneSegmentiT(x1, y1, x2, y2, x3, y3, x4, y4, xi, yi, stato, xo, yo);
}

bool IncrocioInterno(float x1, float y1, float x2, float y2,
                     float x3, float y3, float x4, float y4) {
    // Status Interna needs the closed segments to meet: ask that first, it is cheap.
    if (!SegmentiSiIntersecanoT(x1, y1, x2, y2, x3, y3, x4, y4)) return false;
    // The near-parallel rule is skipped because it only changes Esterna, which is already a no.
    float xi = 0.0f, yi = 0.0f;
    return StatoSenzaQuasiParallele(x1, y1, x2, y2, x3, y3, x4, y4, xi, yi) ==
           StatoIntersezione::Interna;
}

bool IncrocioInternoPreciso(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                            double y4, double& xi, double& yi) {
    // Without the cheap prefilter, xi,yi receive the lines' crossing, or P1 for collinear disjoint
    // segments, or nothing for parallel ones.
    return StatoSenzaQuasiParallele(x1, y1, x2, y2, x3, y3, x4, y4, xi, yi) == StatoIntersezione::Interna;
}

bool PuntiAllineati(float x1, float y1, float x2, float y2, float x3, float y3) {
    return PuntiAllineatiT(x1, y1, x2, y2, x3, y3);
}

bool PuntiAllineatiPrecisi(double x1, double y1, double x2, double y2, double x3, double y3) {
    return PuntiAllineatiT(x1, y1, x2, y2, x3, y3);
}

bool PuntoInternoSegmento(float px, float py, float ax, float ay, float bx, float by) {
    return PuntoInternoSegmentoT(px, py, ax, ay, bx, by);
}

bool PuntoInternoSegmentoPreciso(double px, double py, double ax, double ay, double bx, double by) {
    return PuntoInternoSegmentoT(px, py, ax, ay, bx, by);
}

double AngoloSegmentoRad(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    // The result lies in [0, 2π) counterclockwise from +x, and near-axis directions snap to exact
    // quarter turns. A zero-length segment gives π/2.
    if (AbsF(dx) <= 0.0001f) return dy >= 0.0 ? MezzoPiGrecoAngoli : TrePiMezziAngoli;
    if (AbsF(dy) <= 0.0001f) return dx >= 0.0 ? 0.0 : PiGrecoAngoli;
    const double a = std::atan(dy / dx);
    // atan alone gives (-π/2, π/2): a leftward vector adds π, and a rightward downward one adds
    // 2π. (0,0)→(-1,-1) gives π/4 + π = 5π/4.
    if (dx < 0.0) return a + PiGrecoAngoli;
    if (dy < 0.0) return a + DuePiGrecoAngoli;
    return a;
}

float AngoloSegmentoGradi(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    if (AbsF(dx) <= 0.0001f) return dy < 0.0 ? 270.0f : 90.0f;
    if (AbsF(dy) <= 0.0001f) return dx < 0.0 ? 180.0f : 0.0f;
    const double gradi = AngoloSegmentoRad(x1, y1, x2, y2) * RadiantiInGradi;
    // Rounded to hundredths of a degree; (0,0)→(1,1) gives 45.00.
    return static_cast<float>(std::nearbyint(gradi * 100.0) / 100.0);
}

float AngoloVettore(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const bool asseY = AbsF(dx) < 0.00001f;
    const bool asseX = AbsF(dy) < 0.00001f;
    // A vector along an axis: the x axis wins when both differences are tiny.
    if (asseX) {
        if (dx > 0.0) return 0.0f;
        if (dx < 0.0) return static_cast<float>(PiGrecoAngoli);
    }
    if (asseY) {
        if (dy > 0.0) return static_cast<float>(MezzoPiGrecoAngoli);
        if (dy < 0.0) return static_cast<float>(TrePiMezziAngoli);
    }
    // Reached only when both differences are exactly zero; any tiny nonzero difference returns
    // above.
    if (asseX || asseY) return 0.0f;
    const double a = std::atan(std::fabs(dy) / std::fabs(dx));
    // a is the angle against the x axis in the first quadrant, mirrored into the vector's
    // quadrant: (0,0)→(-1,1) gives π - π/4 = 3π/4.
    if (dx < 0.0 && dy > 0.0) return static_cast<float>(PiGrecoAngoli - a);
    if (dx < 0.0 && dy < 0.0) return static_cast<float>(a + PiGrecoAngoli);
    if (dx > 0.0 && dy < 0.0) return static_cast<float>(DuePiGrecoAngoli - a);
    return static_cast<float>(a);
}

float Distanza(float x1, float y1, float x2, float y2) { return DistanzaT(x1, y1, x2, y2); }

void PuntoADistanza(float x1, float y1, float x2, float y2, float& x, float& y, float d) {
    const float lunghezza = Distanza(x1, y1, x2, y2);
    // The point at distance d along the ray from P1 toward P2. d may be negative or exceed the
    // length. A zero-length segment returns P1. For (0,0)-(10,0) and d=3, the point is (3,0).
    const double t = lunghezza == 0.0f ? 0.0 : static_cast<double>(d) / lunghezza;
    x = static_cast<float>(x1 + (static_cast<double>(x2) - x1) * t);
    y = static_cast<float>(y1 + (static_cast<double>(y2) - y1) * t);
}

void ProiezionePunto(float x1, float y1, float x2, float y2, float px, float py,
                     float& qx, float& qy) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    if (AbsF(dy) <= 1e-6f) {
        qx = px;
        qy = y2;
        return;
    }
    if (AbsF(dx) <= 1e-6f) {
        qx = x2;
        qy = py;
        return;
    }
    // Cross the line with a stretch of its normal through P.
    const double a = std::atan(dx / dy);
    const float ax = static_cast<float>(px + 100.0 * std::cos(a));
    const float ay = static_cast<float>(py - 100.0 * std::sin(a));
    int stato = 0;
    float xo = 0.0f, yo = 0.0f;
    IntersezioneSegmenti(x1, y1, x2, y2, px, py, ax, ay, qx, qy, stato, xo, yo);
}

void SegmentoParallelo(float x1, float y1, float x2, float y2,
                       float& ox1, float& oy1, float& ox2, float& oy2, float d) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    double mx = 0.0, my = 0.0;
    // The offset goes to the left of P1→P2, along the normal (-dy,dx)/length. (0,0)-(10,0) with
    // d=2 gives (0,2)-(10,2). A zero-length segment takes this branch and moves by -d in y.
    if (AbsF(dy) < 0.0001f) {
        my = x1 < x2 ? d : -static_cast<double>(d);
    } else if (AbsF(dx) < 0.0001f) {
        mx = y1 <= y2 ? -static_cast<double>(d) : d;
    } else {
        const double lunghezza = Distanza(x1, y1, x2, y2);
        mx = d * -dy / lunghezza;
        my = d * dx / lunghezza;
    }
    ox1 = static_cast<float>(x1 + mx);
    oy1 = static_cast<float>(y1 + my);
    ox2 = static_cast<float>(x2 + mx);
    oy2 = static_cast<float>(y2 + my);
}

bool TraslaSegmento(float x1, float y1, float x2, float y2,
                    float& ox1, float& oy1, float& ox2, float& oy2, float d, int lato) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double lunghezza = std::sqrt(dx * dx + dy * dy);
    // A segment shorter than 1e-6 has no direction; the outputs are left untouched and false is
    // returned.
    if (lunghezza < 1e-6) return false;
    const double nx = d * dx / lunghezza;
    const double ny = d * dy / lunghezza;
    // lato nonzero moves the segment to the left of P1→P2, and 0 to the right. (0,0)-(0,5) with
    // d=1 and lato=1 gives (-1,0)-(-1,5).
    const double mx = lato != 0 ? -ny : ny;
    const double my = lato != 0 ? nx : -nx;
    ox1 = static_cast<float>(x1 + mx);
    oy1 = static_cast<float>(y1 + my);
    ox2 = static_cast<float>(x2 + mx);
    oy2 = static_cast<float>(y2 + my);
    return true;
}

void RuotaInDirezione(int dir, float x, float y, float& xo, float& yo) {
    // Direction 0 turns the point a quarter turn clockwise, (1,0) to (0,-1); any other direction
    // copies it.
    if (dir == 0) {
        xo = y;
        yo = -x;
    } else {
        xo = x;
        yo = y;
    }
}

void RuotaDaDirezione(int dir, float x, float y, float& xo, float& yo) {
    // The inverse of RuotaInDirezione: direction 0 turns counterclockwise, bringing (0,-1) back to
    // (1,0).
    if (dir == 0) {
        xo = -y;
        yo = x;
    } else {
        xo = x;
        yo = y;
    }
}
