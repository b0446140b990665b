#include "interaction/FormZonaDati.h"

#include "design/ArmaturaPosizioni.h"
#include "design/GeometriaZona.h"
#include "design/LeggiParete.h"
#include "design/ListaPosizioni.h"
#include "design/ListaPosizioniSelezione.h"
#include "design/Modifica.h"
#include "design/PassoZona.h"
#include "drawing/Vista.h"
#include "interaction/TestoFormZona.h"
#include "model/CampoNumerico.h"
#include "model/Direzioni.h"
#include "model/FileArmature.h"
#include "model/Geometria.h"
#include "model/Numeri.h"
#include "model/Sessione.h"
#include "model/Sovrapposizione.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "SessionePosizioni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <regex>
#include <string>

namespace {

TEST(LarghezzaSuPasso, SnapsTheRestAboveFortyPerCentUp) {
    struct Caso {
        const char* nome;
        float larghezza, passo, attesa;
    };
    const Caso casi[] = {
        {.nome = "rest 7 of 20 goes down", .larghezza = 47, .passo = 20, .attesa = 40},
        {.nome = "rest 9 of 20 goes up", .larghezza = 49, .passo = 20, .attesa = 60},
        {.nome = "rest of exactly 40 % goes down", .larghezza = 28, .passo = 20, .attesa = 20},
        {.nome = "equal to the spacing", .larghezza = 20, .passo = 20, .attesa = 20},
        {.nome = "spacing rounding to 0 divides nothing", .larghezza = 33, .passo = 0.3f, .attesa = 33},
    };
    for (const Caso& c : casi) EXPECT_FLOAT_EQ(LarghezzaSuPasso(c.larghezza, c.passo), c.attesa) << c.nome;
}

class FormZonaDati : public ::testing::Test {
protected:
    void SetUp() override {
        StatoInterfaccia& st = s.stato;
        st.PosCorrente.Tipo = 0;
        st.PosCorrente.Diametro = 12;
        st.PosCorrente.Passo = 20.0f;
        st.DirezioneAttiva = 0;
        ImpostaZonaDaPunti(st, s.parete, s.imp, 60, 40, 240, 160);
        st.IndiceCorrente = s.parete.UltPosizione + 1;
        st.Modo = ModoInput::NuovaZonaInCorso;
        st.PosAccettata = 1;
        st.DuplicaOpposto = 1;
        dati = ApriFormZona(st, s.imp);
    }
    SessionePosizioni base;
    Sessione& s = base.S;
    DatiFormZona dati;
    Vista vista;
    FinestraRegistrata finestra;
};

TEST_F(FormZonaDati, OpeningTakesTheStripFromTheCornersAndClearsTheFlags) {
    const auto& v = s.stato.PosCorrente.Vertici;
    const float anc = static_cast<float>(LunghezzaSovrapposizione(s.imp, 12, 0));
    EXPECT_FLOAT_EQ(dati.Ancoraggio, anc);
    EXPECT_FLOAT_EQ(dati.LungFerri, Distanza(v[0].X, v[0].Y, v[1].X, v[1].Y) + 2 * anc);
    EXPECT_FLOAT_EQ(dati.LarghezzaTratto, LarghezzaSuPasso(Distanza(v[1].X, v[1].Y, v[2].X, v[2].Y), 20));
    EXPECT_FLOAT_EQ(dati.XCentro, (v[0].X + v[2].X) / 2);
    EXPECT_EQ(s.stato.PosAccettata, 0);
    EXPECT_EQ(s.stato.DuplicaOpposto, 0);
    EXPECT_EQ(s.stato.ErroreOperazione, -1);
}

TEST_F(FormZonaDati, ValidationAcceptsOrPutsBackTheCurrentText) {
    struct Caso {
        const char* nome;
        int id;
        std::string testo;
        bool accettato;
        std::string motivo{};  // the message of a refusal, where the row checks it
    };
    const float anc = dati.Ancoraggio;
    // 12 mm bars in C25/30 and B450C anchor in 62 cm: two of them 124 cm.
    ASSERT_FLOAT_EQ(anc, 62.0f);
    const Caso casi[] = {
        {.nome = "diameter 5", .id = VoceZona::Diametro, .testo = "5", .accettato = false,
         .motivo = "Valore non ammesso per \"Diametro [mm]\": deve essere compreso tra 6 e 32767."},
        {.nome = "diameter 6", .id = VoceZona::Diametro, .testo = "6", .accettato = true},
        {.nome = "spacing 3.9", .id = VoceZona::Passo, .testo = "3.9", .accettato = false},
        {.nome = "spacing 4", .id = VoceZona::Passo, .testo = "4", .accettato = true},
        {.nome = "spacing 200", .id = VoceZona::Passo, .testo = "200", .accettato = true},
        {.nome = "spacing 200.1", .id = VoceZona::Passo, .testo = "200.1", .accettato = false},
        {.nome = "length below the spacing", .id = VoceZona::LungFerri, .testo = "19", .accettato = false},
        {.nome = "length of two anchorages", .id = VoceZona::LungFerri,
         .testo = std::to_string(2 * anc), .accettato = false},
        {.nome = "length above two anchorages", .id = VoceZona::LungFerri,
         .testo = std::to_string(2 * anc + 1), .accettato = true},
        {.nome = "width below the spacing", .id = VoceZona::LarghezzaTratto, .testo = "19.9", .accettato = false},
        {.nome = "width equal to the spacing", .id = VoceZona::LarghezzaTratto, .testo = "20", .accettato = true},
        {.nome = "centre as text", .id = VoceZona::XCentro, .testo = "abc", .accettato = true},
        {.nome = "centre at the range", .id = VoceZona::XCentro, .testo = "-100000", .accettato = true},
        {.nome = "X centre 1e20", .id = VoceZona::XCentro, .testo = "1e20", .accettato = false,
         .motivo = MessaggioFuoriCampo()},
        {.nome = "Y centre -1e30", .id = VoceZona::YCentro, .testo = "-1e30", .accettato = false},
        {.nome = "length at the range", .id = VoceZona::LungFerri, .testo = "100000", .accettato = true},
        {.nome = "length 1e20", .id = VoceZona::LungFerri, .testo = "1e20", .accettato = false,
         .motivo = "Valore non ammesso per \"Lunghezza ferri [cm]\": deve essere compreso tra 125 e 100000."},
        // Seen: 125, above two anchorages, was trimmed as a pick is to 120, a
        // run of -4 cm: "Ok" stored a zone turned over. A multiple of 5 now
        // stays, and the least length is the first multiple of 5 above two
        // anchorages.
        {.nome = "length trimmed to below two anchorages", .id = VoceZona::LungFerri, .testo = "124.9",
         .accettato = false},
        {.nome = "width 1e30", .id = VoceZona::LarghezzaTratto, .testo = "1e30", .accettato = false,
         .motivo = "Valore non ammesso per \"Larghezza tratto [cm]\": deve essere compreso tra 20 e "
                   "100000."},
        {.nome = "spacing kept to 3 decimals below 4", .id = VoceZona::Passo, .testo = "3.9996", .accettato = false},
    };
    for (const Caso& c : casi) {
        DatiFormZona d = dati;
        StatoInterfaccia st = s.stato;
        st.PosCorrente.Passo = 20.0f;
        std::string testo = c.testo;
        FinestraRegistrata detti;
        const EsitoVoceZona esito = ValidaVoceZona(d, st, s.imp, vista, detti, c.id, testo, "ATTUALE");
        EXPECT_EQ(esito != EsitoVoceZona::Rifiutata, c.accettato) << c.nome;
        EXPECT_EQ(testo == "ATTUALE", !c.accettato) << c.nome;
        // A refusal says why, once; the old value comes back only with it.
        EXPECT_EQ(detti.Messaggi().size(), c.accettato ? 0u : 1u) << c.nome;
        if (!c.motivo.empty()) {
            EXPECT_EQ(detti.Messaggi(), std::vector<std::string>{c.motivo}) << c.nome;
        }
    }
}

// The diameter kept is shown, and the bars are anchored with it: their run
// between the anchorages stays, their length follows. 12 mm bars anchor in
// 62 cm; 14 mm ones in 73 cm (C25/30, B450C): a length 2 x 11 cm longer.
TEST_F(FormZonaDati, DiameterRoundsHalvesToEvenAnchorsTheBarsAndSetsTheGrips) {
    struct Caso {
        const char* nome;
        std::string testo;
        int diametro;
        std::string mostrato;
        float ancoraggio;
    };
    const Caso casi[] = {
        {.nome = "decimal comma", .testo = "12,5", .diametro = 12, .mostrato = " 12", .ancoraggio = 62.0f},
        {.nome = "half to even", .testo = "13.5", .diametro = 14, .mostrato = " 14", .ancoraggio = 73.0f},
    };
    const DatiFormZona aperto = dati;
    ASSERT_FLOAT_EQ(aperto.Ancoraggio, 62.0f);
    for (const Caso& c : casi) {
        DatiFormZona d = aperto;
        std::string t = c.testo;
        s.stato.MostraManiglie = 0;
        EXPECT_EQ(ValidaVoceZona(d, s.stato, s.imp, vista, finestra, VoceZona::Diametro, t, ""),
                  EsitoVoceZona::DiametroCambiato)
            << c.nome;
        EXPECT_EQ(s.stato.PosCorrente.Diametro, c.diametro) << c.nome;
        EXPECT_EQ(t, c.mostrato) << c.nome;
        EXPECT_FLOAT_EQ(d.Ancoraggio, c.ancoraggio) << c.nome;
        EXPECT_FLOAT_EQ(d.LungFerri - 2 * d.Ancoraggio, aperto.LungFerri - 2 * aperto.Ancoraggio) << c.nome;
        EXPECT_EQ(s.stato.MostraManiglie, 1) << c.nome;
    }
    EXPECT_FLOAT_EQ(s.stato.XMedio, (s.stato.XA + s.stato.XB) / 2);
}

// Every accepted value reads back as the dialog keeps it, in the dialog's
// form: what is stored, not what was typed.
TEST_F(FormZonaDati, AnAcceptedValueShowsWhatIsKept) {
    struct Caso {
        const char* nome;
        int id;
        std::string testo;
        std::string mostrato;
    };
    const Caso casi[] = {
        {.nome = "spacing to one decimal", .id = VoceZona::Passo, .testo = "12.3456", .mostrato = "12.3"},
        {.nome = "centre with a comma", .id = VoceZona::XCentro, .testo = "150,55", .mostrato = "150.6"},
        {.nome = "centre as text", .id = VoceZona::YCentro, .testo = "abc", .mostrato = "0.0"},
        {.nome = "length", .id = VoceZona::LungFerri, .testo = "400", .mostrato = "400.0"},
        {.nome = "width", .id = VoceZona::LarghezzaTratto, .testo = " 60.04", .mostrato = "60.0"},
        // Snapped to the 20 cm spacing as "Ok" takes it: 47 = 2 x 20 + 7,
        // the rest not above 8.
        {.nome = "width snapped to the spacing", .id = VoceZona::LarghezzaTratto, .testo = "47",
         .mostrato = "40.0"},
        {.nome = "twin", .id = VoceZona::DuplicaOpposto, .testo = "true", .mostrato = "1"},
    };
    for (const Caso& c : casi) {
        DatiFormZona d = dati;
        StatoInterfaccia st = s.stato;
        std::string t = c.testo;
        EXPECT_EQ(ValidaVoceZona(d, st, s.imp, vista, finestra, c.id, t, "ATTUALE"), EsitoVoceZona::Accettata)
            << c.nome;
        EXPECT_EQ(t, c.mostrato) << c.nome;
        EXPECT_EQ(t, TestoVoceZona(c.id, d, st)) << c.nome;
    }
}

TEST_F(FormZonaDati, TheTwinItemOnlyForANewZoneOfTwoFacesOutsideTheFaceCopy) {
    struct Caso {
        const char* nome;
        int maglia, indice, modo;
        bool presente;
    };
    const int nuovo = s.parete.UltPosizione + 1;
    const Caso casi[] = {
        {.nome = "new zone", .maglia = 0, .indice = nuovo, .modo = 33, .presente = true},
        {.nome = "single mesh", .maglia = -1, .indice = nuovo, .modo = 33, .presente = false},
        {.nome = "existing position", .maglia = 0, .indice = nuovo - 1, .modo = 34, .presente = false},
        {.nome = "face copy", .maglia = 0, .indice = nuovo, .modo = 450, .presente = false},
    };
    for (const Caso& c : casi) {
        s.parete.MagliaUnica = c.maglia;
        s.stato.IndiceCorrente = c.indice;
        s.stato.Modo = c.modo;
        const auto voci = VociFormZona(dati, s.parete, s.stato);
        EXPECT_EQ(voci.back().Id == VoceZona::DuplicaOpposto, c.presente) << c.nome;
        EXPECT_EQ(voci.size(), c.presente ? 7u : 6u) << c.nome;
    }
}

TEST_F(FormZonaDati, OkRebuildsTheZoneAboutTheCentreAndAcceptsIt) {
    dati.XCentro = 150;
    dati.YCentro = 100;
    OkFormZona(dati, s, finestra);
    const PosizioneArm& p = s.stato.PosCorrente;
    EXPECT_EQ(s.stato.PosAccettata, 1);
    EXPECT_EQ(s.stato.Modo, ModoInput::Inattivo);
    EXPECT_EQ(s.stato.ErroreOperazione, 0);
    EXPECT_NEAR((p.XMin + p.XMax) / 2, 150, 3);
    EXPECT_NEAR((p.YMin + p.YMax) / 2, 100, 3);
    // Direction 1 runs its bars along y here: the strip lies across x.
    EXPECT_NEAR(p.XMax - p.XMin, dati.LarghezzaTratto, 1);
    EXPECT_NEAR(p.YMax - p.YMin + 2 * dati.Ancoraggio, dati.LungFerri, 1);
    EXPECT_TRUE(finestra.Eventi.empty());
}

// A centre within the range whose zone reaches past it: the file could not
// keep the corners, so "Ok" refuses it and leaves the zone as it was.
TEST_F(FormZonaDati, OkRefusesAZoneWhoseCornersLeaveTheRange) {
    const PosizioneArm prima = s.stato.PosCorrente;
    dati.XCentro = 99990;
    OkFormZona(dati, s, finestra);
    EXPECT_EQ(s.stato.PosAccettata, 0);
    EXPECT_EQ(s.stato.Modo, ModoInput::Inattivo);
    EXPECT_EQ(s.stato.PosCorrente, prima);
    EXPECT_EQ(finestra.Messaggi(), std::vector<std::string>{MessaggioFuoriCampo()});
}

TEST_F(FormZonaDati, OkWithOneBarWarnsAndDoesNotAccept) {
    s.stato.PosCorrente.Passo = dati.LarghezzaTratto + 1;
    const std::string rtf = TestoFormZona(dati, s);
    EXPECT_NE(rtf.find("Errore: passo > larghezza!"), std::string::npos);
    OkFormZona(dati, s, finestra);
    EXPECT_EQ(s.stato.PosAccettata, 0);
    EXPECT_EQ(s.stato.ErroreOperazione, 0);
    ASSERT_EQ(finestra.Eventi.size(), 1u);
    EXPECT_NE(finestra.Eventi[0].find("La larghezza del tratto di armatura integrativa è minore del passo!"),
              std::string::npos);
}

TEST_F(FormZonaDati, TheReportBalancesTheAreaAndNamesTheFace) {
    // 12 mm at 20 cm: 5.65 cm2/m.
    s.stato.AreaRichiestaMax = AreaBarra(12) * 100.0f / 20.0f;
    s.stato.AreaRichiestaMedia = 1.0f;
    s.stato.IndiceCorrente = 2;
    std::string rtf = TestoFormZona(dati, s);
    EXPECT_NE(rtf.find(" Armatura n. 3, lato +,dir.1"), std::string::npos);
    EXPECT_NE(rtf.find(" Ø 12/ 20   (5.65 cmq/m)  "), std::string::npos);
    EXPECT_NE(rtf.find("Mancano: 0.0"), std::string::npos);
    EXPECT_NE(rtf.find(" Richiesta media: 1.0 cmq/mq  (In eccesso: 4.65 cmq/m)\\par "), std::string::npos);
    s.parete.MagliaUnica = -1;
    rtf = TestoFormZona(dati, s);
    EXPECT_NE(rtf.find(" Armatura n. 3, dir.1"), std::string::npos);
}

TEST_F(FormZonaDati, RecomputeSpacingAndEditThePerimeter) {
    s.stato.AreaRichiestaMax = 0.0f;
    RicalcolaPassoZona(s.stato, s.imp, dati);
    EXPECT_FLOAT_EQ(s.stato.PosCorrente.Passo, s.imp.PassoMaxIntegrativa);
    ModificaPerimetroZona(s, vista);
    EXPECT_EQ(s.stato.Modo, ModoInput::ModificaZona);
    EXPECT_EQ(s.stato.NuovoElemento, 1);
    EXPECT_EQ(s.stato.ErroreOperazione, -1);
    EXPECT_FLOAT_EQ(s.stato.XA, XSchermo(vista, s.stato.PosCorrente.Vertici[0].X));
}

}  // namespace

namespace {

// A typed diameter against the 16-bit field of the reinforcement file.
struct CasoDiametro {
    const char* nome;
    const char* testo;
    int atteso;  // 0: refused, the text put back and the diameter kept
};

void PrintTo(const CasoDiametro& c, std::ostream* os) { *os << c.nome; }

const CasoDiametro CasiDiametro[] = {
    {.nome = "Diametro32767", .testo = "32767", .atteso = 32767},
    {.nome = "Diametro32767e4", .testo = "32767,4", .atteso = 32767},
    {.nome = "Diametro32767e5", .testo = "32767.5", .atteso = 0},
    {.nome = "Diametro32768", .testo = "32768", .atteso = 0},
    {.nome = "Diametro40000", .testo = "40000", .atteso = 0},
    {.nome = "DiametroOltre2alla31", .testo = "3e9", .atteso = 0},
    {.nome = "DiametroMassimoFloat", .testo = "1e39", .atteso = 0},
};

class DiametroZona : public FormZonaDati, public testing::WithParamInterface<CasoDiametro> {};

// What the dialog accepts, the zone stored and the reinforcement file read
// back keep; what the file could not hold is refused like any other value.
TEST_P(DiametroZona, DentroIlCampoDelFileORifiutato) {
    const CasoDiametro& c = GetParam();
    std::string testo = c.testo;
    const EsitoVoceZona esito =
        ValidaVoceZona(dati, s.stato, s.imp, vista, finestra, VoceZona::Diametro, testo, " 12");
    if (c.atteso == 0) {
        EXPECT_EQ(esito, EsitoVoceZona::Rifiutata);
        EXPECT_EQ(testo, " 12");
        EXPECT_EQ(s.stato.PosCorrente.Diametro, 12);
        return;
    }
    ASSERT_EQ(esito, EsitoVoceZona::DiametroCambiato);
    OkFormZona(dati, s, finestra);
    ASSERT_EQ(ConfermaPosizione(s.parete, s.stato), EsitoPosizione::Memorizzata);
    Parete riletta = s.parete;
    ASSERT_TRUE(LeggiArmatureDaTesto(riletta, TestoArmature(s.parete), "P.ARS", VersioneArmature).Riuscito());
    EXPECT_EQ(riletta.Posizioni[riletta.UltPosizione].Diametro, c.atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, DiametroZona, testing::ValuesIn(CasiDiametro),
                         [](const testing::TestParamInfo<CasoDiametro>& info) { return info.param.nome; });

// Turns the test wall's two directions to the angles a wall file gives, in
// degrees, and lays out its geometry again.
void GiraDirezioni(Sessione& s, float gradi1, float gradi2) {
    constexpr float Pi = 3.14159265f;
    s.parete.AngoloArm1 = gradi1 * Pi / 180.0f;
    s.parete.AngoloArm2 = s.parete.AngoloArm1 - gradi2 * Pi / 180.0f;
    CalcolaDirezioni(s.parete);
    CodaGeometria(s.parete, s.stato);
}

// A zone of 12 mm bars of direzione at passo picked on the canvas from (x1,
// y1) to (x2, y2), "lato +".
void PrendiZona(Sessione& s, int direzione, float passo, float x1, float y1, float x2, float y2) {
    StatoInterfaccia& st = s.stato;
    st.PosCorrente.Tipo = 0;
    st.PosCorrente.Diametro = 12;
    st.PosCorrente.Passo = passo;
    st.DirezioneAttiva = direzione;
    ImpostaZonaDaPunti(st, s.parete, s.imp, x1, y1, x2, y2);
}

}  // namespace

// On a wall whose directions are 75 and 165 degrees, a zone running past the
// wall's edge: the dialog reports the bars of the zone as "Ok" stores it
// (widened and clipped), not those of the parallelogram drawn, and the
// length to the 0.1 cm.
TEST(FormZonaDatiObliqua, TheReportCountsTheBarsOfTheStoredZone) {
    SessionePosizioni base;
    Sessione& s = base.S;
    Parete& parete = s.parete;
    GiraDirezioni(s, 75.0f, 165.0f);
    ASSERT_NEAR(parete.CosDir2, std::cos(165.0 * 3.14159265 / 180.0), 1e-5);
    CodaArmatura(parete, s.imp);

    StatoInterfaccia& st = s.stato;
    st.PosCorrente.Tipo = 0;
    st.PosCorrente.Diametro = 12;
    st.PosCorrente.Passo = 20.0f;
    st.DirezioneAttiva = 0;
    st.NuovoElemento = 1;
    ImpostaZonaDaPunti(st, parete, s.imp, 280, 120, 470, 290);
    st.IndiceCorrente = parete.UltPosizione + 1;
    st.Modo = ModoInput::NuovaZonaInCorso;
    DatiFormZona dati = ApriFormZona(st, s.imp);
    const std::string rtf = TestoFormZona(dati, s);
    std::smatch trovato;
    ASSERT_TRUE(std::regex_search(rtf, trovato, std::regex(R"(\s(\d+) barre L = \s?([0-9.]+) cm)"))) << rtf;
    const int barre = std::stoi(trovato[1]);
    const std::string lunghezza = trovato[2];
    // The parallelogram alone would give other figures.
    ASSERT_NE(barre, static_cast<int>(dati.LarghezzaTratto / 20.0f) + 1);

    FinestraRegistrata finestra;
    OkFormZona(dati, s, finestra);
    ASSERT_EQ(st.PosAccettata, 1);
    ASSERT_EQ(ConfermaPosizione(parete, st), EsitoPosizione::Memorizzata);
    ASSERT_EQ(parete.UltPosizione, 0);
    const BarreZona memorizzata = ContaBarreZona(parete, parete.Posizioni[0], parete.PoligoniPos[0]);
    EXPECT_EQ(barre, memorizzata.Numero);
    EXPECT_NEAR(std::stof(lunghezza), memorizzata.Massima, 0.05f);
    const std::size_t punto = lunghezza.find('.');
    EXPECT_TRUE(punto == std::string::npos || lunghezza.size() - punto == 2) << lunghezza;
}

// "Ok" on the values the dialog opened with keeps the zone it opened on:
// rebuilt about its centre along the wall's directions, from its corners as
// they fall, the dialog opened again reads what it showed. Built as a box
// along x and y, a zone on walls turned to 75/165 degrees grew from 260 to
// 430 cm at the first "Ok" and 530 at the second.
TEST(FormZonaDatiObliqua, OkOnTheValuesItOpenedWithKeepsTheZone) {
    struct Caso {
        const char* nome;
        bool assi = false;     // the test wall's own directions along the axes
        float gradi1, gradi2;  // else the file's angles of the two directions
        int direzione;
        float x1, y1, x2, y2;  // the corners picked
    };
    const Caso casi[] = {
        {.nome = "75/165, bars of direction 1", .gradi1 = 75, .gradi2 = 165, .direzione = 0,
         .x1 = 150, .y1 = 100, .x2 = 250, .y2 = 200},
        {.nome = "75/165, bars of direction 2", .gradi1 = 75, .gradi2 = 165, .direzione = 1,
         .x1 = 150, .y1 = 100, .x2 = 250, .y2 = 200},
        {.nome = "60/100, bars of direction 1", .gradi1 = 60, .gradi2 = 100, .direzione = 0,
         .x1 = 150, .y1 = 100, .x2 = 250, .y2 = 200},
        // A strip of 30 about x = 115.5: snapped to the whole cm, its sides
        // at 100.5 and 130.5 went to 100 and 130 (halves to even), the zone
        // moved by half a cm.
        {.nome = "axes, a centre at half a cm", .assi = true, .gradi1 = 0, .gradi2 = 0, .direzione = 0,
         .x1 = 100, .y1 = 60, .x2 = 131, .y2 = 200},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SessionePosizioni base;
        Sessione& s = base.S;
        Parete& parete = s.parete;
        if (!c.assi) GiraDirezioni(s, c.gradi1, c.gradi2);
        StatoInterfaccia& st = s.stato;
        PrendiZona(s, c.direzione, 15.0f, c.x1, c.y1, c.x2, c.y2);
        const std::vector<VoceForm> aperte = VociFormZona(ApriFormZona(st, s.imp), parete, st);
        for (int volta = 1; volta <= 2; ++volta) {
            DatiFormZona dati = ApriFormZona(st, s.imp);
            FinestraRegistrata finestra;
            OkFormZona(dati, s, finestra);
            EXPECT_EQ(VociFormZona(ApriFormZona(st, s.imp), parete, st), aperte) << "Ok " << volta;
        }
    }
}

// "Ok" on the values the dialog opened with keeps the zone also at a
// spacing of half a cm (the one proposed below 10 cm) or more: the strip
// the dialog shows is snapped again by "Ok" and must come back the same,
// and its corners must stay. Seen: at 8.5 cm a strip of 200 cm shown as
// 200.0 was stored 210 wide, opened again as 221.0, and every further "Ok"
// on the unchanged dialog widened it (230, 245, ...); at 9.5 cm the zone
// moved by 0.25 cm at every "Ok"; at 12.5 cm a strip of 600 cm grew by
// 25 cm at every "Ok".
TEST(FormZonaDatiObliqua, OkOnTheValuesItOpenedWithKeepsTheZoneAtAnySpacing) {
    struct Caso {
        const char* nome;
        bool assi = false;     // the test wall's own directions along the axes
        float gradi1, gradi2;  // else the file's angles of the two directions
        float passo;
        float x1, y1, x2, y2;  // the corners picked
    };
    const Caso casi[] = {
        {.nome = "axes, 8.5 cm", .assi = true, .gradi1 = 0, .gradi2 = 0, .passo = 8.5f,
         .x1 = 50, .y1 = 60, .x2 = 350, .y2 = 200},
        {.nome = "axes, 9.5 cm", .assi = true, .gradi1 = 0, .gradi2 = 0, .passo = 9.5f,
         .x1 = 50, .y1 = 60, .x2 = 350, .y2 = 200},
        {.nome = "axes, 12.5 cm", .assi = true, .gradi1 = 0, .gradi2 = 0, .passo = 12.5f,
         .x1 = 50, .y1 = 60, .x2 = 350, .y2 = 200},
        {.nome = "75/165, 8.5 cm", .gradi1 = 75, .gradi2 = 165, .passo = 8.5f,
         .x1 = 150, .y1 = 50, .x2 = 300, .y2 = 250},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SessionePosizioni base;
        Sessione& s = base.S;
        Parete& parete = s.parete;
        if (!c.assi) GiraDirezioni(s, c.gradi1, c.gradi2);
        StatoInterfaccia& st = s.stato;
        PrendiZona(s, 0, c.passo, c.x1, c.y1, c.x2, c.y2);
        // The zone the first "Ok" stores is the one the dialog showed.
        DatiFormZona dati = ApriFormZona(st, s.imp);
        FinestraRegistrata finestra;
        OkFormZona(dati, s, finestra);
        // The items as the grid shows them, one line.
        const auto voci = [&] {
            std::string r;
            for (const VoceForm& v : VociFormZona(ApriFormZona(st, s.imp), parete, st))
                r += std::string(r.empty() ? "" : "; ") + v.Didascalia + " " + v.Valore;
            return r;
        };
        const std::string mostrate = voci();
        const auto angoli = st.PosCorrente.Vertici;
        for (int volta = 2; volta <= 4; ++volta) {
            dati = ApriFormZona(st, s.imp);
            OkFormZona(dati, s, finestra);
            EXPECT_EQ(voci(), mostrate) << "Ok " << volta;
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(st.PosCorrente.Vertici[k].X, angoli[k].X, 0.001f) << "Ok " << volta << ", corner " << k;
                EXPECT_NEAR(st.PosCorrente.Vertici[k].Y, angoli[k].Y, 0.001f) << "Ok " << volta << ", corner " << k;
            }
        }
    }
}

// A bar length typed in the dialog is stored as it shows, and the dialog
// opened again on the zone shows it so and "Ok" keeps it. Seen with 12 mm
// bars (62 cm anchorages): 307 shows 305.0 and is stored 305 (a run of
// 181); opened again the dialog showed 300.0 and its unchanged "Ok" cut
// the zone to 300, since 305 trims again to 10 x (30.5 to a half
// downwards, 30) = 300.
TEST(FormZonaDatiObliqua, ATypedBarLengthIsShownAsStoredWhenOpenedAgain) {
    SessionePosizioni base;
    Sessione& s = base.S;
    StatoInterfaccia& st = s.stato;
    PrendiZona(s, 0, 20.0f, 100, 60, 300, 200);
    DatiFormZona dati = ApriFormZona(st, s.imp);
    FinestraRegistrata finestra;
    const Vista vista;
    std::string testo = "307";
    ASSERT_NE(ValidaVoceZona(dati, st, s.imp, vista, finestra, VoceZona::LungFerri, testo, ""),
              EsitoVoceZona::Rifiutata);
    EXPECT_EQ(testo, "305.0");
    OkFormZona(dati, s, finestra);
    const auto& v = st.PosCorrente.Vertici;
    EXPECT_NEAR(Distanza(v[0].X, v[0].Y, v[1].X, v[1].Y) + 2.0f * 62.0f, 305.0f, 0.01f);
    const auto angoli = st.PosCorrente.Vertici;
    dati = ApriFormZona(st, s.imp);
    EXPECT_EQ(TestoVoceZona(VoceZona::LungFerri, dati, st), "305.0") << "opened again";
    OkFormZona(dati, s, finestra);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(st.PosCorrente.Vertici[k].X, angoli[k].X, 0.001f) << "corner " << k;
        EXPECT_NEAR(st.PosCorrente.Vertici[k].Y, angoli[k].Y, 0.001f) << "corner " << k;
    }
}

namespace {

struct CasoProposta {
    const char* nome;
    int direzione;
    float x1, y1, x2, y2;
    float larghezza;  // of the band across the bars, cm
};

void PrintTo(const CasoProposta& c, std::ostream* os) { *os << c.nome; }

class PropostaZona : public ::testing::TestWithParam<CasoProposta> {};

}  // namespace

// A zone drawn on the sample wall and confirmed as the dialog opens: its
// proposed spacing is within the settings' largest, 30 cm, and half its band,
// the report counts two bars at least and "Ok" takes it without a word.
TEST_P(PropostaZona, TheDialogAcceptsTheProposedZone) {
    const CasoProposta& c = GetParam();
    CartellaTemporanea cartella;
    Sessione s;
    FinestraRegistrata finestra;
    ASSERT_TRUE(LeggiParete(s, PercorsoEsempio("PARETE_ESEMPIO.SET"), finestra).Riuscito());
    ASSERT_FLOAT_EQ(s.imp.PassoMaxIntegrativa, 30.0f);
    StatoInterfaccia& st = s.stato;
    st.LatoAttivo = 0;
    st.DirezioneAttiva = c.direzione;
    st.TipoMappa = 5 + 2 * c.direzione;
    st.Modo = ModoInput::NuovaZonaInCorso;
    st.NuovoElemento = 1;
    ImpostaZonaDaPunti(st, s.parete, s.imp, c.x1, c.y1, c.x2, c.y2);
    ASSERT_TRUE(CreaPosizioneDaSelezione(s, finestra, OrigineZona::Nuova, st.Modo));
    st.IndiceCorrente = s.parete.UltPosizione + 1;
    ASSERT_FLOAT_EQ(LarghezzaTrattoZona(st.PosCorrente, c.direzione), c.larghezza);
    const float passo = st.PosCorrente.Passo;
    EXPECT_LE(passo, 30.0f);
    EXPECT_LE(passo, c.larghezza / 2.0f);

    DatiFormZona dati = ApriFormZona(st, s.imp);
    EXPECT_GE(BarreZonaDaMemorizzare(dati, s).Numero, 2);
    const std::string rtf = TestoFormZona(dati, s);
    EXPECT_EQ(rtf.find("Errore: passo > larghezza!"), std::string::npos) << rtf;
    // "Ricalcola passo" proposes the same.
    RicalcolaPassoZona(st, s.imp, dati);
    EXPECT_FLOAT_EQ(st.PosCorrente.Passo, passo);

    FinestraRegistrata ok;
    OkFormZona(dati, s, ok);
    EXPECT_EQ(st.PosAccettata, 1);
    EXPECT_TRUE(ok.Messaggi().empty());
}

INSTANTIATE_TEST_SUITE_P(
    PareteDiEsempio, PropostaZona,
    ::testing::Values(
        // The reproduction: 0.1 cm2/m missing proposed 100 over a band of 140.
        CasoProposta{.nome = "VerticalBarsOverLittleMissingArea", .direzione = 0,
                     .x1 = 420, .y1 = 30, .x2 = 560, .y2 = 200, .larghezza = 140},
        // A band of 30 across horizontal bars: half of it, 15.
        CasoProposta{.nome = "NarrowBandOfHorizontalBars", .direzione = 1,
                     .x1 = 420, .y1 = 30, .x2 = 560, .y2 = 60, .larghezza = 30}),
    [](const auto& info) { return std::string(info.param.nome); });
