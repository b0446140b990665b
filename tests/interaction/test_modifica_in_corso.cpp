// An edit of several clicks on the canvas interrupted by an undo, a redo or
// another change of the design: the edit is over, and the state the
// engineer saw after the interruption stays reachable; no element other
// than the one picked is changed. Found by seeded edit sequences with undos
// between the clicks of an edit: the clicks that completed the edit changed
// the state reached by the undo in place (it could not be undone any more)
// and worked on the element that had the picked one's index.

#include "design/AnnullaModifica.h"
#include "interaction/ModificaDiffusa.h"
#include "interaction/ModificaInCorso.h"
#include "model/Sessione.h"

#include "ModificheCasuali.h"
#include "PuntiDiPresa.h"
#include "TavoloFinestra.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The sample wall (0 to 800 by 0 to 400 cm, the top right 300 x 150 cut
// away; six automatic dimensions and two level marks) opened as the window
// opens it, its dialogs answered "Ok".
struct Esempio {
    Esempio() { t.porta.SoloOk = true; }

    Sessione& S() { return t.s; }
    void Annulla() { AnnullaModifica(t.s, t.finestra); }
    void Ripeti() { RipetiModifica(t.s, t.finestra); }
    // "Inserisci armatura integrativa" dragged from a to b, face "Lato +".
    void Zona(Punto a, Punto b) {
        t.Faccia(0, 0);
        StatoInterfaccia& st = t.s.stato;
        st.Modo = ModoInput::NuovaZona;
        st.PosCorrente.Tipo = st.LatoAttivo;
        st.PosCorrente.Diametro = t.s.parete.DiamIntegrativa;
        t.Premi(a);
        t.Muovi(b);
        t.Rilascia(b);
    }
    // The bottom corners of the outer perimeter.
    Punto AngoloSinistro() const { return AngoloInBasso(t.s.parete, -1); }
    Punto AngoloDestro() const { return AngoloInBasso(t.s.parete, 1); }
    // A vertex of the outer perimeter between the two bottom corners.
    Punto VerticeInMezzo() const {
        const Parete& p = t.s.parete;
        const Punto a = AngoloSinistro(), b = AngoloDestro();
        for (int i = 0; i < p.NumPuntiEst; ++i) {
            const Punto& v = p.PerimetroEsterno[i];
            if (v.X > a.X + 1 && v.X < b.X - 1) return v;
        }
        ADD_FAILURE() << "no vertex between the bottom corners";
        return a;
    }
    // A stored zone opened by a double click on its mark, its dialog
    // answered "Modifica perimetro": the zone is under edit, with its grips.
    void Riforma(const PosizioneArm& pos) {
        const Punto marca{pos.XBaricentro, pos.YBaricentro};
        S().stato.Modo = ModoInput::Inattivo;
        t.Clic(marca);
        t.porta.ModificaPerimetro = true;
        t.macchina->Picture1_DblClick();
    }
    // Three zones (treZone), the first then deleted: the last is position
    // 1, and an undo brings the first back before it.
    void TreZoneLaPrimaCancellata(Parete& treZone) {
        Zona({20, 20}, {100, 100});
        Zona({250, 30}, {450, 230});
        Zona({520, 30}, {700, 200});
        ASSERT_EQ(S().parete.UltPosizione, 2);
        treZone = S().parete;
        const PosizioneArm& prima = S().parete.Posizioni[0];
        S().stato.Modo = ModoInput::CancellaPosizione;
        t.finestra.RisposteDomande = {true};
        t.Clic({prima.XBaricentro, prima.YBaricentro});
        ASSERT_EQ(S().parete.UltPosizione, 1);
    }
    void CancellaQuota(int k) {
        S().stato.Modo = ModoInput::CancellaQuota;
        t.Clic(t.SullaQuota(k));
    }

    Sorteggio c{1};
    TavoloFinestra t{PercorsoEsempio("PARETE_ESEMPIO.SET"), c};
};

struct CasoInterrotto {
    const char* nome;
    void (*prova)(Esempio&);
};

void PrintTo(const CasoInterrotto& c, std::ostream* os) { *os << c.nome; }

class ModificaInCorsoInterrotta : public testing::TestWithParam<CasoInterrotto> {};

TEST_P(ModificaInCorsoInterrotta, LoStatoVistoRestaRaggiungibile) {
    Esempio e;
    GetParam().prova(e);
    for (const std::string& messaggio : e.t.finestra.Messaggi())
        EXPECT_EQ(messaggio.find("Impossibile"), std::string::npos) << messaggio;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ModificaInCorsoInterrotta,
    testing::Values(
        // A zone; the first point of a horizontal dimension, which takes the
        // step; two undos, back to the wall as opened. The engineer then
        // draws a dimension between the bottom corners: it is a step of its
        // own, and one undo gives the wall as opened again.
        CasoInterrotto{
            .nome = "QuotaIniziataPrimaDellAnnulla",
            .prova =
                [](Esempio& e) {
                    const Parete aperta = e.S().parete;
                    e.Zona({250, 30}, {450, 230});
                    e.S().stato.Modo = ModoInput::QuotaOrizzontale;
                    e.t.Clic(e.AngoloDestro());
                    e.Annulla();
                    e.Annulla();
                    ASSERT_TRUE(StessoProgetto(e.S().parete, aperta));
                    const Punto a = e.AngoloSinistro(), b = e.AngoloDestro();
                    e.t.Clic(a);
                    e.t.Clic(b);
                    e.t.Clic({(a.X + b.X) / 2, a.Y - 60});
                    ASSERT_EQ(e.S().parete.UltQuota, aperta.UltQuota + 1);
                    const Quota& nuova = e.S().parete.Quote[e.S().parete.UltQuota];
                    // The snapped pixels back in cm.
                    EXPECT_NEAR(nuova.XA, a.X, 0.01f);
                    EXPECT_NEAR(nuova.XB, b.X, 0.01f);
                    const Parete conQuota = e.S().parete;
                    e.Annulla();
                    EXPECT_TRUE(StessoProgetto(e.S().parete, aperta));
                    e.Ripeti();
                    EXPECT_TRUE(StessoProgetto(e.S().parete, conQuota));
                }},
        // The first point, then "Diam. dir. 1 lato +" from 10 to 16 in the
        // grid (no step of its own), then the dimension: undo takes the
        // dimension back and leaves the 16 the engineer saw before it.
        CasoInterrotto{
            .nome = "QuotaIniziataPrimaDellaGriglia",
            .prova =
                [](Esempio& e) {
                    e.Zona({250, 30}, {450, 230});
                    const Punto a = e.AngoloSinistro(), b = e.AngoloDestro();
                    e.S().stato.Modo = ModoInput::QuotaOrizzontale;
                    e.t.Clic(b);
                    std::string testo = "16";
                    ASSERT_EQ(ValidaModificaDiffusa(e.S(), e.t.finestra, 1, testo, " 10", {}),
                              EsitoModificaDiffusa::Accettata);
                    const Parete griglia = e.S().parete;
                    e.t.Clic(a);
                    e.t.Clic(b);
                    e.t.Clic({(a.X + b.X) / 2, a.Y - 60});
                    ASSERT_EQ(e.S().parete.UltQuota, griglia.UltQuota + 1);
                    e.Annulla();
                    EXPECT_TRUE(StessoProgetto(e.S().parete, griglia));
                    EXPECT_EQ(e.S().parete.DiamDir1Piu, 16);
                }},
        // Dimension 0 deleted, the dimension now first picked to be moved;
        // two undos bring the deleted one back as dimension 0. The next
        // click moves nothing: the dimension picked is no longer there, and
        // dimension 0 is another one.
        CasoInterrotto{
            .nome = "QuotaSpostataDopoAnnulla",
            .prova =
                [](Esempio& e) {
                    const Parete aperta = e.S().parete;
                    e.CancellaQuota(0);
                    ASSERT_EQ(e.S().parete.UltQuota, aperta.UltQuota - 1);
                    e.S().stato.Modo = ModoInput::SpostaQuota;
                    e.t.Clic(e.t.SullaQuota(0));
                    ASSERT_EQ(e.S().stato.Modo, ModoInput::SpostaQuotaInCorso);
                    e.Annulla();
                    e.Annulla();
                    ASSERT_TRUE(StessoProgetto(e.S().parete, aperta));
                    e.t.Clic({400, -150});
                    EXPECT_TRUE(StessoProgetto(e.S().parete, aperta));
                    EXPECT_EQ(e.S().stato.Modo, ModoInput::Inattivo);
                }},
        // Two dimensions deleted, a chain on the first one left; three
        // undos bring back a list in which the chain's last dimension has
        // the index of another one. The next click starts a chain again
        // (it hits no dimension: the mode ends) and adds nothing.
        CasoInterrotto{
            .nome = "CatenaDopoAnnulla",
            .prova =
                [](Esempio& e) {
                    const Parete aperta = e.S().parete;
                    e.CancellaQuota(0);
                    e.CancellaQuota(0);
                    e.S().stato.Modo = ModoInput::QuotaturaContinua;
                    e.t.Clic(e.t.SullaQuota(0));
                    ASSERT_EQ(e.S().stato.Modo, ModoInput::QuotaturaContinuaPunto);
                    e.t.Clic(e.VerticeInMezzo());
                    ASSERT_EQ(e.S().parete.UltQuota, aperta.UltQuota - 1);
                    for (int i = 0; i < 3; ++i) e.Annulla();
                    ASSERT_TRUE(StessoProgetto(e.S().parete, aperta));
                    e.t.Clic(e.AngoloSinistro());
                    EXPECT_TRUE(StessoProgetto(e.S().parete, aperta));
                    EXPECT_EQ(e.S().stato.Modo, ModoInput::Inattivo);
                }},
        // Three zones, the first deleted; the last taken up and dragged to be
        // moved; an undo brings the first back, so the index held names the
        // middle one. The right button that closes the zone under edit
        // stores nothing: the middle zone stays.
        CasoInterrotto{
            .nome = "ZonaSpostataDopoAnnulla",
            .prova =
                [](Esempio& e) {
                    Parete treZone;
                    ASSERT_NO_FATAL_FAILURE(e.TreZoneLaPrimaCancellata(treZone));
                    const PosizioneArm ultima = e.S().parete.Posizioni[1];
                    const Punto da{ultima.XBaricentro, ultima.YBaricentro}, a{da.X, da.Y + 30};
                    e.S().stato.Modo = ModoInput::SpostaPosizione;
                    e.t.Premi(da);
                    e.t.Muovi(a);
                    e.t.Rilascia(a);
                    ASSERT_EQ(e.S().stato.Modo, ModoInput::ModificaZona);
                    e.Annulla();
                    ASSERT_TRUE(StessoProgetto(e.S().parete, treZone));
                    e.t.Premi(a, Pulsante::Destro);
                    EXPECT_TRUE(StessoProgetto(e.S().parete, treZone));
                    EXPECT_EQ(e.S().stato.Modo, ModoInput::Inattivo);
                }},
        // The same with the last zone reopened for "Modifica perimetro":
        // the Enter that closes the zone under edit stores nothing.
        CasoInterrotto{
            .nome = "ZonaRiformataDopoAnnulla",
            .prova =
                [](Esempio& e) {
                    Parete treZone;
                    ASSERT_NO_FATAL_FAILURE(e.TreZoneLaPrimaCancellata(treZone));
                    e.Riforma(e.S().parete.Posizioni[1]);
                    ASSERT_EQ(e.S().stato.Modo, ModoInput::ModificaZona);
                    e.Annulla();
                    ASSERT_TRUE(StessoProgetto(e.S().parete, treZone));
                    e.t.macchina->TastoInvio();
                    EXPECT_TRUE(StessoProgetto(e.S().parete, treZone));
                    EXPECT_EQ(e.S().stato.Modo, ModoInput::Inattivo);
                }}),
    [](const testing::TestParamInfo<CasoInterrotto>& info) { return std::string(info.param.nome); });

// Without an interruption the clicks complete the edit under the step of its
// first click: a chain of two links is one step.
TEST(ModificaInCorso, CatenaSenzaInterruzioniUnPasso) {
    Esempio e;
    const Parete aperta = e.S().parete;
    const int passi = e.S().storia.UltimoAnnulla;
    e.S().stato.Modo = ModoInput::QuotaturaContinua;
    e.t.Clic(e.t.SullaQuota(0));
    e.t.Clic(e.VerticeInMezzo());
    e.t.Clic(e.AngoloDestro());
    EXPECT_EQ(e.S().stato.Modo, ModoInput::QuotaturaContinuaPunto);
    EXPECT_EQ(e.S().storia.UltimoAnnulla, passi + 1);
    ASSERT_GT(e.S().parete.UltQuota, aperta.UltQuota);
    e.Annulla();
    EXPECT_TRUE(StessoProgetto(e.S().parete, aperta));
}

// A zone reopened for "Modifica perimetro", its centre grip dragged 30 cm
// up, closed with Enter: one step, which undo takes back.
TEST(ModificaInCorso, ZonaRiformataSenzaInterruzioniUnPasso) {
    Esempio e;
    e.Zona({250, 30}, {450, 230});
    const Parete prima = e.S().parete;
    const int passi = e.S().storia.UltimoAnnulla;
    e.Riforma(e.S().parete.Posizioni[0]);
    ASSERT_EQ(e.S().stato.Modo, ModoInput::ModificaZona);
    const auto& vt = e.S().stato.PosCorrente.Vertici;
    const Punto centro{(vt[0].X + vt[2].X) / 2, (vt[0].Y + vt[2].Y) / 2};
    const Punto su{centro.X, centro.Y + 30};
    e.t.Premi(centro);
    e.t.Muovi(su);
    e.t.Rilascia(su);
    ASSERT_EQ(e.S().stato.Modo, ModoInput::ModificaZona);
    e.t.macchina->TastoInvio();
    EXPECT_EQ(e.S().stato.Modo, ModoInput::Inattivo);
    EXPECT_EQ(e.S().storia.UltimoAnnulla, passi + 1);
    ASSERT_EQ(e.S().parete.UltPosizione, 0);
    // Within a pixel of the 30 cm drawn.
    EXPECT_NEAR(e.S().parete.Posizioni[0].YMin, prima.Posizioni[0].YMin + 30, 2.0f);
    e.Annulla();
    EXPECT_TRUE(StessoProgetto(e.S().parete, prima));
}

TEST(ModificaInCorso, RipresaDiOgniModo) {
    using namespace ModoInput;
    const struct {
        int modo;
        int ripresa;
    } casi[] = {
        {SecondoPuntoQuota(QuotaOrizzontale), QuotaOrizzontale},
        {LineaQuota(QuotaOrizzontale), QuotaOrizzontale},
        {SecondoPuntoQuota(QuotaVerticale), QuotaVerticale},
        {LineaQuota(QuotaAllineata), QuotaAllineata},
        {QuotaturaContinuaPunto, QuotaturaContinua},
        {SpostaQuotaInCorso, SpostaQuota},
        {ModificaZona, Inattivo},
        {TrascinaAngoloZona, Inattivo},
        {TrascinaZona, Inattivo},
        {TrascinaCentroEtichetta, SpostaEtichetta},
        {TrascinaRichiamoEtichetta, SpostaEtichetta},
        {SpostaSezioneInCorso, SpostaSezione},
        {NuovaSezioneInCorso, Inattivo},
        // Modes that hold no edit in progress, or one whose release takes a
        // step of its own from the design as it then is.
        {Inattivo, -1},
        {QuotaOrizzontale, -1},
        {QuotaturaContinua, -1},
        {NuovaZonaInCorso, -1},
        {NuovoSolaioInCorso, -1},
        {NuovaPareteInCorso, -1},
    };
    for (const auto& caso : casi) EXPECT_EQ(RipresaModificaInCorso(caso.modo), caso.ripresa) << caso.modo;
}

TEST(ModificaInCorso, ChiusaSoloSeScaduta) {
    Sessione s;
    s.stato.Modo = ModoInput::SpostaQuotaInCorso;
    s.stato.QuotaSelezionata = 3;
    IniziaModificaInCorso(s);
    EXPECT_FALSE(ChiudiModificaScaduta(s));
    EXPECT_EQ(s.stato.Modo, ModoInput::SpostaQuotaInCorso);
    EXPECT_EQ(s.stato.QuotaSelezionata, 3);

    ModificaSenzaPasso(s.storia);  // another change, made meanwhile
    EXPECT_TRUE(ChiudiModificaScaduta(s));
    EXPECT_EQ(s.stato.Modo, ModoInput::SpostaQuota);
    EXPECT_EQ(s.stato.QuotaSelezionata, -1);
    EXPECT_FALSE(ChiudiModificaScaduta(s));  // nothing in progress now
}

}  // namespace
