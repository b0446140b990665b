#include "export/ComputoQuantita.h"

#include "design/ArmaturaPosizioniCordoli.h"
#include "design/AreaPari.h"
#include "model/Numeri.h"
#include "model/Parete.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// Twice the signed area of the polygon whose vertex j is punto(j), 0 <= j < n.
template <typename Vertice>
float DoppiaArea(int n, Vertice punto) {
    float somma = 0.0f;
    for (int j = 0; j < n; ++j) {
        const Punto a = punto(j);
        const Punto b = punto(j + 1 < n ? j + 1 : 0);
        somma += b.X * a.Y - a.X * b.Y;
    }
    return somma;
}

template <typename Vertice>
std::vector<PuntoPreciso> Anello(int n, Vertice punto) {
    std::vector<PuntoPreciso> r;
    for (int j = 0; j < n; ++j) r.push_back({punto(j).X, punto(j).Y});
    return r;
}

// The area of the opening that lies in the wall, cm2: the whole of it as
// ever where it lies within the outer perimeter, else only its part inside,
// since an outline edit can leave an opening partly or wholly outside the
// concrete. Inside an odd number of the two rings lie the wall and the
// opening less twice their common part.
float AreaAperturaNelMuro(const std::vector<PuntoPreciso>& esterno, float areaEsterno,
                          const std::vector<PuntoPreciso>& apertura, float areaApertura) {
    const std::array<std::vector<PuntoPreciso>, 2> anelli{esterno, apertura};
    const double comune = (static_cast<double>(areaEsterno) + areaApertura - AreaPari(anelli)) / 2.0;
    // Within the rounding of the float areas the opening lies in the wall.
    if (comune >= areaApertura * (1.0 - 1e-6)) return areaApertura;
    return static_cast<float>(std::max(comune, 0.0));
}

}  // namespace

float PesoPosizione(const PosizioneArm& pos) {
    return static_cast<float>(pos.LungTotale * (AreaBarra(pos.Diametro) * PesoSpecificoFerro));
}

float PesoCorrentiCordolo(const PosizioneArm& pos) {
    return static_cast<float>(pos.LungTotale * AreaBarra(pos.DiamCorrenti) * PesoSpecificoFerro *
                              CorrentiCordolo);
}

namespace {

StaffeCordolo StaffeLunghe(const PosizioneArm& pos, float lunghezza) {
    StaffeCordolo s;
    s.Lunghezza = lunghezza;
    const double quante = pos.Passo > 0.0f ? std::floor(pos.LungTotale / pos.Passo) : 0.0;
    s.Numero = quante >= 0.0 && quante <= INT_MAX ? static_cast<int>(quante) : 0;
    s.Peso = static_cast<float>(AreaBarra(pos.Diametro) * PesoSpecificoFerro * s.Lunghezza * s.Numero);
    return s;
}

}  // namespace

StaffeCordolo Staffe(const PosizioneArm& pos, const Parete& parete) {
    // Within the ring beam's own cover, not the wall's. The last term is 20
    // bar diameters: Diametro counts as its millimetres.
    return StaffeLunghe(pos, 2 * pos.Larghezza + 2 * parete.SpessoreParete - 4 * pos.CopriferroCordolo - 4 +
                                 2 * static_cast<float>(pos.Diametro));
}

StaffeCordolo Staffe(const Parete& parete, int p) {
    const PosizioneArm& pos = parete.Posizioni[p];
    const StaffeCordolo intere = Staffe(pos, parete);
    // A stirrup cut where the concrete ends is narrower than the ring beam
    // by what its mark lost across the width: its two long legs are.
    // A mark short of the width by float's hair across a band as wide as
    // the ring beam is whole.
    constexpr double Sfiora = 0.01;  // cm
    double manca = 0.0;
    const std::vector<StaffaCordolo> disegnate = StaffeDisegnate(parete, p);
    for (const StaffaCordolo& staffa : disegnate) {
        const double corta = static_cast<double>(pos.Larghezza) - staffa.Lunghezza;
        if (corta > Sfiora) manca += 2.0 * corta;
    }
    if (manca == 0.0) return intere;
    return StaffeLunghe(pos, static_cast<float>(intere.Lunghezza - manca / static_cast<double>(disegnate.size())));
}

float AreaNetta(const Parete& parete) {
    const int est = std::min<int>(parete.NumPuntiEst, static_cast<int>(parete.PerimetroEsterno.size()));
    const auto vertice = [&](int j) { return parete.PerimetroEsterno[j]; };
    const float areaEsterno = std::fabs(DoppiaArea(est, vertice) / 2);
    const std::vector<PuntoPreciso> esterno = Anello(est, vertice);
    float area = areaEsterno;
    for (int k = 0; k < parete.NumAperture; ++k) {
        const int n = parete.PuntiApertura[k];
        const auto verticeApertura = [&](int j) { return Punto{parete.XApertura(k, j), parete.YApertura(k, j)}; };
        area -= AreaAperturaNelMuro(esterno, areaEsterno, Anello(n, verticeApertura),
                                    std::fabs(DoppiaArea(n, verticeApertura) / 2));
    }
    return area / 10000;
}

float VolumeCalcestruzzo(const Parete& parete) {
    return parete.SpessoreParete * AreaNetta(parete) / 100;
}

std::string RigaIncidenza(float peso, float volume) {
    if (!(volume > 0.0f)) return "Incidenza = n.d.\\par ";
    return "Incidenza = " + FormatoDec(peso / volume, 1) + " kg/mc\\par ";
}
