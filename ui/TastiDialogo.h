#pragma once

class QAbstractButton;
class QDialog;
class QKeyEvent;

// The keys of a dialog as desktop dialogs answer them: Enter presses the
// confirming button, Esc the cancelling one, as a click would (a button left
// out, or disabled, makes its key do nothing). An editor open in one of the
// dialog's grids keeps both keys for its own edit. True when the key was
// Enter or Esc: the dialog's own handling must not run after it.
bool TastoDialogo(QDialog& dialogo, QKeyEvent& evento, QAbstractButton* conferma,
                  QAbstractButton* annulla);
