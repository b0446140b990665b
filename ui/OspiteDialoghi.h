#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

enum class IconaMessaggio;
enum class Risposta;

// Every message box, question, file dialog and modal dialog of the window is
// run here. A test installs a script that answers in place of the user, so no
// dialog ever waits in exec(): the script gets the dialog as it would have
// been shown (title, text, buttons, file filter) and gives its result code.
//
// A box or a file dialog comes up above the window that caused it: the
// dialog running here, or a floating window speaking (Parla); else the
// caller's window, or none while that window is not shown yet (the
// questions of the start-up). It takes the keyboard focus when it shows, and
// no window of ours that stays on top covers it.
class OspiteDialoghi {
public:
    using Copione = std::function<int(QDialog&)>;

    // While it lives, the boxes and file dialogs asked for come up above
    // finestra: a window that is not modal (the perimeter editor) says so
    // around what its buttons do.
    class Parla {
    public:
        Parla(OspiteDialoghi& ospite, QWidget& finestra);
        ~Parla();
        Parla(const Parla&) = delete;
        Parla& operator=(const Parla&) = delete;

    private:
        OspiteDialoghi& ospite_;
    };

    // Answers every following dialog through the script; an empty script
    // gives the dialogs back to the user.
    void ImpostaCopione(Copione copione) { copione_ = std::move(copione); }

    // Runs a modal dialog and gives its result code.
    int Esegui(QDialog& dialogo);

    // A box with the one button "OK".
    void Messaggio(QWidget* padre, const QString& testo, const QString& titolo,
                   IconaMessaggio icona);
    // A box with "Sì" (the default button) and "No" (also Esc); true for "Sì".
    bool Domanda(QWidget* padre, const QString& testo, const QString& titolo,
                 IconaMessaggio icona);
    // A box with "Sì" (the default button), "No" and "Annulla"; Esc and the
    // close box are "Annulla".
    Risposta DomandaAnnullabile(QWidget* padre, const QString& testo, const QString& titolo,
                                IconaMessaggio icona);

    // Wall-file dialogs: the filter matches the extension in any letter case.
    // No value when cancelled.
    std::optional<QString> FileDaAprire(QWidget* padre, const QString& titolo,
                                        const QString& filtro);
    std::optional<QString> FileDaSalvare(QWidget* padre, const QString& titolo,
                                         const QString& filtro, const QString& nomeProposto);

private:
    // The window a box or a file dialog asked for by padre comes up above.
    [[nodiscard]] QWidget* Padre(QWidget* padre) const;
    std::optional<QString> SceltaFile(QWidget* padre, const QString& titolo,
                                      const QString& filtro, const QString& nomeProposto,
                                      bool salva);

    Copione copione_;
    std::vector<QPointer<QWidget>> parlanti_;  // innermost last
};
