/*
 * Turns Return, Enter and Escape into clicks on a dialog's confirming and cancelling buttons,
 * unless the focus sits in an editor inside one of the dialog's item views.
 */
#include "ui/TastiDialogo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QKeyEvent>

namespace {

// An editor open in a grid holds the focus inside the grid's view.
bool EditorInGriglia(const QDialog& dialogo) {
    const QWidget* fuoco = dialogo.focusWidget();
    // When the view itself has the focus, no editor is open.
    if (fuoco == nullptr || qobject_cast<const QAbstractItemView*>(fuoco)) return false;
    for (const QWidget* w = fuoco->parentWidget(); w != nullptr && w != &dialogo; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w)) return true;
    return false;
}

}  // namespace

bool TastoDialogo(QDialog& dialogo, QKeyEvent& evento, QAbstractButton* conferma,
                  QAbstractButton* annulla) {
    QAbstractButton* pulsante = nullptr;
    switch (evento.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: pulsante = conferma; break;
        case Qt::Key_Escape: pulsante = annulla; break;
        default: return false;
    }
    // The key is accepted even when no click follows, so Enter or Esc never reaches the dialog's
    // default handling.
    evento.accept();
    if (!EditorInGriglia(dialogo) && pulsante != nullptr && pulsante->isEnabled()) pulsante->click();
    return true;
}
