// Sections placed on the canvas stay where they were drawn, bit for bit, in
// every state of the same outline: after an edit of the outer perimeter and
// its reversal, after undo and redo, and after saves and reopenings, which
// therefore write the same file; also where their reinforcement direction
// runs nearly across the section's own axis, so that the run-outs reach far
// along the line.

#include "design/AnnullaModifica.h"
#include "design/SalvaPareteComando.h"
#include "interaction/EditorPerimetro.h"
#include "interaction/ModiSezione.h"
#include "model/Sessione.h"

#include "EsempioAperto.h"
#include "FileParete.h"
#include "StampaSezione.h"
#include "TelaRegistrata.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct CasoSezione {
    const char* nome;
    const char* angolo1;  // the wall file's reinforcement angles, degrees
    const char* angolo2;
    int orizzontale = 1;  // of the sections drawn
};

void PrintTo(const CasoSezione& c, std::ostream* os) { *os << c.nome; }

class SezioniFerme : public ::testing::TestWithParam<CasoSezione>, protected EsempioAperto {
protected:
    void SetUp() override {
        // The 400 x 300 rectangle of structure type 0 with the case's angles.
        std::string testo = TestoPareteRettangolare(400);
        testo = Sostituisci(testo, "90 20 10 12 Direzione 1", std::string(GetParam().angolo1) + " 20 10 12 Direzione 1");
        testo = Sostituisci(testo, "90 20 10 12 Direzione 2", std::string(GetParam().angolo2) + " 20 10 12 Direzione 2");
        ApriTesto(testo);
    }

    // The section drawn through p with its mode, as one change.
    void Disegna(int orizzontale, Punto p) {
        TelaRegistrata tela(vista.LarghezzaTela, vista.AltezzaTela);
        const BersaglioSchermo transitorio(tela, StratoTela::Transitorio, vista, s.imp);
        const ServiziModi servizi;
        ContestoModi contesto{s, vista, tela, transitorio, finestra, servizi};
        s.stato.Modo = orizzontale != 0 ? ModoInput::NuovaSezioneOrizzontale : ModoInput::NuovaSezioneVerticale;
        const float x = XSchermo(vista, p.X), y = YSchermo(vista, p.Y);
        PremiSezione(contesto, 1, x, y);
        RilasciaSezione(contesto, 1, x, y);
    }

    // The perimeter editor moves outer vertex i to q: "Assegna perimetro".
    void SpostaVertice(int i, Punto q) {
        CaricaEditorPerimetro(s, 0);
        s.stato.OrdineVertici[i] = AggiungiVertice(s.stato, q);
        ASSERT_TRUE(AssegnaPerimetro(s, finestra));
    }

    std::vector<LineaSezione> Sezioni() const {
        return {s.parete.Sezioni.begin(), s.parete.Sezioni.begin() + (s.parete.UltSezione + 1)};
    }

    // The reinforcement file as saved, without its second line: the date of
    // the wall file, which every save writes anew.
    std::string FileArmature() const {
        std::string testo = Contenuto((cartella.Percorso() / "P.ARS").string());
        const std::size_t inizio = testo.find('\n') + 1;
        return testo.erase(inizio, testo.find('\n', inizio) + 1 - inizio);
    }
};

TEST_P(SezioniFerme, StoredPointsComeBackBitForBit) {
    const CasoSezione& caso = GetParam();
    for (const Punto p : {Punto{100, 100}, Punto{200.4f, 30.2f}, Punto{297.8f, 179.2f}, Punto{72.9f, 164.1f}})
        Disegna(caso.orizzontale, p);
    ASSERT_EQ(s.parete.UltSezione, 3);
    const std::vector<LineaSezione> disegnate = Sezioni();

    // Each corner in turn moved, which moves some sections' crossings, and
    // put back.
    const std::vector<Punto> angoli(s.parete.PerimetroEsterno.begin(), s.parete.PerimetroEsterno.begin() + 4);
    std::vector<LineaSezione> spostate;
    for (int i = 0; i < 4; ++i) {
        SpostaVertice(i, {angoli[i].X + 17.3f, angoli[i].Y + 21.7f});
        if (i == 0) spostate = Sezioni();
        SpostaVertice(i, angoli[i]);
        EXPECT_EQ(Sezioni(), disegnate) << "corner " << i << " moved and put back";
    }

    for (int passo = 0; passo < 7; ++passo) AnnullaModifica(s, finestra);
    EXPECT_EQ(Sezioni(), spostate) << "undone to the first edit";
    RipetiModifica(s, finestra);
    EXPECT_EQ(Sezioni(), disegnate) << "redone to its reversal";
    for (int passo = 0; passo < 2; ++passo) AnnullaModifica(s, finestra);
    EXPECT_EQ(Sezioni(), disegnate) << "undone to before the edits";
    for (int passo = 0; passo < 8; ++passo) RipetiModifica(s, finestra);
    EXPECT_EQ(Sezioni(), disegnate) << "redone to the end";

    ASSERT_TRUE(ComandoSalva(s, finestra).Riuscito());
    const std::string salvato = FileArmature();
    Apri();
    EXPECT_EQ(Sezioni(), disegnate) << "reopened";
    ASSERT_TRUE(ComandoSalva(s, finestra).Riuscito());
    EXPECT_EQ(FileArmature(), salvato) << "saved again";
    Apri();
    EXPECT_EQ(Sezioni(), disegnate) << "reopened again";
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, SezioniFerme,
    ::testing::Values(
        // Seen: the section through (100, 100) had P0.y -1432.226 as drawn,
        // then moved 0.01 to 0.1 cm at each undo, redo and reopening.
        CasoSezione{.nome = "Angoli45e46Orizzontale", .angolo1 = "45", .angolo2 = "46"},
        CasoSezione{.nome = "Angoli45e46Verticale", .angolo1 = "45", .angolo2 = "46", .orizzontale = 0},
        CasoSezione{.nome = "Angoli60e60_5Orizzontale", .angolo1 = "60", .angolo2 = "60.5"},
        CasoSezione{.nome = "Angoli60e60_5Verticale", .angolo1 = "60", .angolo2 = "60.5",
                    .orizzontale = 0}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
