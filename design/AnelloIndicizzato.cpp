#include "design/AnelloIndicizzato.h"

#include "design/RegioneZona.h"

#include <algorithm>
#include <limits>

AnelloIndicizzato::AnelloIndicizzato(std::span<const PuntoPreciso> anello)
    : anello_(anello.begin(), anello.end()), fasce_(AltezzeDeiLati(anello)) {}

PosizioneInAnello AnelloIndicizzato::Posizione(PuntoPreciso p) const {
    // A side that does not reach the point's level neither crosses its ray
    // nor holds it.
    const std::size_t n = anello_.size();
    bool dentro = false, bordo = false;
    fasce_.Tra(p.Y, p.Y, [&](int lato) {
        const std::size_t i = static_cast<std::size_t>(lato);
        const LatoSulRaggio l = LatoDavantiA(anello_[i], anello_[(i + 1) % n], p);
        bordo = bordo || l == LatoSulRaggio::SulBordo;
        if (l == LatoSulRaggio::Attraversa) dentro = !dentro;
    });
    if (bordo) return PosizioneInAnello::SulBordo;
    return dentro ? PosizioneInAnello::Dentro : PosizioneInAnello::Fuori;
}

double AnelloIndicizzato::DistanzaEntro(PuntoPreciso p, double raggio) const {
    double d = std::numeric_limits<double>::infinity();
    const std::size_t n = anello_.size();
    // A side out of the band p.Y +- raggio lies farther than raggio.
    fasce_.Tra(p.Y - raggio, p.Y + raggio, [&](int lato) {
        const std::size_t i = static_cast<std::size_t>(lato);
        d = std::min(d, DistanzaDalLato(anello_[i], anello_[(i + 1) % n], p));
    });
    return d;
}
