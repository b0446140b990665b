// Seeded random sequences of edits made through the dialogs, the canvas modes
// and the commands (zones and ring beams, the distributed grid, sections
// placed and deleted, dimensions and level marks, the automatic
// dimensioning, slabs and walls placed and deleted, perimeter moves), with
// undos and redos between them. The designs must follow the history the
// engineer sees: an edit that takes a step adds a state after the current
// one, an edit that takes none changes the current one, and either drops the
// states ahead; undo and redo go through those states, and all the way back
// and forth again end on the last design the edits made.

#include "design/AnnullaModifica.h"
#include "design/QuotaturaAutomaticaComando.h"
#include "interaction/ModiQuota.h"
#include "interaction/ModiSezione.h"
#include "interaction/ModiSolaio.h"
#include "model/Sessione.h"
#include "model/StoriaAnnulla.h"

#include "ModificheCasuali.h"
#include "PuntiDiPresa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr unsigned Semi = 24;

// The states of the history as the engineer has seen them, and the current one.
class StoriaAttesa {
public:
    explicit StoriaAttesa(const Parete& aperta) : stati_{aperta} {}

    void DopoModifica(const Parete& dopo, bool conPasso) {
        stati_.resize(corrente_ + 1);
        if (conPasso) {
            stati_.push_back(dopo);
            ++corrente_;
            if (static_cast<int>(stati_.size()) > MaxPassiAnnulla + 1) {
                stati_.erase(stati_.begin());
                --corrente_;
            }
        } else {
            stati_[corrente_] = dopo;
        }
    }
    bool Annulla() { return corrente_ > 0 ? (--corrente_, true) : false; }
    bool Ripeti() { return corrente_ + 1 < stati_.size() ? (++corrente_, true) : false; }

    const Parete& Corrente() const { return stati_[corrente_]; }

private:
    std::vector<Parete> stati_;
    std::size_t corrente_ = 0;
};

// A click on the pixel of model point p in mode modo of the dimension modes.
void PremiQuotaIn(BancoModi& b, int modo, Punto p) {
    b.sessione.stato.Modo = modo;
    PremiQuota(b.contesto, 1, b.PxX(p.X), b.PxY(p.Y));
}

// A horizontal, vertical or aligned dimension between two corners of the
// wall, its line through a point beside it: a step at the first point.
void NuovaQuota(BancoAssi& p, Sorteggio& c) {
    BancoModi& b = *p.banco;
    const Punto angoli[] = {{0, 0}, {0, 300}, {500, 300}, {500, 0}};
    const int tipi[] = {ModoInput::QuotaOrizzontale, ModoInput::QuotaVerticale, ModoInput::QuotaAllineata};
    const int tipo = tipi[c.Intero(0, 2)];
    const Punto a = angoli[c.Intero(0, 3)], d = angoli[c.Intero(0, 3)];
    b.sessione.stato.Modo = tipo;
    // The snap takes the corner one pixel off it.
    PremiQuota(b.contesto, 1, b.PxX(a.X) + 1, b.PxY(a.Y) - 1);
    PremiQuota(b.contesto, 1, b.PxX(d.X) + 1, b.PxY(d.Y) - 1);
    PremiQuota(b.contesto, 1, b.PxX(c.Tra(-80, 580)), b.PxY(c.Moneta() ? -50 : 350));
}

// A click in "Cancella quota" on the middle of a dimension line, or on a
// level mark: a dimension takes a step, a level mark none.
void CancellaQuotaOLivello(BancoAssi& p, Sorteggio& c) {
    BancoModi& b = *p.banco;
    const Parete& parete = b.sessione.parete;
    if (c.Moneta() && parete.UltQuota >= 0) {
        const Quota& q = parete.Quote[c.Intero(0, parete.UltQuota)];
        PremiQuotaIn(b, ModoInput::CancellaQuota, MezzoQuota(q));
    } else if (parete.NumQuoteLivello > 0) {
        const QuotaLivello& l = parete.QuoteLivello[c.Intero(0, parete.NumQuoteLivello - 1)];
        PremiQuotaIn(b, ModoInput::CancellaQuota, {l.X, l.Y});
    }
}

void QuotaturaAutomatica(BancoAssi& p) {
    p.finestra.RisposteDomande = {true};
    (void)QuotaturaAutomaticaComando(p.S(), p.finestra);
}

// "Cancella sezione" on one section, confirmed. Whether the deletion takes a
// step is the history's own business: the expected history follows what the
// counters show.
void CancellaSezione(BancoAssi& p, Sorteggio& c) {
    BancoModi& b = *p.banco;
    if (b.sessione.parete.UltSezione < 0) return;
    const int k = c.Intero(0, b.sessione.parete.UltSezione);
    b.servizi.TrovaSezione = [k](const Sessione&, const Vista&, float, float) { return k; };
    b.finestra.RisposteDomande = {true};
    b.sessione.stato.Modo = ModoInput::CancellaSezione;
    PremiSezione(b.contesto, 1, 0, 0);
}

void CancellaSolaioOParete(BancoAssi& p, Sorteggio& c) {
    BancoModi& b = *p.banco;
    const Parete& parete = b.sessione.parete;
    const bool solaio = c.Moneta();
    const int ultimo = solaio ? parete.UltSolaio : parete.UltParete;
    if (ultimo < 0) return;
    const int k = c.Intero(0, ultimo);
    const auto trovato = [k](const Sessione&, const Vista&, float, float) { return k; };
    const auto nessuno = [](const Sessione&, const Vista&, float, float) { return -1; };
    b.servizi.TrovaSolaio = solaio ? decltype(b.servizi.TrovaSolaio)(trovato) : nessuno;
    b.servizi.TrovaParete = solaio ? decltype(b.servizi.TrovaParete)(nessuno) : trovato;
    b.sessione.stato.Modo = ModoInput::CancellaSolaioParete;
    PremiSolaio(b.contesto, 1, 0, 0);
}

enum class Azione { Modifica, Annulla, Ripeti };

// One edit of the mix; its name for the trace.
std::string UnaModifica(BancoAssi& p, Sorteggio& c) {
    switch (c.Intero(0, 10)) {
    case 0: Zona(p, c); return "zone";
    case 1: StratoDiffuso(p, c, c.Intero(1, 8)); return "distributed layer";
    case 2: Sezione(p, c); return "section";
    case 3: CancellaSezione(p, c); return "section deleted";
    case 4: NuovaQuota(p, c); return "dimension";
    case 5: CancellaQuotaOLivello(p, c); return "dimension or level mark deleted";
    case 6: QuotaturaAutomatica(p); return "automatic dimensioning";
    case 7: SolaioOParete(p, c); return "slab or wall";
    case 8: CancellaSolaioOParete(p, c); return "slab or wall deleted";
    case 9: CordoloDalDialogo(p, c); return "ring beam";
    default: Perimetro(p, c); return "perimeter moved";
    }
}

TEST(AnnullaRipetiCasuale, OgniStatoVistoSiRitrovaEdEsattoLUltimo) {
    for (unsigned seme = 1; seme <= Semi; ++seme) {
        SCOPED_TRACE("seme " + std::to_string(seme));
        Sorteggio c(seme);
        BancoAssi p;
        Sessione& s = p.S();
        s.imp.CartellaTemporanea = (p.cartella.Percorso() / "storia").string();
        StoriaAttesa attesa(s.parete);
        Parete ultimaProdotta = s.parete;
        std::string traccia;
        const int modifiche = c.Intero(10, 20);
        for (int fatte = 0; fatte < modifiche;) {
            const int tiro = c.Intero(0, 9);
            const Azione azione = tiro < 6 ? Azione::Modifica : tiro < 8 ? Azione::Annulla : Azione::Ripeti;
            if (azione == Azione::Modifica) {
                const int indice = s.storia.IndiceAnnulla;
                traccia += UnaModifica(p, c) + ", ";
                ++fatte;
                s.stato.Modo = ModoInput::Inattivo;
                // One user action takes at most one step.
                ASSERT_LE(s.storia.IndiceAnnulla, indice + 1) << traccia;
                if (s.storia.IndiceAnnulla > indice || !StessoProgetto(s.parete, attesa.Corrente())) {
                    attesa.DopoModifica(s.parete, s.storia.IndiceAnnulla > indice);
                    ultimaProdotta = s.parete;
                }
            } else if (azione == Azione::Annulla) {
                traccia += "undo, ";
                AnnullaModifica(s, p.finestra);
                attesa.Annulla();
            } else {
                traccia += "redo, ";
                RipetiModifica(s, p.finestra);
                attesa.Ripeti();
            }
            ASSERT_TRUE(StessoProgetto(s.parete, attesa.Corrente())) << traccia;
        }

        while (attesa.Annulla()) {
            AnnullaModifica(s, p.finestra);
            ASSERT_TRUE(StessoProgetto(s.parete, attesa.Corrente())) << traccia << "all the way back";
        }
        AnnullaModifica(s, p.finestra);  // nothing older
        ASSERT_TRUE(StessoProgetto(s.parete, attesa.Corrente())) << traccia << "past the oldest";
        while (attesa.Ripeti()) {
            RipetiModifica(s, p.finestra);
            ASSERT_TRUE(StessoProgetto(s.parete, attesa.Corrente())) << traccia << "all the way forth";
        }
        RipetiModifica(s, p.finestra);  // nothing newer
        EXPECT_TRUE(StessoProgetto(s.parete, ultimaProdotta)) << traccia << "past the newest";
        for (const FinestraRegistrata* finestra : {&p.finestra, &p.banco->finestra})
            for (const std::string& messaggio : finestra->Messaggi())
                EXPECT_EQ(messaggio.find("Impossibile"), std::string::npos) << traccia << messaggio;
    }
}

}  // namespace
