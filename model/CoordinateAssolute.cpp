/*
 * Converts wall-file coordinates between absolute doubles and floats relative to the origin,
 * rounding to the tenth. Below LimiteAssolutaFloat each path passes through float, so values match
 * what those files always held.
 */
#include "model/CoordinateAssolute.h"

#include "model/Numeri.h"

#include <cmath>

namespace {

bool VicinoAlloZero(double x) { return std::fabs(x) < LimiteAssolutaFloat; }

// Under the default rounding mode a half goes to the even tenth: 2.25 gives 2.2.
double Decimo(double x) { return std::nearbyint(x * 10.0) / 10.0; }

}  // namespace

double DecimoAssoluto(double letto) {
    if (!VicinoAlloZero(letto)) return Decimo(letto);
    // The float as stored is rounded.
    return static_cast<float>(Decimo(static_cast<float>(letto)));
}

double OrigineLetta(double letta) {
    return VicinoAlloZero(letta) ? static_cast<float>(letta) : letta;
}

float CoordinataRelativa(double assoluta, double origine) {
    return static_cast<float>(Decimo(assoluta - origine));
}

double CoordinataAssoluta(double origine, float relativa) {
    const double somma = origine + relativa;
    return VicinoAlloZero(somma) ? static_cast<float>(somma) : Decimo(somma);
}

std::string FormatoAssoluto(double x, int decimali) {
    if (!std::isfinite(x) || VicinoAlloZero(x)) return FormatoDec(static_cast<float>(x), decimali);
    return FormatoDecDoppia(x, decimali);
}
