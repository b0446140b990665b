#include "design/AnelloIndicizzato.h"

#include "design/RegioneZona.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Entries the index may hold a side, on average, before its bands are made
// coarser: a side spans a band or two unless it is long against the ring.
constexpr std::size_t VociPerLato = 8;

}  // namespace

AnelloIndicizzato::AnelloIndicizzato(std::span<const PuntoPreciso> anello) : anello_(anello.begin(), anello.end()) {
    const std::size_t n = anello_.size();
    if (n == 0) return;
    yMin_ = yMax_ = anello_[0].Y;
    for (const PuntoPreciso& p : anello_) {
        yMin_ = std::min(yMin_, p.Y);
        yMax_ = std::max(yMax_, p.Y);
    }
    // A band a side, or fewer where the sides are long; one band for a ring
    // of no height (or of coordinates no number).
    const auto alto = [&](std::size_t i) { return std::max(anello_[i].Y, anello_[(i + 1) % n].Y); };
    const auto basso = [&](std::size_t i) { return std::min(anello_[i].Y, anello_[(i + 1) % n].Y); };
    for (fasce_ = static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max() / 2));; fasce_ /= 2) {
        altezza_ = (yMax_ - yMin_) / fasce_;
        if (!(altezza_ > 0.0) || !std::isfinite(altezza_)) {
            fasce_ = 1;
            altezza_ = 1.0;
            break;
        }
        std::size_t voci = 0;
        for (std::size_t i = 0; i < n; ++i) voci += static_cast<std::size_t>(Fascia(alto(i)) - Fascia(basso(i)) + 1);
        if (voci <= VociPerLato * n || fasce_ == 1) break;
    }
    inizio_.assign(static_cast<std::size_t>(fasce_) + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (int b = Fascia(basso(i)); b <= Fascia(alto(i)); ++b) ++inizio_[static_cast<std::size_t>(b) + 1];
    for (int b = 0; b < fasce_; ++b) inizio_[b + 1] += inizio_[b];
    lati_.resize(static_cast<std::size_t>(inizio_[fasce_]));
    std::vector<int> libero(inizio_.begin(), inizio_.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        for (int b = Fascia(basso(i)); b <= Fascia(alto(i)); ++b) lati_[libero[b]++] = static_cast<int>(i);
}

int AnelloIndicizzato::Fascia(double y) const {
    // The same rounding for a side's ends and a point between them keeps the
    // point's band among the side's.
    const double b = std::floor((y - yMin_) / altezza_);
    if (!(b >= 0.0)) return 0;
    return b >= fasce_ ? fasce_ - 1 : static_cast<int>(b);
}

double AnelloIndicizzato::BassoDelLato(int lato) const {
    const std::size_t i = static_cast<std::size_t>(lato);
    return std::min(anello_[i].Y, anello_[(i + 1) % anello_.size()].Y);
}

PosizioneInAnello AnelloIndicizzato::Posizione(PuntoPreciso p) const {
    // Beyond the ring's height no side reaches the point's level: nothing
    // crosses the ray and the point is on no side.
    if (anello_.empty() || !(p.Y >= yMin_ && p.Y <= yMax_)) return PosizioneInAnello::Fuori;
    const std::size_t n = anello_.size();
    const int b = Fascia(p.Y);
    bool dentro = false;
    for (int k = inizio_[b]; k < inizio_[b + 1]; ++k) {
        const std::size_t i = static_cast<std::size_t>(lati_[k]);
        const LatoSulRaggio l = LatoDavantiA(anello_[i], anello_[(i + 1) % n], p);
        if (l == LatoSulRaggio::SulBordo) return PosizioneInAnello::SulBordo;
        if (l == LatoSulRaggio::Attraversa) dentro = !dentro;
    }
    return dentro ? PosizioneInAnello::Dentro : PosizioneInAnello::Fuori;
}

double AnelloIndicizzato::DistanzaEntro(PuntoPreciso p, double raggio) const {
    double d = std::numeric_limits<double>::infinity();
    const std::size_t n = anello_.size();
    // A side out of the band p.Y +- raggio lies farther than raggio.
    LatiTra(p.Y - raggio, p.Y + raggio, [&](int lato) {
        const std::size_t i = static_cast<std::size_t>(lato);
        d = std::min(d, DistanzaDalLato(anello_[i], anello_[(i + 1) % n], p));
    });
    return d;
}
