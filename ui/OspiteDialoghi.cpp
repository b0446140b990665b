/*
 * Builds the application's message boxes and file dialogs. Each one gets its parent from Padre, is
 * prepared by Prepara to raise itself when shown and to stay on top when a stay-on-top window of
 * ours is visible, and then runs through Esegui. Esegui pushes the dialog onto parlanti_ for as
 * long as it runs, so anything opened from inside it comes up above it. If a script is installed,
 * Esegui hands the dialog to the script instead of calling exec(). Parla scopes push and pop in
 * strict last-in, first-out order. The entries are QPointers, so a window destroyed meanwhile
 * reads as null and is skipped.
 */
#include "ui/OspiteDialoghi.h"

#include "model/Finestra.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Nessuna, and any value not listed in the switch, give NoIcon.
QMessageBox::Icon IconaQt(IconaMessaggio icona) {
    switch (icona) {
        case IconaMessaggio::Esclamazione: return QMessageBox::Warning;
        case IconaMessaggio::Domanda: return QMessageBox::Question;
        case IconaMessaggio::Informazione: return QMessageBox::Information;
        case IconaMessaggio::Critica: return QMessageBox::Critical;
        case IconaMessaggio::Nessuna: break;
    }
    return QMessageBox::NoIcon;
}

// "File dati (*.SET)" also lists "parete.set": every letter of a pattern
// becomes a class of both cases, since the dialog's own option is not
// honoured by every platform dialog.
QString FiltroSenzaMaiuscole(const QString& filtro) {
    // Example: "File dati (*.SET)" becomes "File dati (*.[Ss][Ee][Tt])". Only the span between the
    // first '(' and the last ')' is rewritten, and a filter without that pair is returned
    // unchanged.
    const qsizetype apre = filtro.indexOf('(');
    const qsizetype chiude = filtro.lastIndexOf(')');
    if (apre < 0 || chiude < apre) return filtro;
    QString schemi;
    for (const QChar c : filtro.mid(apre + 1, chiude - apre - 1)) {
        // Characters whose two cases are equal, such as digits or letters without case, are copied
        // as they are.
        if (c.isLetter() && c.toLower() != c.toUpper())
            schemi += QStringLiteral("[%1%2]").arg(c.toUpper(), c.toLower());
        else
            schemi += c;
    }
    return filtro.left(apre + 1) + schemi + filtro.mid(chiude);
}

// Raises and activates a dialog when it shows: a box asked for at start-up,
// or over a window that never takes the focus, must still answer the keys.
class FuocoAllaComparsa : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning false lets the Show event continue normally. The filter is parented to the dialog
    // and goes away with it.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            auto* finestra = static_cast<QWidget*>(oggetto);
            finestra->raise();
            finestra->activateWindow();
        }
        return false;
    }
};

// A floating window of ours that stays on top must not cover the dialog.
bool FinestraSempreSopraVisibile() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
    return false;
}

void Prepara(QDialog& dialogo) {
    dialogo.installEventFilter(new FuocoAllaComparsa(&dialogo));
    // The flag is set before the dialog is shown, which is when it takes effect without hiding the
    // window.
    if (FinestraSempreSopraVisibile()) dialogo.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

}  // namespace

OspiteDialoghi::Parla::Parla(OspiteDialoghi& ospite, QWidget& finestra) : ospite_(ospite) {
    ospite_.parlanti_.emplace_back(&finestra);
}

// Popping the last entry relies on Parla objects being destroyed in reverse order of creation.
OspiteDialoghi::Parla::~Parla() { ospite_.parlanti_.pop_back(); }

QWidget* OspiteDialoghi::Padre(QWidget* padre) const {
    // Searches from the innermost entry and skips windows destroyed since they were pushed.
    for (auto p = parlanti_.rbegin(); p != parlanti_.rend(); ++p)
        if (*p) return *p;
    // Above a window not shown yet a box would not get the focus.
    if (padre != nullptr && !padre->window()->isVisible()) return nullptr;
    return padre;
}

int OspiteDialoghi::Esegui(QDialog& dialogo) {
    // The dialog is registered even when a script answers it, and it is removed on every return
    // path.
    const Parla parla(*this, dialogo);
    if (copione_) return copione_(dialogo);
    return dialogo.exec();
}

void OspiteDialoghi::Messaggio(QWidget* padre, const QString& testo, const QString& titolo,
                               IconaMessaggio icona) {
    QMessageBox box(IconaQt(icona), titolo, testo, QMessageBox::Ok, Padre(padre));
    // The button texts are set explicitly, so they do not depend on the translations Qt has
    // loaded.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    Prepara(box);
    Esegui(box);
}

bool OspiteDialoghi::Domanda(QWidget* padre, const QString& testo, const QString& titolo,
                             IconaMessaggio icona) {
    QMessageBox box(IconaQt(icona), titolo, testo, QMessageBox::Yes | QMessageBox::No, Padre(padre));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    Prepara(box);
    return Esegui(box) == QMessageBox::Yes;
}

Risposta OspiteDialoghi::DomandaAnnullabile(QWidget* padre, const QString& testo,
                                            const QString& titolo, IconaMessaggio icona) {
    QMessageBox box(IconaQt(icona), titolo, testo,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Padre(padre));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    Prepara(box);
    // Cancel, the close box and any other code a script returns all give Annulla.
    switch (Esegui(box)) {
        case QMessageBox::Yes: return Risposta::Si;
        case QMessageBox::No: return Risposta::No;
        default: return Risposta::Annulla;
    }
}

std::optional<QString> OspiteDialoghi::FileDaAprire(QWidget* padre, const QString& titolo,
                                                    const QString& filtro) {
    return SceltaFile(padre, titolo, filtro, {}, false);
}

std::optional<QString> OspiteDialoghi::FileDaSalvare(QWidget* padre, const QString& titolo,
                                                     const QString& filtro,
                                                     const QString& nomeProposto) {
    return SceltaFile(padre, titolo, filtro, nomeProposto, true);
}

std::optional<QString> OspiteDialoghi::SceltaFile(QWidget* padre, const QString& titolo,
                                                  const QString& filtro,
                                                  const QString& nomeProposto, bool salva) {
    QFileDialog dialogo(Padre(padre), titolo, {}, FiltroSenzaMaiuscole(filtro));
    Prepara(dialogo);
    // Our own dialog, so a script can fill it in like the user would.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);  // the core asks itself
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!nomeProposto.isEmpty()) dialogo.selectFile(nomeProposto);
    // Any result other than Accepted, including an arbitrary code from a script, counts as
    // cancelled.
    if (Esegui(dialogo) != QDialog::Accepted) return std::nullopt;
    const QStringList scelti = dialogo.selectedFiles();
    // An accepted dialog with no file, or an empty name, also gives no value.
    if (scelti.isEmpty() || scelti.front().isEmpty()) return std::nullopt;
    return scelti.front();
}
