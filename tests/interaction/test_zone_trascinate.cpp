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

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// A spacing typed above two and a half strips snaps the strip to nothing
// at "Ok": the zone has no width and no bars, so "Ok" warns and nothing is
// stored. Seen on walls with turned directions: the zone of no width was
// widened by the anchorage on one side only into a wedge, whose bars the
// report counted; "Ok" stored the wedge, and on the wall at 140/179 a
// needle whose region came out as most of the wall, across the notch.
class StrisciaAZero : public testing::TestWithParam<Trascinamento> {};

TEST_P(StrisciaAZero, OkWarnsAndStoresNothing) {
    const Trascinamento& t = GetParam();
    Tavolo tavolo(t.angoli);
    Sessione& s = (*tavolo).s;
    tavolo.Diametro(t);
    const Parete prima = s.parete;
    (*tavolo).finestra.Eventi.clear();
    EXPECT_FALSE(tavolo.Trascina(t)) << "a zone of no width is stored";
    EXPECT_TRUE(s.parete.Progetto() == prima.Progetto());
    const std::vector<std::string> messaggi = (*tavolo).finestra.Messaggi();
    EXPECT_NE(std::find(messaggi.begin(), messaggi.end(),
                        "La larghezza del tratto di armatura integrativa è minore del passo!"),
              messaggi.end());
    if (s.parete.UltPosizione > prima.UltPosizione) ControllaZone(s.parete, s.imp);
}

INSTANTIATE_TEST_SUITE_P(
    Righe, StrisciaAZero,
    testing::Values(
        // Strip 10 at 5 cm; 84 cm typed.
        Trascinamento{.nome = "Obliqui140_179", .angoli = {140.0f, 179.0f}, .direzione = 1, .diametro = 26,
                      .passo = "84", .da = {879, -40}, .a = {324, 456}},
        // Strip 60 at 30 cm; 157.2 cm typed.
        Trascinamento{.nome = "Obliqui75_165", .angoli = AngoliObliqui, .direzione = 1, .diametro = 30,
                      .passo = "157.2", .da = {643, 50}, .a = {811, 240}},
        // Strip 20 at 10 cm; 52.5 cm typed.
        Trascinamento{.nome = "MoltoObliqui40_10", .angoli = AngoliMoltoObliqui, .diametro = 19,
                      .passo = "52.5", .da = {222, 219}, .a = {450, 23}}),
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
