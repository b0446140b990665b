/*
 * Object snap on the canvas. BeccaOSNAP tests candidate points against the cursor position x, y in
 * screen pixels. It tries first the bar ends of the reinforcement positions the current view
 * shows, then the wall's contour: outer perimeter vertices, opening vertices and slab-band
 * corners. The first point in reach wins. With a button pressed, it becomes the snap point in
 * stato; otherwise a magenta square marks it on the transient layer. AngoliBandaSolaio supplies
 * the rectangle of a slab band.
 */
#include "interaction/SnapOggetti.h"

#include "design/ArmaturaPosizioniScansione.h"
#include "drawing/Palette.h"
#include "drawing/SolaiPareti.h"
#include "drawing/TelaSchermo.h"
#include "drawing/Vista.h"
#include "model/Geometria.h"
#include "model/Layer.h"
#include "model/Sessione.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Portata is the half-width of the square capture zone around the cursor; MezzoSegno is the
// half-size of the marker square.
constexpr float Portata = 4.0f;       // pixels
constexpr float MezzoSegno = 6.0f;    // pixels
constexpr int Magenta = 13;

// Display states 14 and 15 show only positions of type 0 and 1 respectively; every other state
// shows types above 1.
bool PosizioneMostrata(int statoVista, int tipo) {
    if (statoVista == 14) return tipo == 0;
    if (statoVista == 15) return tipo == 1;
    return tipo > 1;
}

// Visits the bar ends of position i, as its bars are laid, in order until
// prova accepts one.
template <typename Prova>
bool FineBarre(const Parete& parete, int i, Prova&& prova) {
    const std::optional<ZonaRuotata> zona = RuotaZona(parete, i);
    // A position with no rotated zone offers no bar ends.
    if (!zona) return false;
    bool trovata = false;
    PercorriZona(*zona, {}, parete.Posizioni[i].Passo, FineScansione::PrimaDelBordo, [&](const LineaZona& l) {
        for (const FerroZona& ferro : l.Ferri.Ferri) {
            for (const float x : {ferro.Inizio, ferro.Fine}) {
                // The visitor cannot stop the walk, so once one end is accepted every later call
                // returns at once.
                if (trovata) return;
                Punto m;
                RuotaDaDirezione(zona->Direzione, x, l.Y, m.X, m.Y);
                trovata = prova(m);
            }
        }
    });
    return trovata;
}

template <typename Prova>
bool PuntiContorno(const Parete& parete, Prova&& prova) {
    // Only the first NumPuntiEst vertices are tested.
    for (int i = 0; i < parete.NumPuntiEst; ++i)
        if (prova(parete.PerimetroEsterno[i])) return true;
    for (int k = 0; k < parete.NumAperture; ++k)
        for (int j = 0; j < parete.PuntiApertura[k]; ++j)
            if (prova(Punto{parete.XApertura(k, j), parete.YApertura(k, j)})) return true;
    // One buffer is reused by IntervalliSolaio for every slab.
    std::vector<Punto> punti;
    for (int s = 0; s <= parete.UltSolaio; ++s) {
        const auto angoli = AngoliBandaSolaio(parete, parete.Solai[s], punti);
        if (!angoli) continue;
        for (const Punto angolo : *angoli)
            if (prova(angolo)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::array<Punto, 4>> AngoliBandaSolaio(const Parete& parete,
                                                     const SolaioParete& solaio,
                                                     std::vector<Punto>& punti) {
    int n = -1;
    IntervalliSolaio(parete, solaio, punti, n);
    // With fewer than two points there is no band. The corners span the X of the first and n-th
    // points, between Coordinata + Spessore1 and Coordinata - Spessore2. For example, 300, 10 and
    // 20 give y 310 and 280.
    if (n < 1) return std::nullopt;
    const float sopra = solaio.Coordinata + solaio.Spessore1;
    const float sotto = solaio.Coordinata - solaio.Spessore2;
    return std::array<Punto, 4>{Punto{punti[0].X, sopra}, Punto{punti[n].X, sopra},
                                Punto{punti[n].X, sotto}, Punto{punti[0].X, sotto}};
}

void BeccaOSNAP(Sessione& sessione, const Vista& v, TelaSchermo& tela, float x, float y,
                int pulsante) {
    const Parete& parete = sessione.parete;
    const Impostazioni& imp = sessione.imp;
    StatoInterfaccia& stato = sessione.stato;
    // The transient layer is cleared on every call, so an earlier marker disappears when no point
    // is near.
    tela.Cancella(StratoTela::Transitorio);
    tela.ImpostaSpessoreTratto(3);
    const auto prova = [&](Punto m) {
        const float sx = XSchermo(v, m.X);
        const float sy = YSchermo(v, m.Y);
        // The comparison is strict, so a point exactly 4 pixels away misses.
        if (!(std::fabs(x - sx) < Portata && std::fabs(y - sy) < Portata)) return false;
        if (pulsante != 0) {
            stato.XSnap = sx;
            stato.YSnap = sy;
            stato.SnapTrovato = 1;
        } else {
            tela.Riquadro(StratoTela::Transitorio, sx - MezzoSegno, sy - MezzoSegno,
                          sx + MezzoSegno, sy + MezzoSegno, ColoreBase(Magenta), false);
        }
        return true;
    };
    bool trovato = false;
    // Bar ends count only when their snap setting is on and the integrative layer is visible. The
    // contour is tried only if no bar end was found, under its own setting and layer.
    if (imp.OsnapQuote[0] != 0 && imp.LayerVisibili[Layer::ArmIntegr1] == 1) {
        for (int i = 0; i <= parete.UltPosizione && !trovato; ++i)
            if (PosizioneMostrata(stato.StatoVista, parete.Posizioni[i].Tipo))
                trovato = FineBarre(parete, i, prova);
    }
    if (!trovato && imp.OsnapQuote[5] != 0 && imp.LayerVisibili[Layer::PerimPareti] == 1)
        trovato = PuntiContorno(parete, prova);
    tela.ImpostaSpessoreTratto(1);
    // SnapTrovato is set to 1 only on a button press. A hover that finds a point leaves it as it
    // was, while any miss clears it.
    if (!trovato) stato.SnapTrovato = 0;
}
