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

bool SullaGriglia(std::span<const PuntoPreciso> anello, Path& r) {
    r.clear();
    r.reserve(anello.size());
    for (const PuntoPreciso& v : anello) {
        const double x = v.X * PassiPerCm, y = v.Y * PassiPerCm;
        if (!(std::fabs(x) < LimiteCoordinate) || !(std::fabs(y) < LimiteCoordinate)) return false;
        const IntPoint p{static_cast<cInt>(std::llround(x)), static_cast<cInt>(std::llround(y))};
        // The closing repeat, or a vertex repeated, is no side.
        if (r.empty() || !(p == r.back())) r.push_back(p);
    }
    while (r.size() > 1 && r.front() == r.back()) r.pop_back();
    return true;
}

// The ring back in cm, clockwise when orario, else counter-clockwise.
std::vector<PuntoPreciso> InCm(const Path& anello, bool orario) {
    std::vector<PuntoPreciso> r;
    r.reserve(anello.size());
    for (const IntPoint& p : anello)
        r.push_back({static_cast<double>(p.X) / PassiPerCm, static_cast<double>(p.Y) / PassiPerCm});
    // Clipper's positive orientation is counter-clockwise with y up.
    if (ClipperLib::Orientation(anello) == orario) std::reverse(r.begin(), r.end());
    return r;
}

// The outer rings of the tree, each with its holes; islands inside a hole
// are pieces of their own.
void Raccogli(const ClipperLib::PolyNode& nodo, std::vector<PezzoZona>& pezzi) {
    for (const ClipperLib::PolyNode* esterno : nodo.Childs) {
        if (!(std::fabs(ClipperLib::Area(esterno->Contour)) > 0.0)) continue;
        PezzoZona pezzo{InCm(esterno->Contour, true), {}};
        for (const ClipperLib::PolyNode* buco : esterno->Childs) {
            if (std::fabs(ClipperLib::Area(buco->Contour)) > 0.0) pezzo.Buchi.push_back(InCm(buco->Contour, false));
            Raccogli(*buco, pezzi);
        }
        pezzi.push_back(std::move(pezzo));
    }
}

}  // namespace

RegioneCalcolata InternoAlCopriferro(std::span<const PuntoPreciso> perimetro, double copriferro) noexcept {
    try {
        if (!AnelloSemplice(perimetro)) return {StatoRegione::NonDefinita, {}};
        Path anello;
        if (!SullaGriglia(perimetro, anello)) return {StatoRegione::NonCalcolabile, {}};
        // The offset of the ring by the cover, mitred at every corner,
        // taken where its sides wind round once: what lies within the cover
        // of a side, or in the mitre of a reflex corner, is left out, and a
        // part narrower than two covers folds away.
        ClipperLib::ClipperOffset spostamento(RapportoMitra);
        spostamento.AddPath(anello, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        ClipperLib::PolyTree albero;
        spostamento.Execute(albero, -copriferro * PassiPerCm);
        RegioneCalcolata r;
        Raccogli(albero, r.Pezzi);
        return r;
    } catch (...) {
        // Coordinates beyond Clipper's range, or no memory.
        return {StatoRegione::NonCalcolabile, {}};
    }
}
