/*
 * Drives the dimension modes by mode number: PremiQuota sends a press to the step for the current
 * mode, MuoviQuota draws the snap preview, rubber band or hover, and AggiornaPuntiQuota
 * re-projects the held points after a view change. A horizontal, vertical or aligned dimension
 * takes three presses, and each one advances the mode by one: two snapped points, each held in
 * pixels (XQuota) and in model units (MisuraQuota), then the line position. IniziaModificaConPasso
 * takes the undo step at the first press, so the later Modifica objects pass PuntoAnnullamento::No
 * and only confirm the change or leave it unconfirmed. Each stored or moved dimension is checked
 * against the coordinate range before it is confirmed.
 */
#include "interaction/ModiQuota.h"

#include "design/Modifica.h"
#include "drawing/Palette.h"
#include "drawing/Primitive.h"
#include "drawing/QuoteCostruzione.h"
#include "drawing/QuoteEvidenzia.h"
#include "drawing/QuoteFormato.h"
#include "drawing/QuoteLista.h"
#include "drawing/QuoteRicerca.h"
#include "drawing/TelaSchermo.h"
#include "drawing/Vista.h"
#include "interaction/ModificaInCorso.h"
#include "interaction/PuntoAmmesso.h"
#include "interaction/SnapOggetti.h"
#include "model/Geometria.h"
#include "model/Numeri.h"
#include "model/Sessione.h"

#include <array>
#include <cmath>

namespace {

using namespace ModoInput;

// Half-length of each arm of the pick cross, so each stroke is 12 pixels long.
constexpr float BraccioCroce = 6.0f;  // pixels
// Palette indices passed to ColoreBase, for the pick cross and for the rubber band.
constexpr int Magenta = 13;
constexpr int CianoChiaro = 11;

// First-point modes. SecondoPunto and Linea test the same three kinds through SecondoPuntoQuota
// and LineaQuota, so one test covers every kind at the same step.
bool PrimoPunto(int modo) {
    return modo == QuotaOrizzontale || modo == QuotaVerticale || modo == QuotaAllineata;
}
bool SecondoPunto(int modo) {
    return modo == SecondoPuntoQuota(QuotaOrizzontale) ||
           modo == SecondoPuntoQuota(QuotaVerticale) || modo == SecondoPuntoQuota(QuotaAllineata);
}
bool Linea(int modo) {
    return modo == LineaQuota(QuotaOrizzontale) || modo == LineaQuota(QuotaVerticale) ||
           modo == LineaQuota(QuotaAllineata);
}

// The index must be at least 0, no more than UltQuota and below the vector's size, so no element
// past either bound is read.
bool QuotaEsiste(const ProgettoParete& progetto, int k) {
    return k >= 0 && k <= progetto.UltQuota && k < static_cast<int>(progetto.Quote.size());
}

// The ends of its line and its measured points within the coordinate range.
bool QuotaAmmessa(const Quota& q) {
    const std::array<Punto, 4> punti{Punto{q.X1, q.Y1}, Punto{q.X2, q.Y2}, Punto{q.XA, q.YA},
                                     Punto{q.XB, q.YB}};
    return PuntiAmmessi(punti);
}

// The snapped point of a click, when one was found within the range.
bool SnapAmmesso(const ContestoModi& c) {
    const StatoInterfaccia& stato = c.sessione.stato;
    return stato.SnapTrovato == 1 && PuntoTelaAmmesso(c.vista, stato.XSnap, stato.YSnap);
}

FormatoQuote Formato(const Sessione& s) { return FormatoQuoteDa(s.imp, s.stato.SeparatoreDecimale); }

// Unit direction from the first picked pixel point to the second; the aligned rubber band uses it
// as the line direction (Cos, Sin) and as the normal (Sin, −Cos).
void Direzione(StatoInterfaccia& stato) {
    const DirezioneQuota d =
        DirezioneMisura({stato.XQuota1, stato.YQuota1}, {stato.XQuota2, stato.YQuota2});
    stato.CosQuota = d.Cos;
    stato.SinQuota = d.Sin;
}

// The cross that marks a picked point: it stays in the image until the next redraw.
void Croce(TelaSchermo& tela, float x, float y) {
    const int colore = ColoreBase(Magenta);
    tela.Linea(StratoTela::Immagine, x - BraccioCroce, y, x + BraccioCroce, y, colore);
    tela.Linea(StratoTela::Immagine, x, y - BraccioCroce, x, y + BraccioCroce, colore);
}

DopoEvento Punto1(ContestoModi& c, float x, float y) {
    StatoInterfaccia& stato = c.sessione.stato;
    BeccaOSNAP(c.sessione, c.vista, c.tela, x, y, 1);
    if (!SnapAmmesso(c)) return DopoEvento::Nulla;
    // This runs only after the snap is accepted, so a missed press takes no undo step; the second
    // point and the line press work inside this step.
    IniziaModificaConPasso(c.sessione, c.finestra);
    stato.XQuota1 = stato.XSnap;
    stato.YQuota1 = stato.YSnap;
    // The model copy lets AggiornaPuntiQuota move the pixel point if the view changes before the
    // next press.
    stato.MisuraQuota1 = {XModello(c.vista, stato.XQuota1), YModello(c.vista, stato.YQuota1)};
    Croce(c.tela, stato.XQuota1, stato.YQuota1);
    // Moves to the second-point mode of the same kind, because each kind numbers its steps one
    // after another (for example 2000 to 2001).
    ++stato.Modo;
    return DopoEvento::Nulla;
}

DopoEvento Punto2(ContestoModi& c, float x, float y) {
    StatoInterfaccia& stato = c.sessione.stato;
    BeccaOSNAP(c.sessione, c.vista, c.tela, x, y, 1);
    if (!SnapAmmesso(c)) return DopoEvento::Nulla;
    stato.XQuota2 = stato.XSnap;
    stato.YQuota2 = stato.YSnap;
    stato.MisuraQuota2 = {XModello(c.vista, stato.XQuota2), YModello(c.vista, stato.YQuota2)};
    // The direction can be computed only once both points exist; the line mode reached next needs
    // it for Elastico.
    Direzione(stato);
    Croce(c.tela, stato.XQuota2, stato.YQuota2);
    ++stato.Modo;
    return DopoEvento::Nulla;
}

// The dimension that the click would store: kept only within the range, else
// the change is dropped and the mode stays for another click.
DopoEvento ConfermaQuota(ContestoModi& c, Modifica& modifica, int modo, int k) {
    const Parete& parete = c.sessione.parete;
    // When the range check fails, the mode read before the insert or place is restored and
    // Conferma is skipped. When k names no dimension, the change is confirmed without any check.
    if (QuotaEsiste(parete, k) && !QuotaAmmessa(parete.Quote[k])) {
        c.sessione.stato.Modo = modo;
        return DopoEvento::Ridisegna;
    }
    modifica.Conferma();
    return DopoEvento::Nulla;
}

DopoEvento Inserisci(ContestoModi& c, float x, float y) {
    StatoInterfaccia& stato = c.sessione.stato;
    if (!PuntoTelaAmmesso(c.vista, x, y)) return DopoEvento::Nulla;
    const int modo = stato.Modo;
    // Built before InserisciQuota, so a false return leaves through the early exit without
    // Conferma.
    Modifica modifica(c.sessione, c.finestra, CodaRicalcolo::Nessuna, PuntoAnnullamento::No);
    if (!InserisciQuota(c.sessione.parete, stato, c.vista, Formato(c.sessione),
                        {stato.XQuota1, stato.YQuota1}, {stato.XQuota2, stato.YQuota2}, x, y))
        return DopoEvento::Ridisegna;
    // The dimension just inserted is checked at UltQuota.
    return ConfermaQuota(c, modifica, modo, c.sessione.parete.UltQuota);
}

DopoEvento BaseCatena(ContestoModi& c, float x, float y) {
    StatoInterfaccia& stato = c.sessione.stato;
    // The dimension picked here is the base of the chain. A press on empty space ends the mode
    // without taking an undo step.
    stato.QuotaSelezionata = TrovaQuota(c.sessione.parete, stato.VistaCorrente, c.vista, x, y);
    if (stato.QuotaSelezionata < 0) {
        stato.Modo = Inattivo;
        return DopoEvento::Nulla;
    }
    // One step covers the whole chain: each link confirms its change and then reopens it with
    // IniziaModificaInCorso.
    IniziaModificaConPasso(c.sessione, c.finestra);
    stato.Modo = QuotaturaContinuaPunto;
    return DopoEvento::Nulla;
}

// The next link of a chain: from the end of the dimension chosen before that
// is nearer to the foot of the new point on its line, to that foot. It
// measures from that dimension's measured point at the same end.
DopoEvento Anello(ContestoModi& c, float x, float y) {
    Parete& parete = c.sessione.parete;
    StatoInterfaccia& stato = c.sessione.stato;
    BeccaOSNAP(c.sessione, c.vista, c.tela, x, y, 1);
    if (!SnapAmmesso(c)) return DopoEvento::Nulla;
    if (!QuotaEsiste(parete, stato.QuotaSelezionata)) {
        stato.Modo = Inattivo;
        return DopoEvento::Ridisegna;
    }
    const Quota base = parete.Quote[stato.QuotaSelezionata];
    // Angle of the base line in model units; it gives the base direction (cos, sin).
    const float a = AngoloRad(base.X1, base.Y1, base.X2, base.Y2);
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    // The snapped point is converted to model units and rounded by Arrotonda with 2. XQuota2 and
    // YQuota2 hold these model values, not pixels.
    const float xr = Arrotonda(XModello(c.vista, stato.XSnap), 2);
    const float yr = Arrotonda(YModello(c.vista, stato.YSnap), 2);
    stato.XQuota2 = xr;
    stato.YQuota2 = yr;
    Punto piede{xr, yr};
    int esito = 0;
    float xo = 0.0f, yo = 0.0f;
    // piede starts as the rounded point and is the output of IntersezioneSegmenti. The call
    // intersects the base with a 10-unit segment from the point along (sin, −cos), which is
    // perpendicular to the base. esito, xo and yo are not read afterwards.
    IntersezioneSegmenti(base.X1, base.Y1, base.X2, base.Y2, xr, yr, xr + 10.0f * sn,
                         yr - 10.0f * cs, piede.X, piede.Y, esito, xo, yo);
    // Manhattan distance from each end of the base to the foot. Example: base (0,0)-(100,0) and
    // point (30,50); if the foot comes out at (30,0), then d1 = 30 and d2 = 70, so the link runs
    // from (0,0) to (30,0).
    const float d1 = std::fabs(base.Y1 - piede.Y) + std::fabs(base.X1 - piede.X);
    const float d2 = std::fabs(base.X2 - piede.X) + std::fabs(base.Y2 - piede.Y);
    // A tie goes to end 2.
    const bool dallaFine2 = d2 <= d1;
    const Punto inizio = dallaFine2 ? Punto{base.X2, base.Y2} : Punto{base.X1, base.Y1};
    // The link measures from the base's measured point at the same end: XB/YB for end 2, XA/YA for
    // end 1.
    const Punto misura1 = dallaFine2 ? Punto{base.XB, base.YB} : Punto{base.XA, base.YA};
    stato.XQuota1 = misura1.X;
    stato.YQuota1 = misura1.Y;
    Modifica modifica(c.sessione, c.finestra, CodaRicalcolo::Nessuna, PuntoAnnullamento::No);
    const bool aggiunta = AggiungiQuota(parete, Formato(c.sessione), inizio, piede, misura1,
                                        {xr, yr}, stato.VistaCorrente);
    const int selezionata = stato.QuotaSelezionata;
    // The next link starts from the dimension just added, read at UltQuota.
    stato.QuotaSelezionata = parete.UltQuota;
    if (!aggiunta) return DopoEvento::Ridisegna;
    if (!QuotaAmmessa(parete.Quote[parete.UltQuota])) {
        // The chain stays on the dimension it was on.
        stato.QuotaSelezionata = selezionata;
        return DopoEvento::Ridisegna;
    }
    modifica.Conferma();
    // The link is a change of the chain's own step: the chain goes on from it.
    IniziaModificaInCorso(c.sessione);
    return DopoEvento::Nulla;
}

DopoEvento Cancella(ContestoModi& c, float x, float y) {
    Parete& parete = c.sessione.parete;
    StatoInterfaccia& stato = c.sessione.stato;
    // Every press ends the delete mode, whether it hits something or not.
    stato.Modo = Inattivo;
    const int k = TrovaQuota(parete, stato.VistaCorrente, c.vista, x, y);
    if (k >= 0) {
        // Dimensions are tried first, and each deleted dimension is its own undo step. A level
        // dimension is searched for only when no dimension is under the cursor.
        Modifica modifica(c.sessione, c.finestra, CodaRicalcolo::Nessuna, PuntoAnnullamento::Si);
        ::CancellaQuota(parete, k);
        modifica.Conferma();
        return DopoEvento::Nulla;
    }
    const int j = TrovaQuotaLivello(parete, stato.VistaCorrente, c.vista, x, y);
    if (j < 0) return DopoEvento::Ridisegna;
    Modifica modifica(c.sessione, c.finestra, CodaRicalcolo::Nessuna, PuntoAnnullamento::No);
    CancellaQuotaLivello(parete, j);
    modifica.Conferma();
    return DopoEvento::Nulla;
}

DopoEvento Prendi(ContestoModi& c, float x, float y) {
    const Parete& parete = c.sessione.parete;
    StatoInterfaccia& stato = c.sessione.stato;
    stato.QuotaSelezionata = TrovaQuota(parete, stato.VistaCorrente, c.vista, x, y);
    if (stato.QuotaSelezionata < 0) {
        stato.Modo = Inattivo;
        return DopoEvento::Nulla;
    }
    IniziaModificaConPasso(c.sessione, c.finestra);
    // The mode must already be SpostaQuotaInCorso when AggiornaPuntiQuota runs below, or it would
    // not fill both pixel points and the direction.
    stato.Modo = SpostaQuotaInCorso;
    const Quota& q = parete.Quote[stato.QuotaSelezionata];
    // The measured points come from the stored dimension, so Elastico spans them from the first
    // move.
    stato.MisuraQuota1 = {q.XA, q.YA};
    stato.MisuraQuota2 = {q.XB, q.YB};
    AggiornaPuntiQuota(stato, c.vista);
    return DopoEvento::Nulla;
}

DopoEvento Posiziona(ContestoModi& c, float x, float y) {
    StatoInterfaccia& stato = c.sessione.stato;
    if (!PuntoTelaAmmesso(c.vista, x, y)) return DopoEvento::Nulla;
    const int modo = stato.Modo;
    // No undo point here, because Prendi took the step for the move.
    Modifica modifica(c.sessione, c.finestra, CodaRicalcolo::Nessuna, PuntoAnnullamento::No);
    if (!PosizionaQuota(c.sessione.parete, stato, c.vista, x, y)) return DopoEvento::Ridisegna;
    return ConfermaQuota(c, modifica, modo, stato.QuotaSelezionata);
}

DopoEvento Visibilita(ContestoModi& c, float x, float y) {
    StatoInterfaccia& stato = c.sessione.stato;
    stato.QuotaSelezionata = TrovaQuota(c.sessione.parete, stato.VistaCorrente, c.vista, x, y);
    if (stato.QuotaSelezionata < 0) {
        stato.Modo = Inattivo;
        return DopoEvento::Nulla;
    }
    // The mode stays VisibilitaQuota, so the next press picks another dimension. Without the form
    // service, the press only records the selection.
    if (c.servizi.FrmPropQuote) c.servizi.FrmPropQuote(c.sessione, c.finestra);
    return DopoEvento::Nulla;
}

// The dimension as it would be placed through the cursor, dotted light cyan,
// with a tick across each end, and the end of a dimension line under the cursor.
void Elastico(ContestoModi& c, float x, float y) {
    const StatoInterfaccia& stato = c.sessione.stato;
    TelaSchermo& tela = c.tela;
    // Tick half-length in pixels, scaled with the view: with Scala 2 each tick spans 40 pixels.
    const float l = 10.0f * c.vista.Scala;
    const int colore = ColoreBase(CianoChiaro);
    const auto linea = [&](float x1, float y1, float x2, float y2) {
        tela.Linea(StratoTela::Transitorio, x1, y1, x2, y2, colore);
    };
    tela.Cancella(StratoTela::Transitorio);
    // The style is set back to continuous after the rubber band, so the drawing that follows is
    // not dotted.
    tela.ImpostaStileTratto(StileTratto::Punteggiato);
    // Horizontal: the line runs at the cursor's height between the two picked x values. Vertical
    // does the same on the cursor's x.
    if (stato.Modo == LineaQuota(QuotaOrizzontale)) {
        linea(stato.XQuota1, y, stato.XQuota2, y);
        linea(stato.XQuota1, y + l, stato.XQuota1, y - l);
        linea(stato.XQuota2, y + l, stato.XQuota2, y - l);
    } else if (stato.Modo == LineaQuota(QuotaVerticale)) {
        linea(x, stato.YQuota1, x, stato.YQuota2);
        linea(x + l, stato.YQuota1, x - l, stato.YQuota1);
        linea(x + l, stato.YQuota2, x - l, stato.YQuota2);
    } else {
        // Aligned: the line passes through the cursor along the picked direction. Each end is
        // where the normal through a picked point meets that line.
        const float dx = stato.CosQuota, dy = stato.SinQuota;
        const float nx = stato.SinQuota, ny = -stato.CosQuota;
        const auto estremo = [&](float px, float py) {
            Punto e{px, py};
            int esito = 0;
            float xo = 0.0f, yo = 0.0f;
            IntersezioneSegmenti(x, y, x + 10.0f * dx, y + 10.0f * dy, px, py, px + 10.0f * nx,
                                 py + 10.0f * ny, e.X, e.Y, esito, xo, yo);
            return e;
        };
        const Punto e1 = estremo(stato.XQuota1, stato.YQuota1);
        const Punto e2 = estremo(stato.XQuota2, stato.YQuota2);
        linea(e1.X, e1.Y, e2.X, e2.Y);
        linea(e1.X + l * nx, e1.Y + l * ny, e1.X - l * nx, e1.Y - l * ny);
        linea(e2.X + l * nx, e2.Y + l * ny, e2.X - l * nx, e2.Y - l * ny);
    }
    tela.ImpostaStileTratto(StileTratto::Continuo);
    // Drawn on the layer cleared above, after the style is back to continuous.
    EvidenziaQuotaCursore(c.sessione.parete, tela, c.vista, c.sessione.imp, x, y);
}

}  // namespace

// The button is ignored: each press acts by mode alone, and unlisted modes do nothing.
DopoEvento PremiQuota(ContestoModi& c, int /*pulsante*/, float x, float y) {
    const int modo = c.sessione.stato.Modo;
    if (PrimoPunto(modo)) return Punto1(c, x, y);
    if (SecondoPunto(modo)) return Punto2(c, x, y);
    if (Linea(modo)) return Inserisci(c, x, y);
    switch (modo) {
    case QuotaturaContinua: return BaseCatena(c, x, y);
    case QuotaturaContinuaPunto: return Anello(c, x, y);
    case ModoInput::CancellaQuota: return Cancella(c, x, y);
    case SpostaQuota: return Prendi(c, x, y);
    case SpostaQuotaInCorso: return Posiziona(c, x, y);
    case VisibilitaQuota: return Visibilita(c, x, y);
    default: return DopoEvento::Nulla;
    }
}

DopoEvento MuoviQuota(ContestoModi& c, int pulsanti, float x, float y) {
    const int modo = c.sessione.stato.Modo;
    // The point modes and the chain links preview the snap candidate, passing the held buttons to
    // BeccaOSNAP.
    if (PrimoPunto(modo) || SecondoPunto(modo) || modo == QuotaturaContinuaPunto) {
        BeccaOSNAP(c.sessione, c.vista, c.tela, x, y, pulsanti);
    } else if (Linea(modo) || modo == SpostaQuotaInCorso) {
        Elastico(c, x, y);
    } else if (modo == QuotaturaContinua) {
        c.tela.Cancella(StratoTela::Transitorio);
        EvidenziaQuotaCursore(c.sessione.parete, c.tela, c.vista, c.sessione.imp, x, y);
    }
    return DopoEvento::Nulla;
}

void AggiornaPuntiQuota(StatoInterfaccia& stato, const Vista& v) {
    const int modo = stato.Modo;
    // First-point modes have no pixel point yet. The second point exists only from the line mode
    // on, and that mode also needs its direction recomputed.
    const bool primo = SecondoPunto(modo) || Linea(modo) || modo == SpostaQuotaInCorso;
    const bool secondo = Linea(modo) || modo == SpostaQuotaInCorso;
    if (primo) {
        stato.XQuota1 = XSchermo(v, stato.MisuraQuota1.X);
        stato.YQuota1 = YSchermo(v, stato.MisuraQuota1.Y);
    }
    if (secondo) {
        stato.XQuota2 = XSchermo(v, stato.MisuraQuota2.X);
        stato.YQuota2 = YSchermo(v, stato.MisuraQuota2.Y);
        Direzione(stato);
    }
}
