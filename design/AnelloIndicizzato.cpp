#include "design/AnelloIndicizzato.h"

#include "design/RegioneZona.h"

#include <algorithm>
#include <limits>

AnelloIndicizzato::AnelloIndicizzato(std::span<const PuntoPreciso> anello)
    : anello_(anello.begin(), anello.end()), lati_(anello) {}

PosizioneInAnello AnelloIndicizzato::Posizione(PuntoPreciso p) const {
    // Along the shortest way out of the ring's box, turned to run to the
    // right: a side away from that ray neither crosses it nor holds p.
    const std::size_t n = anello_.size();
    const IndiceLati::Verso verso = lati_.VersoPiuCorto(p.X, p.Y);
    const PuntoPreciso q = IndiceLati::Girato(verso, p);
    bool dentro = false, bordo = false;
    lati_.PerOgni(lati_.Striscia(verso, p.X, p.Y, 0.0), [&](int lato) {
        const std::size_t i = static_cast<std::size_t>(lato);
        const LatoSulRaggio l =
            LatoDavantiA(IndiceLati::Girato(verso, anello_[i]), IndiceLati::Girato(verso, anello_[(i + 1) % n]), q);
        bordo = bordo || l == LatoSulRaggio::SulBordo;
        if (l == LatoSulRaggio::Attraversa) dentro = !dentro;
    });
    if (bordo) return PosizioneInAnello::SulBordo;
    return dentro ? PosizioneInAnello::Dentro : PosizioneInAnello::Fuori;
}

double AnelloIndicizzato::DistanzaEntro(PuntoPreciso p, double raggio) const {
    double d = std::numeric_limits<double>::infinity();
    const std::size_t n = anello_.size();
    // A side whose box lies farther than raggio lies farther too.
    lati_.PerOgni({p.X - raggio, p.Y - raggio, p.X + raggio, p.Y + raggio}, [&](int lato) {
        const std::size_t i = static_cast<std::size_t>(lato);
        d = std::min(d, DistanzaDalLato(anello_[i], anello_[(i + 1) % n], p));
    });
    return d;
}
