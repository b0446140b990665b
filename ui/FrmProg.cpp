/*
 * Runs the automatic design parameters dialog: a property grid built from VociParametri over
 * sessione_.imp and the wall's MagliaUnica, plus "Progetta" and "Annulla". Typed values go through
 * ValidaParametro, which may rewrite the text shown. List choices go through CambiaParametro, and
 * when it reports a change the whole grid is rebuilt from the new parameters. MostraFrmProg runs
 * the dialog modally and reports true only for "Progetta" on a loaded wall.
 */
#include "ui/FrmProg.h"

#include "model/ParametriProgetto.h"
#include "model/Sessione.h"
#include "ui/GrigliaProprieta.h"
#include "ui/OspiteDialoghi.h"
#include "ui/TastiDialogo.h"

#include <QKeyEvent>
#include <QPushButton>

FrmProg::FrmProg(Sessione& sessione, InterfacciaFinestra& finestra, int twipPerPixel, QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sessione_(sessione), finestra_(finestra) {
    // At 15 twips per pixel the 4380 x 3795 twip client becomes 292 x 253 pixels; a non-positive
    // value falls back to 15.
    const int tpp = twipPerPixel > 0 ? twipPerPixel : 15;
    const auto t = [tpp](int x, int y, int w, int h) {
        return QRect(x / tpp, y / tpp, w / tpp, h / tpp);
    };
    setWindowTitle(QStringLiteral("Progetto amatura diffusa"));
    setFixedSize(4380 / tpp, 3795 / tpp);

    griglia_ = new GrigliaProprieta(this);
    griglia_->setObjectName(QStringLiteral("PropertyGrid1"));
    griglia_->setGeometry(t(60, 60, 4215, 3195));
    griglia_->Validazione = [this](QTreeWidgetItem& voce, QString& testo) {
        std::string digitato = testo.toStdString();
        (void)ValidaParametro(sessione_.imp, sessione_.parete.MagliaUnica, finestra_,
                              GrigliaProprieta::Id(voce), digitato,
                              GrigliaProprieta::Valore(voce).toStdString());
        testo = QString::fromStdString(digitato);
    };
    griglia_->CambioValore = [this](QTreeWidgetItem& voce) {
        // Only list items are handled here; text items are left to Validazione.
        if (GrigliaProprieta::Tipo(voce) != TipoVoce::Lista) return;
        // The chosen number is read from the item's value with toInt. The grid is rebuilt only
        // when CambiaParametro returns true.
        if (CambiaParametro(sessione_.imp, GrigliaProprieta::Id(voce),
                            GrigliaProprieta::Valore(voce).toInt()))
            Panne();
    };

    auto* progetta = new QPushButton(QStringLiteral("Progetta"), this);
    progetta->setObjectName(QStringLiteral("Command1_0"));
    progetta->setGeometry(t(540, 3360, 1395, 375));
    progetta->setAutoDefault(false);
    // Without a loaded wall "Progetta" is disabled and is not the default button.
    progetta->setEnabled(sessione_.parete.CaricataParete());
    progetta->setDefault(progetta->isEnabled());
    // "Progetta" only closes the dialog with Accepted; the design itself is left to
    // MostraFrmProg's caller.
    connect(progetta, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Command1_1"));
    annulla->setGeometry(t(2460, 3360, 1395, 375));
    annulla->setAutoDefault(false);
    connect(annulla, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    setTabOrder(griglia_, progetta);
    setTabOrder(progetta, annulla);

    Panne();
}

void FrmProg::Panne() {
    const std::vector<VoceParametro> voci = VociParametri(sessione_.imp, sessione_.parete.MagliaUnica);
    // voci is captured by value because Ricostruisci may run the lambda later, after this local
    // vector is gone.
    griglia_->Ricostruisci([this, voci] {
        QTreeWidgetItem* categoria = griglia_->AggiungiCategoria(CategoriaParametri);
        for (const VoceParametro& v : voci) {
            QTreeWidgetItem* voce = griglia_->AggiungiVoce(
                categoria, v.Tipo == TipoParametro::Lista ? TipoVoce::Lista : TipoVoce::Testo,
                QString::fromStdString(v.Didascalia), QString::fromStdString(v.Valore), v.Id);
            for (const SceltaParametro& s : v.Scelte)
                griglia_->AggiungiScelta(voce, QString::fromStdString(s.Testo), s.Numero);
        }
        AllargaPerGriglia(*this, *griglia_);
    });
}

void FrmProg::keyPressEvent(QKeyEvent* evento) {
    // Command1_0 is "Progetta" and Command1_1 is "Annulla"; any key TastoDialogo does not take
    // goes to QDialog.
    if (!TastoDialogo(*this, *evento, findChild<QPushButton*>(QStringLiteral("Command1_0")),
                      findChild<QPushButton*>(QStringLiteral("Command1_1"))))
        QDialog::keyPressEvent(evento);
}

bool MostraFrmProg(Sessione& sessione, InterfacciaFinestra& finestra, OspiteDialoghi& dialoghi,
                   int twipPerPixel, QWidget* padre) {
    FrmProg dialogo(sessione, finestra, twipPerPixel, padre);
    // Accepted alone is not enough: the wall must still be loaded when the dialog closes.
    return dialoghi.Esegui(dialogo) == QDialog::Accepted && sessione.parete.CaricataParete();
}
