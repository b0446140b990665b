#include "ControlloCordoli.h"

#include "design/CordoloNelCalcestruzzo.h"
#include "model/Parete.h"

#include "RegioneDiProva.h"

#include <cmath>

namespace {

// The band is built on the perimeter in float and stored to the thousandth
// of a cm.
constexpr double Tolleranza = 0.01;

}  // namespace

testing::AssertionResult CordoloSulLato(const Parete& p, int i) {
    const PosizioneArm& pos = p.Posizioni[i];
    if (pos.Tipo != Cordolo) return testing::AssertionFailure() << "Pos. " << i + 1 << " is no ring beam";
    if (pos.PoligonoLato != -1 || pos.LatoPerimetro < 0 || pos.LatoPerimetro >= p.NumPuntiEst)
        return testing::AssertionFailure() << "ring beam " << i + 1 << " on side " << pos.LatoPerimetro
                                           << " of polygon " << pos.PoligonoLato
                                           << ", no side of the outer perimeter";
    if (!LatoCordoloEsiste(p, pos))
        return testing::AssertionFailure() << "ring beam " << i + 1 << ": side " << pos.LatoPerimetro
                                           << " has no length";
    // Cut to the concrete, or uncut where the concrete has no room left.
    if (!BandaUguale(pos, p.PoligoniPos[i], CalcolaCordolo(p, pos)) &&
        !BandaUguale(pos, p.PoligoniPos[i], CalcolaBandaCordolo(p, pos)))
        return testing::AssertionFailure() << "ring beam " << i + 1 << " is not built on side "
                                           << pos.LatoPerimetro;
    const Punto a = p.PerimetroEsterno[pos.LatoPerimetro], b = p.PerimetroEsterno[pos.LatoPerimetro + 1];
    const double lx = static_cast<double>(b.X) - a.X, ly = static_cast<double>(b.Y) - a.Y;
    const double lunghezza = std::hypot(lx, ly);
    // A polygon cut to the concrete keeps no near edge of its own, and one
    // along a line of sides lies along the line, not along one of them.
    if (pos.SuTuttaLaLinea || !BandaUguale(pos, p.PoligoniPos[i], CalcolaBandaCordolo(p, pos)))
        return testing::AssertionSuccess();
    for (const int k : {0, 3}) {
        const Punto v = p.PoligoniPos[i][k];
        const double destra = (ly * (v.X - a.X) - lx * (v.Y - a.Y)) / lunghezza;
        if (std::fabs(destra - pos.CopriferroCordolo) > Tolleranza)
            return testing::AssertionFailure() << "ring beam " << i + 1 << ": polygon point " << k << " lies "
                                               << destra << " right of side " << pos.LatoPerimetro
                                               << ", its cover is " << pos.CopriferroCordolo;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult CordoloNelPerimetro(const Parete& p, int i) {
    const AnelloEsatto perimetro = Precisi(p.PerimetroEsterno, p.NumPuntiEst);
    for (const int k : {0, 3}) {
        const Punto v = p.PoligoniPos[i][k];
        if (PosizioneNellAnello(perimetro, {v.X, v.Y}) != PosizioneInAnello::Dentro)
            return testing::AssertionFailure() << "ring beam " << i + 1 << ": polygon point " << k << " ("
                                               << v.X << ", " << v.Y << ") is not inside the outer perimeter";
    }
    return testing::AssertionSuccess();
}
