/*
 * Handles the floor and cross-wall modes. A press picks a floor or wall to edit through a form or
 * to delete, or starts a new one with default reinforcement; a move draws its temporary line. The
 * release snaps the model coordinate to a nearby straight edge of the outline and opens the form
 * when the value lies within the wall's extent. A deletion runs under a Modifica with full
 * recalculation and its own undo point, and is confirmed only when PerimetriDellaBanda accepts the
 * outline against the perimeters saved before it. Floors and walls are found through optional
 * services, and nothing is found when a service is absent.
 */
#include "interaction/ModiSolaio.h"

#include "design/Modifica.h"
#include "drawing/SolaiPareti.h"
#include "drawing/Vista.h"
#include "interaction/AssegnaSez.h"
#include "interaction/PerimetriBanda.h"
#include "model/Numeri.h"
#include "model/Sessione.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ModoInput;

// Snap reach: a value less than 4 cm from an edge's coordinate takes that coordinate.
constexpr float PortataBordo = 4.0f;      // cm
// Tolerance both for counting an edge as straight along the axis and for the extent check at
// release.
constexpr float TolleranzaBordo = 0.1f;   // cm

int Trova(const std::function<int(const Sessione&, const Vista&, float, float)>& ricerca,
          const ContestoModi& c, float x, float y) {
    return ricerca ? ricerca(c.sessione, c.vista, x, y) : -1;
}

// A floor is looked for first, and a wall only when no floor is under the cursor. Each index is
// checked against its own last index.
DopoEvento ModificaOCancella(ContestoModi& c, float x, float y) {
    Sessione& s = c.sessione;
    StatoInterfaccia& stato = s.stato;
    const bool cancella = stato.Modo == CancellaSolaioParete;
    stato.Modo = Inattivo;
    int k = Trova(c.servizi.TrovaSolaio, c, x, y);
    bool solaio = k >= 0 && k <= s.parete.UltSolaio;
    if (!solaio) {
        k = Trova(c.servizi.TrovaParete, c, x, y);
        if (k < 0 || k > s.parete.UltParete) return DopoEvento::Ridisegna;
    }
    if (cancella) {
        // Like every other deletion, it can be undone.
        Modifica modifica(s, c.finestra, CodaRicalcolo::Completa, PuntoAnnullamento::Si);
        // Saved before the element is removed, so PerimetriDellaBanda can compare. A false return
        // leaves the deletion unconfirmed.
        const PerimetriPrima prima = PerimetriDi(s.parete);
        if (solaio)
            EliminaSolaio(s.parete, k);
        else
            EliminaParete(s.parete, k);
        if (!PerimetriDellaBanda(s.parete, prima, c.finestra)) return DopoEvento::Ridisegna;
        modifica.Conferma();
        return DopoEvento::Nulla;
    }
    stato.IndiceCorrente = k;
    // The element is copied into SolaioCorrente, and the mode tells the form which list it comes
    // from. The mode is reset once the form returns.
    stato.SolaioCorrente = solaio ? s.parete.Solai[k] : s.parete.ParetiTrasversali[k];
    stato.Modo = solaio ? DialogoSolaio : DialogoParete;
    if (c.servizi.FormSolai) c.servizi.FormSolai(s, c.finestra);
    stato.Modo = Inattivo;
    return DopoEvento::Ridisegna;
}

DopoEvento Nuovo(ContestoModi& c, float x, float y) {
    Sessione& s = c.sessione;
    StatoInterfaccia& stato = s.stato;
    SolaioParete& nuovo = stato.SolaioCorrente;
    nuovo.Spessore1 = 15.0f;
    nuovo.Spessore2 = 15.0f;
    nuovo.LatoMeno = 1;
    nuovo.LatoPiu = 1;
    nuovo.ConStaffe = 0;
    nuovo.DiamStaffe = s.imp.DiamStaffeCordolo;
    nuovo.PassoStaffe = s.imp.PassoStaffeCordolo;
    nuovo.DiamCorrenti = s.imp.DiamReggistaffa;
    // Stirrup width is the wall thickness less both covers: a thickness of 30 with a cover of 3
    // gives 24.
    nuovo.LarghezzaStaffe = s.parete.SpessoreParete - 2.0f * s.parete.Copriferro;
    nuovo.Rientro1 = 0.0f;
    nuovo.Rientro2 = 0.0f;
    if (stato.Modo == NuovoSolaio) {
        DisSolTmp(c.tela, y);
        stato.Modo = NuovoSolaioInCorso;
        // One past the last. The release recomputes it.
        stato.IndiceCorrente = s.parete.UltSolaio + 1;
    } else {
        DisPareteTmp(c.tela, x);
        stato.Modo = NuovaPareteInCorso;
        stato.IndiceCorrente = s.parete.UltParete + 1;
    }
    return DopoEvento::Nulla;
}

}  // namespace

float AgganciaBordo(const Parete& parete, float valore, bool orizzontale) {
    const auto coordinata = [orizzontale](const Punto& p) { return orizzontale ? p.Y : p.X; };
    // Only points that both outlines hold, by count and by vector size, are walked, so no index
    // goes past either vector.
    const int n = std::min({parete.NumPuntiContorno, parete.NumPuntiEst,
                            static_cast<int>(parete.Contorno.size()),
                            static_cast<int>(parete.PerimetroEsterno.size())});
    for (int i = 0; i < n; ++i) {
        // The last point joins back to the first.
        const int j = i + 1 < n ? i + 1 : 0;
        const Punto& e = parete.PerimetroEsterno[i];
        const Punto& o = parete.Contorno[i];
        // An edge qualifies when either outline's edge keeps the coordinate within 0.1 across its
        // ends: horizontal for a floor, vertical for a wall.
        const bool lungo =
            std::fabs(coordinata(e) - coordinata(parete.PerimetroEsterno[j])) < TolleranzaBordo ||
            std::fabs(coordinata(o) - coordinata(parete.Contorno[j])) < TolleranzaBordo;
        if (!lungo) continue;
        // The first qualifying edge wins, and the outer perimeter is tried before the contour.
        // Example: a floor released at y = 297.5 near a horizontal edge at y = 300 returns 300;
        // released at 295, it stays 295.
        if (std::fabs(valore - coordinata(e)) < PortataBordo) return coordinata(e);
        if (std::fabs(valore - coordinata(o)) < PortataBordo) return coordinata(o);
    }
    return valore;
}

DopoEvento PremiSolaio(ContestoModi& c, int /*pulsante*/, float x, float y) {
    switch (c.sessione.stato.Modo) {
    case ModificaSolaioParete:
    case CancellaSolaioParete: return ModificaOCancella(c, x, y);
    case NuovoSolaio:
    case NuovaParete: return Nuovo(c, x, y);
    default: return DopoEvento::Nulla;
    }
}

DopoEvento MuoviSolaio(ContestoModi& c, int /*pulsanti*/, float x, float y) {
    if (c.sessione.stato.Modo == NuovoSolaioInCorso) DisSolTmp(c.tela, y);
    if (c.sessione.stato.Modo == NuovaPareteInCorso) DisPareteTmp(c.tela, x);
    return DopoEvento::Nulla;
}

DopoEvento RilasciaSolaio(ContestoModi& c, int /*pulsante*/, float x, float y) {
    Sessione& s = c.sessione;
    StatoInterfaccia& stato = s.stato;
    const bool orizzontale = stato.Modo == NuovoSolaioInCorso;
    if (!orizzontale && stato.Modo != NuovaPareteInCorso) return DopoEvento::Nulla;
    const Parete& parete = s.parete;
    const float grezzo = orizzontale ? YModello(c.vista, y) : XModello(c.vista, x);
    const float valore = AgganciaBordo(parete, ArrotondaMezzo(grezzo), orizzontale);
    const float minimo = orizzontale ? parete.YminParete : parete.XminParete;
    const float massimo = orizzontale ? parete.YmaxParete : parete.XmaxParete;
    // The bounds are open and widened by 0.1. A value outside them ends the mode with nothing
    // stored and no form shown.
    if (minimo - TolleranzaBordo < valore && valore < massimo + TolleranzaBordo) {
        stato.SolaioCorrente.Coordinata = valore;
        // An undo since the press may have changed the list.
        stato.IndiceCorrente = (orizzontale ? parete.UltSolaio : parete.UltParete) + 1;
        if (c.servizi.FormSolai) c.servizi.FormSolai(s, c.finestra);
    }
    stato.Modo = Inattivo;
    return DopoEvento::Ridisegna;
}
