#include "model/TrattiInterni.h"

#include <algorithm>
#include <cmath>

namespace {

// p lies within TolleranzaBordo of the side a-b.
bool SulLato(const Punto& a, const Punto& b, const Punto& p) {
    const double t = TolleranzaBordo;
    if (p.X < std::min(a.X, b.X) - t || p.X > std::max(a.X, b.X) + t ||
        p.Y < std::min(a.Y, b.Y) - t || p.Y > std::max(a.Y, b.Y) + t)
        return false;
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    const double px = static_cast<double>(p.X) - a.X, py = static_cast<double>(p.Y) - a.Y;
    const double lunghezza2 = dx * dx + dy * dy;
    const double f =
        lunghezza2 > 0.0 ? std::clamp((px * dx + py * dy) / lunghezza2, 0.0, 1.0) : 0.0;
    const double ex = px - f * dx, ey = py - f * dy;
    return ex * ex + ey * ey <= t * t;
}

enum class PosizioneAnello { Fuori, SulBordo, Dentro };

// Where p lies against the ring: on it near a side, else by the even-odd rule.
PosizioneAnello PosizioneInAnello(std::span<const Punto> anello, Punto p) {
    bool dentro = false;
    const std::size_t n = anello.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Punto& a = anello[j];
        const Punto& b = anello[i];
        if (SulLato(a, b, p)) return PosizioneAnello::SulBordo;
        if ((a.Y > p.Y) == (b.Y > p.Y)) continue;
        const double x = a.X + (static_cast<double>(p.Y) - a.Y) * (static_cast<double>(b.X) - a.X) /
                                   (static_cast<double>(b.Y) - a.Y);
        if (p.X < x) dentro = !dentro;
    }
    return dentro ? PosizioneAnello::Dentro : PosizioneAnello::Fuori;
}

}  // namespace

bool RegioneMuro::Contiene(Punto p) const {
    if (PosizioneInAnello(Contorno, p) == PosizioneAnello::Fuori) return false;
    const auto dentro = [&](const std::vector<Punto>& foro) {
        return PosizioneInAnello(foro, p) == PosizioneAnello::Dentro;
    };
    if (std::any_of(Fori.begin(), Fori.end(), dentro)) return false;
    if (Portata == nullptr || !Portata->Limita) return true;
    const auto inPezzo = [&](const std::vector<Punto>& pezzo) {
        return PosizioneInAnello(pezzo, p) != PosizioneAnello::Fuori;
    };
    return std::any_of(Portata->Pezzi.begin(), Portata->Pezzi.end(), inPezzo) &&
           std::none_of(Portata->Buchi.begin(), Portata->Buchi.end(), dentro);
}

void AggiungiIncrociPortata(std::vector<float>& incroci, std::span<const float> portata) {
    // Reserved first, so that the span of the contour's own stays valid.
    incroci.reserve(incroci.size() + portata.size());
    const std::span<const float> propri(incroci);
    for (const float x : portata) {
        const auto vicino =
            std::lower_bound(propri.begin(), propri.end(), static_cast<float>(x - TolleranzaBordo));
        if (vicino != propri.end() && *vicino <= x + TolleranzaBordo) continue;
        incroci.push_back(x);
    }
    std::sort(incroci.begin(), incroci.end());
}
