#include "model/BandaCordolo.h"

#include "model/BandaNelLato.h"
#include "model/Geometria.h"
#include "model/Parete.h"
#include "model/PosizioneArm.h"
#include "model/PuntiCoincidenti.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// What the files keep of the perimeter, to which a band built on it agrees.
constexpr float TolleranzaBanda = 0.1f;  // cm
// The band reaches 5 cm past the side on the near side, and as far past the
// ring beam on the far side of the outer perimeter.
constexpr float MargineBanda = 5.0f;  // cm

struct Segmento {
    Punto A, B;
};

Segmento Sposta(const Segmento& s, float d) {
    Segmento r;
    SegmentoParallelo(s.A.X, s.A.Y, s.B.X, s.B.Y, r.A.X, r.A.Y, r.B.X, r.B.Y, d);
    return r;
}

struct Incrocio {
    Punto P;
    int Stato = 0;
};

// Lines that do not cross give riserva (the shifted side's end at that vertex).
Incrocio Incontra(const Segmento& l1, const Segmento& l2, Punto riserva) {
    Incrocio i{riserva, 0};
    float xo = 0.0f, yo = 0.0f;
    IntersezioneSegmenti(l1.A.X, l1.A.Y, l1.B.X, l1.B.Y, l2.A.X, l2.A.Y, l2.B.X, l2.B.Y, i.P.X,
                         i.P.Y, i.Stato, xo, yo);
    if (i.Stato == StatoIntersezione::Parallele || i.Stato == StatoIntersezione::Sovrapposti)
        i.P = riserva;
    return i;
}

// Twice the signed area of a ring of m vertices, positive counter-clockwise.
template <typename Vertice>
double DoppiaArea(int m, Vertice vertice) {
    double doppia = 0.0;
    for (int i = 0; i < m; ++i) {
        const Punto a = vertice(i), b = vertice(i + 1 == m ? 0 : i + 1);
        doppia += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    return doppia;
}

// The side P to Q with the vertices R before P and S after Q.
struct LatoCordolo {
    Punto R, P, Q, S;
    bool Apertura = false;
};

// The directions from an anchor vertex along which a line passes within
// LatiInLinea of every vertex seen so far: one walk along a run of sides in line
// tells in constant time a vertex whether it still continues the line.
class Corridoio {
public:
    explicit Corridoio(Punto ancora) : ancora_(ancora) {}

    // Narrows the directions to those that pass v within LatiInLinea; false, and
    // nothing narrowed, when none is left.
    bool Stringi(Punto v) {
        const double dx = static_cast<double>(v.X) - ancora_.X, dy = static_cast<double>(v.Y) - ancora_.Y;
        const double d = std::hypot(dx, dy);
        if (d <= LatiInLinea) return true;
        const double theta = std::atan2(dy, dx);
        if (primo_) centro_ = theta;
        // Each vertex farther along than the last: a run doubles back nowhere.
        const double lungo = d * std::cos(theta - centro_);
        if (!(lungo > lungo_)) return false;
        const double t = Relativo(theta), meta = std::asin(LatiInLinea / d);
        const double da = std::max(da_, t - meta), a = std::min(a_, t + meta);
        if (da > a) return false;
        da_ = da;
        a_ = a;
        lungo_ = lungo;
        primo_ = false;
        return true;
    }

private:
    // theta from the first direction, within half a turn.
    [[nodiscard]] double Relativo(double theta) const {
        if (primo_) return 0.0;
        return std::remainder(theta - centro_, 2.0 * std::numbers::pi);
    }

    Punto ancora_;
    bool primo_ = true;
    double centro_ = 0.0;
    double lungo_ = 0.0;
    double da_ = -std::numbers::pi, a_ = std::numbers::pi;
};

// The side from vertex inizio to the next of a ring of m vertices, walked
// from inizio by passo (1 or -1), and its neighbours; with tuttaLaLinea,
// taken with the sides in line on either side of it.
template <typename Vertice>
LatoCordolo LatoInLinea(int m, int inizio, int passo, bool tuttaLaLinea, Vertice vertice) {
    const auto indice = [&](int k) { return ((inizio + passo * k) % m + m) % m; };
    int primo = 0, ultimo = 1;
    if (tuttaLaLinea) {
        // Forward from the side's start, then back from the run's end. The
        // two neighbours stay vertices of their own: at most m - 3 sides join.
        Corridoio avanti(vertice(indice(primo)));
        (void)avanti.Stringi(vertice(indice(ultimo)));
        while (ultimo - primo < m - 2 && avanti.Stringi(vertice(indice(ultimo + 1)))) ++ultimo;
        Corridoio indietro(vertice(indice(ultimo)));
        for (int k = ultimo - 1; k >= primo; --k) (void)indietro.Stringi(vertice(indice(k)));
        while (ultimo - primo < m - 2 && indietro.Stringi(vertice(indice(primo - 1)))) --primo;
    }
    // Each neighbour is taken with the sides in line beyond it: the line of
    // a neighbouring side the analysis cut into short pieces, each at its
    // tenth, is the whole run's, not its first piece's. A neighbour that
    // goes on along the side's own line is taken alone, as the side is.
    const int liberi = m - (ultimo - primo) - 1;  // vertices outside the run
    const auto fineDelVicino = [&](int ancora, int verso) {
        int fine = ancora + verso;
        Corridoio lato(vertice(indice(verso > 0 ? primo : ultimo)));
        (void)lato.Stringi(vertice(indice(ancora)));
        if (lato.Stringi(vertice(indice(fine)))) return vertice(indice(fine));
        Corridoio vicino(vertice(indice(ancora)));
        (void)vicino.Stringi(vertice(indice(fine)));
        for (int visti = 1; visti < liberi && vicino.Stringi(vertice(indice(fine + verso))); ++visti) fine += verso;
        return vertice(indice(fine));
    };
    LatoCordolo l;
    l.R = fineDelVicino(primo, -1);
    l.P = vertice(indice(primo));
    l.Q = vertice(indice(ultimo));
    l.S = fineDelVicino(ultimo, 1);
    return l;
}

// The band lies on the right of P to Q, in the concrete, only with the
// outer perimeter taken clockwise and an opening counter-clockwise; a file
// or an edit may list either the other way.
template <typename Vertice>
LatoCordolo LatoNelVerso(int m, int j, bool antiorario, bool tuttaLaLinea, Vertice vertice) {
    if ((DoppiaArea(m, vertice) >= 0.0) == antiorario) return LatoInLinea(m, j, 1, tuttaLaLinea, vertice);
    return LatoInLinea(m, j == m - 1 ? 0 : j + 1, -1, tuttaLaLinea, vertice);
}

LatoCordolo LatoDi(const Parete& parete, const PosizioneArm& pos) {
    const int j = pos.LatoPerimetro;
    if (pos.PoligonoLato < 0) {
        const auto& v = parete.PerimetroEsterno;
        return LatoNelVerso(parete.NumPuntiEst, j, false, pos.SuTuttaLaLinea, [&](int i) { return v[i]; });
    }
    const int k = pos.PoligonoLato;
    LatoCordolo l = LatoNelVerso(parete.PuntiApertura[k], j, true, pos.SuTuttaLaLinea,
                                 [&](int i) { return Punto{parete.XApertura(k, i), parete.YApertura(k, i)}; });
    l.Apertura = true;
    return l;
}

// Past a side's end a ring beam reaches into the wall beyond by the wall's
// cover and 40 bar diameters: where its dialog ends a band at a square
// re-entrant corner.
float Ancoraggio(const Parete& parete, const PosizioneArm& pos) {
    return parete.Copriferro + 4.0f * static_cast<float>(pos.DiamCorrenti);
}

LatoBanda BandaDi(const LatoCordolo& l) { return {l.R, l.P, l.Q, l.S}; }

// The lines of the band on side l: the side and its neighbours as the band
// meets them, and the band's far line.
struct LineeBanda {
    Segmento Lato, Prec, Succ, Lontana;
};

LineeBanda LineeDi(const LatoCordolo& l, const PosizioneArm& pos) {
    const Segmento lato{l.P, l.Q};
    const float lontana = l.Apertura ? pos.CopriferroCordolo + pos.Larghezza
                                     : pos.CopriferroCordolo + pos.Larghezza + MargineBanda;
    return {lato, {l.R, l.P}, l.Apertura ? Segmento{l.S, l.Q} : Segmento{l.Q, l.S}, Sposta(lato, -lontana)};
}

// The band in which the nodes are searched, the margin past the side and,
// on the outer perimeter, past the ring beam; kept along its side as the
// ring beam is, the margin further.
std::array<Punto, 4> BandaDiRicerca(const Parete& parete, const LatoCordolo& l, const PosizioneArm& pos) {
    const LineeBanda linee = LineeDi(l, pos);
    const Segmento vicina = Sposta(linee.Lato, MargineBanda);
    const Segmento precBanda = Sposta(linee.Prec, l.Apertura ? -MargineBanda : MargineBanda);
    const Segmento succBanda = Sposta(linee.Succ, MargineBanda);
    const Segmento& lontana = linee.Lontana;
    std::array<Punto, 4> v{Incontra(vicina, precBanda, vicina.A).P, Incontra(lontana, precBanda, lontana.A).P,
                           Incontra(lontana, succBanda, lontana.B).P, Incontra(vicina, succBanda, vicina.B).P};
    const float portata = Ancoraggio(parete, pos) + MargineBanda;
    TieniNelLato(BandaDi(l), portata, v[0], v[3]);
    TieniNelLato(BandaDi(l), portata, v[1], v[2]);
    return v;
}

// True when the boundary turns left at b, coming from a and going to c: a
// re-entrant corner of the concrete, which lies on the right.
bool Rientrante(Punto a, Punto b, Punto c) {
    const double x1 = static_cast<double>(b.X) - a.X, y1 = static_cast<double>(b.Y) - a.Y;
    const double x2 = static_cast<double>(c.X) - b.X, y2 = static_cast<double>(c.Y) - b.Y;
    return x1 * y2 - y1 * x2 > 0.0;
}

// The ring beam's polygon: its near line the cover inside the side, its far
// line that of the band, its ends the cover inside the neighbouring sides or,
// past a re-entrant corner, 40 bar diameters further; within its side, its
// anchorages and the outer perimeter.
std::array<Punto, 5> PoligonoSulLato(const Parete& parete, const LatoCordolo& l, const PosizioneArm& pos) {
    const LineeBanda linee = LineeDi(l, pos);
    const float c = pos.CopriferroCordolo, cw = parete.Copriferro;
    const float d = static_cast<float>(pos.DiamCorrenti);
    const bool ap = l.Apertura;
    const Segmento vicina = Sposta(linee.Lato, -c);
    const Segmento& lontana = linee.Lontana;
    Segmento l1 = Sposta(linee.Prec, -cw);
    Segmento l2 = Sposta(linee.Succ, ap ? cw : -cw);
    // Past a re-entrant corner the band anchors into the wall beyond. The
    // corner's turn tells it, not where the lines meet: beside a short
    // neighbouring side they meet off its ends at a convex corner too.
    if (Rientrante(l.R, l.P, l.Q)) l1 = Sposta(l1, -4.0f * d);
    if (Rientrante(l.P, l.Q, l.S)) l2 = Sposta(l2, ap ? 4.0f * d : -4.0f * d);
    const Incrocio p0 = Incontra(vicina, l1, vicina.A);
    const Incrocio p3 = Incontra(vicina, l2, vicina.B);
    std::array<Punto, 5> poligono{p0.P, Incontra(lontana, l1, lontana.A).P, Incontra(lontana, l2, lontana.B).P,
                                  p3.P, p0.P};
    const float ancoraggio = Ancoraggio(parete, pos);
    TieniNelLato(BandaDi(l), ancoraggio, poligono[0], poligono[3]);
    TieniNelLato(BandaDi(l), ancoraggio, poligono[1], poligono[2]);
    poligono[4] = poligono[0];
    const int n = std::clamp(parete.NumPuntiEst, 0, static_cast<int>(parete.PerimetroEsterno.size()));
    TieniNellaParete(std::span(parete.PerimetroEsterno).first(static_cast<std::size_t>(n)), BandaDi(l), poligono);
    return poligono;
}

float DistanzaPunti(const Punto& a, const Punto& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// To the hundredth: what the written decimals leave of a typed cover.
float ArrotondaCentesimi(float copriferro) { return std::round(copriferro * 100.0f) / 100.0f; }

// Distance of v from the line through the side, positive on its right.
float DistanzaADestra(const LatoCordolo& l, const Punto& v) {
    const float dx = l.Q.X - l.P.X, dy = l.Q.Y - l.P.Y;
    const float lunghezza = std::hypot(dx, dy);
    if (lunghezza == 0.0f) return 0.0f;
    return (dy * (v.X - l.P.X) - dx * (v.Y - l.P.Y)) / lunghezza;
}

// How far the near edge of the stored band (corners 0 and 3, which neither
// the width nor the cover move) lies from the one built on the side of prova.
float ScostamentoLatoVicino(const Parete& parete, const PosizioneArm& pos,
                            const PosizioneArm& prova) {
    const std::array<Punto, 4> banda = BandaDiRicerca(parete, LatoDi(parete, prova), prova);
    return std::max(DistanzaPunti(banda[0], pos.Vertici[0]), DistanzaPunti(banda[3], pos.Vertici[3]));
}

bool LatoNelPoligono(const Parete& parete, const PosizioneArm& pos) {
    const int j = pos.LatoPerimetro;
    if (j < 0) return false;
    if (pos.PoligonoLato < 0) {
        const int n = parete.NumPuntiEst;
        return n >= 3 && j < n && static_cast<int>(parete.PerimetroEsterno.size()) > n;
    }
    const int k = pos.PoligonoLato;
    if (k >= parete.NumAperture || k >= static_cast<int>(parete.PuntiApertura.size()) ||
        k >= static_cast<int>(parete.InizioApertura.size()))
        return false;
    const int m = parete.PuntiApertura[k];
    return m >= 3 && j < m &&
           parete.InizioApertura[k] + m <= static_cast<int>(parete.XAperture.size()) &&
           parete.InizioApertura[k] + m <= static_cast<int>(parete.YAperture.size());
}

// Whether both ends of side lato of polygon poligono lie the margin to the
// right of the near edge of pos's stored band, as every vertex of the side
// it was built on does: a side farther off is not built on to be compared,
// so that a search over a long run of sides in line costs no run a side.
bool AccantoAlBordo(const Parete& parete, const PosizioneArm& pos, int poligono, int lato) {
    constexpr float Scarto = 1.0f;  // cm: the tolerance and the run's tenth, with room
    const LatoCordolo bordo{{}, pos.Vertici[0], pos.Vertici[3], {}};
    if (PuntiCoincidenti(bordo.P, bordo.Q)) return true;
    const auto vicino = [&](Punto v) { return std::fabs(DistanzaADestra(bordo, v) - MargineBanda) <= Scarto; };
    if (poligono < 0) return vicino(parete.PerimetroEsterno[lato]) && vicino(parete.PerimetroEsterno[lato + 1]);
    const int dopo = lato + 1 == parete.PuntiApertura[poligono] ? 0 : lato + 1;
    const auto vertice = [&](int i) { return Punto{parete.XApertura(poligono, i), parete.YApertura(poligono, i)}; };
    return vicino(vertice(lato)) && vicino(vertice(dopo));
}

// Takes the side of the outer perimeter or of an opening whose band pos's
// stored band is: the closest within the tolerance.
bool CercaLato(const Parete& parete, PosizioneArm& pos) {
    PosizioneArm prova = pos;
    PosizioneArm migliore = pos;
    float scostamento = TolleranzaBanda;
    bool trovato = false;
    const auto considera = [&](int poligono, int lato) {
        prova.PoligonoLato = poligono;
        prova.LatoPerimetro = lato;
        if (!LatoNelPoligono(parete, prova) || !AccantoAlBordo(parete, pos, poligono, lato)) return;
        // The side alone first: a beam along the whole line is built so only
        // where the side alone does not tell its band.
        for (const bool tuttaLaLinea : {false, true}) {
            prova.SuTuttaLaLinea = tuttaLaLinea;
            if (!LatoCordoloEsiste(parete, prova)) continue;
            const float s = ScostamentoLatoVicino(parete, pos, prova);
            if (tuttaLaLinea ? s < scostamento : s <= scostamento) {
                scostamento = s;
                migliore = prova;
                trovato = true;
            }
        }
    };
    for (int j = 0; j < parete.NumPuntiEst; ++j) considera(-1, j);
    const int aperture = std::min(parete.NumAperture, static_cast<int>(parete.PuntiApertura.size()));
    for (int k = 0; k < aperture; ++k)
        for (int j = 0; j < parete.PuntiApertura[k]; ++j) considera(k, j);
    if (!trovato) return false;
    pos.PoligonoLato = migliore.PoligonoLato;
    pos.LatoPerimetro = migliore.LatoPerimetro;
    pos.SuTuttaLaLinea = migliore.SuTuttaLaLinea;
    return true;
}


// Without its side, the cover is still in the band: the polygon's near edge
// (points 0 and 3) lies the cover inside the side, the band's (corners 0 and
// 3) the margin outside it, on the outer perimeter and on an opening alike.
float CopriferroSenzaLato(const PosizioneArm& pos, const std::vector<Punto>& poligono) {
    const LatoCordolo vicino{{}, pos.Vertici[0], pos.Vertici[3], {}};
    if (pos.UltVerticeZona != 4 || poligono.size() < 4 || PuntiCoincidenti(vicino.P, vicino.Q))
        return 0.0f;
    const float distanza =
        (DistanzaADestra(vicino, poligono[0]) + DistanzaADestra(vicino, poligono[3])) / 2.0f;
    return ArrotondaCentesimi(distanza - MargineBanda);
}

// A cover the ring beam's dialog accepts: the one its band tells, else, where
// the band tells none in the range (a band on no side without a polygon to
// measure, one narrower than its width), the wall's, within the range.
float CopriferroAmmesso(float copriferro, const Parete& parete) {
    if (copriferro >= CopriferroMinimoCordolo && copriferro <= CopriferroMassimoCordolo)
        return copriferro;
    return std::clamp(parete.Copriferro, CopriferroMinimoCordolo, CopriferroMassimoCordolo);
}

}  // namespace

bool LatoCordoloEsiste(const Parete& parete, const PosizioneArm& pos) {
    if (!LatoNelPoligono(parete, pos)) return false;
    // A side whose ends are one point has no direction to build a band on.
    const LatoCordolo l = LatoDi(parete, pos);
    return !PuntiCoincidenti(l.P, l.Q);
}

BandaCordolo CalcolaBandaCordolo(const Parete& parete, const PosizioneArm& pos) {
    const LatoCordolo l = LatoDi(parete, pos);
    const std::array<Punto, 5> poligono = PoligonoSulLato(parete, l, pos);
    return {BandaDiRicerca(parete, l, pos), {poligono.begin(), poligono.end()},
            AngoloVettore(l.P.X, l.P.Y, l.Q.X, l.Q.Y)};
}

bool BandaUguale(const PosizioneArm& pos, const std::vector<Punto>& poligono,
                 const BandaCordolo& banda) {
    if (pos.UltVerticeZona + 1 != static_cast<int>(banda.Poligono.size()) || poligono.size() < banda.Poligono.size())
        return false;
    for (std::size_t i = 0; i < banda.Vertici.size(); ++i)
        if (DistanzaPunti(pos.Vertici[i], banda.Vertici[i]) > TolleranzaBanda) return false;
    for (std::size_t i = 0; i < banda.Poligono.size(); ++i)
        if (DistanzaPunti(poligono[i], banda.Poligono[i]) > TolleranzaBanda) return false;
    return true;
}

void TrovaLatiCordoli(Parete& parete) {
    const int ultima = std::min(parete.UltPosizione, static_cast<int>(parete.Posizioni.size()) - 1);
    for (int p = 0; p <= ultima; ++p) {
        PosizioneArm& pos = parete.Posizioni[p];
        if (pos.Tipo != Cordolo) continue;
        if (!CercaLato(parete, pos)) {
            pos.LatoPerimetro = -1;
            pos.PoligonoLato = -1;
            const Punto& a = pos.Vertici[0];
            const Punto& b = pos.Vertici[3];
            if (a.X != b.X || a.Y != b.Y) pos.Angolo = AngoloVettore(a.X, a.Y, b.X, b.Y);
            pos.CopriferroCordolo = CopriferroAmmesso(
                p < static_cast<int>(parete.PoligoniPos.size())
                    ? CopriferroSenzaLato(pos, parete.PoligoniPos[p])
                    : 0.0f,
                parete);
            continue;
        }
        const LatoCordolo l = LatoDi(parete, pos);
        // The far edge lies past the cover and the width, and on the outer
        // perimeter a margin further.
        const float lontana =
            (DistanzaADestra(l, pos.Vertici[1]) + DistanzaADestra(l, pos.Vertici[2])) / 2.0f;
        const float copriferro = lontana - pos.Larghezza - (l.Apertura ? 0.0f : MargineBanda);
        pos.CopriferroCordolo = CopriferroAmmesso(ArrotondaCentesimi(copriferro), parete);
        pos.Angolo = AngoloVettore(l.P.X, l.P.Y, l.Q.X, l.Q.Y);
    }
}
