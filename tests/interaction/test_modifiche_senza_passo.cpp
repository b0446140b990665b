// Changes that take no undo step (the distributed grid, the automatic
// dimensioning, a level mark deleted by a click), made after an undo, end the
// redo branch: the next redo does not drop them, and an undo and a redo come
// back to them.

#include "design/AnnullaModifica.h"
#include "design/LeggiParete.h"
#include "design/QuotaturaAutomaticaComando.h"
#include "drawing/Vista.h"
#include "interaction/ModiQuota.h"
#include "interaction/ModificaDiffusa.h"
#include "model/Sessione.h"

#include "BancoModi.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "ModificheCasuali.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The sample wall opened from a folder of its own, with no reinforcement file
// (so with the automatic dimensions and level marks), on the canvas bench.
struct PareteEsempio {
    PareteEsempio() {
        const std::string file = cartella.Scrivi("PARETE_ESEMPIO.SET",
                                                 Contenuto(PercorsoEsempio("PARETE_ESEMPIO.SET")));
        Sessione letta;
        FinestraRegistrata apertura;  // the coverage warning of the wall is not ours
        EXPECT_TRUE(LeggiParete(letta, file, apertura).Riuscito());
        banco = std::make_unique<BancoModi>(letta.parete);
        S().imp.CartellaTemporanea = radice.Percorso().string();
    }

    Sessione& S() { return banco->sessione; }

    // "Disponi armature integrative" of direction 1 "lato +" between two
    // corners, stored as its own step.
    void DisegnaZona(float x1, float y1, float x2, float y2) {
        const ZonaPresa presa{.lato = IntegrativaPiu, .direzione = 0, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
        PreparaZonaPresa(S().stato, presa);
        ASSERT_TRUE(PosaZonaPresa(S(), banco->finestra, presa));
    }

    CartellaTemporanea cartella;
    CartellaTemporanea radice;
    std::unique_ptr<BancoModi> banco;
};

struct CasoSenzaPasso {
    const char* nome;
    // Makes the wall as it is opened differ where the change will show; runs
    // before the history has any step.
    void (*prepara)(PareteEsempio&) = nullptr;
    // The change without a step.
    void (*modifica)(PareteEsempio&);
    // What it left in the design.
    void (*verifica)(const Parete&);
};

void PrintTo(const CasoSenzaPasso& c, std::ostream* os) { *os << c.nome; }

class ModificaSenzaPassoDopoAnnulla : public testing::TestWithParam<CasoSenzaPasso> {};

TEST_P(ModificaSenzaPassoDopoAnnulla, RestaAlRipetiEDopoAnnullaERipeti) {
    const CasoSenzaPasso& caso = GetParam();
    PareteEsempio p;
    Sessione& s = p.S();
    FinestraRegistrata& finestra = p.banco->finestra;
    if (caso.prepara) caso.prepara(p);
    const Parete aperta = s.parete;

    p.DisegnaZona(250, 30, 450, 230);
    p.DisegnaZona(20, 280, 90, 380);
    ASSERT_EQ(s.parete.UltPosizione, 1);
    AnnullaModifica(s, finestra);
    ASSERT_EQ(s.parete.UltPosizione, 0);
    const Parete unaZona = s.parete;

    caso.modifica(p);
    ASSERT_FALSE(StessoProgetto(s.parete, unaZona)) << "the change changed nothing";
    caso.verifica(s.parete);
    const Parete modificata = s.parete;

    RipetiModifica(s, finestra);  // the second zone is no longer ahead
    EXPECT_TRUE(StessoProgetto(s.parete, modificata));
    caso.verifica(s.parete);

    AnnullaModifica(s, finestra);
    EXPECT_TRUE(StessoProgetto(s.parete, aperta));
    RipetiModifica(s, finestra);
    EXPECT_TRUE(StessoProgetto(s.parete, modificata));
    caso.verifica(s.parete);
    EXPECT_EQ(s.parete.UltPosizione, 0);
    EXPECT_TRUE(s.storia.Modificata);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ModificaSenzaPassoDopoAnnulla,
    testing::Values(
        // "Diam. dir. 1 lato +" from 10 to 16 in the distributed grid.
        CasoSenzaPasso{.nome = "GrigliaDiffusa",
                       .modifica =
                           [](PareteEsempio& p) {
                               std::string testo = "16";
                               ASSERT_EQ(ValidaModificaDiffusa(p.S(), p.banco->finestra, 1, testo, " 10", {}),
                                         EsitoModificaDiffusa::Accettata);
                           },
                       .verifica = [](const Parete& parete) { EXPECT_EQ(parete.DiamDir1Piu, 16); }},
        // From a state with no dimensions: 6 dimensions (top 500 and 300 at
        // the step down; bottom 800 and left 400, where the step is hidden;
        // right 250 and 150) and 2 level marks, at 0 and 400 cm.
        CasoSenzaPasso{.nome = "QuotaturaAutomatica",
                       .prepara =
                           [](PareteEsempio& p) {
                               Parete& parete = p.S().parete;
                               parete.UltQuota = -1;
                               parete.NumQuoteLivello = 0;
                           },
                       .modifica =
                           [](PareteEsempio& p) {
                               ASSERT_TRUE(QuotaturaAutomaticaComando(p.S(), p.banco->finestra));
                           },
                       .verifica =
                           [](const Parete& parete) {
                               EXPECT_EQ(parete.UltQuota + 1, 6);
                               EXPECT_EQ(parete.NumQuoteLivello, 2);
                           }},
        // A click on the first level mark in "Cancella quota".
        CasoSenzaPasso{.nome = "QuotaLivelloCancellata",
                       .modifica =
                           [](PareteEsempio& p) {
                               BancoModi& b = *p.banco;
                               ASSERT_EQ(b.sessione.parete.NumQuoteLivello, 2);
                               const QuotaLivello marca = b.sessione.parete.QuoteLivello[0];
                               b.sessione.stato.Modo = ModoInput::CancellaQuota;
                               PremiQuota(b.contesto, 1, b.PxX(marca.X), b.PxY(marca.Y));
                           },
                       .verifica = [](const Parete& parete) { EXPECT_EQ(parete.NumQuoteLivello, 1); }}),
    [](const testing::TestParamInfo<CasoSenzaPasso>& info) { return std::string(info.param.nome); });

// A change without a step that leaves the design as it was (the value in
// force typed again) keeps what can be redone.
TEST(ModificaSenzaPasso, LoStessoValoreLasciaIlRipeti) {
    PareteEsempio p;
    Sessione& s = p.S();
    FinestraRegistrata& finestra = p.banco->finestra;
    p.DisegnaZona(250, 30, 450, 230);
    AnnullaModifica(s, finestra);
    std::string testo = "10";
    ASSERT_EQ(ValidaModificaDiffusa(s, finestra, 1, testo, " 10", {}), EsitoModificaDiffusa::Accettata);
    RipetiModifica(s, finestra);
    EXPECT_EQ(s.parete.UltPosizione, 0);
}

}  // namespace
