// New zones of additional bars dragged on the canvas of the generated wall
// of 300 nodes (an L with a notch and two openings), its directions along
// the axes or turned, and confirmed in the zone dialog: every drag comes
// back, a zone stored lies within the wall and lays its bars in it, and a
// drag the program refuses (no node inside, nothing left after the
// clipping, too small) changes nothing.

#include "design/AnnullaModifica.h"
#include "interaction/StatoMacchina.h"
#include "model/Numeri.h"
#include "model/Sessione.h"

#include "ControlloZone.h"
#include "Fixture.h"
#include "ModificheCasuali.h"
#include "PareteGenerata.h"
#include "TavoloFinestra.h"
#include "TrascinamentiZona.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The wall of the drag, opened as the window opens it in "Disponi armature
// integrative", its zone dialog answered as the row says.
class Tavolo {
public:
    explicit Tavolo(AngoliParete angoli) : sorte_(1) {
        const std::string file = (cartella_.Percorso() / "MURO.SET").string();
        ScriviPareteGenerata(file, 300, angoli.Dir1, angoli.Dir2);
        tavolo_.emplace(file, sorte_);
    }

    // The settings' diameter of additional bars as the row says.
    void Diametro(const Trascinamento& t) { tavolo_->s.parete.DiamIntegrativa = t.diametro; }

    // "Inserisci armatura integrativa" dragged as the row says, then the
    // dialog; true when a zone was stored.
    bool Trascina(const Trascinamento& t) {
        TavoloFinestra& f = *tavolo_;
        f.porta.Zona = PortaDialoghi::RispostaZona{.Passo = t.passo, .Gemella = t.gemella};
        f.Faccia(t.lato, t.direzione);
        StatoInterfaccia& st = f.s.stato;
        st.Modo = ModoInput::NuovaZona;
        st.PosCorrente.Tipo = st.LatoAttivo;
        st.PosCorrente.Diametro = f.s.parete.DiamIntegrativa;
        const int prima = f.s.parete.UltPosizione;
        f.Premi(t.da);
        f.Muovi(t.a);
        f.Rilascia(t.a);
        return f.s.parete.UltPosizione > prima;
    }

    TavoloFinestra& operator*() { return *tavolo_; }

private:
    CartellaTemporanea cartella_;
    Sorteggio sorte_;
    std::optional<TavoloFinestra> tavolo_;
};

// The drag of the row on its wall: it comes back; a zone stored lies within
// the wall and one undo takes it (and its twin) back; a refusal changes
// nothing and takes no undo step.
bool Prova(Tavolo& tavolo, const Trascinamento& t) {
    SCOPED_TRACE(std::string(t.nome) + ": (" + FormatoDec(t.da.X, 6) + ", " + FormatoDec(t.da.Y, 6) + ")-(" +
                 FormatoDec(t.a.X, 6) + ", " + FormatoDec(t.a.Y, 6) + "), face " + std::to_string(t.lato) +
                 ", direction " + std::to_string(t.direzione) + ", " + std::to_string(t.diametro) + " mm");
    Sessione& s = (*tavolo).s;
    tavolo.Diametro(t);
    const Parete prima = s.parete;
    const int passi = s.storia.UltimoAnnulla;
    if (!tavolo.Trascina(t)) {
        EXPECT_TRUE(s.parete.Progetto() == prima.Progetto()) << "a refused drag changed the design";
        EXPECT_EQ(s.storia.UltimoAnnulla, passi) << "a refused drag took an undo step";
        return false;
    }
    ControllaZone(s.parete, s.imp);
    FinestraRegistrata finestra;
    AnnullaModifica(s, finestra);
    EXPECT_TRUE(StessoProgetto(s.parete, prima)) << "one undo takes the zone back";
    return true;
}

class ZoneTrascinate : public testing::TestWithParam<Trascinamento> {};

// Seen: the walk of the clipping inserted two outline points closer than
// its on-edge tolerance by turns, without end; the window froze.
TEST_P(ZoneTrascinate, TheDragComesBackAndStoresAZoneInTheWallOrNothing) {
    Tavolo tavolo(GetParam().angoli);
    EXPECT_TRUE(Prova(tavolo, GetParam())) << "the zone is stored";
}

INSTANTIATE_TEST_SUITE_P(Righe, ZoneTrascinate, testing::ValuesIn(TrascinamentiCongelati()),
                         [](const testing::TestParamInfo<Trascinamento>& i) { return std::string(i.param.nome); });

TEST(ZoneTrascinate, SeededDragsOnTurnedWallsComeBackAndStoreZonesInTheWallOrNothing) {
    for (const auto& [angoli, seme] : PareteDelleTabelle()) {
        SCOPED_TRACE("wall at " + FormatoDec(angoli.Dir1, 0) + "/" + FormatoDec(angoli.Dir2, 0) + " degrees");
        Tavolo tavolo(angoli);
        int memorizzate = 0;
        for (const Trascinamento& t : TrascinamentiSorteggiati(angoli, seme, TrascinamentiPerParete)) {
            if (Prova(tavolo, t)) ++memorizzate;
            if (testing::Test::HasFailure()) return;
        }
        // Most drags hold nodes and store their zone: the table tests the
        // clipping, not the refusals alone.
        EXPECT_GE(memorizzate, TrascinamentiPerParete * 2 / 3);
    }
}

}  // namespace
