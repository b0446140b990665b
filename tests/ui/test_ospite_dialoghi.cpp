// Where the boxes and questions of the program come up, and how they answer
// the keyboard: above the window that caused them, with the focus on their
// default button, Esc meaning "No" or "Annulla".

#include "model/Finestra.h"
#include "ui/OspiteDialoghi.h"
#include "ProvaQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class OspiteDialoghiTest : public ::testing::Test {
protected:
    void SetUp() override { ospite.ImpostaCopione(std::ref(copione)); }

    QApplication& applicazione = ApplicazioneDiProva();  // before any widget
    QWidget principale;
    OspiteDialoghi ospite;
    CopioneDialoghi copione;
};

TEST_F(OspiteDialoghiTest, ABoxComesUpAboveTheWindowThatCausedIt) {
    // At start-up the main window is not shown yet: a box above it would not
    // get the focus, so it is a window of its own.
    ospite.Messaggio(&principale, QStringLiteral("a"), QStringLiteral("t"), IconaMessaggio::Nessuna);
    principale.show();
    ospite.Messaggio(&principale, QStringLiteral("b"), QStringLiteral("t"), IconaMessaggio::Nessuna);

    // A modal dialog run here: what its buttons tell comes up above it, even
    // when the caller names the main window.
    QDialog dialogo(&principale);
    CopioneDialoghi interno;
    ospite.ImpostaCopione([&](QDialog& d) {
        if (&d != &dialogo) return interno(d);
        ospite.Messaggio(&principale, QStringLiteral("c"), QStringLiteral("t"), IconaMessaggio::Nessuna);
        return static_cast<int>(QDialog::Accepted);
    });
    ospite.Esegui(dialogo);

    // A floating window that stays on top: above it, and on top as well.
    QWidget flottante(&principale, Qt::Tool | Qt::WindowStaysOnTopHint);
    flottante.show();
    {
        const OspiteDialoghi::Parla parla(ospite, flottante);
        ospite.Messaggio(&principale, QStringLiteral("d"), QStringLiteral("t"), IconaMessaggio::Nessuna);
    }
    flottante.hide();
    ospite.Messaggio(&principale, QStringLiteral("e"), QStringLiteral("t"), IconaMessaggio::Nessuna);

    ASSERT_EQ(copione.Visti.size(), 2u);
    ASSERT_EQ(interno.Visti.size(), 3u);
    EXPECT_EQ(copione.Visti[0].Sopra, nullptr);
    EXPECT_EQ(copione.Visti[1].Sopra, &principale);
    EXPECT_EQ(interno.Visti[0].Sopra, &dialogo);
    EXPECT_EQ(interno.Visti[1].Sopra, &flottante);
    EXPECT_TRUE(interno.Visti[1].SempreSopra);
    EXPECT_EQ(interno.Visti[2].Sopra, &principale);
    EXPECT_FALSE(interno.Visti[2].SempreSopra);
}

// What each question gives for its default button (Enter), Esc and the close box.
TEST_F(OspiteDialoghiTest, QuestionsTakeTheFocusOnSiAndEscIsNoOrAnnulla) {
    struct Caso {
        const char* nome;
        bool annullabile;
        std::function<void(QMessageBox&)> azione;
        Risposta attesa;
    };
    const auto tasto = [](QMessageBox& box, Qt::Key k) {
        QKeyEvent evento(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(box.focusWidget() ? box.focusWidget() : &box, &evento);
    };
    const Caso casi[] = {
        {.nome = "Enter on a question", .annullabile = false,
         .azione = [&](QMessageBox& b) { tasto(b, Qt::Key_Return); }, .attesa = Risposta::Si},
        {.nome = "Esc on a question", .annullabile = false,
         .azione = [&](QMessageBox& b) { tasto(b, Qt::Key_Escape); }, .attesa = Risposta::No},
        {.nome = "Enter on a question with Annulla", .annullabile = true,
         .azione = [&](QMessageBox& b) { tasto(b, Qt::Key_Return); }, .attesa = Risposta::Si},
        {.nome = "Esc on a question with Annulla", .annullabile = true,
         .azione = [&](QMessageBox& b) { tasto(b, Qt::Key_Escape); }, .attesa = Risposta::Annulla},
        {.nome = "close box of a question with Annulla", .annullabile = true,
         .azione = [](QMessageBox& b) { b.close(); }, .attesa = Risposta::Annulla},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        bool conFuoco = false;
        ospite.ImpostaCopione([&](QDialog& d) {
            auto& box = static_cast<QMessageBox&>(d);
            box.show();
            QApplication::processEvents();
            conFuoco = QApplication::activeWindow() == &box &&
                       box.focusWidget() == box.button(QMessageBox::Yes);
            c.azione(box);
            QApplication::processEvents();
            return box.result();
        });
        // Asked before the window shows, as at opening.
        const Risposta risposta =
            c.annullabile
                ? ospite.DomandaAnnullabile(&principale, QStringLiteral("?"), QStringLiteral("t"),
                                            IconaMessaggio::Domanda)
                : (ospite.Domanda(&principale, QStringLiteral("?"), QStringLiteral("t"),
                                  IconaMessaggio::Domanda)
                       ? Risposta::Si
                       : Risposta::No);
        EXPECT_EQ(risposta, c.attesa);
        EXPECT_TRUE(conFuoco);
    }
}

}  // namespace
