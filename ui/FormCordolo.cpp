/*
 * Builds and runs the ring beam dialog: a property grid over the beam held in
 * sessione_.stato.PosCorrente, a rich-text box describing the current values, and "Ok"/"Annulla"
 * buttons. The constructor calls ApriFormCordolo on the session state and wall before the grid is
 * filled and the text is first shown. Every validated entry and every changed value re-renders the
 * text through infoST. Only "Ok" reaches OkFormCordolo. MostraFormCordolo places the dialog inside
 * the primary screen and runs it modally through the dialog host.
 */
#include "ui/FormCordolo.h"

#include "interaction/FormCordoloDati.h"
#include "interaction/TestoFormZona.h"
#include "model/Sessione.h"
#include "ui/GrigliaProprieta.h"
#include "ui/LettoreRtf.h"
#include "ui/OspiteDialoghi.h"
#include "ui/TastiDialogo.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>

FormCordolo::FormCordolo(Sessione& sessione, InterfacciaFinestra& finestra, int twipPerPixel, QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      sessione_(sessione), finestra_(finestra) {
    // A non-positive twips-per-pixel falls back to 15, so no division below is by zero; at 15 the
    // fixed width of 3225 twips becomes 215 pixels.
    const int tpp = twipPerPixel > 0 ? twipPerPixel : 15;
    // Converts a design rectangle from twips to pixels by truncating integer division: t(60, 60,
    // 3135, 1875) at 15 gives (4, 4, 209, 125).
    const auto t = [tpp](int x, int y, int w, int h) { return QRect(x / tpp, y / tpp, w / tpp, h / tpp); };
    setWindowTitle(QStringLiteral("Cordolo perimetrale"));
    setFixedSize(3225 / tpp, 4635 / tpp);

    griglia_ = new GrigliaProprieta(this);
    griglia_->setObjectName(QStringLiteral("PropertyGrid1"));
    griglia_->setGeometry(t(60, 60, 3135, 1875));
    // ValidaVoceCordolo may rewrite the typed text in place; the rewritten text goes back into the
    // editor whatever the call returns, and the description is then refreshed.
    griglia_->Validazione = [this](QTreeWidgetItem& voce, QString& testo) {
        std::string digitato = testo.toStdString();
        (void)ValidaVoceCordolo(sessione_.stato.PosCorrente, finestra_, GrigliaProprieta::Id(voce), digitato,
                                GrigliaProprieta::Valore(voce).toStdString());
        testo = QString::fromStdString(digitato);
        infoST();
    };
    // Only a change of the arm count touches the buffer here, with the list value as an integer (2
    // or 4, the only choices PanelCord offers); every change refreshes the text.
    griglia_->CambioValore = [this](QTreeWidgetItem& voce) {
        if (GrigliaProprieta::Id(voce) == VoceCordolo::NumBracci)
            CambiaBracciCordolo(sessione_.stato.PosCorrente, GrigliaProprieta::Valore(voce).toInt());
        infoST();
    };

    testo_ = new QTextEdit(this);
    testo_->setObjectName(QStringLiteral("RichTextBox1"));
    testo_->setGeometry(t(60, 1980, 3135, 2175));

    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Command3"));
    annulla->setGeometry(t(60, 4260, 1515, 315));
    // With autoDefault off on both buttons, focus never makes one of them the default, so "Ok"
    // stays the one Enter presses.
    annulla->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    ok->setGeometry(t(1680, 4260, 1515, 315));
    ok->setAutoDefault(false);
    ok->setDefault(true);
    // The result of OkFormCordolo is ignored: the dialog closes as Accepted whatever that call
    // returns.
    connect(ok, &QPushButton::clicked, this, [this] {
        (void)OkFormCordolo(sessione_, finestra_);
        done(QDialog::Accepted);
    });
    // "Annulla" closes without storing anything.
    connect(annulla, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // The buffer is opened first because PanelCord and infoST both read the session state.
    ApriFormCordolo(sessione_.stato, sessione_.parete);
    PanelCord();
    infoST();
}

void FormCordolo::PanelCord() {
    // The items and the arm count are taken by value before Ricostruisci, so the rebuild uses the
    // values as they stood at this call.
    const std::vector<VoceForm> voci = VociFormCordolo(sessione_.stato.PosCorrente);
    const int bracci = sessione_.stato.PosCorrente.NumBracci;
    griglia_->Ricostruisci([this, voci, bracci] {
        griglia_->ImpostaDivisore(0.7);
        QTreeWidgetItem* categoria = griglia_->AggiungiCategoria(QString::fromUtf8(CategoriaCordolo));
        for (const VoceForm& v : voci) {
            // The arm count is the only list item; every other item is free text.
            const bool lista = v.Id == VoceCordolo::NumBracci;
            QTreeWidgetItem* voce = griglia_->AggiungiVoce(categoria, lista ? TipoVoce::Lista : TipoVoce::Testo,
                                                           QString::fromStdString(v.Didascalia),
                                                           QString::fromStdString(v.Valore), v.Id);
            if (!lista) continue;
            griglia_->AggiungiScelta(voce, QStringLiteral("2"), 2);
            griglia_->AggiungiScelta(voce, QStringLiteral("4"), 4);
            griglia_->SelezionaScelta(voce, bracci);
        }
        categoria->setExpanded(true);
        AllargaPerGriglia(*this, *griglia_);
    });
}

void FormCordolo::infoST() { MostraRtf(*testo_, TestoFormCordolo(sessione_.parete, sessione_.stato)); }

void FormCordolo::keyPressEvent(QKeyEvent* evento) {
    // Ok and Annulla are found by the object names the constructor gave them, so renaming either
    // there breaks these keys; keys TastoDialogo does not take go to QDialog.
    if (!TastoDialogo(*this, *evento, findChild<QPushButton*>(QStringLiteral("Command2")),
                      findChild<QPushButton*>(QStringLiteral("Command3"))))
        QDialog::keyPressEvent(evento);
}

void MostraFormCordolo(Sessione& sessione, InterfacciaFinestra& finestra, OspiteDialoghi& dialoghi,
                       int twipPerPixel, QWidget* padre) {
    FormCordolo dialogo(sessione, finestra, twipPerPixel, padre);
    const int tpp = twipPerPixel > 0 ? twipPerPixel : 15;
    // The design position in twips: at 15 twips per pixel it is (878, 194).
    QPoint posto(13170 / tpp, 2910 / tpp);
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QRect area = schermo->availableGeometry();
        // The clamp keeps the dialog's left edge between the screen's left and its right minus the
        // dialog's width; std::max keeps the upper bound from falling below the lower one when the
        // dialog is wider than the screen, which std::clamp does not allow.
        posto.setX(std::clamp(posto.x(), area.left(), std::max(area.left(), area.right() - dialogo.width())));
        posto.setY(std::clamp(posto.y(), area.top(), std::max(area.top(), area.bottom() - dialogo.height())));
    }
    dialogo.move(posto);
    (void)dialoghi.Esegui(dialogo);
}
