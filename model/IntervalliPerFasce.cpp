#include "model/IntervalliPerFasce.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Entries the index may hold an interval, on average, before its bands are
// made coarser: an interval spans a band or two unless it is long.
constexpr std::size_t VociPerIntervallo = 8;

}  // namespace

IntervalliPerFasce::IntervalliPerFasce(std::span<const Intervallo> intervalli)
    : intervalli_(intervalli.begin(), intervalli.end()) {
    const std::size_t n = intervalli_.size();
    if (n == 0) return;
    minimo_ = intervalli_[0].Basso;
    massimo_ = intervalli_[0].Alto;
    conLimiti_ = true;
    for (const Intervallo& i : intervalli_) {
        conLimiti_ = conLimiti_ && std::isfinite(i.Basso) && std::isfinite(i.Alto);
        minimo_ = std::min(minimo_, i.Basso);
        massimo_ = std::max(massimo_, i.Alto);
    }
    // A band an interval, or fewer where the intervals are long; one band
    // for intervals of no extent or without limits.
    for (fasce_ = static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max() / 2));; fasce_ /= 2) {
        larghezza_ = (massimo_ - minimo_) / fasce_;
        if (!conLimiti_ || !(larghezza_ > 0.0) || !std::isfinite(larghezza_)) {
            fasce_ = 1;
            larghezza_ = 1.0;
            break;
        }
        std::size_t voci = 0;
        for (const Intervallo& i : intervalli_) voci += static_cast<std::size_t>(Fascia(i.Alto) - Fascia(i.Basso) + 1);
        if (voci <= VociPerIntervallo * n || fasce_ == 1) break;
    }
    inizio_.assign(static_cast<std::size_t>(fasce_) + 1, 0);
    for (const Intervallo& i : intervalli_)
        for (int b = Fascia(i.Basso); b <= Fascia(i.Alto); ++b) ++inizio_[static_cast<std::size_t>(b) + 1];
    for (int b = 0; b < fasce_; ++b) inizio_[b + 1] += inizio_[b];
    voci_.resize(static_cast<std::size_t>(inizio_[fasce_]));
    std::vector<int> libero(inizio_.begin(), inizio_.end() - 1);
    for (std::size_t k = 0; k < n; ++k)
        for (int b = Fascia(intervalli_[k].Basso); b <= Fascia(intervalli_[k].Alto); ++b)
            voci_[libero[b]++] = static_cast<int>(k);
}

int IntervalliPerFasce::Fascia(double v) const {
    // The same rounding for an interval's ends and a value between them keeps
    // the value's band among the interval's.
    const double b = std::floor((v - minimo_) / larghezza_);
    if (!(b >= 0.0)) return 0;
    return b >= fasce_ ? fasce_ - 1 : static_cast<int>(b);
}
