/*
 * Drives a wall through the window's own code paths for randomized tests. PortaDialoghi answers
 * the zone and ring-beam dialogs with the forced answers set through SoloOk, ModificaPerimetro or
 * Zona, or else with values drawn from the shared Sorteggio and a one-in-ten cancel.
 * TavoloFinestra copies the wall file into a temporary folder, wires the dialog services, builds
 * the canvas machine, loads the project and selects face 0, direction 0. The mouse helpers turn
 * model points into screen coordinates before calling the machine, and since every answer draws
 * from one seeded Sorteggio, the order of draws fixes each run.
 */
#include "TavoloFinestra.h"

#include "design/CaricaProgetto.h"
#include "interaction/FormCordoloDati.h"
#include "interaction/FormPropQuoteDati.h"
#include "interaction/FormSolaiDati.h"
#include "interaction/FormZonaDati.h"
#include "interaction/SelezioneVista.h"

#include "PuntiDiPresa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

void PortaDialoghi::MostraDialogoZona() {
    StatoInterfaccia& st = s_.stato;
    // The form is opened before any answer is chosen, so the perimeter edit also goes through
    // ApriFormZona first.
    DatiFormZona dati = ApriFormZona(st, s_.imp);
    if (ModificaPerimetro) {
        // ModificaPerimetro is reset, so it applies to one dialog only.
        ModificaPerimetro = false;
        return ModificaPerimetroZona(s_, v_);
    }
    if (SoloOk) return OkFormZona(dati, s_, f_);
    if (Zona) {
        // A spacing is entered only when one was given; otherwise Ok takes the value the form
        // opened with.
        if (Zona->Passo) {
            std::string testo = *Zona->Passo;
            (void)ValidaVoceZona(dati, st, s_.imp, v_, f_, VoceZona::Passo, testo, "");
        }
        // The twin is ticked only when DuplicaOffertaZona offers it.
        if (Zona->Gemella && DuplicaOffertaZona(s_.parete, st)) {
            std::string gemella = "1";
            (void)ValidaVoceZona(dati, st, s_.imp, v_, f_, VoceZona::DuplicaOpposto, gemella, "");
        }
        return OkFormZona(dati, s_, f_);
    }
    // One draw in ten (a 0 out of 0..9) cancels the dialog.
    if (c_.Intero(0, 9) == 0) return AnnullaFormZona(st);
    // Each choice list mixes fixed values with one drawn value: a whole diameter from 6 to 30
    // here, and a decimal spacing from 8 to 40 through Numero below.
    std::string testo = c_.Uno({"6", "12", "16", std::to_string(c_.Intero(6, 30))});
    (void)ValidaVoceZona(dati, st, s_.imp, v_, f_, VoceZona::Diametro, testo, "");
    testo = c_.Uno({"10", "12.5", "20", c_.Numero(8, 40)});
    (void)ValidaVoceZona(dati, st, s_.imp, v_, f_, VoceZona::Passo, testo, "");
    // DuplicaOffertaZona is checked first, so the one-in-four draw is made only when the twin is
    // offered, and that changes which values the later draws give.
    if (DuplicaOffertaZona(s_.parete, st) && c_.Intero(0, 3) == 0) {
        std::string gemella = "1";
        (void)ValidaVoceZona(dati, st, s_.imp, v_, f_, VoceZona::DuplicaOpposto, gemella, "");
    }
    OkFormZona(dati, s_, f_);
}

void PortaDialoghi::MostraDialogoCordolo() {
    StatoInterfaccia& st = s_.stato;
    ApriFormCordolo(st, s_.parete);
    if (SoloOk) {
        (void)OkFormCordolo(s_, f_);
        return;
    }
    // The same one-in-ten cancel as the zone dialog.
    if (c_.Intero(0, 9) == 0) return AnnullaFormCordolo(st);
    std::string testo = c_.Uno({"8", "10", "12"});
    (void)ValidaVoceCordolo(st.PosCorrente, f_, VoceCordolo::Diametro, testo, "");
    testo = c_.Uno({"30", "45.55", c_.Numero(10, 80)});
    (void)ValidaVoceCordolo(st.PosCorrente, f_, VoceCordolo::Larghezza, testo, "");
    // A coin toss picks 4 or 2 for CambiaBracciCordolo.
    CambiaBracciCordolo(st.PosCorrente, c_.Moneta() ? 4 : 2);
    (void)OkFormCordolo(s_, f_);
}

TavoloFinestra::TavoloFinestra(const std::string& origine, Sorteggio& sorte) : c(sorte) {
    file = (cartella.Percorso() / "PARETE.SET").string();
    // copy_file without options throws if the target already exists or the copy fails.
    std::filesystem::copy_file(origine, file);
    s.imp.CartellaUtente = cartella.Percorso().string();
    s.imp.CartellaTemporanea = (cartella.Percorso() / "storia").string();
    vista.LarghezzaTela = 800.0f;
    vista.AltezzaTela = 600.0f;
    // Both services capture this, so they draw from this object's c.
    servizi.FormSolai = [this](Sessione& ss, InterfacciaFinestra& f) { DialogoSolaio(ss, f); };
    servizi.FrmPropQuote = [this](Sessione& ss, InterfacciaFinestra& f) {
        (void)ConfermaFrmPropQuote(ss, f, c.Moneta());
    };
    // famiglie is built only after servizi has both handlers, and the machine then takes its
    // external families.
    famiglie = std::make_unique<FamiglieModi>(servizi);
    macchina = std::make_unique<MacchinaTela>(ContestoTela{s, vista, tela, finestra, porta},
                                              famiglie->Esterni());
    // Loading comes after the machine is built; a failure is reported with its Motivo, but
    // construction goes on.
    const Esito aperta = CaricaProgetto(s, file, vista, finestra);
    EXPECT_TRUE(aperta.Riuscito()) << aperta.Motivo;
    s.stato.ModoVista = 3;  // "Disponi armature integrative"
    // Derives the view state for face 0, direction 0.
    Faccia(0, 0);
}

void TavoloFinestra::DialogoSolaio(Sessione& sessione, InterfacciaFinestra& f) {
    // One draw in ten leaves without confirming.
    if (c.Intero(0, 9) == 0) return;  // "Annulla"
    // Both values are drawn while the list is built, Spessore1 first, before either one is
    // validated.
    for (const auto& [id, valore] : {std::pair{VoceSolaio::Spessore1, c.Uno({"15", "20", "12.3456"})},
                                     std::pair{VoceSolaio::Spessore2, c.Uno({"0", "20", "7.5"})}}) {
        std::string testo = valore;
        (void)ValidaVoceSolaio(sessione, f, id, testo);
    }
    (void)ConfermaFormSolai(sessione, f);
}

void TavoloFinestra::Faccia(int lato, int direzione) {
    StatoInterfaccia& st = s.stato;
    st.LatoCorrente = lato;
    st.DirezioneCorrente = direzione;
    st.LatoAttivo = lato;
    st.DirezioneAttiva = direzione;
    // Both the current and the active face and direction are set before DerivaStatoVista
    // recomputes the view.
    DerivaStatoVista(st, s.imp, vista, s.parete);
}

void TavoloFinestra::Premi(Punto p, int pulsante) { macchina->Picture1_MouseDown(pulsante, Px(p.X), Py(p.Y)); }
void TavoloFinestra::Muovi(Punto p, int pulsanti) { macchina->Picture1_MouseMove(pulsanti, Px(p.X), Py(p.Y)); }
// Rilascia always reports the left button.
void TavoloFinestra::Rilascia(Punto p) { macchina->Picture1_MouseUp(Pulsante::Sinistro, Px(p.X), Py(p.Y)); }

void TavoloFinestra::Clic(Punto p) {
    Premi(p);
    Rilascia(p);
}

Punto TavoloFinestra::Dentro() {
    const Parete& p = s.parete;
    // The point is uniform over the wall's bounding box, so it can fall outside the outline where
    // the outline does not fill the box.
    return {c.Tra(p.XminParete, p.XmaxParete), c.Tra(p.YminParete, p.YmaxParete)};
}

Punto TavoloFinestra::SullaQuota(int k) const { return MezzoQuota(s.parete.Quote[k]); }

Punto TavoloFinestra::VerticeEsterno() {
    const Parete& p = s.parete;
    // NumPuntiEst must be at least 1, and Intero's upper bound is inclusive.
    return p.PerimetroEsterno[c.Intero(0, p.NumPuntiEst - 1)];
}
