/*
 * Runs the "Armatura integrativa" dialog: a property grid, a report box and four buttons laid out
 * from twip coordinates, all working on one DatiFormZona buffer that ApriFormZona fills at the end
 * of the constructor. Each grid edit, typed or chosen, passes through one shared lambda that hands
 * the text to ValidaVoceZona, writes back the possibly corrected text, refreshes the other items
 * and rebuilds the report. "Ok", "Annulla" and "Modifica perimetro" call the buffer functions and
 * close the dialog, while "Ricalcola passo" keeps it open and rebuilds the grid. MostraFormZona
 * runs it modally through the dialog host and drops the result.
 */
#include "ui/FormZona.h"

#include "interaction/StatoMacchina.h"
#include "interaction/TestoFormZona.h"
#include "model/Sessione.h"
#include "ui/GrigliaProprieta.h"
#include "ui/LettoreRtf.h"
#include "ui/OspiteDialoghi.h"
#include "ui/TastiDialogo.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

FormZona::FormZona(Sessione& sessione, const Vista& vista, InterfacciaFinestra& finestra, PortaTela& porta,
                   int twipPerPixel, QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      sessione_(sessione), vista_(vista), finestra_(finestra), porta_(porta) {
    // A non-positive twipPerPixel falls back to 15, so none of the divisions below divides by
    // zero; at 15 the 4665 x 4080 twip client is 311 x 272 pixels.
    const int tpp = twipPerPixel > 0 ? twipPerPixel : 15;
    // Converts a design rectangle from twips to pixels by truncating integer division: t(60, 60,
    // 4575, 1995) at 15 gives (4, 4, 305, 133).
    const auto t = [tpp](int x, int y, int w, int h) { return QRect(x / tpp, y / tpp, w / tpp, h / tpp); };
    setWindowTitle(QStringLiteral("Armatura integrativa"));
    setFixedSize(4665 / tpp, 4080 / tpp);

    griglia_ = new GrigliaProprieta(this);
    griglia_->setObjectName(QStringLiteral("PropertyGrid1"));
    griglia_->setGeometry(t(60, 60, 4575, 1995));
    // Shared by both grid hooks. ValidaVoceZona may rewrite digitato, and copying it back into
    // testo makes the grid show the corrected value. A changed diameter also repaints the canvas.
    // A rejected value skips the refresh of the other items, but the report is rebuilt in every
    // case.
    const auto modifica = [this](QTreeWidgetItem& voce, QString& testo) {
        std::string digitato = testo.toStdString();
        const int id = GrigliaProprieta::Id(voce);
        const EsitoVoceZona esito = ValidaVoceZona(dati_, sessione_.stato, sessione_.imp, vista_, finestra_, id,
                                                   digitato, GrigliaProprieta::Valore(voce).toStdString());
        if (esito == EsitoVoceZona::DiametroCambiato) porta_.Ridisegna();
        testo = QString::fromStdString(digitato);
        // The edited item is skipped so its editor's accepted text is not overwritten.
        if (esito != EsitoVoceZona::Rifiutata) MostraValori(id);
        infoAA();
    };
    griglia_->Validazione = modifica;
    // This hook has no text to correct, so it feeds a local copy of the item's current value
    // through the same lambda. modifica is captured by value because the constructor's local goes
    // out of scope.
    griglia_->CambioValore = [modifica](QTreeWidgetItem& voce) {
        QString valore = GrigliaProprieta::Valore(voce);
        modifica(voce, valore);
    };

    testo_ = new QTextEdit(this);
    testo_->setObjectName(QStringLiteral("RichTextBox1"));
    testo_->setGeometry(t(60, 2100, 4575, 1215));

    // autoDefault is off on every button, so only the one given setDefault answers Enter.
    const auto pulsante = [&](const char* nome, const char* testo, QRect r) {
        auto* p = new QPushButton(QString::fromUtf8(testo), this);
        p->setObjectName(QString::fromLatin1(nome));
        p->setGeometry(r);
        p->setAutoDefault(false);
        return p;
    };
    auto* ok = pulsante("Command2", "Ok", t(2460, 3720, 2175, 315));
    auto* annulla = pulsante("Command3", "Annulla", t(2460, 3360, 2175, 315));
    auto* perimetro = pulsante("Command1", "Modifica perimetro", t(60, 3720, 2355, 315));
    auto* ricalcola = pulsante("Command4", "Ricalcola passo", t(60, 3360, 2355, 315));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        OkFormZona(dati_, sessione_, finestra_);
        done(QDialog::Accepted);
    });
    connect(annulla, &QPushButton::clicked, this, [this] {
        AnnullaFormZona(sessione_.stato);
        done(QDialog::Rejected);
    });
    // The perimeter is edited on the canvas: the canvas gets its prompt and the dialog closes as
    // Rejected.
    connect(perimetro, &QPushButton::clicked, this, [this] {
        ModificaPerimetroZona(sessione_, vista_);
        porta_.ImpostaPrompt(PromptModificaPerimetro);
        done(QDialog::Rejected);
    });
    // A recompute can change values anywhere in the buffer, so the whole grid is rebuilt instead
    // of refreshing item by item.
    connect(ricalcola, &QPushButton::clicked, this, [this] {
        RicalcolaPassoZona(sessione_.stato, sessione_.imp, dati_);
        PanelAgg();
        infoAA();
    });
    setTabOrder(ok, annulla);
    setTabOrder(annulla, testo_);
    setTabOrder(testo_, ricalcola);
    setTabOrder(ricalcola, griglia_);

    // The buffer is filled only after every widget and hook exists, because PanelAgg and infoAA
    // use griglia_ and testo_.
    dati_ = ApriFormZona(sessione_.stato, sessione_.imp);
    PanelAgg();
    infoAA();
}

void FormZona::PanelAgg() {
    const std::vector<VoceForm> voci = VociFormZona(dati_, sessione_.parete, sessione_.stato);
    // voci is captured by value because Ricostruisci may run the lambda later, after this local
    // vector is gone.
    griglia_->Ricostruisci([this, voci] {
        griglia_->ImpostaDivisore(0.6);
        QTreeWidgetItem* categoria = griglia_->AggiungiCategoria(QString::fromUtf8(CategoriaZona));
        for (const VoceForm& v : voci)
            griglia_->AggiungiVoce(categoria, v.Booleano ? TipoVoce::Booleano : TipoVoce::Testo,
                                   QString::fromStdString(v.Didascalia), QString::fromStdString(v.Valore), v.Id);
        categoria->setExpanded(true);
        AllargaPerGriglia(*this, *griglia_);
    });
}

void FormZona::MostraValori(int tranne) {
    // Boolean items are left untouched; only text items take the refreshed values.
    for (const VoceForm& v : VociFormZona(dati_, sessione_.parete, sessione_.stato))
        if (v.Id != tranne && !v.Booleano) griglia_->ImpostaTesto(v.Id, QString::fromStdString(v.Valore));
}

void FormZona::infoAA() { MostraRtf(*testo_, TestoFormZona(dati_, sessione_)); }

// Command2 is "Ok" and Command3 is "Annulla". When TastoDialogo does not take the key, QDialog's
// own handling gets it.
void FormZona::keyPressEvent(QKeyEvent* evento) {
    if (!TastoDialogo(*this, *evento, findChild<QPushButton*>(QStringLiteral("Command2")),
                      findChild<QPushButton*>(QStringLiteral("Command3"))))
        QDialog::keyPressEvent(evento);
}

void MostraFormZona(Sessione& sessione, const Vista& vista, InterfacciaFinestra& finestra,
                    OspiteDialoghi& dialoghi, PortaTela& porta, int twipPerPixel, QWidget* padre) {
    // The dialog lives on the stack for the modal run. Its outcome stays in the buffer's flags, so
    // Esegui's code is not needed.
    FormZona dialogo(sessione, vista, finestra, porta, twipPerPixel, padre);
    (void)dialoghi.Esegui(dialogo);
}
