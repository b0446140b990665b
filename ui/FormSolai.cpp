/*
 * Builds and runs the floor dialog: a property grid over sessione_.stato.SolaioCorrente with "Ok"
 * and "Annulla". The title, the category and the items all come from sessione_.stato.Modo. Text
 * items are checked through ValidaVoceSolaio, which may rewrite the typed text, and boolean items
 * go to CambioVoceSolaio as soon as they change. "Ok" calls ConfermaFormSolai and closes as
 * Accepted, while "Annulla" closes without a call.
 */
#include "ui/FormSolai.h"

#include "interaction/FormSolaiDati.h"
#include "model/Sessione.h"
#include "ui/GrigliaProprieta.h"
#include "ui/OspiteDialoghi.h"
#include "ui/TastiDialogo.h"

#include <QKeyEvent>
#include <QPushButton>

FormSolai::FormSolai(Sessione& sessione, InterfacciaFinestra& finestra, int twipPerPixel,
                     QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sessione_(sessione),
      finestra_(finestra) {
    // A non-positive twips-per-pixel falls back to 15, so the divisions never divide by zero.
    const int tpp = twipPerPixel > 0 ? twipPerPixel : 15;
    const auto t = [tpp](int x, int y, int w, int h) {
        return QRect(x / tpp, y / tpp, w / tpp, h / tpp);
    };
    // The title is taken from the mode once, at construction.
    setWindowTitle(QString::fromStdString(TitoloFormSolai(sessione_.stato.Modo)));
    setFixedSize(3390 / tpp, 2730 / tpp);
    // The design position: at 15 twips per pixel it is (846, 212). Unlike MostraFormCordolo,
    // nothing keeps it inside the screen.
    move(12690 / tpp, 3180 / tpp);

    griglia_ = new GrigliaProprieta(this);
    griglia_->setObjectName(QStringLiteral("PropertyGrid1"));
    griglia_->setGeometry(t(0, 0, 3375, 2235));
    griglia_->Validazione = [this](QTreeWidgetItem& voce, QString& testo) {
        // Only text items are validated; other kinds keep the typed value.
        if (GrigliaProprieta::Tipo(voce) != TipoVoce::Testo) return;
        std::string digitato = testo.toStdString();
        (void)ValidaVoceSolaio(sessione_, finestra_, GrigliaProprieta::Id(voce), digitato);
        testo = QString::fromStdString(digitato);
    };
    griglia_->CambioValore = [this](QTreeWidgetItem& voce) {
        // A boolean item counts as checked only when its value is exactly "1".
        if (GrigliaProprieta::Tipo(voce) != TipoVoce::Booleano) return;
        CambioVoceSolaio(sessione_, GrigliaProprieta::Id(voce),
                         GrigliaProprieta::Valore(voce) == QStringLiteral("1"));
    };

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Command1_0"));
    ok->setGeometry(t(180, 2340, 1395, 315));
    ok->setAutoDefault(false);
    ok->setDefault(true);
    // The result of ConfermaFormSolai is ignored; the dialog closes as Accepted anyway.
    connect(ok, &QPushButton::clicked, this, [this] {
        (void)ConfermaFormSolai(sessione_, finestra_);
        done(QDialog::Accepted);
    });
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Command1_1"));
    annulla->setGeometry(t(1800, 2340, 1395, 315));
    annulla->setAutoDefault(false);
    connect(annulla, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Tab moves from the grid to "Ok" and then to "Annulla".
    setTabOrder(griglia_, ok);
    setTabOrder(ok, annulla);

    PanelSol();
}

void FormSolai::PanelSol() {
    const int modo = sessione_.stato.Modo;
    // The items and category are taken by value before Ricostruisci, so the rebuild uses the
    // values as they stood at this call.
    const std::vector<VoceGrigliaSolaio> voci = VociFormSolai(sessione_.stato.SolaioCorrente, modo);
    const QString categoria = QString::fromStdString(CategoriaFormSolai(modo));
    griglia_->Ricostruisci([this, voci, categoria] {
        griglia_->ImpostaDivisore(0.7);
        QTreeWidgetItem* cat = griglia_->AggiungiCategoria(categoria);
        // Each item is either a boolean or a text item, as VociFormSolai marks it.
        for (const VoceGrigliaSolaio& v : voci)
            griglia_->AggiungiVoce(cat, v.Booleano ? TipoVoce::Booleano : TipoVoce::Testo,
                                   QString::fromStdString(v.Didascalia),
                                   QString::fromStdString(v.Valore), v.Id);
        AllargaPerGriglia(*this, *griglia_);
    });
}

void FormSolai::keyPressEvent(QKeyEvent* evento) {
    // The buttons are found by the names the constructor gave them; keys TastoDialogo does not
    // take go to QDialog.
    if (!TastoDialogo(*this, *evento, findChild<QPushButton*>(QStringLiteral("Command1_0")),
                      findChild<QPushButton*>(QStringLiteral("Command1_1"))))
        QDialog::keyPressEvent(evento);
}

void MostraFormSolai(Sessione& sessione, InterfacciaFinestra& finestra, OspiteDialoghi& dialoghi,
                     int twipPerPixel, QWidget* padre) {
    // The dialog runs modally through the host; its result is not used.
    FormSolai dialogo(sessione, finestra, twipPerPixel, padre);
    (void)dialoghi.Esegui(dialogo);
}
