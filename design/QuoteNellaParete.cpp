#include "design/QuoteNellaParete.h"

#include "design/ConfiniZone.h"
#include "design/AnelloIndicizzato.h"
#include "drawing/QuotaturaAutomatica.h"
#include "drawing/QuoteFormato.h"
#include "drawing/QuoteLista.h"
#include "model/ApertureParete.h"
#include "model/FileArmature.h"
#include "model/Parete.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// What the files keep of a measured point and of a perimeter vertex.
constexpr double Scarto = 0.1;  // cm

bool StessoPunto(float x1, float y1, float x2, float y2) {
    return std::fabs(x1 - x2) <= 0.01f && std::fabs(y1 - y2) <= 0.01f;
}

// A dimension on the line of a chain of the automatic dimensioning, in
// every view as the chains are: one of a chain, whatever vertices the
// perimeter gained or lost since the chain was made.
bool SullaCatena(const Quota& q, const std::vector<Quota>& catene) {
    if (q.Vista != TutteLeViste) return false;
    return std::ranges::any_of(catene, [&](const Quota& a) {
        const bool orizzontale = a.Y1 == a.Y2, verticale = a.X1 == a.X2;
        return (orizzontale && std::fabs(q.Y1 - a.Y1) <= 0.01f && std::fabs(q.Y2 - a.Y1) <= 0.01f) ||
               (verticale && std::fabs(q.X1 - a.X1) <= 0.01f && std::fabs(q.X2 - a.X1) <= 0.01f);
    });
}

bool StessaGeometria(const Quota& a, const Quota& b) {
    return StessoPunto(a.X1, a.Y1, b.X1, b.Y1) && StessoPunto(a.X2, a.Y2, b.X2, b.Y2) &&
           StessoPunto(a.XA, a.YA, b.XA, b.YA) && StessoPunto(a.XB, a.YB, b.XB, b.YB);
}

// The dimensions the automatic dimensioning makes of the wall as it stands.
std::vector<Quota> QuoteAutomatiche(const Parete& parete, const FormatoQuote& formato) {
    Parete prova = parete;
    prova.Quote.assign(1, Quota{});
    prova.UltQuota = -1;
    QuotaturaAutomatica(prova, formato);
    std::vector<Quota> quote;
    for (int i = 0; i <= prova.UltQuota; ++i) quote.push_back(QuotaScritta(prova.Quote[i]));
    return quote;
}

// The outline and the openings of the wall, each indexed once.
std::vector<AnelloIndicizzato> Lati(const Parete& parete) {
    std::vector<AnelloIndicizzato> lati;
    lati.emplace_back(AnelloPreciso(parete.Contorno, parete.NumPuntiContorno));
    for (const std::vector<Punto>& foro : ApertureDi(parete))
        if (foro.size() > 1) lati.emplace_back(AnelloPreciso(foro, static_cast<int>(foro.size()) - 1));
    return lati;
}

// The point lies on a side of the outline or of an opening.
bool SuUnLato(const std::vector<AnelloIndicizzato>& lati, double x, double y) {
    return std::ranges::any_of(lati, [&](const AnelloIndicizzato& anello) {
        return anello.DistanzaEntro({x, y}, Scarto) <= Scarto;
    });
}

// The vertex of the new outline that stands where vertex j of the old one
// was: the same index, when the count is the same.
std::optional<Punto> VerticeSeguito(const Parete& parete, const Parete& prima, float x, float y) {
    if (parete.NumPuntiContorno != prima.NumPuntiContorno) return std::nullopt;
    for (int j = 0; j < prima.NumPuntiContorno; ++j)
        if (std::hypot(prima.Contorno[j].X - x, prima.Contorno[j].Y - y) <= Scarto) return parete.Contorno[j];
    return std::nullopt;
}

// Measured point a (or b) moved to nuovo, the line's end with it along the
// dimension, the text the new length.
void SpostaMisura(Quota& q, bool primo, Punto nuovo, const FormatoQuote& formato) {
    const float lx = q.X2 - q.X1, ly = q.Y2 - q.Y1;
    const float lunghezza = std::hypot(lx, ly);
    float& xm = primo ? q.XA : q.XB;
    float& ym = primo ? q.YA : q.YB;
    if (lunghezza > 0.0f) {
        const float lungo = ((nuovo.X - xm) * lx + (nuovo.Y - ym) * ly) / lunghezza;
        float& xl = primo ? q.X1 : q.X2;
        float& yl = primo ? q.Y1 : q.Y2;
        xl += lungo * lx / lunghezza;
        yl += lungo * ly / lunghezza;
    }
    xm = nuovo.X;
    ym = nuovo.Y;
    q.Testo = TestoQuota(std::hypot(q.X2 - q.X1, q.Y2 - q.Y1), formato);
}

// The engineer's dimension on the new wall, or nothing.
// A measured point that lay on a side of the old wall and lies on none of
// the new one measures a wall no longer there; one that lay on none already
// measures what the engineer chose, which the change does not touch.
std::optional<Quota> QuotaSeguita(Quota q, const std::vector<AnelloIndicizzato>& lati,
                                  const std::vector<AnelloIndicizzato>& latiPrima, const Parete& parete,
                                  const Parete& prima, const FormatoQuote& formato) {
    for (const bool primo : {true, false}) {
        const float x = primo ? q.XA : q.XB, y = primo ? q.YA : q.YB;
        if (SuUnLato(lati, x, y) || !SuUnLato(latiPrima, x, y)) continue;
        const std::optional<Punto> nuovo = VerticeSeguito(parete, prima, x, y);
        if (!nuovo) return std::nullopt;
        SpostaMisura(q, primo, *nuovo, formato);
    }
    return QuotaScritta(q);
}

}  // namespace

std::vector<int> AdattaQuote(Parete& parete, const Parete& prima, const FormatoQuote& formato) {
    const std::vector<Quota> automatiche = QuoteAutomatiche(prima, formato), nuove = QuoteAutomatiche(parete, formato);
    // Chains that measure the new wall as they did the old one stay as they are.
    const bool cambiate = !std::ranges::equal(automatiche, nuove, StessaGeometria);
    std::vector<Quota> tenute;
    std::vector<int> eliminate;
    bool catene = false;
    const std::vector<AnelloIndicizzato> lati = Lati(parete), latiPrima = Lati(prima);
    const int ultima = std::min(parete.UltQuota, static_cast<int>(parete.Quote.size()) - 1);
    for (int i = 0; i <= ultima; ++i) {
        const Quota& q = parete.Quote[i];
        if (cambiate && SullaCatena(q, automatiche)) {
            catene = true;
            continue;
        }
        if (const std::optional<Quota> seguita = QuotaSeguita(q, lati, latiPrima, parete, prima, formato))
            tenute.push_back(*seguita);
        else
            eliminate.push_back(i + 1);
    }
    parete.UltQuota = static_cast<int>(tenute.size()) - 1;
    parete.Quote = tenute.empty() ? std::vector<Quota>(1) : std::move(tenute);
    if (catene) QuotaturaAutomatica(parete, formato);
    return eliminate;
}
