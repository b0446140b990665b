// Round trips over the public operations: seeded random designs built through
// the calls that the dialogs and the canvas modes make, with values at their
// limits, are saved with the program's save and reopened, and must come back
// as the design saved, to the decimals the file writes; the same for one undo
// step and its redo, and for the settings file.

#include "design/AnnullaModifica.h"
#include "design/LeggiParete.h"
#include "design/SalvaParete.h"
#include "drawing/QuoteFormato.h"
#include "drawing/QuoteLista.h"
#include "export/ValoriDialogoDxf.h"
#include "interaction/GrigliaImpostazioni.h"
#include "model/FileArmature.h"
#include "model/FileIni.h"
#include "model/Sessione.h"

#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "ModificheCasuali.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int Semi = 12;

void QuoteELivelli(BancoAssi& p, Sorteggio& c) {
    Sessione& s = p.S();
    const Punto a{c.Tra(0, 500), c.Tra(0, 300)}, b{c.Tra(0, 500), c.Tra(0, 300)};
    (void)AggiungiQuota(s.parete, FormatoQuoteDa(s.imp, s.stato.SeparatoreDecimale), a, b, a, b,
                        c.Intero(-1, 3));
    AggiungiQuotaLivello(s.parete, QuotaLivello{c.Tra(-100, 600), c.Tra(-100, 400), c.Tra(-1000, 1000),
                                                c.Intero(-1, 3)});
}

void Progetta(BancoAssi& p, Sorteggio& c) {
    StratiDiffusi(p, c);
    for (int i = c.Intero(1, 4); i > 0; --i) Zona(p, c);
    CordoloDalDialogo(p, c);
    for (int i = c.Intero(1, 3); i > 0; --i) SolaioOParete(p, c);
    for (int i = c.Intero(1, 3); i > 0; --i) Sezione(p, c);
    for (int i = c.Intero(1, 3); i > 0; --i) QuoteELivelli(p, c);
    if (c.Moneta()) Perimetro(p, c);
}

TEST(AndataRitorno, IlProgettoSalvatoSiRiapreUguale) {
    for (unsigned seme = 1; seme <= Semi; ++seme) {
        SCOPED_TRACE("seme " + std::to_string(seme));
        Sorteggio c(seme);
        BancoAssi p;
        Progetta(p, c);
        ASSERT_TRUE(SalvaParete(p.S(), p.file, p.finestra).Riuscito());

        Sessione riaperta;
        FinestraRegistrata finestra;
        ASSERT_TRUE(LeggiParete(riaperta, p.file, finestra).Riuscito());
        EXPECT_TRUE(riaperta.stato.ArmatureNonCaricate.empty()) << testing::PrintToString(finestra.Eventi);
        EXPECT_TRUE(StessoProgetto(riaperta.parete, p.S().parete));
    }
}

TEST(AndataRitorno, UnPassoAnnullatoERipetuto) {
    for (unsigned seme = 1; seme <= Semi; ++seme) {
        SCOPED_TRACE("seme " + std::to_string(seme));
        Sorteggio c(seme);
        BancoAssi p;
        Progetta(p, c);
        const Parete prima = p.S().parete;
        // One more change with its undo step: a ring beam stored by its dialog.
        CordoloDalDialogo(p, c);
        const Parete dopo = p.S().parete;
        ASSERT_NE(TestoArmature(dopo), TestoArmature(prima));

        AnnullaModifica(p.S(), p.finestra);
        EXPECT_TRUE(StessoProgetto(p.S().parete, prima));
        RipetiModifica(p.S(), p.finestra);
        EXPECT_TRUE(StessoProgetto(p.S().parete, dopo));
    }
}

// Every text item of the settings dialog and the print scale of the DXF
// dialog typed at or past its limits, the settings file written and read.
TEST(AndataRitorno, LeImpostazioniSalvateSiRileggonoUguali) {
    for (unsigned seme = 1; seme <= Semi; ++seme) {
        SCOPED_TRACE("seme " + std::to_string(seme));
        Sorteggio c(seme);
        CartellaTemporanea cartella;
        FinestraRegistrata finestra;
        FinestraRegistrata rifiuti;  // the values the dialogs refuse tell it there
        Sessione s;
        s.imp.CartellaUtente = cartella.Percorso().string();
        ASSERT_TRUE(LeggiIni(s, finestra).Riuscito());
        for (const CategoriaImpostazioni& categoria : CategorieImpostazioni(s)) {
            for (const VoceImpostazione& voce : categoria.Voci) {
                if (voce.Tipo != TipoVoceImpostazione::Testo) continue;
                std::string testo = c.Uno({"0", "-1", "0.0004", "0.00004", "12.3456", "32767", "32768",
                                           "100000", c.Numero(0, 100)});
                (void)ValidaImpostazione(s, rifiuti, voce.Id, testo, voce.Valore);
            }
        }
        ValoriDialogoDxf valori = AggiornaFormDXF(s.imp, 0);
        valori.ScalaMm = c.Uno({"0.0004", "0.0005", "2.5", "1e6"});
        valori.ScalaUnita = c.Uno({"0.0004", "0.0014", "10", "4e36"});
        int r12 = 0;
        ASSERT_FALSE(Leggi(valori, s.imp, r12, rifiuti).has_value());
        ASSERT_TRUE(ScriviIni(s, finestra).Riuscito());

        Sessione riletta;
        riletta.imp.CartellaUtente = s.imp.CartellaUtente;
        ASSERT_TRUE(LeggiIni(riletta, finestra).Riuscito());
        EXPECT_TRUE(finestra.Messaggi().empty()) << testing::PrintToString(finestra.Messaggi());
        EXPECT_EQ(TestoIni(riletta.imp, riletta.stato), TestoIni(s.imp, s.stato));
    }
}

}  // namespace
