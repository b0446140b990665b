/*
 * Tests the perimeter editor: loading a wall perimeter into the interface state, typing
 * coordinates, clicks that select a vertex or propose a point, grid snapping, inserting and
 * deleting vertices, and assigning the edited polygon back to the wall. The state keeps a pool of
 * distinct points and an order list of indices into it, with UltVerticeLista as the last listed
 * index. CaricaEditorPerimetro fills that state, and AssegnaCoordinate, ClickVertice,
 * InserisciVertice and EliminaVertice change it. AssegnaPerimetro then writes it back as one undo
 * step and sets ModificaPoligono to 0. A recorded window supplies the answers to questions and
 * collects messages, and a recorded canvas collects marks.
 */
#include "interaction/ClickVertice.h"
#include "interaction/EditorPerimetro.h"

#include "design/Modifica.h"
#include "drawing/Evidenzia.h"
#include "model/CampoNumerico.h"
#include "model/Sessione.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "PareteDiProva.h"
#include "SessioneDialoghi.h"
#include "Sorteggio.h"
#include "TelaRegistrata.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// 2 px per cm, origin at the bottom-left corner of a 800 x 600 canvas.
Vista VistaProva(float xmin = 0, float ymin = 0, float scala = 2, float larghezza = 800,
                 float altezza = 600) {
    Vista v;
    v.Scala = scala;
    v.AltezzaTela = altezza;
    v.LarghezzaTela = larghezza;
    v.FinXmin = xmin;
    v.FinYmin = ymin;
    // The window's far edges follow from canvas size over scale: with the defaults 800 / 2 = 400
    // cm wide and 600 / 2 = 300 cm tall, so the window spans 0..400 x 0..300 cm.
    v.FinXmax = xmin + larghezza / scala;
    v.FinYmax = ymin + altezza / scala;
    return v;
}

// A grid node's screen position in pixels. The defaulted equality compares the floats exactly, so
// the pruned search must land on the same pixel values.
struct NodoGriglia {
    float X, Y;
    bool operator==(const NodoGriglia&) const = default;
};

// The documented full loop over the whole grid of the window.
std::optional<NodoGriglia> NodoCompleto(const Impostazioni& imp, const Vista& v, float x, float y) {
    const auto inizio = [](float bordo, int passo) {
        // Rounds the edge and then truncates to a multiple of the step; integer division goes
        // toward zero, so a negative edge starts above it, e.g. -123.4 with step 7 gives -123 / 7
        // = -17, hence -119.
        return static_cast<long long>(std::nearbyint(bordo)) / passo * passo;
    };
    for (long long gx = inizio(v.FinXmin, imp.PassoGrigliaX);
         gx <= inizio(v.FinXmax, imp.PassoGrigliaX); gx += imp.PassoGrigliaX)
        for (long long gy = inizio(v.FinYmin, imp.PassoGrigliaY);
             gy <= inizio(v.FinYmax, imp.PassoGrigliaY); gy += imp.PassoGrigliaY) {
            const float sx = XSchermo(v, static_cast<float>(gx));
            const float sy = YSchermo(v, static_cast<float>(gy));
            // Nodes are tried with x outer and y inner, so when two nodes both lie within 4 px the
            // one with the lowest x, then the lowest y, is returned; the bound is strict on each
            // axis.
            if (std::fabs(x - sx) < 4 && std::fabs(y - sy) < 4) return NodoGriglia{sx, sy};
        }
    return std::nullopt;
}

class EditorPerimetroTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 10 cm grid both ways, and the editor opened on the outer perimeter, so every fixture
        // test starts with the rectangle's four vertices listed and the first one selected.
        s.imp.PassoGrigliaX = s.imp.PassoGrigliaY = 10;
        CaricaEditorPerimetro(s, 0);
    }
    CartellaTemporanea cartella;
    // Members initialize in declaration order: the temporary folder is declared above the session,
    // so its path exists when the session is built in it.
    Sessione s = SessioneDialoghi(cartella.Percorso().string());  // 300 x 200
    FinestraRegistrata finestra;
    TelaRegistrata tela;
    Vista vista = VistaProva();
};

}  // namespace

TEST_F(EditorPerimetroTest, OpeningListsThePerimeterWithoutItsClosingRepeat) {
    const StatoInterfaccia& st = s.stato;
    EXPECT_EQ(st.ModificaPoligono, 1);
    EXPECT_EQ(TitoloEditorPerimetro(0), "Perimetro esterno");
    EXPECT_EQ(TitoloEditorPerimetro(1), "Perimetro interno");
    const std::vector<std::string> righe = RigheVertici(st);
    // The wall stores a closing repeat of the first point, but the list shows each vertex once,
    // four lines for the rectangle.
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], "  1 - X = 0.0    Y = 0.0");
    EXPECT_EQ(st.VerticeSelezionato, 0);
    EXPECT_EQ(st.Text1, (std::array<std::string, 2>{"0.0", "0.0"}));
    EXPECT_EQ(EtichettaVertice(0), "Vertice  1:");
    EXPECT_EQ(EtichettaVertice(9), "Vertice  10:");
    EXPECT_EQ(st.Modo, ModoInput::Inattivo);
}

TEST_F(EditorPerimetroTest, LinesFromTheTenthVertexLoseTheirLeadingBlank) {
    s.parete.PerimetroInterno.clear();
    // Vertices at 12.25 cm steps: vertex 9 is at 98.0, and vertex 10 at 110.25 shows as 110.3 with
    // one decimal. The closing repeat is pushed and the count excludes it.
    for (int i = 0; i < 10; ++i) s.parete.PerimetroInterno.push_back({12.25f * i, -3.0f});
    s.parete.PerimetroInterno.push_back(s.parete.PerimetroInterno[0]);
    s.parete.NumPuntiInt = 10;
    CaricaEditorPerimetro(s, 1);
    const std::vector<std::string> righe = RigheVertici(s.stato);
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe[8], "  9 - X = 98.0    Y = -3.0");
    EXPECT_EQ(righe[9], " 10 - X = 110.3    Y = -3.0");
}

TEST_F(EditorPerimetroTest, EqualPointsShareAPoolEntryYetMoveApart) {
    StatoInterfaccia& st = s.stato;
    const int prima = static_cast<int>(st.PoolVertici.size());
    // Points within the tolerance share one pool index and the pool does not grow; 300.001 is far
    // enough to get a new entry, appended at index prima.
    EXPECT_EQ(AggiungiVertice(st, {300.00005f, 200.0f}), AggiungiVertice(st, {300, 200}));
    EXPECT_EQ(static_cast<int>(st.PoolVertici.size()), prima);
    EXPECT_EQ(AggiungiVertice(st, {300.001f, 200.0f}), prima);

    // Vertices 0 and 1 at one point: moving 1 leaves 0 where it was.
    st.OrdineVertici[1] = st.OrdineVertici[0];
    SelezionaVertice(st, 1);
    // A comma decimal and a leading blank are accepted, and the boxes are rewritten with one
    // decimal afterwards.
    st.Text1 = {"12,5", " 7"};
    ASSERT_TRUE(AssegnaCoordinate(st, finestra));
    EXPECT_EQ(PuntoVertice(st, 1), (Punto{12.5f, 7.0f}));
    EXPECT_EQ(PuntoVertice(st, 0), (Punto{0, 0}));
    EXPECT_EQ(st.Text1, (std::array<std::string, 2>{"12.5", "7.0"}));
}

TEST_F(EditorPerimetroTest, ABoxWithoutANumberIsRefused) {
    StatoInterfaccia& st = s.stato;
    SelezionaVertice(st, 2);
    const std::vector<int> ordine = st.OrdineVertici;
    st.Text1 = {"abc", "5"};
    // Refusal leaves the order list untouched and shows exactly one warning.
    EXPECT_FALSE(AssegnaCoordinate(st, finestra));
    EXPECT_EQ(st.OrdineVertici, ordine);
    EXPECT_EQ(finestra.Eventi,
              (std::vector<std::string>{
                  "Messaggio[Attenzione!|esclamazione] Coordinate non valide.\nOperazione annullata."}));
    st.Text1 = {"0", "-,5"};  // zero is a number
    EXPECT_TRUE(AssegnaCoordinate(st, finestra));
    EXPECT_EQ(PuntoVertice(st, 2), (Punto{0, -0.5f}));
}

// A coordinate is kept as the reinforcement file keeps the perimeter (one
// decimal) and within the range; past it the editor says why and shows the
// vertex again. 1e9 took 8 s to apply, 1e12 never ended.
TEST_F(EditorPerimetroTest, ACoordinateIsKeptAsTheFileKeepsItAndWithinTheRange) {
    struct Caso {
        const char* nome;
        const char* x;
        const char* y;
        std::optional<Punto> spostato;  // nothing: refused
    };
    const Caso casi[] = {
        {.nome = "x 1e9", .x = "1e9", .y = "5", .spostato = std::nullopt},
        {.nome = "x 1e12", .x = "1e12", .y = "5", .spostato = std::nullopt},
        {.nome = "y past the range", .x = "5", .y = "-100000.1", .spostato = std::nullopt},
        {.nome = "both at the range", .x = "100000", .y = "-100000", .spostato = Punto{100000, -100000}},
        {.nome = "two decimals kept as one", .x = "12.34", .y = "-0.06", .spostato = Punto{12.3f, -0.1f}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FinestraRegistrata f;
        CaricaEditorPerimetro(s, 0);
        StatoInterfaccia& st = s.stato;
        SelezionaVertice(st, 2);
        const std::vector<int> ordine = st.OrdineVertici;
        const std::array<std::string, 2> vertice = st.Text1;
        st.Text1 = {c.x, c.y};
        EXPECT_EQ(AssegnaCoordinate(st, f), c.spostato.has_value());
        if (c.spostato) {
            EXPECT_EQ(PuntoVertice(st, 2), *c.spostato);
            EXPECT_TRUE(f.Eventi.empty());
            continue;
        }
        EXPECT_EQ(st.OrdineVertici, ordine);
        EXPECT_EQ(st.Text1, vertice);
        EXPECT_EQ(f.Messaggi(), std::vector<std::string>{MessaggioFuoriCampo()});
    }
}

TEST_F(EditorPerimetroTest, ClicksPickTheLowerVertexOrProposeAPoint) {
    StatoInterfaccia& st = s.stato;
    // Vertex 3 at (300, 0) and vertex 2 moved beside it: both within 4 px.
    SelezionaVertice(st, 2);
    st.Text1 = {"301", "0"};
    ASSERT_TRUE(AssegnaCoordinate(st, finestra));
    const float x = XSchermo(vista, 300.5f), y = YSchermo(vista, 0);
    EXPECT_EQ(ClickVertice(st, s.imp, vista, tela, 1, x, y), EsitoClickVertice::Selezionato);
    EXPECT_EQ(st.VerticeSelezionato, 2);

    struct Caso {
        const char* nome;
        float x, y;
        int griglia;
        EsitoClickVertice esito;
        std::array<std::string, 2> testo;
    };
    for (const Caso& c : {
             // Screen (4, 600) is world (2, 0); vertex 0 sits at screen (0, 600), exactly 4 px
             // off, which is not near, so the point itself is proposed.
             Caso{.nome = "4 px: nessun vertice, griglia spenta", .x = 4, .y = 600, .griglia = 0,
                  .esito = EsitoClickVertice::Proposto, .testo = {"2.0", "0.0"}},
             Caso{.nome = "griglia accesa senza nodo", .x = 50, .y = 590, .griglia = 1,
                  .esito = EsitoClickVertice::Nulla, .testo = {"a", "b"}},
             Caso{.nome = "griglia accesa, nodo", .x = 58, .y = 563, .griglia = 1,
                  .esito = EsitoClickVertice::Proposto, .testo = {"30.0", "20.0"}},
         }) {
        st.SnapGriglia = c.griglia;
        st.Text1 = {"a", "b"};
        EXPECT_EQ(ClickVertice(st, s.imp, vista, tela, 1, c.x, c.y), c.esito) << c.nome;
        if (c.esito != EsitoClickVertice::Nulla) EXPECT_EQ(st.Text1, c.testo) << c.nome;
        else EXPECT_EQ(st.Text1, (std::array<std::string, 2>{"a", "b"})) << c.nome;
        EXPECT_EQ(st.VerticeSelezionato, 2) << c.nome;
    }
    // With no polygon in editing, a click on a vertex does nothing.
    st.ModificaPoligono = 0;
    EXPECT_EQ(ClickVertice(st, s.imp, vista, tela, 1, x, y), EsitoClickVertice::Nulla);
}

TEST_F(EditorPerimetroTest, AMoveMarksTheNodeAndAPressStoresIt) {
    StatoInterfaccia& st = s.stato;
    // The last argument tells a move (0), which only marks the node, from a press (1), which
    // stores it.
    EXPECT_TRUE(AgganciaGriglia(st, s.imp, vista, tela, 58, 563, 0));
    EXPECT_EQ(st.SnapTrovato, 0);
    const auto marchi = tela.DelloStrato(StratoTela::Transitorio);
    ASSERT_EQ(marchi.size(), 1u);
    // The mark is a 4 px square around the node (60, 560), drawn on the transient layer.
    EXPECT_EQ(marchi[0].Valori, (std::vector<float>{58, 558, 62, 562}));
    EXPECT_EQ(marchi[0].Colore, ColoreMagenta);
    EXPECT_EQ(marchi[0].Spessore, 3);
    EXPECT_TRUE(AgganciaGriglia(st, s.imp, vista, tela, 58, 563, 1));
    EXPECT_TRUE(tela.DelloStrato(StratoTela::Transitorio).empty());  // cleared, no mark
    EXPECT_EQ(st.SnapTrovato, 1);
    // The stored snap is in screen pixels, not in cm.
    EXPECT_EQ(st.XSnap, 60.0f);
    EXPECT_EQ(st.YSnap, 560.0f);
    EXPECT_FALSE(AgganciaGriglia(st, s.imp, vista, tela, 50, 590, 1));
    EXPECT_EQ(st.SnapTrovato, 0);
}

TEST_F(EditorPerimetroTest, ThePrunedGridSearchFindsTheNodeOfTheFullLoop) {
    struct Caso {
        const char* nome;
        Vista vista;
        int passoX, passoY;
    };
    // Views chosen to stress the search: windows across or below the origin, steps below one
    // pixel, high zoom and large uneven steps.
    for (const Caso& c : {
             Caso{.nome = "origine in basso a sinistra", .vista = VistaProva(0, 0, 2, 400, 300),
                  .passoX = 10, .passoY = 10},
             Caso{.nome = "finestra a cavallo dell'origine", .vista = VistaProva(-123.4f, -77.7f),
                  .passoX = 7, .passoY = 3},
             Caso{.nome = "tutta negativa, passo 1 a 3 px", .vista = VistaProva(-500.3f, -400.6f, 3, 200, 150),
                  .passoX = 1, .passoY = 1},
             Caso{.nome = "ingrandita", .vista = VistaProva(12.5f, 40.25f, 37.3f, 300, 200), .passoX = 1,
                  .passoY = 2},
             Caso{.nome = "passo 1 cm sotto il pixel", .vista = VistaProva(-321.7f, 55.5f, 0.4f, 60, 40),
                  .passoX = 1, .passoY = 1},
             Caso{.nome = "lontana, passo grande", .vista = VistaProva(-1234.5f, 987.6f, 0.5f),
                  .passoX = 50, .passoY = 500},
         }) {
        s.imp.PassoGrigliaX = c.passoX;
        s.imp.PassoGrigliaY = c.passoY;
        int trovati = 0;
        const Vista& v = c.vista;
        // The sweep starts just off the canvas and steps by 1.75 and 2.25 px, so points fall at
        // many offsets from the nodes; the first disagreement with the full loop stops the case.
        for (float x = -3.25f; x < v.LarghezzaTela + 5; x += 1.75f)
            for (float y = -2.5f; y < v.AltezzaTela + 5; y += 2.25f) {
                const std::optional<NodoGriglia> atteso = NodoCompleto(s.imp, c.vista, x, y);
                const bool trovato = AgganciaGriglia(s.stato, s.imp, c.vista, tela, x, y, 1);
                ASSERT_EQ(trovato, atteso.has_value()) << c.nome << " " << x << " " << y;
                if (!atteso) continue;
                ++trovati;
                ASSERT_EQ((NodoGriglia{s.stato.XSnap, s.stato.YSnap}), *atteso) << c.nome << " " << x << " " << y;
            }
        // Guards against a case where neither search finds any node, which would pass trivially.
        EXPECT_GT(trovati, 0) << c.nome;
    }
}

TEST_F(EditorPerimetroTest, AssignWritesOnlyThePerimeterItCameFromAsOneStep) {
    const Parete prima = s.parete;
    // Even an unchanged perimeter adds an undo step and closes the editor.
    AssegnaPerimetro(s, finestra);  // unchanged: still a step
    EXPECT_EQ(PassiAnnulla(s), 1);
    EXPECT_EQ(s.stato.ModificaPoligono, 0);
    EXPECT_EQ(s.parete.PerimetroEsterno, prima.PerimetroEsterno);

    CaricaEditorPerimetro(s, 0);
    SelezionaVertice(s.stato, 1);
    s.stato.Text1 = {"-10", "210"};
    ASSERT_TRUE(AssegnaCoordinate(s.stato, finestra));
    AssegnaPerimetro(s, finestra);
    EXPECT_EQ(s.parete.PerimetroEsterno[1], (Punto{-10, 210}));
    // The closing repeat is rewritten to match the edited first point.
    EXPECT_EQ(s.parete.PerimetroEsterno[4], s.parete.PerimetroEsterno[0]);
    EXPECT_EQ(s.parete.PerimetroInterno, prima.PerimetroInterno);
    EXPECT_EQ(s.parete.Contorno, prima.Contorno);
    // XminParete at -10 shows the geometry was recomputed after the write.
    EXPECT_EQ(s.parete.XminParete, -10.0f);  // the geometry tail ran
    EXPECT_EQ(PassiAnnulla(s), 2);
}

TEST_F(EditorPerimetroTest, ANewVertexCountCopiesTheEditedPolygonEverywhere) {
    StatoInterfaccia& st = s.stato;
    // The inner perimeter is marked as the one being edited before loading it, to match the
    // editor's source.
    st.PerimetroInModifica = 1;
    CaricaEditorPerimetro(s, 1);
    st.OrdineVertici.push_back(AggiungiVertice(st, {150, -20}));
    ++st.UltVerticeLista;
    // A fifth vertex changes the count, so the edited polygon is copied to the outer perimeter and
    // the contour too, each with its closing repeat (six points).
    AssegnaPerimetro(s, finestra);
    const Parete& p = s.parete;
    EXPECT_EQ(p.NumPuntiInt, 5);
    EXPECT_EQ(p.NumPuntiEst, 5);
    EXPECT_EQ(p.NumPuntiContorno, 5);
    ASSERT_EQ(p.PerimetroInterno.size(), 6u);
    EXPECT_EQ(p.PerimetroInterno[4], (Punto{150, -20}));
    EXPECT_EQ(p.PerimetroEsterno, p.PerimetroInterno);
    EXPECT_EQ(p.Contorno, p.PerimetroInterno);
}

// The hidden insert and delete, on the 300 x 200 rectangle (four vertices).
struct CasoVertici {
    const char* Nome;
    bool Inserisci;
    int Selezionato;
    bool Risposta;
    // Expected: the list of points after, the selection, the question asked.
    std::vector<Punto> Punti;
    int Selezione;
    bool Domandato;
};

// A failing row names itself in the test output.
void PrintTo(const CasoVertici& c, std::ostream* os) { *os << c.Nome; }

class VerticiNascosti : public EditorPerimetroTest,
                        public ::testing::WithParamInterface<CasoVertici> {};

TEST_P(VerticiNascosti, ChangeTheListAndTheSelection) {
    const CasoVertici& c = GetParam();
    StatoInterfaccia& st = s.stato;
    std::vector<Punto> prima;
    // Points are read through the order list and pool, which is how the editor holds them.
    for (int i = 0; i <= st.UltVerticeLista; ++i) prima.push_back(PuntoVertice(st, i));
    ASSERT_EQ(prima.size(), 4u);
    SelezionaVertice(st, c.Selezionato);
    finestra.RisposteDomande = {c.Risposta};
    if (c.Inserisci)
        (void)InserisciVertice(st, finestra);
    else
        (void)EliminaVertice(st, finestra);

    std::vector<Punto> dopo;
    for (int i = 0; i <= st.UltVerticeLista; ++i) dopo.push_back(PuntoVertice(st, i));
    // Expected points are the fixture's vertices V0-V3 and the midpoints written out.
    EXPECT_EQ(dopo, c.Punti);
    EXPECT_EQ(st.VerticeSelezionato, c.Selezione);
    // The recorded window consumes an answer when it asks, so an empty answer list means the
    // question was asked.
    EXPECT_EQ(finestra.RisposteDomande.empty(), c.Domandato);
    // The order list must stay in step with UltVerticeLista after any change.
    EXPECT_EQ(st.OrdineVertici.size(), dopo.size());
}

// The rectangle's vertices as the fixture lays them (checked by the first row).
const Punto V0{0, 0}, V1{0, 200}, V2{300, 200}, V3{300, 0};

INSTANTIATE_TEST_SUITE_P(
    EditorPerimetroTest, VerticiNascosti,
    ::testing::Values(
        // After the last vertex the new one halves the closing side (3 -> 0).
        CasoVertici{.Nome = "InserisciDopoUltimo", .Inserisci = true, .Selezionato = 3,
                    .Risposta = true, .Punti = {V0, V1, V2, V3, {150, 0}}, .Selezione = 4,
                    .Domandato = true},
        // (0, 0) and (0, 200): halfway is (0, 100).
        CasoVertici{.Nome = "InserisciDopoPrimo", .Inserisci = true, .Selezionato = 0,
                    .Risposta = true, .Punti = {V0, {0, 100}, V1, V2, V3}, .Selezione = 1,
                    .Domandato = true},
        CasoVertici{.Nome = "InserisciNo", .Inserisci = true, .Selezionato = 1,
                    .Risposta = false, .Punti = {V0, V1, V2, V3}, .Selezione = 1,
                    .Domandato = true},
        // The last-but-one goes, the last stays; the previous one is selected.
        CasoVertici{.Nome = "EliminaPenultimo", .Inserisci = false, .Selezionato = 2,
                    .Risposta = true, .Punti = {V0, V1, V3}, .Selezione = 1,
                    .Domandato = true},
        // No still moves the selection back.
        CasoVertici{.Nome = "EliminaNo", .Inserisci = false, .Selezionato = 2,
                    .Risposta = false, .Punti = {V0, V1, V2, V3}, .Selezione = 1,
                    .Domandato = true},
        CasoVertici{.Nome = "EliminaPrimoSelezioneResta", .Inserisci = false,
                    .Selezionato = 0, .Risposta = true, .Punti = {V1, V2, V3},
                    .Selezione = 0, .Domandato = true}),
    [](const ::testing::TestParamInfo<CasoVertici>& info) { return info.param.Nome; });

TEST_F(EditorPerimetroTest, ThreeVerticesAreNeverDeleted) {
    // Deletion is refused at three vertices without asking: the answer given stays unconsumed.
    StatoInterfaccia& st = s.stato;
    finestra.RisposteDomande = {true};
    ASSERT_TRUE(EliminaVertice(st, finestra));  // four -> three
    finestra.RisposteDomande = {true};
    EXPECT_FALSE(EliminaVertice(st, finestra));
    EXPECT_EQ(st.UltVerticeLista, 2);
    EXPECT_EQ(finestra.RisposteDomande.size(), 1u);  // not even asked
}

TEST_F(EditorPerimetroTest, TheQuestionsNameTheVertexAndWarnOfTheOtherOutlines) {
    SelezionaVertice(s.stato, 2);
    // Both questions answered no; the messages number vertices from 1, so index 2 is "vertice 3".
    finestra.RisposteDomande = {false, false};
    (void)InserisciVertice(s.stato, finestra);
    (void)EliminaVertice(s.stato, finestra);
    const std::string avviso =
        "?\nN.B. la modifica del numero dei vertici può compromettere il corretto disegno di "
        "pareti o solai già presenti sui bordi.\nVuoi procedere ugulamente?";
    const std::string eventi = [&] {
        std::string tutto;
        // Events are joined with a separator so one search can cover all of them.
        for (const std::string& e : finestra.Eventi) tutto += e + "|";
        return tutto;
    }();
    EXPECT_NE(eventi.find("Vuoi inserire un nuovo vertice dopo il vertice 3" + avviso), std::string::npos)
        << eventi;
    EXPECT_NE(eventi.find("Vuoi eliminare il vertice 3" + avviso), std::string::npos) << eventi;
    EXPECT_NE(eventi.find("Attenzione!"), std::string::npos);
}

// Loading a perimeter files each vertex under the first pool point it
// coincides with, as adding the vertices one by one does: points repeated,
// points a hair apart on either side of the tolerance and across the cells
// the load files them in, and points far out or no number. The perimeters
// are only loaded, never checked, so any points do.
TEST(CaricaEditorPerimetro, FilesEachVertexAsAddingItAloneDoes) {
    // A fixed seed, so every run draws the same forty perimeters.
    Sorteggio c(58);
    // Steps from 0 to 0.5 cm, most packed below 0.0002 cm, to probe coincidence on both sides of
    // nearly equal distances.
    const float passi[] = {0.0f, 0.00004f, 0.00006f, 0.0000999f, 0.0001f, 0.00011f, 0.0002f, 0.5f};
    for (int prova = 0; prova < 40; ++prova) {
        SCOPED_TRACE("perimeter " + std::to_string(prova));
        std::vector<Punto> punti;
        const int n = c.Intero(3, 400);
        for (int i = 0; i < n; ++i) {
            // About one point in three is placed beside an earlier point.
            if (!punti.empty() && c.Intero(0, 2) == 0) {
                // Beside a point already there, by a step around the tolerance.
                const Punto base = punti[static_cast<std::size_t>(c.Intero(0, static_cast<int>(punti.size()) - 1))];
                const float dx = passi[c.Intero(0, 7)] * (c.Moneta() ? 1.0f : -1.0f);
                const float dy = passi[c.Intero(0, 7)] * (c.Moneta() ? 1.0f : -1.0f);
                punti.push_back({base.X + dx, base.Y + dy});
            } else if (c.Intero(0, 30) == 0) {
                const float strani[] = {1.0e30f, -3.0e38f, std::numeric_limits<float>::infinity(),
                                        std::numeric_limits<float>::quiet_NaN()};
                punti.push_back({strani[c.Intero(0, 3)], c.Tra(-10.0f, 10.0f)});
            } else {
                // On a grid of 0.0002 cm: many points on the cells' edges.
                punti.push_back({static_cast<float>(c.Intero(-50, 50)) * 0.0002f,
                                 static_cast<float>(c.Intero(-50, 50)) * 0.0002f});
            }
        }
        Sessione s;
        s.parete.PerimetroEsterno = punti;
        // The wall layout adds the closing repeat; the count excludes it.
        s.parete.PerimetroEsterno.push_back(punti.front());
        s.parete.NumPuntiEst = n;
        CaricaEditorPerimetro(s, 0);

        // The reference is built by adding the points one by one to an empty state.
        StatoInterfaccia unoAUno;
        std::vector<int> ordine;
        for (const Punto& p : punti) ordine.push_back(AggiungiVertice(unoAUno, p));
        EXPECT_EQ(s.stato.OrdineVertici, ordine);
        ASSERT_EQ(s.stato.PoolVertici.size(), unoAUno.PoolVertici.size());
        for (std::size_t k = 0; k < unoAUno.PoolVertici.size(); ++k) {
            const Punto a = s.stato.PoolVertici[k], b = unoAUno.PoolVertici[k];
            // NaN never equals itself, so X matches when both are NaN; Y is always finite here.
            EXPECT_TRUE((a.X == b.X || (std::isnan(a.X) && std::isnan(b.X))) && a.Y == b.Y) << "pool point " << k;
        }
    }
}
