#pragma once

// The zone regions in Boost.Geometry's polygons: the zone clipping's
// region and the tests' own construction of the wall within the cover
// share them.

#include "design/RegioneZona.h"

// The rescaling policy of Boost.Geometry 1.74 leaves fields unset on paths
// that never read them, which GCC's flow analysis cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#pragma GCC diagnostic pop

#include <span>
#include <vector>

namespace PoligoniBoost {

namespace bg = boost::geometry;

using PuntoBg = bg::model::d2::point_xy<double>;
using PoligonoBg = bg::model::polygon<PuntoBg, true, false>;  // clockwise, open
using RegioneBg = bg::model::multi_polygon<PoligonoBg>;

// A ring given either way round, with or without its closing repeat;
// false when it is not a simple polygon of some area.
inline bool Poligono(std::span<const PuntoPreciso> anello, PoligonoBg& p) {
    p.clear();
    for (const PuntoPreciso& v : anello) p.outer().emplace_back(v.X, v.Y);
    bg::correct(p);
    return bg::is_valid(p) && bg::area(p) > 0.0;
}

inline std::vector<PuntoPreciso> Anello(const auto& anello) {
    std::vector<PuntoPreciso> r;
    r.reserve(anello.size());
    for (const PuntoBg& v : anello) r.push_back({v.x(), v.y()});
    return r;
}

// The polygons of the region that have some area, with their holes.
inline RegioneCalcolata Pezzi(const RegioneBg& regione) {
    RegioneCalcolata r;
    for (const PoligonoBg& p : regione) {
        if (!(bg::area(p) > 0.0)) continue;
        PezzoZona pezzo{Anello(p.outer()), {}};
        for (const auto& buco : p.inners()) pezzo.Buchi.push_back(Anello(buco));
        r.Pezzi.push_back(std::move(pezzo));
    }
    return r;
}

}  // namespace PoligoniBoost
