/*
 * Binds the side and direction selectors and the range panel's buttons to the session: the
 * constructor installs callbacks so that each click writes the chosen index into the session state
 * and rebuilds the display. AggiornaVisulalizzazione is the shared path, which derives the view
 * state and then runs the window's summary, fit and redraw actions. The range buttons either
 * restore the default range or apply the two typed boxes.
 */
#include "ui/SelezioneVistaQt.h"

#include "interaction/SelezioneVista.h"
#include "model/Sessione.h"
#include "ui/SelettoriVista.h"

#include <QLineEdit>

namespace {

// Any action left empty in AzioniVista is skipped, so the window may supply only some of them.
void Chiama(const std::function<void()>& azione) {
    if (azione) azione();
}

}  // namespace

SelezioneVistaQt::SelezioneVistaQt(Sessione& sessione, const Vista& vista, SelettoriVista& selettori,
                                   PannelloScala& scala, InterfacciaFinestra& finestra,
                                   AzioniVista azioni)
    : sessione_(sessione),
      vista_(vista),
      selettori_(selettori),
      scala_(scala),
      finestra_(finestra),
      azioni_(std::move(azioni)) {
    // The lambdas capture this, so the selectors and the panel must not invoke them after this
    // object is destroyed.
    selettori_.ClicLato = [this](int i) { Option1_Click(i); };
    selettori_.ClicDirezione = [this](int i) { Option2_Click(i); };
    scala_.ClicComando = [this](int i) { Command1_Click(i); };
}

void SelezioneVistaQt::AggiornaVisulalizzazione() {
    // The state is derived before any window action runs, and the range boxes are refreshed last,
    // only in map modes that have a range.
    DerivaStatoVista(sessione_.stato, sessione_.imp, vista_, sessione_.parete);
    Chiama(azioni_.InfoArm);
    Chiama(azioni_.AdattaFinestra);
    Chiama(azioni_.Ridisegna);
    if (MappaConScala(sessione_.stato)) MostraScala();
}

void SelezioneVistaQt::Option1_Click(int indice) {
    sessione_.stato.LatoCorrente = indice;
    selettori_.SelezionaLato(indice);
    AggiornaVisulalizzazione();
}

void SelezioneVistaQt::Option2_Click(int indice) {
    sessione_.stato.DirezioneCorrente = indice;
    selettori_.SelezionaDirezione(indice);
    AggiornaVisulalizzazione();
}

void SelezioneVistaQt::Command1_Click(int indice) {
    // Index 0 resets the range to its default, rewrites the boxes and redraws without calling
    // AdattaFinestra, so the zoom is kept; any other index applies the typed range.
    if (indice != 0) {
        ApplicaIntervallo();
        return;
    }
    ScalaDefault(sessione_.stato, sessione_.parete);
    MostraScala();
    Chiama(azioni_.Ridisegna);
}

void SelezioneVistaQt::ApplicaIntervallo() {
    const EsitoScala esito =
        ApplicaScala(sessione_.stato, sessione_.parete, scala_.Text1(0)->text().toStdString(),
                     scala_.Text1(1)->text().toStdString(), finestra_);
    // Only a refused range rewrites the boxes from the state; an accepted one keeps the typed text
    // in Text1(0) for max and Text1(1) for min.
    if (esito == EsitoScala::Rifiutata) MostraScala();
    Chiama(azioni_.Ridisegna);
}

void SelezioneVistaQt::SeguiDati() {
    SeguiDatiScala(sessione_.stato, sessione_.parete);
    // Unlike AggiornaVisulalizzazione, this does not redraw.
    if (MappaConScala(sessione_.stato)) MostraScala();
}

void SelezioneVistaQt::MostraScala() {
    const TestiScala testi = TestiRiquadroScala(sessione_.stato, sessione_.parete);
    scala_.Text1(0)->setText(QString::fromStdString(testi.Max));
    scala_.Text1(1)->setText(QString::fromStdString(testi.Min));
}
