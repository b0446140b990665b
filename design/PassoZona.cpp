#include "design/PassoZona.h"

#include "model/FileArmature.h"
#include "model/Geometria.h"
#include "model/Impostazioni.h"
#include "model/Numeri.h"
#include "model/PosizioneArm.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float PassoMinimo = 1.0f;  // cm

// A spacing taken down to a value the engineer reads at a glance: half cm
// below 10, whole cm between 10 and 15, 5 cm from 15 to 100.
float ArrotondaPasso(float s) {
    if (s < 10.0f) return ArrotondaMezzoGiu(s);
    if (s > 10.0f && s < 15.0f) return std::trunc(s);
    if (s > 15.0f && s < 100.0f) return 10.0f * ArrotondaMezzoGiu(s / 10.0f);
    return s;
}

}  // namespace

float PassoArrotondato(const Impostazioni& imp, int diametro, float area) {
    float s = imp.PassoMaxIntegrativa;
    if (area > 0.0f) {
        s = AreaBarra(diametro) * 100.0f / area;
        if (!(s <= 100.0f)) return 100.0f;  // also a tiny area that overflows
        s = ArrotondaPasso(s);
    }
    return s < PassoMinimo ? PassoMinimo : s;
}

float LarghezzaTrattoZona(const PosizioneArm& pos, int direzione) {
    const auto& v = pos.Vertici;
    // Sides 0-1 run along direction 1 and 1-2 along direction 2.
    return direzione == 0 ? Distanza(v[1].X, v[1].Y, v[2].X, v[2].Y)
                          : Distanza(v[0].X, v[0].Y, v[1].X, v[1].Y);
}

float PassoProposto(const Impostazioni& imp, int diametro, float area, float larghezza) {
    float s = std::min(PassoArrotondato(imp, diametro, area), imp.PassoMaxIntegrativa);
    // The band as the file keeps the corners that bound it: computed from them
    // in float, a band of 30 cm comes out a hair below or above, and half of
    // it would round down to 14 or stay 15 by chance.
    const float mezzaBanda = ValoreScritto(larghezza, DecimaliPosizione) / 2.0f;
    if (s > mezzaBanda) s = ArrotondaPasso(mezzaBanda);
    return s < PassoMinimo ? PassoMinimo : s;
}
