/*
 * Checks the wall's unsaved-changes mark, s.storia.Modificata, and the exit question that reads
 * it. Storing an undo step or confirming a Modifica sets the mark; an abandoned Modifica does not.
 * A successful CaricaProgetto or SalvaParete clears the mark, and a failed save keeps it.
 * ConfermaUscita, given a scripted answer in FinestraRegistrata, must save only on Sì and let the
 * user leave on Sì or No. On Annulla it must keep the session untouched and stay. A session with
 * no wall leaves without asking.
 */
#include "design/CaricaProgetto.h"
#include "design/ConfermaUscita.h"
#include "design/Modifica.h"
#include "design/SalvaParete.h"
#include "drawing/Vista.h"
#include "model/Sessione.h"
#include "model/StoriaAnnulla.h"

#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "PareteDiProva.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A wall built here, in no file.
Sessione SessioneConParete() {
    Sessione s;
    static_cast<Parete&>(s.parete) = PareteRettangolare(400.0f, 300.0f);
    return s;
}

TEST(PareteModificata, EveryStoredUndoStepAndEveryConfirmedChangeMarkTheWall) {
    FinestraRegistrata finestra;
    {
        Sessione s = SessioneConParete();
        // Storing an undo step alone sets the mark, with no Modifica involved.
        MemorizzaModifica(s, finestra);
        EXPECT_TRUE(s.storia.Modificata);
    }
    {
        Sessione s = SessioneConParete();
        Modifica m(s, finestra, CodaRicalcolo::Nessuna, PuntoAnnullamento::No);
        s.parete.PassoDir1Piu = 15.0f;
        m.Conferma();
        EXPECT_TRUE(s.storia.Modificata);
    }
    {
        // Abandoned: the design is as it was, and so is the mark.
        Sessione s = SessioneConParete();
        { Modifica m(s, finestra, CodaRicalcolo::Nessuna, PuntoAnnullamento::No); }
        // The guard was destroyed at the end of its block, so the mark is read after the restore.
        EXPECT_FALSE(s.storia.Modificata);
    }
    {
        Sessione s;  // no wall: nothing to save, nothing asked
        FinestraRegistrata muta;
        MemorizzaModifica(s, muta);
        EXPECT_FALSE(s.storia.Modificata);
        EXPECT_TRUE(ConfermaUscita(s, muta));
        EXPECT_TRUE(muta.Eventi.empty());
    }
}

TEST(PareteModificata, ASuccessfulOpenOrSaveClearsTheMark) {
    CartellaTemporanea cartella;
    const std::string file = (cartella.Percorso() / "P.SET").string();
    std::filesystem::copy_file(PercorsoEsempio("PARETE_ESEMPIO.SET"), file);
    FinestraRegistrata finestra;
    Sessione s;
    Vista vista;
    vista.LarghezzaTela = 800.0f;
    vista.AltezzaTela = 600.0f;
    // Set beforehand, so a clear mark can only come from the load.
    s.storia.Modificata = true;
    ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito());
    EXPECT_FALSE(s.storia.Modificata);

    MemorizzaModifica(s, finestra);
    ASSERT_TRUE(s.storia.Modificata);
    ASSERT_TRUE(SalvaParete(s, file, finestra).Riuscito());
    EXPECT_FALSE(s.storia.Modificata);

    // A failed save leaves the mark: the wall file is gone.
    MemorizzaModifica(s, finestra);
    std::filesystem::remove(file);
    EXPECT_FALSE(SalvaParete(s, file, finestra).Riuscito());
    EXPECT_TRUE(s.storia.Modificata);
}

// Closing the window by mistake must not throw the work away: the exit
// question offers "Annulla" beside "Sì" and "No", as the open question does.
TEST(ConfermaUscita, WithUnsavedChangesAsksThreeAnswersAndAnnullaKeepsEverything) {
    struct Caso {
        const char* nome;
        Risposta risposta;
        bool uscita;   // the wall may be left
        bool salvata;  // the wall file holds the change
    };
    const Caso casi[] = {
        {.nome = "Si", .risposta = Risposta::Si, .uscita = true, .salvata = true},
        {.nome = "No", .risposta = Risposta::No, .uscita = true, .salvata = false},
        {.nome = "Annulla", .risposta = Risposta::Annulla, .uscita = false, .salvata = false},
    };
    for (const Caso& c : casi) {
        CartellaTemporanea cartella;
        const std::string file = (cartella.Percorso() / "P.SET").string();
        std::filesystem::copy_file(PercorsoEsempio("PARETE_ESEMPIO.SET"), file);
        FinestraRegistrata finestra;
        Sessione s;
        s.imp.CartellaUtente = cartella.Percorso().string();
        Vista vista;
        vista.LarghezzaTela = 800.0f;
        vista.AltezzaTela = 600.0f;
        ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito()) << c.nome;
        {
            // A confirmed change to the spacing leaves the loaded wall unsaved, so the question is
            // asked.
            Modifica m(s, finestra, CodaRicalcolo::Armatura, PuntoAnnullamento::Si);
            s.parete.PassoDir1Piu += 5.0f;
            m.Conferma();
        }
        // Snapshots of the file, the wall and the history, taken after the change, to compare
        // against once the answer is given.
        const std::string primaDelFile = Contenuto(file);
        const Parete parete = s.parete;
        const StoriaAnnulla storia = s.storia;
        // The events of the load and the change are dropped, so front() is the exit question; the
        // scripted answer is the one that question receives.
        finestra.Eventi.clear();
        finestra.RisposteAnnullabili = {c.risposta};

        EXPECT_EQ(ConfermaUscita(s, finestra), c.uscita) << c.nome;
        ASSERT_FALSE(finestra.Eventi.empty()) << c.nome;
        // The recorded event ends in " -> " and the answer's name, which is why each case's nome
        // spells its Risposta.
        EXPECT_EQ(finestra.Eventi.front(),
                  std::string("DomandaAnnullabile[Uscita dal programma|domanda] Vuoi salvare "
                              "prima di uscire? -> ") +
                      c.nome)
            << c.nome;
        // The file differs from its snapshot only when Sì saved it.
        EXPECT_EQ(Contenuto(file) != primaDelFile, c.salvata) << c.nome;
        // On No and Annulla the wall, the history and the mark all stay as they were.
        if (c.risposta != Risposta::Si) {
            EXPECT_EQ(s.parete, parete) << c.nome;
            EXPECT_EQ(s.storia, storia) << c.nome;
            EXPECT_TRUE(s.storia.Modificata) << c.nome;
        }
    }
}

}  // namespace
