/*
 * Tests the grid edit of the distributed reinforcement: VociDiffusa lists a wall's layer items,
 * ValidaModificaDiffusa checks the text typed for one item and writes it into the wall, and
 * AvvisoModificaDiffusa posts the warning. Each case builds a session with SessioneDiProva, edits
 * one item, then checks the outcome, the committed text, the warnings and updates recorded by
 * FinestraRegistrata, the layer's diameter and spacing, and how the undo history changed.
 */
#include "interaction/ModificaDiffusa.h"

#include "design/Modifica.h"
#include "model/Sessione.h"
#include "FinestraRegistrata.h"
#include "PareteDiProva.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 300 x 200 wall with one node, 12/20 on every layer, its tails run.
Sessione SessioneDiProva(int magliaUnica = 0) {
    Sessione s;
    Parete& p = s.parete;
    p = PareteRettangolare(300, 200);
    p.SpessoreParete = 30.0f;
    p.Copriferro = 3.0f;
    p.MagliaUnica = magliaUnica;
    p.DiamDir1Piu = p.DiamDir2Piu = p.DiamDir1Meno = p.DiamDir2Meno = 12;
    p.PassoDir1Piu = p.PassoDir2Piu = p.PassoDir1Meno = p.PassoDir2Meno = 20.0f;
    p.NumNodi = 1;
    p.Nodi.assign(2, Nodo{});
    p.Nodi[0].X = 150.0f;
    p.Nodi[0].Y = 100.0f;
    p.Nodi[0].Richiesta = {10.0f, 10.0f, 10.0f, 10.0f};
    // Geometry tail first, then reinforcement tail, so areas and node missing areas are already
    // computed before any edit compares against them.
    CodaGeometria(p, s.stato);
    CodaArmatura(p, s.imp);
    return s;
}

int Avvisi(const FinestraRegistrata& f) {
    int n = 0;
    // A prefix test (rfind at position 0): counts only events beginning with the warning that
    // AvvisoModificaDiffusa records, whatever follows.
    for (const std::string& e : f.Eventi) n += e.rfind("Messaggio[Attenzione!|esclamazione] La modifica", 0) == 0;
    return n;
}

int Aggiornamenti(const FinestraRegistrata& f) {
    int n = 0;
    // Exact match: the tests expect one such event per accepted edit and none for a rejected one.
    for (const std::string& e : f.Eventi) n += e == "AggiornaDopoModifica";
    return n;
}

// One grid edit: id is the one-based item number; testoDopo is the text left after validation,
// which for a rejected edit is the value shown before.
struct Caso {
    const char* nome;
    int id;
    const char* digitato;
    const char* testoDopo;  // what the grid commits
    bool accettata;
    int avvisi;
    int diametro;  // of the item's layer afterwards (direction 1 "+" or 2 "+")
    float passo;
};

// Layer 0 is items 1/2, layer 2 items 3/4; both start at 12/20 showing " 12" and "20.0".
const Caso Casi[] = {
    {.nome = "DueAccettato", .id = 2, .digitato = "2", .testoDopo = "2", .accettata = true,
     .avvisi = 1, .diametro = 12, .passo = 2.0f},
    {.nome = "UnoVirgolaNoveRifiutato", .id = 2, .digitato = "1,9", .testoDopo = "20.0",
     .accettata = false, .avvisi = 0, .diametro = 12, .passo = 20.0f},
    {.nome = "TestoVuotoRifiutato", .id = 1, .digitato = "", .testoDopo = " 12", .accettata = false,
     .avvisi = 0, .diametro = 12, .passo = 20.0f},
    {.nome = "DodiciVirgolaZeroSenzaAvviso", .id = 1, .digitato = "12,0", .testoDopo = "12,0",
     .accettata = true, .avvisi = 0, .diametro = 12, .passo = 20.0f},
    {.nome = "DodiciPuntoQuattroAvvisaETieneDodici", .id = 1, .digitato = "12.4",
     .testoDopo = "12.4", .accettata = true, .avvisi = 1, .diametro = 12, .passo = 20.0f},
    {.nome = "MezzoVersoIlPariGiu", .id = 3, .digitato = "12.5", .testoDopo = "12.5",
     .accettata = true, .avvisi = 1, .diametro = 12, .passo = 20.0f},
    {.nome = "MezzoVersoIlPariSu", .id = 3, .digitato = "13.5", .testoDopo = "13.5",
     .accettata = true, .avvisi = 1, .diametro = 14, .passo = 20.0f},
    {.nome = "DiametroLimiteSediciBit", .id = 1, .digitato = "32767", .testoDopo = "32767",
     .accettata = true, .avvisi = 1, .diametro = 32767, .passo = 20.0f},
    {.nome = "DiametroOltreSediciBitRifiutato", .id = 1, .digitato = "32768", .testoDopo = " 12",
     .accettata = false, .avvisi = 0, .diametro = 12, .passo = 20.0f},
    {.nome = "StessoPassoSenzaAvviso", .id = 4, .digitato = "20", .testoDopo = "20",
     .accettata = true, .avvisi = 0, .diametro = 12, .passo = 20.0f},
    {.nome = "PassoComeDigitato", .id = 4, .digitato = "15", .testoDopo = "15", .accettata = true,
     .avvisi = 1, .diametro = 12, .passo = 15.0f},
    {.nome = "PassoGrande", .id = 2, .digitato = "40000", .testoDopo = "40000",
     .accettata = true, .avvisi = 1, .diametro = 12, .passo = 40000.0f},
    // The reinforcement file keeps 2 decimals of a spacing: 2.005 was kept
    // unrounded and reopened as 2.01, moving every node's missing area.
    {.nome = "PassoDuePuntoZeroZeroCinqueComeLoScriveIlFile", .id = 2, .digitato = "2.005",
     .testoDopo = "2.005", .accettata = true, .avvisi = 1, .diametro = 12, .passo = 2.01f},
    {.nome = "PassoOltreLeLunghezzeRifiutato", .id = 4, .digitato = "100000.01", .testoDopo = "20.0",
     .accettata = false, .avvisi = 0, .diametro = 12, .passo = 20.0f},
};

}  // namespace

TEST(ModificaDiffusa, EditCases) {
    for (const Caso& c : Casi) {
        // A fresh session for each case, so no edit carries over into the next.
        Sessione s = SessioneDiProva();
        const StoriaAnnulla storiaPrima = s.storia;
        FinestraRegistrata f;
        int adattamenti = 0;
        // The shown value of the item, at index id - 1, is passed as the previous text; the
        // callback counts how often the view is fitted.
        const std::vector<VoceDiffusa> voci = VociDiffusa(s.parete);
        std::string testo = c.digitato;
        const EsitoModificaDiffusa esito = ValidaModificaDiffusa(
            s, f, c.id, testo, voci[c.id - 1].Valore, [&] { ++adattamenti; });
        EXPECT_EQ(esito == EsitoModificaDiffusa::Accettata, c.accettata) << c.nome;
        EXPECT_EQ(testo, c.testoDopo) << c.nome;
        EXPECT_EQ(Avvisi(f), c.avvisi) << c.nome;
        // Items 1 and 2 belong to direction 1 "+" and items 3 and 4 to direction 2 "+"; no case
        // uses a higher id.
        const int strato = c.id <= 2 ? 0 : 2;
        EXPECT_EQ(strato == 0 ? s.parete.DiamDir1Piu : s.parete.DiamDir2Piu, c.diametro) << c.nome;
        EXPECT_EQ(strato == 0 ? s.parete.PassoDir1Piu : s.parete.PassoDir2Piu, c.passo) << c.nome;
        // An accepted value fits the view, runs the tail once and marks the
        // wall modified; none takes an undo step. One that changes the layer
        // changes the current state in place: it is named anew.
        EXPECT_EQ(adattamenti, c.accettata ? 1 : 0) << c.nome;
        EXPECT_EQ(Aggiornamenti(f), c.accettata ? 1 : 0) << c.nome;
        EXPECT_EQ(s.storia.Modificata, c.accettata) << c.nome;
        // The state number changes only when the layer differs from 12/20: "12.4" is accepted and
        // warns but keeps 12, so the number stays; "13.5" becomes 14 and the state is renamed.
        const bool cambiata = c.diametro != 12 || c.passo != 20.0f;
        EXPECT_EQ(s.storia.NumeroStato != storiaPrima.NumeroStato, cambiata) << c.nome;
        // The two fields allowed to change are reset to their old values; any other difference
        // left would mean the edit took an undo step.
        StoriaAnnulla passi = s.storia;
        passi.Modificata = storiaPrima.Modificata;
        passi.NumeroStato = storiaPrima.NumeroStato;
        EXPECT_EQ(passi, storiaPrima) << c.nome;
    }
}

TEST(ModificaDiffusa, AnAcceptedEditRecomputesTheAreasAndTheMissingAreas) {
    Sessione s = SessioneDiProva();
    FinestraRegistrata f;
    const float mancantePrima = s.parete.Nodi[0].Mancante[0];
    const int numeroPrima = s.storia.NumeroStato;
    std::string testo = "16";
    ASSERT_EQ(ValidaModificaDiffusa(s, f, 1, testo, " 12", {}), EsitoModificaDiffusa::Accettata);
    // 16 mm bar is pi * 1.6^2 / 4 = 2.0106 cm2, times 100 / 20 bars per metre at 20 cm spacing,
    // about 10.05 cm2 per metre.
    EXPECT_FLOAT_EQ(s.parete.AreaDir1Piu, 2.0106193f * 100.0f / 20.0f);
    // The larger bar covers more of the node's demand, so its missing area falls.
    EXPECT_LT(s.parete.Nodi[0].Mancante[0], mancantePrima);
    // No step; the current state, changed in place, is named anew.
    StoriaAnnulla modificata;
    // A default history with only these two fields set: equality shows no undo step was stored.
    modificata.Modificata = true;
    modificata.NumeroStato = numeroPrima + 1;
    EXPECT_EQ(s.storia, modificata);
}

TEST(ModificaDiffusa, TheWarningText) {
    FinestraRegistrata f;
    AvvisoModificaDiffusa(f);
    // Exactly one event: the warning alone, with no other message around it.
    ASSERT_EQ(f.Eventi.size(), 1u);
    EXPECT_EQ(f.Eventi[0],
              "Messaggio[Attenzione!|esclamazione] La modifica dei diametri o passi "
              "dell'armatura diffusa attulmente non permette l'aggiornamento dei dati delle "
              "verifiche e della relazione. Pu\xC3\xB2 essere fatta allo scopo di ricercare "
              "un'armatura ottimale, che poi potr\xC3\xA0 essere riprogettata in Caldeno "
              "modificando i criteri di progetto.");
}

TEST(ModificaDiffusa, ItemsOfATwoFaceWall) {
    Sessione s = SessioneDiProva();
    // Direction 2 "-" is set apart from the rest to show the minus items read their own fields: a
    // diameter of 8 shows as " 8", a spacing of 12.5 as "12.5".
    s.parete.DiamDir2Meno = 8;
    s.parete.PassoDir2Meno = 12.5f;
    const std::vector<VoceDiffusa> attese{
        {1, "Diam. dir. 1 lato +", " 12"}, {2, "Passo dir. 1 lato +", "20.0"},
        {3, "Diam. dir. 2 lato +", " 12"}, {4, "Passo dir. 2 lato +", "20.0"},
        {5, "Diam. dir. 1 lato -", " 12"}, {6, "Passo dir. 1 lato -", "20.0"},
        {7, "Diam. dir. 2 lato -", " 8"},  {8, "Passo dir. 2 lato -", "12.5"},
    };
    EXPECT_EQ(VociDiffusa(s.parete), attese);
}

TEST(ModificaDiffusa, ASingleMeshHasFourItemsAndEditsItsOwnLayers) {
    // MagliaUnica -1 gives a single mesh: only items 5 to 8, without the face in their names.
    Sessione s = SessioneDiProva(-1);
    const std::vector<VoceDiffusa> attese{
        {5, "Diam. dir. 1", " 12"}, {6, "Passo dir. 1", "20.0"},
        {7, "Diam. dir. 2", " 12"}, {8, "Passo dir. 2", "20.0"},
    };
    EXPECT_EQ(VociDiffusa(s.parete), attese);
    FinestraRegistrata f;
    std::string testo = "16";
    // Item 5 writes DiamDir1Meno; the "+" layer of the same direction keeps 12.
    ASSERT_EQ(ValidaModificaDiffusa(s, f, 5, testo, " 12", {}), EsitoModificaDiffusa::Accettata);
    EXPECT_EQ(s.parete.DiamDir1Meno, 16);
    EXPECT_EQ(s.parete.DiamDir1Piu, 12);
}
