// The wall's outline and perimeters keep one rule wherever they are set: the
// perimeter editor refuses a polygon that crosses itself and turns one
// listed counter-clockwise, an outline edited back to the wall file's is
// the wall file's again, a band that would cross a perimeter is refused,
// and a reinforcement file's outline listed counter-clockwise opens
// clockwise. The distributed bars lie inside the faces whatever way the
// outline was listed.

#include "design/Modifica.h"
#include "design/SalvaParete.h"
#include "interaction/EditorPerimetro.h"
#include "interaction/FormSolaiDati.h"
#include "model/FileArmature.h"
#include "model/Sessione.h"

#include "ApriDalFile.h"
#include "DigitaVertice.h"
#include "ControlloCordoli.h"
#include "ControlloDiffusa.h"
#include "CordoloDiProva.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "LatoEstremo.h"
#include "PareteDiProva.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The wall file opened as the program opens it, the reinforcement tail run.
Sessione Apri(const std::string& file) {
    Sessione s;
    FinestraRegistrata finestra;
    const Esito esito = ApriDalFile(s, file, finestra);
    EXPECT_TRUE(esito.Riuscito()) << esito.Motivo;
    CodaArmatura(s.parete, s.imp);
    return s;
}

std::string Copia(const CartellaTemporanea& cartella, const std::string& origine, const std::string& nome) {
    const std::string file = (cartella.Percorso() / nome).string();
    std::filesystem::copy_file(origine, file);
    return file;
}

std::vector<float> Computo(const Parete& p) {
    return {p.LungDir1Piu, p.LungDir1Meno, p.LungDir2Piu, p.LungDir2Meno,
            p.PesoDir1Piu, p.PesoDir1Meno, p.PesoDir2Piu, p.PesoDir2Meno};
}

bool ConContorno(const Parete& p) { return TestoArmature(p).find("\r\nCONTORNO\r\n") != std::string::npos; }

// The wall saved with the program's save and opened again.
Sessione SalvataERiaperta(Sessione& s) {
    FinestraRegistrata finestra;
    const Esito salvata = SalvaParete(s, s.parete.FileCorrente, finestra);
    EXPECT_TRUE(salvata.Riuscito()) << salvata.Motivo;
    return Apri(s.parete.FileCorrente);
}

}  // namespace

namespace {

// A polygon the editor cannot assign: the vertices typed into the list of
// the wall's outer or inner perimeter, and what is told.
struct Digitato {
    int vertice;  // 0-based position in the list
    Punto p;
};

struct CasoRifiutato {
    const char* nome = "";
    const char* file = "PARETE_ESEMPIO.SET";  // a sample wall, else a fixture
    int perimetro = 0;
    std::vector<Digitato> digitati{};
    std::string messaggio{};
};

void PrintTo(const CasoRifiutato& c, std::ostream* os) { *os << c.nome; }

class EditorRifiuta : public testing::TestWithParam<CasoRifiutato> {};

}  // namespace

// Refused as a far coordinate is: told, nothing changed, no undo step, the
// editor still open on its list for the engineer to mend.
TEST_P(EditorRifiuta, DettoENienteCambiato) {
    const CasoRifiutato& caso = GetParam();
    CartellaTemporanea cartella;
    const bool esempio = std::string(caso.file) == "PARETE_ESEMPIO.SET";
    Sessione s = Apri(Copia(cartella, esempio ? PercorsoEsempio(caso.file) : PercorsoFixture(caso.file), "P.SET"));
    FinestraRegistrata finestra;
    CaricaEditorPerimetro(s, caso.perimetro);
    for (const Digitato& d : caso.digitati) DigitaVertice(s.stato, finestra, d.vertice, d.p);
    const Parete prima = s.parete;
    const StoriaAnnulla storia = s.storia;
    const std::vector<int> lista = s.stato.OrdineVertici;

    EXPECT_FALSE(AssegnaPerimetro(s, finestra));
    EXPECT_EQ(finestra.Eventi,
              std::vector<std::string>{"Messaggio[Attenzione!|esclamazione] " + caso.messaggio +
                                       "\nOperazione annullata."});
    EXPECT_TRUE(s.parete == prima);
    EXPECT_TRUE(s.storia == storia);
    EXPECT_EQ(s.stato.ModificaPoligono, 1);
    EXPECT_EQ(s.stato.OrdineVertici, lista);
}

// The sample wall's outline, clockwise: (0, 0), (0, 400), (500, 400), (500,
// 250), (800, 250), (800, 0); tests/fixtures/COPERTURA.SET's: (0, 0), (0,
// 300), (500, 300), (500, 0).
INSTANTIATE_TEST_SUITE_P(
    Casi, EditorRifiuta,
    testing::Values(
        // Seen: outer vertex 2 (0, 400) typed at x = 600 (a typo for 0) was
        // assigned without a word and left 76 of 168 distributed bars
        // outside the new outline.
        CasoRifiutato{.nome = "Vertice2DellEsempioAX600",
                      .digitati = {{1, {600, 400}}},
                      .messaggio = "Il perimetro esterno incrocia se stesso: il lato dal vertice 1 al "
                                   "vertice 2 incontra il lato dal vertice 3 al vertice 4."},
        CasoRifiutato{.nome = "VerticeSulLatoInferiore",
                      .digitati = {{3, {300, 0}}},
                      .messaggio = "Il perimetro esterno incrocia se stesso: il lato dal vertice 3 al "
                                   "vertice 4 incontra il lato dal vertice 6 al vertice 1."},
        CasoRifiutato{.nome = "DueVerticiInUnPunto",
                      .digitati = {{3, {0, 400}}},
                      .messaggio = "Il perimetro esterno passa due volte per lo stesso punto: i vertici "
                                   "2 e 4 coincidono."},
        CasoRifiutato{.nome = "TuttiSulLatoInferiore",
                      .file = "COPERTURA.SET",
                      .perimetro = 1,
                      .digitati = {{1, {100, 0}}, {2, {300, 0}}},
                      .messaggio = "Il perimetro interno non ha area: i suoi vertici stanno tutti su una "
                                   "retta."},
        // Two vertices exchanged with the count kept: the inner perimeter
        // runs the other way round from the outline it goes with.
        CasoRifiutato{.nome = "PerimetroInternoControIlContorno",
                      .file = "COPERTURA.SET",
                      .perimetro = 1,
                      .digitati = {{1, {500, 0}}, {3, {0, 300}}},
                      .messaggio = "Il perimetro interno gira in senso opposto al contorno della parete."}),
    [](const testing::TestParamInfo<CasoRifiutato>& info) { return info.param.nome; });

// Mended, the list refused is assigned.
TEST(ContornoRegola, UnPerimetroRifiutatoECorrettoEAssegnato) {
    CartellaTemporanea cartella;
    Sessione s = Apri(Copia(cartella, PercorsoEsempio("PARETE_ESEMPIO.SET"), "P.SET"));
    FinestraRegistrata finestra;
    CaricaEditorPerimetro(s, 0);
    DigitaVertice(s.stato, finestra, 1, {600, 400});
    ASSERT_FALSE(AssegnaPerimetro(s, finestra));
    DigitaVertice(s.stato, finestra, 1, {0, 420});
    EXPECT_TRUE(AssegnaPerimetro(s, finestra));
    EXPECT_EQ(s.parete.PerimetroEsterno[1], (Punto{0, 420}));
    EXPECT_EQ(s.stato.ModificaPoligono, 0);
}

// Seen on the 500 x 300 rectangle of tests/fixtures/COPERTURA.SET: outer
// vertex 1 (0, 300) deleted and the new vertex 1 typed at (0, -300) leave
// the triangle (0, 0), (0, -300), (500, 0) listed counter-clockwise. Every
// distributed bar lay 3 cm (the cover) outside the faces, 2 x 3 cm too long
// in the drawing and the bill, and the reinforcement file kept it so. Turned
// where it is set, it is the triangle entered clockwise, bar for bar.
TEST(ContornoRegola, UnTriangoloAntiorarioDallEditorEGiratoInSensoOrario) {
    CartellaTemporanea cartella;
    const std::string file = Copia(cartella, PercorsoFixture("COPERTURA.SET"), "COPERTURA.SET");
    Sessione s = Apri(file);
    FinestraRegistrata finestra;
    finestra.RisposteDomande = {true};
    CaricaEditorPerimetro(s, 0);
    SelezionaVertice(s.stato, 1);
    ASSERT_TRUE(EliminaVertice(s.stato, finestra));
    DigitaVertice(s.stato, finestra, 1, {0, -300});
    ASSERT_TRUE(AssegnaPerimetro(s, finestra));

    // Reversed as a closed array, vertex 0 stays.
    const std::vector<Punto> orario = Chiuso({{0, 0}, {500, 0}, {0, -300}});
    const Parete& p = s.parete;
    EXPECT_EQ(p.Contorno, orario);
    EXPECT_EQ(p.PerimetroEsterno, orario);
    EXPECT_EQ(p.PerimetroInterno, orario);
    const EsameDiffusa barre = EsaminaDiffusa(p, s.imp);
    EXPECT_GT(barre.Totale, 0);
    EXPECT_EQ(barre.Fuori, 0) << "of " << barre.Totale << ", first " << barre.Prima;

    // The same triangle entered clockwise: (500, 300) deleted, then the two
    // other vertices typed in turn.
    Sessione oraria = Apri(file);
    FinestraRegistrata altra;
    altra.RisposteDomande = {true};
    CaricaEditorPerimetro(oraria, 0);
    SelezionaVertice(oraria.stato, 2);
    ASSERT_TRUE(EliminaVertice(oraria.stato, altra));
    DigitaVertice(oraria.stato, altra, 1, {500, 0});
    DigitaVertice(oraria.stato, altra, 2, {0, -300});
    ASSERT_TRUE(AssegnaPerimetro(oraria, altra));
    EXPECT_EQ(TestoArmature(p), TestoArmature(oraria.parete));
    EXPECT_EQ(p.ContornoDir1, oraria.parete.ContornoDir1);
    EXPECT_EQ(p.ContornoDir2, oraria.parete.ContornoDir2);
    EXPECT_EQ(Computo(p), Computo(oraria.parete));

    // The reinforcement file keeps it clockwise, and it reopens so.
    EXPECT_NE(TestoArmature(p).find("CONTORNO\r\n 3 \r\n0.0           0.0\r\n500.0         0.0\r\n"
                                    "0.0           -300.0\r\n"),
              std::string::npos);
    const Sessione riaperta = SalvataERiaperta(s);
    EXPECT_EQ(riaperta.parete.Contorno, orario);
    EXPECT_EQ(TestoArmature(riaperta.parete), TestoArmature(s.parete));
    EXPECT_EQ(Computo(riaperta.parete), Computo(s.parete));
}

// Seen: a reinforcement file whose kept outline lists the wall's own
// rectangle counter-clockwise (its perimeters written the same way, as the
// editor left them) put the bars the cover outside the faces at every
// opening. It opens as the wall file's own outline, clockwise, with the
// bars of the wall opened alone; written again it keeps no outline.
TEST(ContornoRegola, UnContornoAntiorarioNelFileDelleArmatureSiApreInSensoOrario) {
    CartellaTemporanea cartella;
    const std::string file = Copia(cartella, PercorsoFixture("COPERTURA.SET"), "COPERTURA.SET");
    FinestraRegistrata daSola;
    Sessione sola;
    ASSERT_TRUE(ApriDalFile(sola, file, daSola).Riuscito());
    CodaArmatura(sola.parete, sola.imp);
    ASSERT_EQ(sola.parete.Contorno, Chiuso({{0, 0}, {0, 300}, {500, 300}, {500, 0}}));
    const std::string rettangolo = " 4 \r\n0.0           0.0\r\n0.0           300.0\r\n500.0         300.0\r\n"
                                   "500.0         0.0\r\n";
    const std::string antiorario = " 4 \r\n0.0           0.0\r\n500.0         0.0\r\n500.0         300.0\r\n"
                                   "0.0           300.0\r\n";
    // As written before the wall file's outline was recorded beside it.
    std::string testo = TestoArmature(sola.parete);
    testo = testo.substr(0, testo.find("CONTORNO ORIGINALE\r\n"));
    for (int perimetro = 0; perimetro < 2; ++perimetro) testo = Sostituisci(testo, rettangolo, antiorario);
    testo += "CONTORNO\r\n" + antiorario;
    cartella.Scrivi("COPERTURA.ARS", testo);

    FinestraRegistrata finestra;
    Sessione s;
    ASSERT_TRUE(ApriDalFile(s, file, finestra).Riuscito());
    CodaArmatura(s.parete, s.imp);
    EXPECT_EQ(finestra.Messaggi(), daSola.Messaggi()) << "the coverage warning alone";
    const Parete& p = s.parete;
    EXPECT_EQ(p.Contorno, sola.parete.Contorno);
    EXPECT_EQ(p.PerimetroEsterno, sola.parete.Contorno);
    EXPECT_EQ(p.PerimetroInterno, sola.parete.Contorno);
    EXPECT_EQ(p.ContornoDir1, sola.parete.ContornoDir1);
    EXPECT_EQ(Computo(p), Computo(sola.parete));
    EXPECT_EQ(EsaminaDiffusa(p, s.imp).Fuori, 0);
    EXPECT_EQ(TestoArmature(p), TestoArmature(sola.parete));
}

// Seen: vertex 1 (0, 0) of the sample wall deleted and, in a second edit,
// put back after the last vertex where it was: the outline was the wall
// file's own, started at another vertex, and "CONTORNO" was still written
// (compared vertex by vertex). It is the wall file's list again, the
// perimeters start where it does, the ring beam on the top side stands on
// it, and the design reopens as it was saved.
TEST(ContornoRegola, UnContornoRiportatoAQuelloDelFileTornaDelFile) {
    CartellaTemporanea cartella;
    Sessione s = Apri(Copia(cartella, PercorsoEsempio("PARETE_ESEMPIO.SET"), "P.SET"));
    const std::vector<Punto> delFile = s.parete.ContornoDelFile;
    ASSERT_EQ(delFile.size(), 7u);
    FinestraRegistrata finestra;
    const int alto = LatoEstremo(s.parete, -1, true);
    ASSERT_EQ(alto, 1);
    const int cordolo = MettiCordolo(s, finestra, alto);

    finestra.RisposteDomande = {true, true};
    CaricaEditorPerimetro(s, 0);
    SelezionaVertice(s.stato, 0);
    ASSERT_TRUE(EliminaVertice(s.stato, finestra));
    ASSERT_TRUE(AssegnaPerimetro(s, finestra));
    ASSERT_TRUE(ConContorno(s.parete));
    EXPECT_EQ(s.parete.Posizioni[cordolo].LatoPerimetro, 0);
    EXPECT_TRUE(CordoloSulLato(s.parete, cordolo));

    CaricaEditorPerimetro(s, 0);
    SelezionaVertice(s.stato, 4);
    ASSERT_TRUE(InserisciVertice(s.stato, finestra));
    DigitaVertice(s.stato, finestra, 5, delFile[0]);
    ASSERT_TRUE(AssegnaPerimetro(s, finestra));
    const Parete& p = s.parete;
    EXPECT_EQ(p.Contorno, delFile);
    EXPECT_EQ(p.PerimetroEsterno, delFile);
    EXPECT_EQ(p.PerimetroInterno, delFile);
    EXPECT_FALSE(ConContorno(p));
    EXPECT_EQ(p.Posizioni[cordolo].LatoPerimetro, alto);
    EXPECT_TRUE(CordoloSulLato(p, cordolo));

    const Sessione riaperta = SalvataERiaperta(s);
    EXPECT_EQ(TestoArmature(riaperta.parete), TestoArmature(p));
    EXPECT_EQ(riaperta.parete.Posizioni[cordolo].LatoPerimetro, alto);
    EXPECT_EQ(riaperta.parete.ContornoDir1, p.ContornoDir1);
    EXPECT_EQ(Computo(riaperta.parete), Computo(p));
}

// The same in one edit: deleted and put back after the last vertex, the
// outer perimeter is the outline from its vertex 2, and vertex i of it no
// longer matched vertex i of the outline. It starts where the outline does.
TEST(ContornoRegola, UnPerimetroUgualeAlContornoDaUnAltroVerticeGliCorrisponde) {
    CartellaTemporanea cartella;
    Sessione s = Apri(Copia(cartella, PercorsoEsempio("PARETE_ESEMPIO.SET"), "P.SET"));
    const Parete prima = s.parete;
    FinestraRegistrata finestra;
    finestra.RisposteDomande = {true, true};
    CaricaEditorPerimetro(s, 0);
    SelezionaVertice(s.stato, 0);
    ASSERT_TRUE(EliminaVertice(s.stato, finestra));
    SelezionaVertice(s.stato, 4);
    ASSERT_TRUE(InserisciVertice(s.stato, finestra));
    DigitaVertice(s.stato, finestra, 5, prima.Contorno[0]);
    ASSERT_TRUE(AssegnaPerimetro(s, finestra));
    EXPECT_EQ(s.parete.PerimetroEsterno, prima.PerimetroEsterno);
    EXPECT_EQ(s.parete.ContornoDir1, prima.ContornoDir1);
    EXPECT_EQ(s.parete.ContornoDir2, prima.ContornoDir2);
}

// A transverse wall on the right side of the sample wall, 900 cm wide to
// its left: the inner perimeter's corners would go to x = 800 - 900 = -100,
// across the left side. Refused as the dialog refuses a band outside the
// wall (its undo step stays), nothing stored.
TEST(ContornoRegola, UnaBandaCheIncrociaUnPerimetroERifiutata) {
    CartellaTemporanea cartella;
    Sessione s = Apri(Copia(cartella, PercorsoEsempio("PARETE_ESEMPIO.SET"), "P.SET"));
    const ProgettoParete prima = s.parete.Progetto();
    StatoInterfaccia& st = s.stato;
    st.Modo = ModoInput::NuovaParete;
    st.SolaioCorrente = SolaioParete{.Coordinata = 800, .Spessore1 = 900, .Spessore2 = 15};
    st.IndiceCorrente = 0;
    FinestraRegistrata finestra;
    EXPECT_FALSE(ConfermaFormSolai(s, finestra));
    EXPECT_EQ(finestra.Messaggi(),
              std::vector<std::string>{"Il perimetro interno incrocia se stesso: il lato dal vertice 1 al "
                                       "vertice 2 incontra il lato dal vertice 4 al vertice 5.\n"
                                       "Modifica annullata!"});
    EXPECT_EQ(s.parete.Progetto(), prima);

    // 200 cm wide it stays within the wall.
    st.SolaioCorrente.Spessore1 = 200;
    EXPECT_TRUE(ConfermaFormSolai(s, finestra));
    EXPECT_EQ(s.parete.PerimetroInterno[4], (Punto{600, 250}));
    EXPECT_EQ(s.parete.PerimetroInterno[5], (Punto{600, 0}));
}
