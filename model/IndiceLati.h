#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// The sides of a ring (from vertex i to the next, the last back to the
// first) in a spatial index over both coordinates (Boost.Geometry's rtree,
// packed at the first query, in n log n): the sides near a point, or along a
// short ray from it, are found among the few whose boxes meet the place,
// however many sides share one height (a finely meshed near-horizontal
// edge, a crenellation) or one abscissa. Copies share the index.
class IndiceLati {
public:
    struct Riquadro {
        double Xmin = 0.0, Ymin = 0.0, Xmax = 0.0, Ymax = 0.0;
    };

    IndiceLati() = default;
    template <typename PuntoAnello>
    explicit IndiceLati(std::span<const PuntoAnello> anello) : IndiceLati(RiquadriDeiLati(anello)) {}
    explicit IndiceLati(std::vector<Riquadro> lati);

    // The points themselves, each a box of no extent: point i is "side" i,
    // found by place.
    template <typename PuntoAnello>
    [[nodiscard]] static IndiceLati DeiPunti(std::span<const PuntoAnello> punti) {
        std::vector<Riquadro> r;
        r.reserve(punti.size());
        for (const auto& p : punti) r.push_back({p.X, p.Y, p.X, p.Y});
        return IndiceLati(std::move(r));
    }

    // The sides whose box meets r, ascending.
    [[nodiscard]] std::vector<int> Tra(const Riquadro& r) const;

    // Calls f(i) for each side i whose box meets r, in no set order: for
    // the tests of a point, which take every side alike.
    template <typename F>
    void PerOgni(const Riquadro& r, F&& f) const {
        Visita(r, [](void* funzione, int lato) { (*static_cast<std::remove_reference_t<F>*>(funzione))(lato); },
               static_cast<void*>(&f));
    }

    // A side whose box lies nearest (x, y); -1 for an index of nothing.
    [[nodiscard]] int PiuVicino(double x, double y) const;

    // The four ways out of the ring's box, each with a turn or a mirror of
    // the plane that takes it to the direction of growing x, so that a test
    // along a ray to the right serves every way (exactly: it only swaps and
    // negates coordinates): Girato gives the point where p goes.
    enum class Verso { Destra, Sinistra, Su, Giu };
    template <typename Punto>
    [[nodiscard]] static Punto Girato(Verso verso, Punto p) {
        switch (verso) {
            case Verso::Destra: return p;
            case Verso::Sinistra: return {-p.X, p.Y};
            case Verso::Su: return {p.Y, -p.X};
            case Verso::Giu: break;
        }
        return {-p.Y, p.X};
    }

    // The way from (x, y) to the nearest side of the ring's box, the one a ray
    // crosses the fewest sides along where they crowd a height or an
    // abscissa; and the strip it sweeps, margine wide on each side, out to
    // the box.
    [[nodiscard]] Verso VersoPiuCorto(double x, double y) const;
    [[nodiscard]] Riquadro Striscia(Verso verso, double x, double y, double margine) const;

private:
    template <typename PuntoAnello>
    static std::vector<Riquadro> RiquadriDeiLati(std::span<const PuntoAnello> anello) {
        std::vector<Riquadro> r;
        r.reserve(anello.size());
        for (std::size_t i = 0; i < anello.size(); ++i) {
            const auto& a = anello[i];
            const auto& b = anello[i + 1 == anello.size() ? 0 : i + 1];
            r.push_back({std::min<double>(a.X, b.X), std::min<double>(a.Y, b.Y), std::max<double>(a.X, b.X),
                         std::max<double>(a.Y, b.Y)});
        }
        return r;
    }

    void Visita(const Riquadro& r, void (*chiama)(void*, int), void* funzione) const;

    struct Albero;
    std::shared_ptr<Albero> albero_;
    Riquadro estensione_;
    // A side with a coordinate that is no finite number has no box to file:
    // every query then looks at every side, as a plain pass would.
    bool finito_ = true;
};
