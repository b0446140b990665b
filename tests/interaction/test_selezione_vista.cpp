/*
 * Tests how DerivaStatoVista turns the mode, side and direction selectors into the view state, map
 * type, current view, active side, wall extent and colour range, and how that range is then
 * checked and kept. A fixture wall with two counted nodes supplies the required-area and excess
 * statistics, and a sentinel state shows which fields a call leaves alone. ApplicaScala checks the
 * two typed boxes as one range through ControllaScala and reports each refusal in the registered
 * window. ScalaImpostata marks a typed range, which SeguiDatiScala keeps across data changes until
 * ScalaDefault restores the data's range; choosing the map again through DerivaStatoVista also
 * replaces it. TestoScala and TestiRiquadroScala write the boxes.
 */
#include "interaction/SelezioneVista.h"

#include "FinestraRegistrata.h"
#include "design/LegendaMappa.h"
#include "drawing/Vista.h"
#include "model/Impostazioni.h"
#include "model/Parete.h"
#include "model/StatoInterfaccia.h"

#include <gtest/gtest.h>

namespace {

// Kept values show as these.
constexpr int TipoPrima = 77;
// Each sentinel differs from any value the table expects to be derived, so an expectation equal to
// one of them proves the field was left as it was.
constexpr int VistaPrima = 42;
constexpr int LatoAttivoPrima = 7;
constexpr float MaxPrima = -1.0f;
constexpr float MinPrima = -2.0f;

// The walls here are not loaded: the extents are the frames they hold.
const Impostazioni imp;
const Vista tela;
// Two distinct frames, so the Estensione check tells which one DerivaStatoVista copied: Tavola in
// mode 2 only, Pianta in every other row.
const Rettangolo Pianta{0.0f, 0.0f, 300.0f, 200.0f};
const Rettangolo Tavola{-50.0f, -80.0f, 900.0f, 400.0f};

// Required-area extremes per slot; two nodes whose missing areas give, by
// layer k, the excess ranges 1-5, 3-7, 0-2 and 4-8.
Parete PareteStatistiche() {
    Parete p;
    p.EstPianta = Pianta;
    p.EstTavola = Tavola;
    // Slot i is what the required-area rows expect: map 0 takes slot 0 (10 / 1), map 2 takes slot
    // 1 (20 / 2), map 1 takes slot 2 (30 / 3) and map 3 takes slot 3 (40 / 4).
    p.MaxRichiesta = {10.0f, 20.0f, 30.0f, 40.0f};
    p.MinRichiesta = {1.0f, 2.0f, 3.0f, 4.0f};
    p.NumNodi = 2;
    // Nodi holds one entry more than NumNodi; the expected ranges are worked out from the first
    // two nodes only.
    p.Nodi.assign(3, Nodo{});
    p.Nodi[0].Mancante = {-1.0f, -2.0f, -3.0f, -4.0f};
    // Excess is the shortfall negated and floored at zero: layer 1 has -2 and 0.5, giving max 2
    // and min 0 for map 12; layer 0's -1 and -5 give 5 / 1 for map 10.
    p.Nodi[1].Mancante = {-5.0f, 0.5f, -7.0f, -8.0f};
    return p;
}

StatoInterfaccia StatoPrima() {
    // No row expects StatoVista 99, so every row's check proves the call overwrote it.
    StatoInterfaccia s;
    s.StatoVista = 99;
    s.TipoMappa = TipoPrima;
    s.VistaCorrente = VistaPrima;
    s.LatoAttivo = LatoAttivoPrima;
    s.ScalaMax = MaxPrima;
    s.ScalaMin = MinPrima;
    return s;
}

// The three selectors are set before the call and every later field is the expected result; tavola
// picks which frame Estensione must equal.
struct Riga {
    const char* nome;
    int modo, lato, direzione;
    int statoVista, tipoMappa, vista, latoAttivo;
    float max, min;
    bool tavola = false;
};

// Read across: mode 0 sets StatoVista and VistaCorrente to the side; mode 1 gives view state 14 +
// side, view 2 + side, and sets LatoAttivo. Modes 3 to 5 key the map type on side + 2 × direction
// and the view state on 2 × side + direction, e.g. side 1, direction 1 gives maps 8, 3, 13 and
// view states 9, 5, 5. Only modes 4 and 5 change the range and set view 9999; mode 3 keeps
// VistaCorrente.
const Riga Tabella[] = {
    {.nome = "DiffusaPiu", .modo = 0, .lato = 0, .direzione = 1, .statoVista = 0,
     .tipoMappa = TipoPrima, .vista = 0, .latoAttivo = LatoAttivoPrima, .max = MaxPrima, .min = MinPrima},
    {.nome = "DiffusaMeno", .modo = 0, .lato = 1, .direzione = 0, .statoVista = 1,
     .tipoMappa = TipoPrima, .vista = 1, .latoAttivo = LatoAttivoPrima, .max = MaxPrima, .min = MinPrima},
    {.nome = "IntegrativaPiu", .modo = 1, .lato = 0, .direzione = 1, .statoVista = 14,
     .tipoMappa = TipoPrima, .vista = 2, .latoAttivo = 0, .max = MaxPrima, .min = MinPrima},
    {.nome = "IntegrativaMeno", .modo = 1, .lato = 1, .direzione = 0, .statoVista = 15,
     .tipoMappa = TipoPrima, .vista = 3, .latoAttivo = 1, .max = MaxPrima, .min = MinPrima},
    {.nome = "Tavola", .modo = 2, .lato = 1, .direzione = 1, .statoVista = 17,
     .tipoMappa = TipoPrima, .vista = 5, .latoAttivo = LatoAttivoPrima, .max = MaxPrima,
     .min = MinPrima, .tavola = true},
    {.nome = "DisponiPiuDir1", .modo = 3, .lato = 0, .direzione = 0, .statoVista = 6,
     .tipoMappa = 5, .vista = VistaPrima, .latoAttivo = LatoAttivoPrima, .max = MaxPrima, .min = MinPrima},
    {.nome = "DisponiPiuDir2", .modo = 3, .lato = 0, .direzione = 1, .statoVista = 7,
     .tipoMappa = 7, .vista = VistaPrima, .latoAttivo = LatoAttivoPrima, .max = MaxPrima, .min = MinPrima},
    {.nome = "DisponiMenoDir1", .modo = 3, .lato = 1, .direzione = 0, .statoVista = 8,
     .tipoMappa = 6, .vista = VistaPrima, .latoAttivo = LatoAttivoPrima, .max = MaxPrima, .min = MinPrima},
    {.nome = "DisponiMenoDir2", .modo = 3, .lato = 1, .direzione = 1, .statoVista = 9,
     .tipoMappa = 8, .vista = VistaPrima, .latoAttivo = LatoAttivoPrima, .max = MaxPrima, .min = MinPrima},
    {.nome = "RichiestaPiuDir1", .modo = 4, .lato = 0, .direzione = 0, .statoVista = 2,
     .tipoMappa = 0, .vista = 9999, .latoAttivo = LatoAttivoPrima, .max = 10.0f, .min = 1.0f},
    {.nome = "RichiestaPiuDir2", .modo = 4, .lato = 0, .direzione = 1, .statoVista = 3,
     .tipoMappa = 2, .vista = 9999, .latoAttivo = LatoAttivoPrima, .max = 20.0f, .min = 2.0f},
    {.nome = "RichiestaMenoDir1", .modo = 4, .lato = 1, .direzione = 0, .statoVista = 4,
     .tipoMappa = 1, .vista = 9999, .latoAttivo = LatoAttivoPrima, .max = 30.0f, .min = 3.0f},
    {.nome = "RichiestaMenoDir2", .modo = 4, .lato = 1, .direzione = 1, .statoVista = 5,
     .tipoMappa = 3, .vista = 9999, .latoAttivo = LatoAttivoPrima, .max = 40.0f, .min = 4.0f},
    {.nome = "EccedenzaPiuDir1", .modo = 5, .lato = 0, .direzione = 0, .statoVista = 2,
     .tipoMappa = 10, .vista = 9999, .latoAttivo = LatoAttivoPrima, .max = 5.0f, .min = 1.0f},
    {.nome = "EccedenzaPiuDir2", .modo = 5, .lato = 0, .direzione = 1, .statoVista = 3,
     .tipoMappa = 12, .vista = 9999, .latoAttivo = LatoAttivoPrima, .max = 2.0f, .min = 0.0f},
    {.nome = "EccedenzaMenoDir1", .modo = 5, .lato = 1, .direzione = 0, .statoVista = 4,
     .tipoMappa = 11, .vista = 9999, .latoAttivo = LatoAttivoPrima, .max = 7.0f, .min = 3.0f},
    {.nome = "EccedenzaMenoDir2", .modo = 5, .lato = 1, .direzione = 1, .statoVista = 5,
     .tipoMappa = 13, .vista = 9999, .latoAttivo = LatoAttivoPrima, .max = 8.0f, .min = 4.0f},
};

}  // namespace

TEST(SelezioneVista, DerivedValuesFollowTheTable) {
    for (const Riga& r : Tabella) {
        // A fresh wall and a fresh sentinel state for each row, so no row sees another's output.
        Parete p = PareteStatistiche();
        StatoInterfaccia s = StatoPrima();
        s.ModoVista = r.modo;
        s.LatoCorrente = r.lato;
        s.DirezioneCorrente = r.direzione;
        DerivaStatoVista(s, imp, tela, p);
        EXPECT_EQ(s.StatoVista, r.statoVista) << r.nome;
        EXPECT_EQ(s.TipoMappa, r.tipoMappa) << r.nome;
        EXPECT_EQ(s.VistaCorrente, r.vista) << r.nome;
        EXPECT_EQ(s.LatoAttivo, r.latoAttivo) << r.nome;
        EXPECT_EQ(s.ScalaMax, r.max) << r.nome;
        EXPECT_EQ(s.ScalaMin, r.min) << r.nome;
        // PareteStatistiche never sets Estensione, so each match is the copy DerivaStatoVista
        // makes of the frame its mode picks.
        EXPECT_EQ(p.Estensione, r.tavola ? Tavola : Pianta) << r.nome;
        // The selectors themselves are inputs.
        EXPECT_EQ(s.ModoVista, r.modo) << r.nome;
        EXPECT_EQ(s.LatoCorrente, r.lato) << r.nome;
        EXPECT_EQ(s.DirezioneCorrente, r.direzione) << r.nome;
    }
}

TEST(SelezioneVista, ATypedRangeGivesWayWhenTheMapIsChosenAgain) {
    Parete p = PareteStatistiche();
    StatoInterfaccia s;
    // Mode 4 with the state's own default side and direction; the expected 10 / 1 is slot 0's
    // range.
    s.ModoVista = 4;
    DerivaStatoVista(s, imp, tela, p);
    FinestraRegistrata finestra;
    EXPECT_EQ(ApplicaScala(s, p, "6", "2", finestra), EsitoScala::Presa);
    EXPECT_EQ(s.ScalaMax, 6.0f);
    // Choosing the map again discards the typed 6 / 2 and puts back the data's range.
    DerivaStatoVista(s, imp, tela, p);
    EXPECT_EQ(s.ScalaMax, 10.0f);
    EXPECT_EQ(s.ScalaMin, 1.0f);
}

TEST(SelezioneVista, OnlyTheRequiredAreaAndExcessMapsHaveARange) {
    // All six modes are covered; the two that return true are the modes whose table rows change
    // ScalaMax.
    for (int modo = 0; modo <= 5; ++modo) {
        StatoInterfaccia s;
        s.ModoVista = modo;
        EXPECT_EQ(MappaConScala(s), modo == 4 || modo == 5) << modo;
    }
}

namespace {

// The range ScalaDefault should give for one map type; the sentinels mean the range must be left
// as it was.
struct RigaDefault {
    const char* nome;
    int tipoMappa;
    float max, min;
};

// Map 2 reads required slot 1 and map 11 the excess range 7 / 3, the same pairs as the main table;
// maps 7 and 14, neither a required-area nor an excess map there, leave the range alone.
const RigaDefault TabellaDefault[] = {
    {.nome = "RichiestaStrato2", .tipoMappa = 2, .max = 20.0f, .min = 2.0f},
    {.nome = "RichiestaStrato3", .tipoMappa = 3, .max = 40.0f, .min = 4.0f},
    {.nome = "EccedenzaStrato1", .tipoMappa = 11, .max = 7.0f, .min = 3.0f},
    {.nome = "EccedenzaStrato0", .tipoMappa = 10, .max = 5.0f, .min = 1.0f},
    {.nome = "MancanteTiene", .tipoMappa = 7, .max = MaxPrima, .min = MinPrima},
    {.nome = "OltreTiene", .tipoMappa = 14, .max = MaxPrima, .min = MinPrima},
};

}  // namespace

TEST(SelezioneVista, DefaultTakesTheShownLayersOwnRange) {
    const Parete p = PareteStatistiche();
    for (const RigaDefault& r : TabellaDefault) {
        StatoInterfaccia s = StatoPrima();
        s.TipoMappa = r.tipoMappa;
        // ModoVista stays at the state's default here, so the result follows from TipoMappa.
        ScalaDefault(s, p);
        EXPECT_EQ(s.ScalaMax, r.max) << r.nome;
        EXPECT_EQ(s.ScalaMin, r.min) << r.nome;
    }
}

namespace {

// The exact refusal texts; each row compares both ControllaScala's result and the window message
// against them.
constexpr char MinNonNumero[] = "Il valore di \"Min.\" non è un numero.";
constexpr char MaxNonNumero[] = "Il valore di \"Max.\" non è un numero.";
constexpr char MinNegativo[] = "Il valore di \"Min.\" non può essere negativo.";
constexpr char MaxOltre[] = "Il valore di \"Max.\" non può superare 999.99.";
constexpr char MaxNonSopra[] = "Il valore di \"Max.\" deve superare quello di \"Min.\".";

// One pair of box texts as typed, the outcome ApplicaScala must return and, for a refusal, the
// expected reason.
struct RigaRange {
    const char* nome;
    const char* testoMax;
    const char* testoMin;
    EsitoScala esito;
    const char* motivo = nullptr;  // the refusal's reason, its first line
    float max = 10.0f, min = 2.0f;  // the range after: the one in force unless taken
};

// The range in force is 10 / 2, its boxes "10.00" / "2.00".
const RigaRange TabellaRange[] = {
    {.nome = "Entrambi", .testoMax = "8", .testoMin = "1", .esito = EsitoScala::Presa,
     .max = 8.0f, .min = 1.0f},
    {.nome = "VirgolaDecimale", .testoMax = "7,25", .testoMin = "2,5",
     .esito = EsitoScala::Presa, .max = 7.25f, .min = 2.5f},
    {.nome = "MinZero", .testoMax = "5", .testoMin = "0", .esito = EsitoScala::Presa,
     .max = 5.0f, .min = 0.0f},
    // The highest the legend prints whole beside the range panel.
    {.nome = "MaxAlLimiteDellaLegenda", .testoMax = "999.99", .testoMin = "0",
     .esito = EsitoScala::Presa, .max = 999.99f, .min = 0.0f},
    {.nome = "UnCentesimoDiDifferenza", .testoMax = "3.01", .testoMin = "3",
     .esito = EsitoScala::Presa, .max = 3.01f, .min = 3.0f},
    // Nothing typed: Enter in the map, or "Range" on a nil range, says nothing.
    {.nome = "BoxInVigore", .testoMax = "10.00", .testoMin = "2.00",
     .esito = EsitoScala::Invariata},
    // The reproductions: Min 6 with Max 3 gave an upside-down range; Enter read
    // "abc" as 0 beside -5; "inf" and "nan" as 0; 1e30 printed 31-digit labels.
    {.nome = "Capovolto", .testoMax = "3", .testoMin = "6", .esito = EsitoScala::Rifiutata,
     .motivo = MaxNonSopra},
    {.nome = "MinNonNumericoMaxNegativo", .testoMax = "-5", .testoMin = "abc",
     .esito = EsitoScala::Rifiutata, .motivo = MinNonNumero},
    {.nome = "MaxInfinito", .testoMax = "inf", .testoMin = "0", .esito = EsitoScala::Rifiutata,
     .motivo = MaxNonNumero},
    {.nome = "MinNaN", .testoMax = "5", .testoMin = "nan", .esito = EsitoScala::Rifiutata,
     .motivo = MinNonNumero},
    {.nome = "MaxEnorme", .testoMax = "1e30", .testoMin = "0", .esito = EsitoScala::Rifiutata,
     .motivo = MaxOltre},
    {.nome = "MaxOltreIlFloat", .testoMax = "1e40", .testoMin = "1", .esito = EsitoScala::Rifiutata,
     .motivo = MaxOltre},
    {.nome = "MaxAppenaOltre", .testoMax = "1000", .testoMin = "0", .esito = EsitoScala::Rifiutata,
     .motivo = MaxOltre},
    {.nome = "MaxUgualeMin", .testoMax = "3", .testoMin = "3", .esito = EsitoScala::Rifiutata,
     .motivo = MaxNonSopra},
    // Ends the legend prints alike: ten labels of one value.
    {.nome = "UgualiAlleDueCifre", .testoMax = "5.004", .testoMin = "5.001",
     .esito = EsitoScala::Rifiutata, .motivo = MaxNonSopra},
    {.nome = "ZeroEZero", .testoMax = "0", .testoMin = "0", .esito = EsitoScala::Rifiutata,
     .motivo = MaxNonSopra},
    {.nome = "MinNegativo", .testoMax = "9", .testoMin = "-1", .esito = EsitoScala::Rifiutata,
     .motivo = MinNegativo},
    {.nome = "TestiNonNumerici", .testoMax = "xyz", .testoMin = "abc",
     .esito = EsitoScala::Rifiutata, .motivo = MinNonNumero},
    {.nome = "TestiVuoti", .testoMax = "", .testoMin = " ", .esito = EsitoScala::Rifiutata,
     .motivo = MinNonNumero},
    {.nome = "MaxNonNumerico", .testoMax = "xyz", .testoMin = "1",
     .esito = EsitoScala::Rifiutata, .motivo = MaxNonNumero},
};

}  // namespace

// The two boxes are one range: taken whole or refused whole with its reason.
TEST(SelezioneVista, RangeAndEnterCheckTheTwoBoxesAsOneRange) {
    const Parete p = PareteStatistiche();
    for (const RigaRange& r : TabellaRange) {
        StatoInterfaccia s;
        s.ScalaMax = 10.0f;
        s.ScalaMin = 2.0f;
        FinestraRegistrata finestra;
        // Invariata, for boxes that read as the range in force, keeps the range and opens no
        // message.
        EXPECT_EQ(ApplicaScala(s, p, r.testoMax, r.testoMin, finestra), r.esito) << r.nome;
        EXPECT_EQ(s.ScalaMax, r.max) << r.nome;
        EXPECT_EQ(s.ScalaMin, r.min) << r.nome;
        // Only a taken range sets ScalaImpostata; refused and unchanged pairs leave it false.
        EXPECT_EQ(s.ScalaImpostata, r.esito == EsitoScala::Presa) << r.nome;
        // ControllaScala alone gives the same reason without touching any state. The rows fix part
        // of its order: the number checks come first, Min's before Max's ("xyz" beside "abc"
        // blames Min); 1e40, past float, is still reported as over 999.99; and Max must exceed Min
        // as the legend prints both, so 5.004 over 5.001 fails.
        EXPECT_EQ(ControllaScala(r.testoMax, r.testoMin).value_or(""), r.motivo ? r.motivo : "")
            << r.nome;
        if (r.motivo) {
            // One message per refusal: a warning titled "Attenzione!" with the reason, then a line
            // saying the range in force stays.
            ASSERT_EQ(finestra.Eventi.size(), 1u) << r.nome;
            EXPECT_EQ(finestra.Eventi[0], std::string("Messaggio[Attenzione!|esclamazione] ") +
                                              r.motivo +
                                              "\nL'intervallo in vigore resta invariato.")
                << r.nome;
        } else {
            EXPECT_TRUE(finestra.Eventi.empty()) << r.nome;
        }
    }
}

// Whatever the check takes, the legend prints beside the range panel.
TEST(SelezioneVista, NoRangeTakenGoesBeyondWhatTheLegendPrints) {
    // MassimoScalaLegenda is the ceiling: written by TestoScala it reads "999.99" and is accepted,
    // while 999.995, half a cent above it, is refused.
    EXPECT_EQ(TestoScala(MassimoScalaLegenda), "999.99");
    EXPECT_FALSE(ControllaScala(TestoScala(MassimoScalaLegenda), "0").has_value());
    EXPECT_TRUE(ControllaScala("999.995", "0").has_value());
}

TEST(SelezioneVista, BoxesAreWrittenWithAPointAndTwoDecimals) {
    // Two decimals with a point, though the boxes also accept a comma on input; 12.345 is rounded
    // to 12.35, not cut to 12.34.
    EXPECT_EQ(TestoScala(2.5f), "2.50");
    EXPECT_EQ(TestoScala(0.0f), "0.00");
    EXPECT_EQ(TestoScala(12.345f), "12.35");
}

TEST(SelezioneVista, ARangeNotTypedFollowsTheDataAfterAChange) {
    Parete p = PareteStatistiche();
    StatoInterfaccia s;
    s.ModoVista = 5;  // excess, layer 0: 1-5
    DerivaStatoVista(s, imp, tela, p);
    ASSERT_EQ(s.ScalaMax, 5.0f);
    // Node 1's layer-0 shortfall goes from -5 to -9, so the untyped range should widen to 9 / 1
    // while the flag stays clear.
    p.Nodi[1].Mancante[0] = -9.0f;
    SeguiDatiScala(s, p);
    EXPECT_EQ(s.ScalaMax, 9.0f);
    EXPECT_EQ(s.ScalaMin, 1.0f);
    EXPECT_FALSE(s.ScalaImpostata);
}

TEST(SelezioneVista, ATypedRangeStaysThroughChangesUntilDefault) {
    Parete p = PareteStatistiche();
    StatoInterfaccia s;
    s.ModoVista = 5;
    DerivaStatoVista(s, imp, tela, p);
    FinestraRegistrata finestra;
    // The typed 6 / 2 sets the flag, so the data change that follows is ignored.
    ASSERT_EQ(ApplicaScala(s, p, "6", "2", finestra), EsitoScala::Presa);
    EXPECT_TRUE(s.ScalaImpostata);
    p.Nodi[1].Mancante[0] = -9.0f;
    SeguiDatiScala(s, p);
    EXPECT_EQ(s.ScalaMax, 6.0f);
    EXPECT_EQ(s.ScalaMin, 2.0f);
    // ScalaDefault clears the flag and takes the current data's 9 / 1; from then on changes are
    // followed again: -4 beside node 0's -1 gives max 4.
    ScalaDefault(s, p);
    EXPECT_FALSE(s.ScalaImpostata);
    EXPECT_EQ(s.ScalaMax, 9.0f);
    p.Nodi[1].Mancante[0] = -4.0f;
    SeguiDatiScala(s, p);
    EXPECT_EQ(s.ScalaMax, 4.0f);
}

TEST(SelezioneVista, ARefusedRangeIsNotTheEngineers) {
    Parete p = PareteStatistiche();
    StatoInterfaccia s;
    s.ModoVista = 5;
    DerivaStatoVista(s, imp, tela, p);
    FinestraRegistrata finestra;
    // Both boxes are bad; after the refusal the flag stays false, so the range is still the data's
    // own.
    EXPECT_EQ(ApplicaScala(s, p, "abc", "-1", finestra), EsitoScala::Rifiutata);
    EXPECT_FALSE(s.ScalaImpostata);
}

TEST(SelezioneVista, OnlyAShownMapWithARangeFollowsTheData) {
    Parete p = PareteStatistiche();
    // Modes 0 to 3 carry no range, so SeguiDatiScala leaves the sentinel range untouched.
    for (int modo : {0, 1, 2, 3}) {
        StatoInterfaccia s = StatoPrima();
        s.ModoVista = modo;
        SeguiDatiScala(s, p);
        EXPECT_EQ(s.ScalaMax, MaxPrima) << modo;
        EXPECT_EQ(s.ScalaMin, MinPrima) << modo;
    }
}

TEST(SelezioneVista, AWallWithoutNodesHasNoRange) {
    Parete p = PareteStatistiche();
    // Both NumNodi and Nodi are emptied, leaving no node to measure.
    p.NumNodi = 0;
    p.Nodi.clear();
    for (int modo : {4, 5}) {
        StatoInterfaccia s = StatoPrima();  // the range of a previous wall
        s.ModoVista = modo;
        DerivaStatoVista(s, imp, tela, p);
        // The previous wall's sentinels give way to 0 / 0, and the boxes come out as an empty
        // TestiScala rather than "0.00".
        EXPECT_EQ(s.ScalaMax, 0.0f) << modo;
        EXPECT_EQ(s.ScalaMin, 0.0f) << modo;
        EXPECT_EQ(TestiRiquadroScala(s, p), TestiScala{}) << modo;
    }
    // With nodes present the boxes are written from the state: the set max 2.5 and the state's
    // default min as "0.00".
    StatoInterfaccia s;
    s.ScalaMax = 2.5f;
    EXPECT_EQ(TestiRiquadroScala(s, PareteStatistiche()), (TestiScala{.Max = "2.50", .Min = "0.00"}));
}
