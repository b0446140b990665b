#include "model/IndiceLati.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <iterator>
#include <utility>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using PuntoAlbero = bg::model::point<double, 2, bg::cs::cartesian>;
using RiquadroAlbero = bg::model::box<PuntoAlbero>;
using Voce = std::pair<RiquadroAlbero, int>;

RiquadroAlbero InAlbero(const IndiceLati::Riquadro& r) { return {{r.Xmin, r.Ymin}, {r.Xmax, r.Ymax}}; }

}  // namespace

struct IndiceLati::Albero {
    bgi::rtree<Voce, bgi::rstar<16>> Voci;
};

IndiceLati::IndiceLati(const std::vector<Riquadro>& lati) {
    std::vector<Voce> voci;
    voci.reserve(lati.size());
    for (std::size_t i = 0; i < lati.size(); ++i) voci.emplace_back(InAlbero(lati[i]), static_cast<int>(i));
    if (!lati.empty()) {
        estensione_ = lati.front();
        for (const Riquadro& r : lati) {
            estensione_.Xmin = std::min(estensione_.Xmin, r.Xmin);
            estensione_.Ymin = std::min(estensione_.Ymin, r.Ymin);
            estensione_.Xmax = std::max(estensione_.Xmax, r.Xmax);
            estensione_.Ymax = std::max(estensione_.Ymax, r.Ymax);
        }
    }
    // Built from the whole range at once: the packing algorithm.
    albero_ = std::make_shared<const Albero>(Albero{{voci.begin(), voci.end()}});
}

std::vector<int> IndiceLati::Tra(const Riquadro& r) const {
    std::vector<int> lati;
    if (!albero_) return lati;
    albero_->Voci.query(bgi::intersects(InAlbero(r)),
                        boost::make_function_output_iterator([&](const Voce& v) { lati.push_back(v.second); }));
    std::sort(lati.begin(), lati.end());
    return lati;
}

int IndiceLati::PiuVicino(double x, double y) const {
    int lato = -1;
    if (albero_)
        albero_->Voci.query(bgi::nearest(PuntoAlbero{x, y}, 1),
                            boost::make_function_output_iterator([&](const Voce& v) { lato = v.second; }));
    return lato;
}

IndiceLati::Verso IndiceLati::VersoPiuCorto(double x, double y) const {
    const std::pair<double, Verso> vie[] = {{estensione_.Xmax - x, Verso::Destra},
                                            {x - estensione_.Xmin, Verso::Sinistra},
                                            {estensione_.Ymax - y, Verso::Su},
                                            {y - estensione_.Ymin, Verso::Giu}};
    return std::min_element(std::begin(vie), std::end(vie), [](const auto& a, const auto& b) {
               return a.first < b.first;
           })->second;
}

IndiceLati::Riquadro IndiceLati::Striscia(Verso verso, double x, double y, double margine) const {
    Riquadro r{x - margine, y - margine, x + margine, y + margine};
    switch (verso) {
        case Verso::Destra: r.Xmax = std::max(r.Xmax, estensione_.Xmax + margine); break;
        case Verso::Sinistra: r.Xmin = std::min(r.Xmin, estensione_.Xmin - margine); break;
        case Verso::Su: r.Ymax = std::max(r.Ymax, estensione_.Ymax + margine); break;
        case Verso::Giu: r.Ymin = std::min(r.Ymin, estensione_.Ymin - margine); break;
    }
    return r;
}
