// Seeded random sessions of an engineer on four walls (the sample, generated
// walls of 300 and 2000 nodes, one with skewed reinforcement directions),
// made of every kind of change the window makes, through the calls it makes:
// the canvas machine with its hit tests for the canvas edits, the dialogs'
// own logic for their buttons, the commands and the grid. Undos and redos
// come between the changes, also in the middle of an edit of several clicks.
// Every state the engineer saw must be reached again by undo and redo, the
// last is never dropped, the exit question follows what the files hold, and
// the design saved and reopened is the design left.

#include "design/AnnullaModifica.h"
#include "design/CaricaProgetto.h"
#include "design/ConfermaUscita.h"
#include "design/ProgettoDiffusa.h"
#include "design/QuotaturaAutomaticaComando.h"
#include "design/SalvaPareteComando.h"
#include "interaction/ChiusuraImpostazioni.h"
#include "interaction/EditorPerimetro.h"
#include "interaction/GrigliaImpostazioni.h"
#include "interaction/ModificaDiffusa.h"
#include "model/ControlliImpostazioni.h"
#include "model/CopiaImpostazioni.h"
#include "model/FileArmature.h"
#include "model/Sessione.h"
#include "model/StoriaAnnulla.h"

#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "ModificheCasuali.h"
#include "PareteGenerata.h"
#include "TavoloFinestra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int SequenzePerParete = 16;

// Whether the Parts make a change take an undo step: Preso for the clicks
// that complete an edit whose first click took it.
enum class Passo { Si, No, Preso };

// The states of the history as the engineer has seen them. A change that
// takes a step adds a state after the current one; one that takes none
// changes the current one; either drops the states ahead. At most 20 steps
// back are kept.
class StoriaVista {
public:
    explicit StoriaVista(TavoloFinestra& t) : t_(t), stati_{t.s.parete}, ultima_(t.s.parete) {}

    // After a change (or a part of one) of kind passo, named nome.
    void Dopo(Passo passo, const std::string& nome) {
        const Sessione& s = t_.s;
        const bool passoPreso = s.storia.IndiceAnnulla > indice_;
        const bool cambiato = !StessoProgetto(s.parete, stati_[corrente_]);
        traccia_ += nome + (cambiato ? "*" : "") + ", ";
        // The step of the first click covers the edit while the engineer
        // has seen no other state since.
        const bool coperto = passo == Passo::Preso && versione_ == primoClic_;
        EXPECT_FALSE((passo == Passo::No || coperto) && passoPreso)
            << traccia_ << "a change without a step took one";
        EXPECT_FALSE(!(passo == Passo::No || coperto) && cambiato && !passoPreso)
            << traccia_ << "a change took no step: the state before it is lost";
        if (passoPreso || cambiato) ++versione_;
        if (passoPreso) {
            stati_.resize(corrente_ + 1);
            stati_.push_back(s.parete);
            ++corrente_;
            if (stati_.size() > MaxPassiAnnulla + 1) {
                stati_.erase(stati_.begin());
                --corrente_;
            }
        } else if (cambiato) {
            stati_.resize(corrente_ + 1);
            stati_[corrente_] = s.parete;
        }
        if (passoPreso || cambiato) ultima_ = s.parete;
        if (passo != Passo::No) primoClic_ = versione_;
        Controlla("");
    }
    void Annulla() {
        traccia_ += "undo, ";
        AnnullaModifica(t_.s, t_.finestra);
        if (corrente_ > 0) --corrente_, ++versione_;
        Controlla("");
    }
    void Ripeti() {
        traccia_ += "redo, ";
        RipetiModifica(t_.s, t_.finestra);
        if (corrente_ + 1 < stati_.size()) ++corrente_, ++versione_;
        Controlla("");
    }
    void Salva() {
        traccia_ += "save, ";
        EXPECT_TRUE(ComandoSalva(t_.s, t_.finestra).Riuscito()) << traccia_;
        EXPECT_FALSE(ModificheDaSalvare(t_.s)) << traccia_;
        indice_ = t_.s.storia.IndiceAnnulla;
        // The wall file's date, which the design's text carries, is the new one in every state.
        for (Parete& stato : stati_) stato.DataFileSet = t_.s.parete.DataFileSet;
        ultima_.DataFileSet = t_.s.parete.DataFileSet;
    }
    // Back all the way and forth all the way.
    void AvantiEIndietro() {
        while (corrente_ > 0) Annulla();
        Annulla();  // nothing older
        while (corrente_ + 1 < stati_.size()) Ripeti();
        Ripeti();  // nothing newer
        EXPECT_TRUE(StessoProgetto(t_.s.parete, ultima_)) << traccia_ << "the last design was dropped";
    }
    const std::string& Traccia() const { return traccia_; }

private:
    void Controlla(const char* dove) {
        const Sessione& s = t_.s;
        indice_ = s.storia.IndiceAnnulla;
        EXPECT_TRUE(StessoProgetto(s.parete, stati_[corrente_])) << traccia_ << dove;
        // A design that differs from what the files hold is asked about at the exit.
        if (TestoArmature(s.parete) != s.parete.FileNoti.Progetto) {
            EXPECT_TRUE(ModificheDaSalvare(s)) << traccia_ << "the exit would not ask";
        }
    }

    TavoloFinestra& t_;
    std::vector<Parete> stati_;
    std::size_t corrente_ = 0;
    int indice_ = 0;
    Parete ultima_;
    std::string traccia_;
    // Counts the states the engineer has seen; primoClic_ is the count after
    // the last change that took its step at a first click.
    int versione_ = 0;
    int primoClic_ = -1;
};

// ---- The changes, as the window makes them.

namespace azioni {

void NuovaZona(TavoloFinestra& t, StoriaVista& h) {
    Sorteggio& c = t.c;
    t.Faccia(c.Intero(0, 1), c.Intero(0, 1));
    StatoInterfaccia& st = t.s.stato;
    st.Modo = ModoInput::NuovaZona;  // "Inserisci armatura integrativa"
    st.PosCorrente.Tipo = st.LatoAttivo;
    st.PosCorrente.Diametro = t.s.parete.DiamIntegrativa;
    const Punto a = t.Dentro();
    const Punto b{a.X + c.Tra(40, 250), a.Y + c.Tra(40, 200)};
    t.Premi(a);
    t.Muovi(b);
    t.Rilascia(b);
    h.Dopo(Passo::Si, "zone");
}

// Face, direction and mark of a stored position, for a pick in the layout view.
bool ScegliPosizione(TavoloFinestra& t, bool cordoli, Punto& marca) {
    const Parete& p = t.s.parete;
    std::vector<int> scelte;
    for (int i = 0; i <= p.UltPosizione; ++i)
        if (cordoli || p.Posizioni[i].Tipo != Cordolo) scelte.push_back(i);
    if (scelte.empty()) return false;
    const PosizioneArm& pos = p.Posizioni[scelte[t.c.Intero(0, static_cast<int>(scelte.size()) - 1)]];
    if (pos.Tipo != Cordolo) t.Faccia(pos.Tipo, pos.Direzione);
    marca = {pos.XBaricentro, pos.YBaricentro};
    return true;
}

void ModificaPosizione(TavoloFinestra& t, StoriaVista& h) {
    Punto marca;
    if (!ScegliPosizione(t, true, marca)) return;
    t.s.stato.Modo = ModoInput::Inattivo;
    t.Premi(marca);
    t.Rilascia(marca);
    t.macchina->Picture1_DblClick();
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, "position edited");
}

// "Copia armatura integrativa" or "Sposta ...": pick, drag, release, then the
// right button closes the zone under edit through its dialog.
// The positions of prima that dopo no longer holds (the list is sorted anew
// at every store).
std::vector<PosizioneArm> PosizioniPerse(const Parete& prima, const Parete& dopo) {
    std::vector<PosizioneArm> perse;
    for (int i = 0; i <= prima.UltPosizione; ++i) {
        bool trovata = false;
        for (int j = 0; j <= dopo.UltPosizione && !trovata; ++j)
            trovata = dopo.Posizioni[j] == prima.Posizioni[i];
        if (!trovata) perse.push_back(prima.Posizioni[i]);
    }
    return perse;
}

// "Copia armatura integrativa" or "Sposta ...": pick, drag, release, then the
// right button closes the zone under edit through its dialog. A copy keeps
// every position; a move changes only the one picked.
void CopiaOSpostaZona(TavoloFinestra& t, StoriaVista& h, bool annullaInMezzo) {
    Punto marca;
    if (!ScegliPosizione(t, false, marca)) return;
    const bool copia = t.c.Moneta();
    t.s.stato.Modo = copia ? ModoInput::CopiaPosizione : ModoInput::SpostaPosizione;
    const Punto arrivo{marca.X + t.c.Tra(-150, 150), marca.Y + t.c.Tra(-100, 100)};
    t.Premi(marca);
    const PosizioneArm presa = t.s.stato.PosCorrente;
    t.Muovi(arrivo);
    t.Rilascia(arrivo);
    if (annullaInMezzo) h.Annulla();
    const Parete prima = t.s.parete;
    if (t.s.stato.Modo == ModoInput::ModificaZona) t.Premi(arrivo, Pulsante::Destro);
    t.s.stato.Modo = ModoInput::Inattivo;
    const std::vector<PosizioneArm> perse = PosizioniPerse(prima, t.s.parete);
    EXPECT_TRUE(perse.empty() || (!copia && perse.size() == 1 && perse[0] == presa))
        << h.Traccia() << "a position that was not picked was replaced";
    h.Dopo(Passo::Si, copia ? "zone copied" : "zone moved");
}

void CancellaPosizione(TavoloFinestra& t, StoriaVista& h) {
    Punto marca;
    if (!ScegliPosizione(t, true, marca)) return;
    t.s.stato.Modo = ModoInput::CancellaPosizione;
    t.finestra.RisposteDomande = {true};
    t.Clic(marca);
    t.finestra.RisposteDomande.clear();
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, "position deleted");
}

void CopiaSullAltroLato(TavoloFinestra& t, StoriaVista& h) {
    Punto marca;
    if (!ScegliPosizione(t, false, marca)) return;
    if (t.s.parete.MagliaUnica != 0) return;
    t.s.stato.Modo = ModoInput::CopiaLatoOpposto;
    t.Clic(marca);
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, "zone copied to the other face");
}

void CopiaMultipla(TavoloFinestra& t, StoriaVista& h) {
    Punto marca;
    if (t.s.parete.MagliaUnica != 0 || !ScegliPosizione(t, false, marca)) return;
    t.s.stato.Modo = ModoInput::CopiaMultiplaPrimoAngolo;
    const Parete& p = t.s.parete;
    t.finestra.RisposteDomande = {true};
    t.Clic({p.XminParete - 10, p.YminParete - 10});
    t.Clic({t.c.Tra(p.XminParete, p.XmaxParete) + 20, p.YmaxParete + 10});
    t.finestra.RisposteDomande.clear();
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, "zones copied by box");
}

void NuovoCordolo(TavoloFinestra& t, StoriaVista& h) {
    StatoInterfaccia& st = t.s.stato;
    // Ring beams come with the reinforcement file: its dialog stores one
    // read from it, on a side of the outer perimeter.
    st.PosCorrente = PosizioneArm{.Diametro = 8, .DiamCorrenti = 12, .Passo = 10.0f, .Tipo = Cordolo,
                                  .NumBracci = 2, .Larghezza = 30.0f,
                                  .LatoPerimetro = t.c.Intero(0, t.s.parete.NumPuntiEst - 1),
                                  .PoligonoLato = -1, .CopriferroCordolo = 3.0f};
    st.IndiceCorrente = t.s.parete.UltPosizione + 1;
    st.NuovoElemento = 1;
    t.porta.MostraDialogoCordolo();
    h.Dopo(Passo::Si, "ring beam");
}

void GrigliaDiffusa(TavoloFinestra& t, StoriaVista& h) {
    const std::vector<VoceDiffusa> voci = VociDiffusa(t.s.parete);
    const VoceDiffusa& voce = voci[static_cast<std::size_t>(t.c.Intero(0, static_cast<int>(voci.size()) - 1))];
    std::string testo = voce.Id % 2 == 1 ? t.c.Uno({"8", "10", "16", "20"}) : t.c.Uno({"10", "15", "20.0", "25"});
    (void)ValidaModificaDiffusa(t.s, t.finestra, voce.Id, testo, voce.Valore, {});
    h.Dopo(Passo::No, "grid " + voce.Didascalia + " " + testo);
}

void ProgettoAutomatico(TavoloFinestra& t, StoriaVista& h) {
    ApplicaProgettoDiffusa(t.s, t.finestra);
    h.Dopo(Passo::Si, "automatic design");
}

void ImpostazioniOk(TavoloFinestra& t, StoriaVista& h) {
    const CopiaImpostazioni copia = CopiaImpostazioni::Prendi(t.s);
    std::string testo = t.c.Uno({"40", "60", "80"});
    (void)ValidaImpostazione(t.s, t.finestra, 1, testo, "");
    const bool ok = t.c.Intero(0, 3) != 0;
    ChiudiImpostazioni(t.s, t.finestra, ok ? ChiusuraImpostazioni::Ok : ChiusuraImpostazioni::Annulla,
                       ValoriDaImpostazioni(t.s.imp), copia, {});
    h.Dopo(ok ? Passo::Si : Passo::No, ok ? "settings Ok" : "settings Annulla");
}

void NuovaSezione(TavoloFinestra& t, StoriaVista& h) {
    t.s.stato.Modo = t.c.Moneta() ? ModoInput::NuovaSezioneVerticale : ModoInput::NuovaSezioneOrizzontale;
    const Punto p = t.Dentro();
    t.Premi(p);
    t.Muovi(p);
    t.Rilascia(p);
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, "section");
}

Punto SullaSezione(TavoloFinestra& t, int k) {
    const LineaSezione& l = t.s.parete.Sezioni[k];
    const float f = t.c.Tra(0.3f, 0.7f);
    return {l.P0.X + f * (l.P1.X - l.P0.X), l.P0.Y + f * (l.P1.Y - l.P0.Y)};
}

void SpostaSezione(TavoloFinestra& t, StoriaVista& h) {
    if (t.s.parete.UltSezione < 0) return;
    t.s.stato.Modo = ModoInput::SpostaSezione;
    const Punto a = SullaSezione(t, t.c.Intero(0, t.s.parete.UltSezione));
    const Punto b = t.Dentro();
    t.Premi(a);
    t.Muovi(b);
    t.Rilascia(b);
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, "section moved");
}

void CancellaSezione(TavoloFinestra& t, StoriaVista& h) {
    if (t.s.parete.UltSezione < 0) return;
    t.s.stato.Modo = ModoInput::CancellaSezione;
    t.finestra.RisposteDomande = {true};
    t.Clic(SullaSezione(t, t.c.Intero(0, t.s.parete.UltSezione)));
    t.finestra.RisposteDomande.clear();
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, "section deleted");
}

// Where the engineer breaks into an edit of several clicks with an undo or a redo.
enum class Interruzione { Nessuna, Annulla, Ripeti };

void Interrompi(StoriaVista& h, Interruzione i) {
    if (i == Interruzione::Annulla) h.Annulla();
    if (i == Interruzione::Ripeti) h.Ripeti();
}

void NuovaQuota(TavoloFinestra& t, StoriaVista& h, Interruzione interruzione) {
    const int tipi[] = {ModoInput::QuotaOrizzontale, ModoInput::QuotaVerticale, ModoInput::QuotaAllineata};
    t.s.stato.Modo = tipi[t.c.Intero(0, 2)];
    Punto a = t.VerticeEsterno(), b = t.VerticeEsterno();
    t.Clic(a);
    h.Dopo(Passo::Si, "dimension, first point");
    Interrompi(h, interruzione);
    t.Clic(b);
    const Parete& p = t.s.parete;
    t.Clic({t.c.Tra(p.XminParete - 80, p.XmaxParete + 80), t.c.Moneta() ? p.YminParete - 50 : p.YmaxParete + 50});
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Preso, "dimension placed");
}

void QuotaturaContinua(TavoloFinestra& t, StoriaVista& h, Interruzione interruzione) {
    if (t.s.parete.UltQuota < 0) return;  // refused by its command
    t.s.stato.Modo = ModoInput::QuotaturaContinua;
    t.s.stato.QuotaSelezionata = -1;
    t.Clic(t.SullaQuota(t.c.Intero(0, t.s.parete.UltQuota)));
    h.Dopo(Passo::Si, "chain base");
    for (int anelli = t.c.Intero(1, 3); anelli > 0; --anelli) {
        t.Clic(t.VerticeEsterno());
        h.Dopo(Passo::Preso, "chain link");
        if (anelli == 2) Interrompi(h, interruzione);
    }
    t.s.stato.Modo = ModoInput::Inattivo;
}

// "Sposta quota": a pick and a place; only the dimension picked moves.
void SpostaQuota(TavoloFinestra& t, StoriaVista& h, Interruzione interruzione) {
    if (t.s.parete.UltQuota < 0) return;
    t.s.stato.Modo = ModoInput::SpostaQuota;
    t.Clic(t.SullaQuota(t.c.Intero(0, t.s.parete.UltQuota)));
    const int k = t.s.stato.QuotaSelezionata;
    const Quota presa = k >= 0 ? t.s.parete.Quote[k] : Quota{};
    h.Dopo(Passo::Si, "dimension picked");
    Interrompi(h, interruzione);
    const Parete prima = t.s.parete;
    const Parete& p = t.s.parete;
    t.Clic({t.c.Tra(p.XminParete - 100, p.XmaxParete + 100), t.c.Tra(p.YminParete - 100, p.YmaxParete + 100)});
    t.s.stato.Modo = ModoInput::Inattivo;
    for (int i = 0; i <= std::min(p.UltQuota, prima.UltQuota); ++i) {
        const Quota& q = p.Quote[i];
        EXPECT_TRUE(q == prima.Quote[i] || (q.XA == presa.XA && q.YA == presa.YA && q.XB == presa.XB &&
                                            q.YB == presa.YB && q.Testo == presa.Testo))
            << h.Traccia() << "a dimension that was not picked moved";
    }
    h.Dopo(Passo::Preso, "dimension moved");
}

// A click on a dimension in a mode that takes a step at it (a deletion, the
// visibility dialog).
void ClicSuQuota(TavoloFinestra& t, StoriaVista& h, int modo, const std::string& nome) {
    if (t.s.parete.UltQuota < 0) return;
    t.s.stato.Modo = modo;
    t.Clic(t.SullaQuota(t.c.Intero(0, t.s.parete.UltQuota)));
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, nome);
}

void CancellaQuotaLivello(TavoloFinestra& t, StoriaVista& h) {
    const Parete& p = t.s.parete;
    if (p.NumQuoteLivello <= 0) return;
    const QuotaLivello marca = p.QuoteLivello[t.c.Intero(0, p.NumQuoteLivello - 1)];
    const int quote = p.UltQuota;
    t.s.stato.Modo = ModoInput::CancellaQuota;
    t.Clic({marca.X, marca.Y});
    t.s.stato.Modo = ModoInput::Inattivo;
    // A dimension line over the mark is deleted instead.
    h.Dopo(t.s.parete.UltQuota < quote ? Passo::Si : Passo::No, "level mark deleted");
}

void QuotaturaAutomaticaDelComando(TavoloFinestra& t, StoriaVista& h) {
    t.finestra.RisposteDomande = {true};
    (void)QuotaturaAutomaticaComando(t.s, t.finestra);
    t.finestra.RisposteDomande.clear();
    h.Dopo(Passo::No, "automatic dimensioning");
}

void NuovoSolaioOParete(TavoloFinestra& t, StoriaVista& h) {
    t.s.stato.Modo = t.c.Moneta() ? ModoInput::NuovoSolaio : ModoInput::NuovaParete;
    const Punto p = t.Dentro();
    t.Premi(p);
    t.Muovi(p);
    t.Rilascia(p);
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, "slab or wall");
}

void SolaioOPareteEsistente(TavoloFinestra& t, StoriaVista& h, bool cancella) {
    const Parete& p = t.s.parete;
    const bool solaio = t.c.Moneta();
    const int ultimo = solaio ? p.UltSolaio : p.UltParete;
    if (ultimo < 0) return;
    const SolaioParete& b = solaio ? p.Solai[t.c.Intero(0, ultimo)] : p.ParetiTrasversali[t.c.Intero(0, ultimo)];
    const Punto sopra = solaio ? Punto{t.c.Tra(p.XminParete, p.XmaxParete), b.Coordinata + 1}
                               : Punto{b.Coordinata + 1, t.c.Tra(p.YminParete, p.YmaxParete)};
    t.s.stato.Modo = cancella ? ModoInput::CancellaSolaioParete : ModoInput::ModificaSolaioParete;
    t.Clic(sopra);
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, cancella ? "slab or wall deleted" : "slab or wall edited");
}

void RitoccaPerimetro(TavoloFinestra& t, StoriaVista& h) {
    Sessione& s = t.s;
    StatoInterfaccia& st = s.stato;
    const int perimetro = s.parete.NumPuntiInt > 0 && t.c.Moneta() ? 1 : 0;
    CaricaEditorPerimetro(s, perimetro);
    t.finestra.RisposteDomande = {true, true, true};
    for (int ritocchi = t.c.Intero(1, 3); ritocchi > 0; --ritocchi) {
        SelezionaVertice(st, t.c.Intero(0, st.UltVerticeLista));
        switch (t.c.Intero(0, 3)) {
        case 0: (void)EliminaVertice(st, t.finestra); break;
        case 1: (void)InserisciVertice(st, t.finestra); break;
        default: {
            const Punto v = PuntoVertice(st, st.VerticeSelezionato);
            st.Text1 = {std::to_string(v.X + t.c.Tra(-15, 15)), std::to_string(v.Y + t.c.Tra(-15, 15))};
            (void)AssegnaCoordinate(st, t.finestra);
        }
        }
    }
    t.finestra.RisposteDomande.clear();
    AssegnaPerimetro(s, t.finestra);
    h.Dopo(Passo::Si, "perimeter edited");
}

void SpostaEtichetta(TavoloFinestra& t, StoriaVista& h) {
    const Parete& p = t.s.parete;
    if (p.UltPosizione < 0) return;
    const PosizioneArm& pos = p.Posizioni[t.c.Intero(0, p.UltPosizione)];
    if (pos.Tipo != Cordolo) t.Faccia(pos.Tipo, pos.Direzione);
    const Punto a{pos.XEtichetta, pos.YEtichetta};
    const Punto b{a.X + t.c.Tra(-60, 60), a.Y + t.c.Tra(-60, 60)};
    t.s.stato.Modo = ModoInput::SpostaEtichetta;
    t.Premi(a);
    t.Muovi(b);
    t.Rilascia(b);
    t.s.stato.Modo = ModoInput::Inattivo;
    h.Dopo(Passo::Si, "label moved");
}

}  // namespace azioni

void UnaModifica(TavoloFinestra& t, StoriaVista& h) {
    using namespace azioni;
    Sorteggio& c = t.c;
    const Interruzione interruzione =
        c.Intero(0, 4) == 0 ? (c.Moneta() ? Interruzione::Annulla : Interruzione::Ripeti) : Interruzione::Nessuna;
    switch (c.Intero(0, 25)) {
    case 0: case 1: NuovaZona(t, h); break;
    case 2: ModificaPosizione(t, h); break;
    case 3: CopiaOSpostaZona(t, h, interruzione == Interruzione::Annulla); break;
    case 4: CancellaPosizione(t, h); break;
    case 5: CopiaSullAltroLato(t, h); break;
    case 6: CopiaMultipla(t, h); break;
    case 7: NuovoCordolo(t, h); break;
    case 8: GrigliaDiffusa(t, h); break;
    case 9: ProgettoAutomatico(t, h); break;
    case 10: ImpostazioniOk(t, h); break;
    case 11: NuovaSezione(t, h); break;
    case 12: SpostaSezione(t, h); break;
    case 13: CancellaSezione(t, h); break;
    case 14: NuovaQuota(t, h, interruzione); break;
    case 15: QuotaturaContinua(t, h, interruzione); break;
    case 16: SpostaQuota(t, h, interruzione); break;
    case 17: ClicSuQuota(t, h, ModoInput::CancellaQuota, "dimension deleted"); break;
    case 18: CancellaQuotaLivello(t, h); break;
    case 19: ClicSuQuota(t, h, ModoInput::VisibilitaQuota, "dimension visibility"); break;
    case 20: QuotaturaAutomaticaDelComando(t, h); break;
    case 21: NuovoSolaioOParete(t, h); break;
    case 22: SolaioOPareteEsistente(t, h, c.Moneta()); break;
    case 23: RitoccaPerimetro(t, h); break;
    case 24: SpostaEtichetta(t, h); break;
    default: GrigliaDiffusa(t, h); break;
    }
}

struct PareteProva {
    const char* nome;
    int nodi = 0;  // 0: the bundled sample
    float angolo1 = 90.0f, angolo2 = 90.0f;
};

void PrintTo(const PareteProva& p, std::ostream* os) { *os << p.nome; }

class StoriaSequenzeFinestra : public testing::TestWithParam<PareteProva> {};

TEST_P(StoriaSequenzeFinestra, OgniStatoVistoSiRitrovaLUltimoRestaERiapreUguale) {
    const PareteProva& parete = GetParam();
    CartellaTemporanea generate;
    std::string origine = PercorsoEsempio("PARETE_ESEMPIO.SET");
    if (parete.nodi > 0) {
        origine = (generate.Percorso() / "GENERATA.SET").string();
        ASSERT_NO_FATAL_FAILURE(ScriviPareteGenerata(origine, parete.nodi, parete.angolo1, parete.angolo2));
    }
    const auto guasti = [] { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); };
    for (unsigned seme = 1; seme <= SequenzePerParete; ++seme) {
        SCOPED_TRACE("seme " + std::to_string(seme));
        const int guastiPrima = guasti();
        Sorteggio c(seme * 7919u + static_cast<unsigned>(parete.nodi + parete.angolo1));
        TavoloFinestra t(origine, c);
        StoriaVista h(t);
        const int modifiche = c.Intero(10, 20);
        for (int fatte = 0; fatte < modifiche && guasti() == guastiPrima;) {
            const int tiro = c.Intero(0, 19);
            if (tiro < 13) {
                UnaModifica(t, h);
                ++fatte;
            } else if (tiro < 16) {
                h.Annulla();
            } else if (tiro < 19) {
                h.Ripeti();
            } else {
                h.Salva();
            }
        }
        if (guasti() != guastiPrima) continue;
        h.AvantiEIndietro();

        ASSERT_TRUE(ComandoSalva(t.s, t.finestra).Riuscito()) << h.Traccia();
        Sessione riaperta;
        riaperta.imp.CartellaUtente = t.s.imp.CartellaUtente;
        riaperta.imp.CartellaTemporanea = t.s.imp.CartellaTemporanea;
        Vista vista;
        vista.LarghezzaTela = 800.0f;
        vista.AltezzaTela = 600.0f;
        FinestraRegistrata finestra;
        ASSERT_TRUE(CaricaProgetto(riaperta, t.file, vista, finestra).Riuscito()) << h.Traccia();
        EXPECT_TRUE(StessoProgetto(riaperta.parete, t.s.parete)) << h.Traccia();
        EXPECT_EQ(TestoArmature(riaperta.parete), TestoArmature(t.s.parete)) << h.Traccia();
        for (const std::string& messaggio : t.finestra.Messaggi())
            EXPECT_EQ(messaggio.find("Impossibile"), std::string::npos) << h.Traccia() << messaggio;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pareti, StoriaSequenzeFinestra,
    testing::Values(PareteProva{.nome = "Esempio"}, PareteProva{.nome = "Generata300", .nodi = 300},
                    PareteProva{.nome = "Generata2000", .nodi = 2000},
                    PareteProva{.nome = "Obliqua", .nodi = 300, .angolo1 = 75.0f, .angolo2 = 165.0f}),
    [](const testing::TestParamInfo<PareteProva>& info) { return std::string(info.param.nome); });


}  // namespace
