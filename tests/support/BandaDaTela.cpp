/*
 * Drives one slab or transverse-wall band step through the real canvas mode handlers. The dialog
 * and hit-test services are replaced by lambdas that answer from the stored step. Esegui copies
 * the step into dialogo_ before pressing, so those lambdas read it during the press. The form
 * service writes the two widths into the current slab, confirms through ConfermaFormSolai, and
 * leaves the result in confermato_.
 */
#include "BandaDaTela.h"

#include "drawing/Vista.h"
#include "interaction/FormSolaiDati.h"
#include "interaction/ModiSolaio.h"
#include "model/Sessione.h"

namespace {

bool DiSolaio(Banda b) { return b == Banda::NuovoSolaio || b == Banda::ModificaSolaio || b == Banda::EliminaSolaio; }

}  // namespace

BandaDaTela::BandaDaTela(Sessione& sessione, Vista& vista, InterfacciaFinestra& finestra)
    : sessione_(sessione),
      vista_(vista),
      transitorio_(tela_, StratoTela::Transitorio, vista, sessione.imp),
      contesto_{sessione, vista, tela_, transitorio_, finestra, servizi_} {
    servizi_.FormSolai = [this](Sessione& s, InterfacciaFinestra& f) {
        s.stato.SolaioCorrente.Spessore1 = dialogo_.spessore1;
        s.stato.SolaioCorrente.Spessore2 = dialogo_.spessore2;
        confermato_ = ConfermaFormSolai(s, f);
    };
    servizi_.TrovaSolaio = [this](const Sessione&, const Vista&, float, float) {
        // A slab step makes the slab hit test return k and the wall test -1, and a wall step the
        // reverse, so the press picks only the band the step names.
        return DiSolaio(dialogo_.tipo) ? dialogo_.k : -1;
    };
    servizi_.TrovaParete = [this](const Sessione&, const Vista&, float, float) {
        return DiSolaio(dialogo_.tipo) ? -1 : dialogo_.k;
    };
}

bool BandaDaTela::Esegui(const PassoBanda& passo) {
    dialogo_ = passo;
    // Reset before every step, so a step whose press never opens the form reports false.
    confermato_ = false;
    StatoInterfaccia& st = sessione_.stato;
    const Parete& p = sessione_.parete;
    const float x = XSchermo(vista_, passo.coordinata), y = YSchermo(vista_, passo.coordinata);
    switch (passo.tipo) {
        case Banda::NuovoSolaio:
        case Banda::NuovaParete:
            st.Modo = passo.tipo == Banda::NuovoSolaio ? ModoInput::NuovoSolaio : ModoInput::NuovaParete;
            PremiSolaio(contesto_, 1, x, y);
            RilasciaSolaio(contesto_, 1, x, y);
            return confermato_;
        case Banda::ModificaSolaio:
        case Banda::ModificaParete:
            st.Modo = ModoInput::ModificaSolaioParete;
            // Editing and deleting press at (0, 0): the replaced hit tests ignore the point and
            // return k.
            PremiSolaio(contesto_, 1, 0, 0);
            return confermato_;
        case Banda::EliminaSolaio:
        case Banda::EliminaParete: {
            const int prima = DiSolaio(passo.tipo) ? p.UltSolaio : p.UltParete;
            st.Modo = ModoInput::CancellaSolaioParete;
            PremiSolaio(contesto_, 1, 0, 0);
            // Deletion is judged by the last index falling: with UltSolaio 3 before, a removal
            // leaves it at 2 and the step returns true.
            return (DiSolaio(passo.tipo) ? p.UltSolaio : p.UltParete) < prima;
        }
    }
    return false;
}
