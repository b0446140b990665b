/*
 * Gives the sides of a ring a spatial index over their bounding boxes and answers box and
 * nearest-box queries on it. The constructor works out the extent of all boxes and whether every
 * coordinate is finite, then hands the boxes to an Albero shared by every copy. The rtree is built
 * from them only at the first query that needs it. Visita feeds the box queries of Tra and
 * PerOgni. VersoPiuCorto and Striscia use the extent alone to choose a ray's way out and the strip
 * it sweeps.
 */
#include "model/IndiceLati.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <utility>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using PuntoAlbero = bg::model::point<double, 2, bg::cs::cartesian>;
using RiquadroAlbero = bg::model::box<PuntoAlbero>;
using Voce = std::pair<RiquadroAlbero, int>;

// Corners go in min-max order, so the box of a side is its own bounding rectangle.
RiquadroAlbero InAlbero(const IndiceLati::Riquadro& r) { return {{r.Xmin, r.Ymin}, {r.Xmax, r.Ymax}}; }

}  // namespace

// Packed at the first query: a region whose rings are only swept by scan
// lines, never asked about a point, pays for the boxes alone.
struct IndiceLati::Albero {
    std::vector<Riquadro> Lati;
    std::once_flag Fatto;
    bgi::rtree<Voce, bgi::rstar<16>> Voci;

    const bgi::rtree<Voce, bgi::rstar<16>>& Costruito() {
        // call_once lets copies that share this Albero query at once: the tree is packed a single
        // time and the other callers wait for it.
        std::call_once(Fatto, [this] {
            std::vector<Voce> voci;
            voci.reserve(Lati.size());
            // Each entry keeps its position in Lati, and that position is the side number every
            // query reports.
            for (std::size_t i = 0; i < Lati.size(); ++i) voci.emplace_back(InAlbero(Lati[i]), static_cast<int>(i));
            // Built from the whole range at once: the packing algorithm.
            Voci = bgi::rtree<Voce, bgi::rstar<16>>(voci.begin(), voci.end());
        });
        return Voci;
    }
};

IndiceLati::IndiceLati(std::vector<Riquadro> lati) {
    if (!lati.empty()) {
        // Seeding with the first box keeps the origin out of the extent; with no sides the extent
        // stays the all-zero box.
        estensione_ = lati.front();
        for (const Riquadro& r : lati) {
            // A single NaN or infinite coordinate on any side turns this off for the whole index.
            finito_ = finito_ && std::isfinite(r.Xmin) && std::isfinite(r.Ymin) && std::isfinite(r.Xmax) &&
                      std::isfinite(r.Ymax);
            estensione_.Xmin = std::min(estensione_.Xmin, r.Xmin);
            estensione_.Ymin = std::min(estensione_.Ymin, r.Ymin);
            estensione_.Xmax = std::max(estensione_.Xmax, r.Xmax);
            estensione_.Ymax = std::max(estensione_.Ymax, r.Ymax);
        }
    }
    albero_ = std::make_shared<Albero>();
    albero_->Lati = std::move(lati);
}

void IndiceLati::Visita(const Riquadro& r, void (*chiama)(void*, int), void* funzione) const {
    if (!albero_) return;
    if (!finito_) {
        // Here every side is reported, whatever r is.
        for (std::size_t i = 0; i < albero_->Lati.size(); ++i) chiama(funzione, static_cast<int>(i));
        return;
    }
    albero_->Costruito().query(bgi::intersects(InAlbero(r)), boost::make_function_output_iterator(
                                                                 [&](const Voce& v) { chiama(funzione, v.second); }));
}

std::vector<int> IndiceLati::Tra(const Riquadro& r) const {
    std::vector<int> lati;
    PerOgni(r, [&](int lato) { lati.push_back(lato); });
    // The rtree gives no set order, so sorting is what makes the result ascending.
    std::sort(lati.begin(), lati.end());
    return lati;
}

int IndiceLati::PiuVicino(double x, double y) const {
    // Stays -1 when the tree has no entry to report.
    int lato = -1;
    if (albero_)
        albero_->Costruito().query(bgi::nearest(PuntoAlbero{x, y}, 1),
                            boost::make_function_output_iterator([&](const Voce& v) { lato = v.second; }));
    return lato;
}

IndiceLati::Verso IndiceLati::VersoPiuCorto(double x, double y) const {
    const std::pair<double, Verso> vie[] = {{estensione_.Xmax - x, Verso::Destra},
                                            {x - estensione_.Xmin, Verso::Sinistra},
                                            {estensione_.Ymax - y, Verso::Su},
                                            {y - estensione_.Ymin, Verso::Giu}};
    // Ties go to the first listed way. Example: with extent x 0..100, y 0..50 and point (90, 20),
    // the distances are 10, 90, 30 and 20, so the way is Destra.
    return std::min_element(std::begin(vie), std::end(vie), [](const auto& a, const auto& b) {
               return a.first < b.first;
           })->second;
}

IndiceLati::Riquadro IndiceLati::Striscia(Verso verso, double x, double y, double margine) const {
    Riquadro r{x - margine, y - margine, x + margine, y + margine};
    switch (verso) {
        // max keeps the strip at least margine around the point even when the point lies past the
        // extent. Example: Destra from (90, 20) with margine 1 gives x 89..101 and y 19..21.
        case Verso::Destra: r.Xmax = std::max(r.Xmax, estensione_.Xmax + margine); break;
        case Verso::Sinistra: r.Xmin = std::min(r.Xmin, estensione_.Xmin - margine); break;
        case Verso::Su: r.Ymax = std::max(r.Ymax, estensione_.Ymax + margine); break;
        case Verso::Giu: r.Ymin = std::min(r.Ymin, estensione_.Ymin - margine); break;
    }
    return r;
}
