#include "design/InternoAlCopriferro.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;

// Clipper works on whole numbers: a micron is far below what a bar's place
// can tell, and a wall within 1 km of its origin stays within the range
// where its tests need no 128-bit products.
constexpr double PassiPerCm = 1.0e4;

// Mitres are kept however long, as the reinforcement outline keeps them: a
// wall lies within 1 km of its origin, so one squared off this far beyond a
// cover of a few cm never reaches it.
constexpr double RapportoMitra = 1.0e6;

// Beyond this Clipper refuses the coordinates (its own range, with room for
// the offset).
constexpr double LimiteCoordinate = 1.0e13;

// Clipper sweeps the plane by horizontal lines, each meeting every side
// that spans its height: a long wall whose top is meshed vertex by vertex
// puts thousands of sides, and of their offsets, across one line. Turned a
// quarter so that its longer extent runs along y, a wall puts few sides on
// each line; the turn is exact on the grid and is undone on the result.
bool DaGirare(std::span<const PuntoPreciso> anello) {
    if (anello.empty()) return false;
    const auto [xmin, xmax] = std::minmax_element(anello.begin(), anello.end(), [](auto a, auto b) { return a.X < b.X; });
    const auto [ymin, ymax] = std::minmax_element(anello.begin(), anello.end(), [](auto a, auto b) { return a.Y < b.Y; });
    return xmax->X - xmin->X > ymax->Y - ymin->Y;
}

bool SullaGriglia(std::span<const PuntoPreciso> anello, bool girato, Path& r) {
    r.clear();
    r.reserve(anello.size());
    for (const PuntoPreciso& v : anello) {
        const double x = (girato ? -v.Y : v.X) * PassiPerCm, y = (girato ? v.X : v.Y) * PassiPerCm;
        if (!(std::fabs(x) < LimiteCoordinate) || !(std::fabs(y) < LimiteCoordinate)) return false;
        const IntPoint p{static_cast<cInt>(std::llround(x)), static_cast<cInt>(std::llround(y))};
        // The closing repeat, or a vertex repeated, is no side.
        if (r.empty() || !(p == r.back())) r.push_back(p);
    }
    while (r.size() > 1 && r.front() == r.back()) r.pop_back();
    return true;
}

// The ring back in cm (turned back when girato), clockwise when orario,
// else counter-clockwise.
std::vector<PuntoPreciso> InCm(const Path& anello, bool girato, bool orario) {
    std::vector<PuntoPreciso> r;
    r.reserve(anello.size());
    for (const IntPoint& p : anello) {
        const double x = static_cast<double>(p.X) / PassiPerCm, y = static_cast<double>(p.Y) / PassiPerCm;
        r.push_back(girato ? PuntoPreciso{y, -x} : PuntoPreciso{x, y});
    }
    // Clipper's positive orientation is counter-clockwise with y up.
    if (ClipperLib::Orientation(anello) == orario) std::reverse(r.begin(), r.end());
    return r;
}

// The outer rings of the tree, each with its holes; islands inside a hole
// are pieces of their own.
void Raccogli(const ClipperLib::PolyNode& nodo, bool girato, std::vector<PezzoZona>& pezzi) {
    for (const ClipperLib::PolyNode* esterno : nodo.Childs) {
        if (!(std::fabs(ClipperLib::Area(esterno->Contour)) > 0.0)) continue;
        PezzoZona pezzo{InCm(esterno->Contour, girato, true), {}};
        for (const ClipperLib::PolyNode* buco : esterno->Childs) {
            if (std::fabs(ClipperLib::Area(buco->Contour)) > 0.0)
                pezzo.Buchi.push_back(InCm(buco->Contour, girato, false));
            Raccogli(*buco, girato, pezzi);
        }
        pezzi.push_back(std::move(pezzo));
    }
}

}  // namespace

RegioneCalcolata InternoAlCopriferro(std::span<const PuntoPreciso> perimetro, double copriferro) noexcept {
    try {
        if (!AnelloSemplice(perimetro)) return {StatoRegione::NonDefinita, {}};
        Path anello;
        const bool girato = DaGirare(perimetro);
        if (!SullaGriglia(perimetro, girato, anello)) return {StatoRegione::NonCalcolabile, {}};
        // The offset of the ring by the cover, mitred at every corner,
        // taken where its sides wind round once: what lies within the cover
        // of a side, or in the mitre of a reflex corner, is left out, and a
        // part narrower than two covers folds away.
        ClipperLib::ClipperOffset spostamento(RapportoMitra);
        spostamento.AddPath(anello, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        ClipperLib::PolyTree albero;
        spostamento.Execute(albero, -copriferro * PassiPerCm);
        RegioneCalcolata r;
        Raccogli(albero, girato, r.Pezzi);
        return r;
    } catch (...) {
        // Coordinates beyond Clipper's range, or no memory.
        return {StatoRegione::NonCalcolabile, {}};
    }
}
