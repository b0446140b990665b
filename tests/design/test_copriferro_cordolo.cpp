// The files keep no cover of a ring beam: reading takes it back from the
// stored band. Where the band tells none the dialog would accept (2 to 100
// cm), the ring beam takes the wall's cover, never 0 or less, which billed
// its stirrups as wide as the concrete.

#include "model/BandaCordolo.h"
#include "model/Parete.h"
#include "model/PosizioneArm.h"

#include "ZoneDiProva.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CopriferroCordolo, DallaBandaOppureQuelloDellaParete) {
    struct Caso {
        const char* nome;
        float copriferroParete;
        bool sulLato;          // its band built on a side, else the fixture's 4-corner band off every side
        float larghezzaLetta;  // the width the file gives (0: the band's own)
        float atteso;
    };
    const Caso casi[] = {
        {.nome = "its band's cover", .copriferroParete = 3, .sulLato = true, .larghezzaLetta = 0,
         .atteso = 2.5f},
        // The far edge lies 2.5 + 30 + 5 from the side: with a width of 40
        // the band tells a cover of -7.5.
        {.nome = "a band narrower than its width", .copriferroParete = 3, .sulLato = true,
         .larghezzaLetta = 40, .atteso = 3},
        // The batch fixture's ring beam: four corners, no polygon of five
        // points to take a cover from, and on no side: its stirrups were
        // billed at 2 x 30 + 2 x 20 - 0 - 4 + 16 = 112 cm, not 100.
        {.nome = "on no side, no cover in its band", .copriferroParete = 3, .sulLato = false,
         .larghezzaLetta = 0, .atteso = 3},
        {.nome = "on no side, a wall without cover", .copriferroParete = 0, .sulLato = false,
         .larghezzaLetta = 0, .atteso = 2},
    };
    for (const Caso& c : casi) {
        Parete p = PareteAssiArmata(500.0f, 300.0f);
        p.Copriferro = c.copriferroParete;
        if (c.sulLato) {
            // 8 mm stirrups, 12 mm bars, 30 cm wide, cover 2.5, on side 0
            // of the outer perimeter, its band built as the dialog builds it.
            PosizioneArm cordolo = CordoloDiProva(0);
            cordolo.CopriferroCordolo = 2.5f;
            const BandaCordolo banda = CalcolaBandaCordolo(p, cordolo);
            const int i = AggiungiCordolo(
                p, {banda.Vertici.begin(), banda.Vertici.end()}, banda.Angolo, 10.0f, {}, {}, {});
            PosizioneArm& pos = p.Posizioni[i];
            pos = cordolo;
            pos.Vertici = banda.Vertici;
            pos.UltVerticeZona = 4;
            p.PoligoniPos[i].assign(banda.Poligono.begin(), banda.Poligono.end());
            if (c.larghezzaLetta > 0) pos.Larghezza = c.larghezzaLetta;
        } else {
            const int i = AggiungiCordolo(p, {{0, 1000}, {0, 1030}, {500, 1030}, {500, 1000}}, 0.0f,
                                          20.0f, {}, {}, {});
            p.Posizioni[i].Larghezza = 30.0f;
        }
        // As a file leaves it.
        p.Posizioni[0].CopriferroCordolo = 0.0f;
        p.Posizioni[0].LatoPerimetro = 0;
        p.Posizioni[0].PoligonoLato = 0;
        TrovaLatiCordoli(p);
        EXPECT_FLOAT_EQ(p.Posizioni[0].CopriferroCordolo, c.atteso) << c.nome;
        EXPECT_EQ(p.Posizioni[0].LatoPerimetro, c.sulLato ? 0 : -1) << c.nome;
    }
}
