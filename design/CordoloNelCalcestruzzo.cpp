#include "design/CordoloNelCalcestruzzo.h"

#include "design/ConfiniZone.h"
#include "design/RegioneZona.h"
#include "model/ApertureParete.h"
#include "model/Parete.h"
#include "model/PosizioneArm.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// A band whose parts out of the concrete are no thicker than this lies in it
// (cm): its ends are built on lines the cover inside the neighbouring sides,
// and float leaves them a hair out.
constexpr double Sfiora = 0.001;

// The concrete: the outer perimeter, less the openings as listed.
ConfiniZone Calcestruzzo(const Parete& parete) {
    ConfiniZone c;
    c.Contorni.push_back(AnelloPreciso(parete.PerimetroEsterno, parete.NumPuntiEst));
    for (const std::vector<Punto>& foro : ApertureDi(parete))
        c.Fori.push_back(AnelloPreciso(foro, static_cast<int>(foro.size()) - 1));
    return c;
}

double Area(std::span<const PuntoPreciso> anello) {
    double doppia = 0.0;
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const PuntoPreciso& a = anello[i];
        const PuntoPreciso& b = anello[(i + 1) % anello.size()];
        doppia += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(doppia) / 2.0;
}

double Perimetro(std::span<const PuntoPreciso> anello) {
    double somma = 0.0;
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const PuntoPreciso& a = anello[i];
        const PuntoPreciso& b = anello[(i + 1) % anello.size()];
        somma += std::hypot(b.X - a.X, b.Y - a.Y);
    }
    return somma;
}

double AreaPezzo(const PezzoZona& pezzo) {
    double area = Area(pezzo.Esterno);
    for (const auto& buco : pezzo.Buchi) area -= Area(buco);
    return area;
}

}  // namespace

BandaCordolo CalcolaCordolo(const Parete& parete, const PosizioneArm& pos) {
    BandaCordolo banda = CalcolaBandaCordolo(parete, pos);
    std::vector<PuntoPreciso> quadrilatero;
    for (std::size_t i = 0; i + 1 < banda.Poligono.size(); ++i)
        quadrilatero.push_back({banda.Poligono[i].X, banda.Poligono[i].Y});
    const RegioneCalcolata regione = RegioneZona(quadrilatero, Calcestruzzo(parete));
    if (regione.Stato != StatoRegione::Calcolata) {
        banda.Poligono.clear();
        return banda;
    }
    const auto piu = std::ranges::max_element(regione.Pezzi, {}, AreaPezzo);
    // A band of no area, or none of it in the concrete, holds no beam: a
    // band folded flat has pieces no thicker than a hair, which the test
    // below would take for a band lying in the concrete.
    if (piu == regione.Pezzi.end() || AreaPezzo(*piu) <= Sfiora * Perimetro(quadrilatero)) {
        banda.Poligono.clear();
        return banda;
    }
    // What the concrete leaves out, spread along the band's outline, is a
    // hair thick: the band lies in it.
    const double fuori = Area(quadrilatero) - AreaPezzo(*piu);
    if (regione.Pezzi.size() == 1 && fuori <= Sfiora * Perimetro(quadrilatero)) return banda;
    banda.Poligono.clear();
    for (const PuntoPreciso& v : AnelloUnico({*piu}))
        banda.Poligono.push_back({static_cast<float>(v.X), static_cast<float>(v.Y)});
    banda.Poligono.push_back(banda.Poligono.front());
    return banda;
}
