/*
 * Tests reading and writing of the reinforcement file. LeggiArmature and LeggiArmatureDaTesto fill
 * a Parete from a file's text read as a given version, and TestoArmature and ScriviArmature write
 * it back. Fixtures of versions 1, 3, 5 and 7 are read onto wall 5, built in code as its wall file
 * would give it. The tests check fields, byte-for-byte rewriting with the outline and openings
 * records the writer appends, refusal of damaged text with the wall left as it was, values at the
 * edge of what the text keeps, and origin shifts. They also check outlines and openings compared
 * with the wall file's, reported through Esito and, when asked, RiscontroContorno.
 */
#include "model/FileArmature.h"
#include "model/ApertureParete.h"

#include "model/Numeri.h"
#include "model/Parete.h"
#include "model/RegolaContorno.h"

#include "Fixture.h"
#include "PareteDiProva.h"
#include "ProgettoCasuale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <ostream>

namespace {

// Set as the wall's file date, so that the header line the writer produces matches the fixtures'
// own.
const std::string DataFixture = "08/12/2026 22:45:10";

// The wall that the fixtures belong to: number 5, 500 x 300, as its wall
// file gives it.
Parete PareteCinque() {
    // Only what the wall file supplies is set here; everything the armature file holds is left for
    // the reader to fill or leave.
    Parete p = PareteRettangolare(500.0f, 300.0f);
    p.NumeroParete = 5;
    p.DataFileSet = DataFixture;
    // Starting at 0 lets the version 1 test see that a reader of that version leaves the bend as
    // it was; the version 7 fixture sets it to 1.
    p.PiegaAncoraggio = 0;
    // With ContornoDelFile equal to Contorno, the outline counts as the wall file's own: no kept
    // outline is written, and the original outline record is the rectangle.
    p.ContornoDelFile = p.Contorno;
    return p;
}

// The end of the fixture, after which a kept outline is written.
const std::string FineFixture = "0.000\r\n 0 \r\n0.000\r\n0.000\r\n0.000\r\n";
// The fixture's outer perimeter (lines 92 to 96), the wall's rectangle.
const std::string PerimetroEsternoFixture =
    " 4 \r\n0.0           0.0\r\n0.0           300.0\r\n500.0         300.0\r\n500.0         0.0\r\n";

// A file written before the wall file's outline was recorded, as the writer
// gives it back: the same bytes, then the outline the design stands on.
// The openings the design was made on: the fixture's wall has none.
const std::string NessunaApertura = "APERTURE ORIGINALI\r\n 0 \r\n";

// The writer appends the original outline and then the openings record even to a file that had
// neither; with no openings, the record is written with count 0.
std::string ConContornoOriginale(const std::string& testo) {
    return testo + "CONTORNO ORIGINALE\r\n" + PerimetroEsternoFixture + NessunaApertura;
}

// The ring as the file writes a perimeter: its count, then a line per vertex.
std::string Anello(const std::vector<Punto>& vertici) {
    // Integers are written with a space on each side, as the fixtures have them.
    std::string testo = " " + std::to_string(vertici.size()) + " \r\n";
    for (const Punto& v : vertici) {
        const std::string x = FormatoDec(v.X, 1);
        // x takes one decimal and is padded to 14 columns, so that y starts in the same column on
        // every line, as in the fixtures.
        testo += x + std::string(14 - x.size(), ' ') + FormatoDec(v.Y, 1) + "\r\n";
    }
    return testo;
}

// A kept outline after the fixture's transverse walls (line 132; its count
// on line 133).
std::string ConContorno(const std::vector<Punto>& vertici) {
    // Used as the new text in place of FineFixture: the fixture's closing values are kept and the
    // kept outline record follows them.
    return FineFixture + "CONTORNO\r\n" + Anello(vertici);
}

// Reads a fixture onto a fresh wall 5. A failed read fails the test with the reader's reason but
// does not stop it, and the wall is returned either way.
Parete Letta(const std::string& fixture, int versione) {
    Parete p = PareteCinque();
    const Esito esito = LeggiArmature(p, PercorsoFixture(fixture), versione);
    EXPECT_TRUE(esito.Riuscito()) << esito.Motivo;
    return p;
}

// Written again byte for byte, with the wall file's outline it now records.
TEST(FileArmature, Versione7RiscrittaIdenticaByteABByte) {
    const Parete p = Letta("ARMATURA_V7.ARS", 7);
    // The written text is the fixture unchanged, followed only by the outline and openings records
    // that the writer adds.
    EXPECT_EQ(TestoArmature(p), ConContornoOriginale(Contenuto(PercorsoFixture("ARMATURA_V7.ARS"))));

    // The file on disk must hold the same bytes as TestoArmature, so ScriviArmature adds no
    // line-ending translation or other change.
    CartellaTemporanea cartella;
    const std::string copia = (cartella.Percorso() / "COPIA.ARS").string();
    ASSERT_TRUE(ScriviArmature(p, copia).Riuscito());
    EXPECT_EQ(Contenuto(copia), ConContornoOriginale(Contenuto(PercorsoFixture("ARMATURA_V7.ARS"))));
}

TEST(FileArmature, Versione7LettaCampoPerCampo) {
    const Parete p = Letta("ARMATURA_V7.ARS", 7);
    EXPECT_EQ(p.PiegaAncoraggio, 1);
    EXPECT_EQ(p.DiamDir1Meno, 12);
    EXPECT_EQ(p.DiamDir2Meno, 8);
    EXPECT_FLOAT_EQ(p.PassoDir2Meno, 17.5f);
    // UltPosizione is the last index, so 3 means four positions, indexes 0 to 3.
    ASSERT_EQ(p.UltPosizione, 3);
    ASSERT_EQ(p.Posizioni.size(), 4u);
    EXPECT_EQ(p.Posizioni[1].Tipo, IntegrativaMeno);
    EXPECT_FLOAT_EQ(p.Posizioni[1].Passo, 15.5f);
    EXPECT_EQ(p.Posizioni[1].UltVerticeZona, 4);
    EXPECT_EQ(p.PoligoniPos[1][4], (Punto{250.0f, 10.0f}));
    // PoligoniPos has MaxPosizioniZona rows whatever the number of positions read.
    EXPECT_EQ(p.PoligoniPos.size(), static_cast<std::size_t>(MaxPosizioniZona));
    EXPECT_EQ(p.Posizioni[2].Tipo, Cordolo);
    EXPECT_EQ(p.Posizioni[2].DiamCorrenti, 16);
    EXPECT_EQ(p.Posizioni[2].NumBracci, 2);
    EXPECT_FLOAT_EQ(p.Posizioni[2].Larghezza, 30.0f);
    EXPECT_FLOAT_EQ(p.Posizioni[0].Richiamo[2], -12.345f);
    ASSERT_EQ(p.UltSezione, 1);
    EXPECT_EQ(p.Sezioni[1].Orizzontale, 1);
    ASSERT_EQ(p.UltQuota, 1);
    EXPECT_EQ(p.Quote[0].Vista, -1);
    EXPECT_EQ(p.Quote[1].Testo, "Quota, con virgole: 1,255 m");
    EXPECT_FLOAT_EQ(p.Quote[1].YB, 125.5f);
    EXPECT_EQ(p.NumPuntiEst, 4);
    // The ring holds NumPuntiEst vertices plus the first again at the end: 4 read give 5 points,
    // the last equal to the first.
    EXPECT_EQ(p.PerimetroEsterno.size(), 5u);
    EXPECT_EQ(p.PerimetroEsterno[4], p.PerimetroEsterno[0]);
    // The same closing rule holds for the inner ring: 5 vertices stored as 6 points.
    EXPECT_EQ(p.NumPuntiInt, 5);
    EXPECT_EQ(p.PerimetroInterno[2], (Punto{250.0f, 300.5f}));
    EXPECT_EQ(p.PerimetroInterno[5], p.PerimetroInterno[0]);
    // Level marks are counted, not given as a last index; floors and transverse walls use last
    // indexes, so 0 means one of each.
    ASSERT_EQ(p.NumQuoteLivello, 2);
    EXPECT_FLOAT_EQ(p.QuoteLivello[1].Valore, 1237.5f);
    ASSERT_EQ(p.UltSolaio, 0);
    EXPECT_EQ(p.Solai[0].LatoMeno, -1);
    EXPECT_FLOAT_EQ(p.Solai[0].Rientro1, 2.5f);
    ASSERT_EQ(p.UltParete, 0);
    EXPECT_EQ(p.ParetiTrasversali[0].LatoPiu, -1);
}

// Once the inner perimeter was written with its first vertex again at the
// end: it loads one vertex shorter and is written back in the plain form.
TEST(FileArmature, PerimetroInternoConPrimoVerticeRipetuto) {
    const std::string originale = Contenuto(PercorsoFixture("ARMATURA_V7.ARS"));
    const std::string interno = " 5 \r\n0.0           0.0\r\n0.0           300.0\r\n250.0         300.5\r\n"
                                "500.0         300.0\r\n500.0         0.0\r\n";
    // The inner ring of five is replaced by six lines that end on its first vertex. The reader
    // drops the repeat, so NumPuntiInt stays 5 and the stored ring, closed once, has 6 points.
    const std::string ripetuto =
        Sostituisci(originale, interno,
                    " 6 \r\n0.0           0.0\r\n0.0           300.0\r\n250.0         300.5\r\n"
                    "500.0         300.0\r\n500.0         0.0\r\n0.0           0.0\r\n");
    Parete p = PareteCinque();
    ASSERT_TRUE(LeggiArmatureDaTesto(p, ripetuto, "RIPETUTO.ARS", 7).Riuscito());
    EXPECT_EQ(p.NumPuntiInt, 5);
    EXPECT_EQ(p.PerimetroInterno.size(), 6u);
    // Written back, the text is the fixture's own, with the plain five-line ring.
    EXPECT_EQ(TestoArmature(p), ConContornoOriginale(originale));
}

// Version 1 text has no perimeters, level marks or floors. Both perimeters take the wall's
// outline, the level-mark count stays 0, floors stay at last index -1, and the bend keeps the
// wall's value.
TEST(FileArmature, Versione1QuoteSuiPropriEstremiEPerimetriDelContorno) {
    const Parete prima = PareteCinque();
    const Parete p = Letta("ARMATURA_V1.ARS", 1);
    EXPECT_EQ(p.DiamDir2Piu, 12);
    EXPECT_EQ(p.UltPosizione, 0);
    ASSERT_EQ(p.UltQuota, 0);
    // The dimension line starts at its measured point's x; both its ends sit at y -60.
    EXPECT_EQ(p.Quote[0].XA, p.Quote[0].X1);
    EXPECT_EQ(p.Quote[0].YA, -60.0f);
    EXPECT_EQ(p.Quote[0].XB, 500.0f);
    EXPECT_EQ(p.Quote[0].YB, -60.0f);
    EXPECT_EQ(p.Quote[0].Testo, "500,0");
    EXPECT_EQ(p.PerimetroEsterno, prima.Contorno);
    EXPECT_EQ(p.PerimetroInterno, prima.Contorno);
    EXPECT_EQ(p.NumQuoteLivello, 0);
    EXPECT_EQ(p.UltSolaio, -1);
    EXPECT_EQ(p.PiegaAncoraggio, prima.PiegaAncoraggio);
}

// Version 3 adds the outer perimeter, here of five vertices, and level marks. The inner perimeter
// still comes from the outline, and there are no floors or transverse walls.
TEST(FileArmature, Versione3PerimetroEsternoEQuoteLivelloSenzaData) {
    const Parete prima = PareteCinque();
    const Parete p = Letta("ARMATURA_V3.ARS", 3);
    EXPECT_EQ(p.Quote[0].YA, -5.0f);
    EXPECT_EQ(p.NumPuntiEst, 5);
    EXPECT_EQ(p.PerimetroEsterno[3], (Punto{500.0f, 150.0f}));
    EXPECT_EQ(p.PerimetroInterno, prima.Contorno);
    EXPECT_EQ(p.NumPuntiInt, prima.NumPuntiInt);
    ASSERT_EQ(p.NumQuoteLivello, 1);
    EXPECT_FLOAT_EQ(p.QuoteLivello[0].Valore, 1237.5f);
    EXPECT_EQ(p.UltSolaio, -1);
    EXPECT_EQ(p.UltParete, -1);
}

TEST(FileArmature, Versione5SolaiMaNonPerimetroInternoNePiega) {
    Parete prima = PareteCinque();
    // A bend of -1 on the wall before reading: version 5 does not read the bend, so it must come
    // out still -1.
    prima.PiegaAncoraggio = -1;
    Parete p = prima;
    ASSERT_TRUE(LeggiArmature(p, PercorsoFixture("ARMATURA_V5.ARS"), 5).Riuscito());
    ASSERT_EQ(p.UltSolaio, 0);
    EXPECT_FLOAT_EQ(p.Solai[0].Spessore2, 15.0f);
    EXPECT_EQ(p.Solai[0].DiamCorrenti, 12);
    EXPECT_EQ(p.UltParete, -1);
    // Version 5 reads floors but no inner perimeter; the wall's own inner ring stays.
    EXPECT_EQ(p.PerimetroInterno, prima.PerimetroInterno);
    EXPECT_EQ(p.PiegaAncoraggio, -1);
}

TEST(FileArmature, AltraPareteNonCambiaNienteNemmenoLOrigine) {
    Parete p = PareteCinque();
    // Wall 6 against the wall 5 fixture gives AltraParete, with a reason that names wall 5.
    p.NumeroParete = 6;
    // A nonzero origin, so that the unchanged-wall check also covers the origin.
    p.OrigineX = 12.5f;
    const Parete prima = p;
    const Esito esito = LeggiArmature(p, PercorsoFixture("ARMATURA_V7.ARS"), 7);
    EXPECT_EQ(esito.Codice, CodiceArmature::AltraParete);
    EXPECT_NE(esito.Motivo.find("parete n. 5"), std::string::npos) << esito.Motivo;
    EXPECT_EQ(p, prima);
}

// One damaged variant of the version 7 fixture: vecchio is replaced by nuovo through Sostituisci,
// or, when vecchio is empty, the text is cut to its first half.
struct CasoDanneggiato {
    const char* nome;
    std::string vecchio;  // text of the good file to replace
    std::string nuovo;
    std::string motivo;   // part of the reason told
};

// A failing row names itself in the test output.
void PrintTo(const CasoDanneggiato& c, std::ostream* os) { *os << c.nome; }

class FileDanneggiato : public testing::TestWithParam<CasoDanneggiato> {};

// Every damaged text must give Danneggiato and a reason that names the path passed and holds the
// row's text, and the wall must equal what it was before: a failed read leaves none of the partial
// read in the wall.
TEST_P(FileDanneggiato, NonCaricatoEDettoPerNome) {
    const CasoDanneggiato& caso = GetParam();
    const std::string buono = Contenuto(PercorsoFixture("ARMATURA_V7.ARS"));
    // Half the length ends the text partway through, so the reader runs out of lines.
    const std::string guasto = caso.vecchio.empty() ? buono.substr(0, buono.size() / 2)
                                                    : Sostituisci(buono, caso.vecchio, caso.nuovo);
    Parete p = PareteCinque();
    const Parete prima = p;
    // The path is given only as a name for the reason; the text read is guasto.
    const Esito esito = LeggiArmatureDaTesto(p, guasto, "/cartella/P5.ARS", 7);
    EXPECT_EQ(esito.Codice, CodiceArmature::Danneggiato);
    EXPECT_NE(esito.Motivo.find("/cartella/P5.ARS"), std::string::npos) << esito.Motivo;
    EXPECT_NE(esito.Motivo.find(caso.motivo), std::string::npos) << esito.Motivo;
    EXPECT_EQ(p, prima);
}

// The rows cover counts outside what the reader takes (more than 200 positions, a count past 16
// bits, no arms, negative zone vertices, too few ring vertices), steps not positive or that the
// writer would round to zero, and values past their range. The ranges are ±1e8 for the origin,
// ±1000000 for frames, labels, sections and dimensions, ±100000 for zone geometry, perimeters,
// floors and level marks, and 0 to 100000 for widths and thicknesses. Further rows have rings that
// cross, run against the outline, fold back, have no area, or count vertices differently from the
// perimeters. Each reason says where and what is allowed.
INSTANTIATE_TEST_SUITE_P(
    Casi, FileDanneggiato,
    testing::Values(
        CasoDanneggiato{.nome = "Troncato", .vecchio = "", .nuovo = "", .motivo = "termina prima del previsto"},
        CasoDanneggiato{.nome = "TestoAlPostoDiUnNumero",
                        .vecchio = "15.500        250.000",
                        .nuovo = "quindici      250.000",
                        .motivo = "\"quindici\" non è un numero valido"},
        CasoDanneggiato{.nome = "PiuDi201Posizioni",
                        .vecchio = "\r\n 3 \r\n50.000",
                        .nuovo = "\r\n 201 \r\n50.000",
                        .motivo = "numero delle posizioni: 201"},
        CasoDanneggiato{.nome = "PassoDellaPosizioneNullo",
                        .vecchio = "20.000        100.000       100.000",
                        .nuovo = "0.000         100.000       100.000",
                        .motivo = "passo della posizione non positivo"},
        CasoDanneggiato{.nome = "PassoDiffusoNegativo",
                        .vecchio = "25.00         25.00",
                        .nuovo = "-25.00        25.00",
                        .motivo = "passo dell'armatura diffusa non positivo"},
        CasoDanneggiato{.nome = "CordoloSenzaBracci",
                        .vecchio = " 2             2            30.0",
                        .nuovo = " 2             0            30.0",
                        .motivo = "numero di bracci del cordolo non positivo"},
        CasoDanneggiato{.nome = "ConteggioOltre16Bit",
                        .vecchio = "\r\n 1 \r\n250.000",
                        .nuovo = "\r\n 40000 \r\n250.000",
                        .motivo = "fuori dall'intervallo"},
        CasoDanneggiato{.nome = "VerticiDellaZonaNegativi",
                        .vecchio = " 0             0            0.0            3 ",
                        .nuovo = " 0             0            0.0           -2 ",
                        .motivo = "vertici della zona"},
        CasoDanneggiato{.nome = "QuoteSottoMenoUno",
                        .vecchio = "\r\n 1 \r\n0.000         -60.000",
                        .nuovo = "\r\n-2 \r\n0.000         -60.000",
                        .motivo = "numero delle quote"},
        CasoDanneggiato{.nome = "PerimetroEsternoDiDueVertici",
                        .vecchio = "\r\n 4 \r\n0.0           0.0",
                        .nuovo = "\r\n 2 \r\n0.0           0.0",
                        .motivo = "vertici del perimetro esterno"},
        // Values the writer would store as others, refused before the design is lost.
        CasoDanneggiato{.nome = "PassoDellaPosizione0e0004",
                        .vecchio = "20.000        100.000       100.000",
                        .nuovo = "0.0004        100.000       100.000",
                        .motivo = "Riga 16: passo della posizione di 0.0004 troppo piccolo: il file "
                                  "lo conserverebbe come 0.000."},
        CasoDanneggiato{.nome = "PassoDiffuso0e004",
                        .vecchio = "25.00         25.00",
                        .nuovo = "0.004         25.00",
                        .motivo = "Riga 7: passo dell'armatura diffusa di 0.004 troppo piccolo: il "
                                  "file lo conserverebbe come 0.00."},
        CasoDanneggiato{.nome = "PerimetroInternoDiTreConIlPrimoRipetuto",
                        .vecchio = " 5 \r\n0.0           0.0\r\n0.0           300.0\r\n250.0         300.5\r\n"
                                   "500.0         300.0\r\n500.0         0.0\r\n",
                        .nuovo = " 3 \r\n0.0           0.0\r\n0.0           300.0\r\n0.0           0.0\r\n",
                        .motivo = "vertici del perimetro interno: 2 oltre a quello di chiusura"},
        CasoDanneggiato{.nome = "PerimetroInternoUltimoA0e04DalPrimo",
                        .vecchio = "500.0         0.0\r\n 2 \r\n",
                        .nuovo = "0.04          0.0\r\n 2 \r\n",
                        .motivo = "vertici del perimetro interno: l'ultimo vertice dista dal primo"},
        // Coordinates and lengths beyond the range the program holds.
        CasoDanneggiato{.nome = "OrigineOltre1e8",
                        .vecchio = "\r\n0.000         0.000\r\n 14 ",
                        .nuovo = "\r\n2e8           0.000\r\n 14 ",
                        .motivo = "Riga 5: origine della parete, x: 2e+08 non è ammesso "
                                  "(da -100000000 a 100000000 cm)."},
        CasoDanneggiato{.nome = "RiquadroDellaZonaOltreIlDisegno",
                        .vecchio = "50.000        50.000        150.000       150.000\r\n150.000",
                        .nuovo = "1000000.5     50.000        150.000       150.000\r\n150.000",
                        .motivo = "Riga 9: riquadro della zona: 1.0000005e+06 non è ammesso "
                                  "(da -1000000 a 1000000 cm)."},
        CasoDanneggiato{.nome = "EtichettaOltreIlDisegno",
                        .vecchio = "\r\n-12.345       160.500\r\n20.000",
                        .nuovo = "\r\n-12.345       -2e6\r\n20.000",
                        .motivo = "Riga 15: etichetta della posizione, y: -2e+06 non è ammesso"},
        CasoDanneggiato{.nome = "BaricentroOltreLIntervallo",
                        .vecchio = "20.000        100.000       100.000",
                        .nuovo = "20.000        100000.5      100.000",
                        .motivo = "Riga 16: baricentro della zona, x: 100000.5 non è ammesso "
                                  "(da -100000 a 100000 cm)."},
        CasoDanneggiato{.nome = "PassoDellaPosizioneOltreIlMassimo",
                        .vecchio = "20.000        100.000       100.000",
                        .nuovo = "100001.000    100.000       100.000",
                        .motivo = "Riga 16: passo della posizione: 100001 non è ammesso"},
        CasoDanneggiato{.nome = "VerticeDelPoligonoDellaZona",
                        .vecchio = " 3 \r\n50.000        50.000\r\n",
                        .nuovo = " 3 \r\n-100001.000   50.000\r\n",
                        .motivo = "Riga 21: vertice del poligono della zona, x: -100001"
                                  " non è ammesso"},
        CasoDanneggiato{.nome = "LarghezzaDellaPosizioneNegativa",
                        .vecchio = " 2             2            30.0           3 ",
                        .nuovo = " 2             2            -30.0          3 ",
                        .motivo = "larghezza della posizione: -30 non è ammesso "
                                  "(da 0 a 100000 cm)."},
        CasoDanneggiato{.nome = "LineaDiSezione",
                        .vecchio = "250.000       -20.000       250.000       320.000",
                        .nuovo = "250.000       -1000020.000  250.000       320.000",
                        .motivo = "Riga 75: linea di sezione, y: -1.00002e+06 non è ammesso"},
        CasoDanneggiato{.nome = "SegnoDellaSezione",
                        .vecchio = "250.000       -20.000       230.000       -20.000",
                        .nuovo = "250.000       -20.000       230.000       -1000020",
                        .motivo = "Riga 76: segno della linea di sezione, y: -1.00002e+06"
                                  " non è ammesso"},
        CasoDanneggiato{.nome = "LineaDiQuota",
                        .vecchio = "0.000         -60.000       500.000       -60.000",
                        .nuovo = "0.000         -60.000       5e6           -60.000",
                        .motivo = "Riga 84: linea di quota: 5e+06 non è ammesso "
                                  "(da -1000000 a 1000000 cm)."},
        CasoDanneggiato{.nome = "PuntoMisuratoDellaQuota",
                        .vecchio = "0.000         0.000         500.000       0.000\r\n-1",
                        .nuovo = "0.000         0.000         3e6           0.000\r\n-1",
                        .motivo = "Riga 85: punto misurato della quota: 3e+06"},
        CasoDanneggiato{.nome = "VerticeDelPerimetroInterno",
                        .vecchio = "250.0         300.5",
                        .nuovo = "250.0         100300.5",
                        .motivo = "Riga 100: vertice del perimetro interno, y: 100300.5"
                                  " non è ammesso"},
        CasoDanneggiato{.nome = "QuotaDiLivello",
                        .vecchio = "-70.000       0.000         1234.500      -1 ",
                        .nuovo = "-7e6          0.000         1234.500      -1 ",
                        .motivo = "Riga 104: quota di livello, x: -7e+06 non è ammesso"},
        CasoDanneggiato{.nome = "CoordinataDelSolaio",
                        .vecchio = "\r\n 0 \r\n150.000\r\n10.000\r\n",
                        .nuovo = "\r\n 0 \r\n150000.000\r\n10.000\r\n",
                        .motivo = "Riga 107: coordinata del solaio: 150000 non è ammesso"},
        CasoDanneggiato{.nome = "SpessoreDelSolaioNegativo",
                        .vecchio = "150.000\r\n10.000\r\n15.000",
                        .nuovo = "150.000\r\n-10.000\r\n15.000",
                        .motivo = "Riga 108: spessore del solaio: -10 non è ammesso "
                                  "(da 0 a 100000 cm)."},
        CasoDanneggiato{.nome = "PassoDelleStaffeDelSolaio",
                        .vecchio = "\r\n 8 \r\n20.000\r\n 12 ",
                        .nuovo = "\r\n 8 \r\n200000.000\r\n 12 ",
                        .motivo = "Riga 114: passo delle staffe del solaio: 200000 non è ammesso"},
        CasoDanneggiato{.nome = "LarghezzaDelleStaffeDelSolaio",
                        .vecchio = "\r\n 12 \r\n25.000\r\n",
                        .nuovo = "\r\n 12 \r\n-100001.000\r\n",
                        .motivo = "Riga 116: larghezza delle staffe del solaio: -100001 non è ammesso "
                                  "(da -100000 a 100000 cm)."},
        // The rule of the outline and the perimeters, at the line of the ring at fault.
        CasoDanneggiato{.nome = "PerimetroEsternoCheSiIncrocia",
                        .vecchio = PerimetroEsternoFixture,
                        .nuovo = Anello({{0, 0}, {0, 300}, {500, 0}, {500, 300}}),
                        .motivo = "Riga 92: il perimetro esterno incrocia se stesso: il lato dal "
                                  "vertice 2 al vertice 3 incontra il lato dal vertice 4 al vertice 1."},
        CasoDanneggiato{.nome = "PerimetroEsternoControIlContorno",
                        .vecchio = PerimetroEsternoFixture,
                        .nuovo = Anello({{0, 0}, {500, 0}, {500, 300}, {0, 300}}),
                        .motivo = "Riga 92: il perimetro esterno gira in senso opposto al contorno "
                                  "della parete."},
        CasoDanneggiato{.nome = "PerimetroInternoCheTornaSuSeStesso",
                        .vecchio = "250.0         300.5",
                        .nuovo = "600.0         300.0",
                        .motivo = "Riga 97: il perimetro interno torna su se stesso al vertice 3: il "
                                  "lato che vi arriva e quello che ne parte si sovrappongono."},
        // Seen: accepted, with 76 of 168 distributed bars outside the outline.
        CasoDanneggiato{.nome = "ContornoCheSiIncrocia",
                        .vecchio = FineFixture,
                        .nuovo = ConContorno({{0, 0}, {0, 300}, {500, 0}, {500, 300}}),
                        .motivo = "Riga 133: il contorno della parete incrocia se stesso: il lato "
                                  "dal vertice 2 al vertice 3 incontra il lato dal vertice 4 al "
                                  "vertice 1."},
        CasoDanneggiato{.nome = "ContornoDiTrePuntiUguali",
                        .vecchio = FineFixture,
                        .nuovo = ConContorno({{100, 100}, {100, 100}, {100, 100}}),
                        .motivo = "Riga 133: il contorno della parete non ha area: i suoi vertici "
                                  "coincidono."},
        // Seen (4 vertices beside perimeters of 7): the distributed bars
        // filled the L's cut-out, the outline's own sides standing for the
        // perimeters'.
        CasoDanneggiato{.nome = "ContornoDiVerticiDiversiDaiPerimetri",
                        .vecchio = FineFixture,
                        .nuovo = ConContorno({{0, 0}, {0, 300}, {250, 300.5f}, {500, 300}, {500, 0}}),
                        .motivo = "Riga 133: il contorno della parete ha 5 vertici e il perimetro "
                                  "esterno 4: devono averne lo stesso numero."},
        CasoDanneggiato{.nome = "RientroDellaPareteTrasversale",
                        .vecchio = "\r\n0.000\r\n0.000\r\n0.000\r\n",
                        .nuovo = "\r\n0.000\r\n0.000\r\n-0.500\r\n",
                        .motivo = "Riga 131: rientro della parete trasversale: -0.5"
                                  " non è ammesso"}),
    [](const testing::TestParamInfo<CasoDanneggiato>& info) { return info.param.nome; });

// Values at the edge of what the file keeps: read, written and read again
// they give the same design, to the written decimals.
struct CasoAlLimite {
    // Each row replaces vecchio with nuovo, then looks for scritto in what the writer produces.
    const char* nome;
    std::string vecchio;  // text of the good file to replace
    std::string nuovo;
    std::string scritto;  // how the writer stores it
    // The wall file's origin, which the design is read in the frame of.
    double origineX = 0.0, origineY = 0.0;
};

// Shows the row's name when the row fails.
void PrintTo(const CasoAlLimite& c, std::ostream* os) { *os << c.nome; }

class ValoreAlLimite : public testing::TestWithParam<CasoAlLimite> {};

// Each value must survive its own writing. The text read must contain the row's written form, and
// reading that text again must give a wall whose written text is the same again.
TEST_P(ValoreAlLimite, RilettoComeScritto) {
    const CasoAlLimite& caso = GetParam();
    const std::string testo =
        Sostituisci(Contenuto(PercorsoFixture("ARMATURA_V7.ARS")), caso.vecchio, caso.nuovo);
    // Both reads need a fresh wall with the row's origin, since the reader brings the design into
    // the wall's frame and another origin would move it.
    const auto parete = [&] {
        Parete p = PareteCinque();
        p.OrigineX = caso.origineX;
        p.OrigineY = caso.origineY;
        return p;
    };
    Parete letta = parete();
    ASSERT_TRUE(LeggiArmatureDaTesto(letta, testo, "LIMITE.ARS", 7).Riuscito());
    const std::string scritto = TestoArmature(letta);
    EXPECT_NE(scritto.find(caso.scritto), std::string::npos) << scritto;
    Parete riletta = parete();
    const Esito esito = LeggiArmatureDaTesto(riletta, scritto, "LIMITE.ARS", 7);
    ASSERT_TRUE(esito.Riuscito()) << esito.Motivo;
    EXPECT_EQ(TestoArmature(riletta), scritto);
    // A closing vertex may be dropped on a read, so the inner count is checked to be the same
    // after the second read.
    EXPECT_EQ(riletta.NumPuntiInt, letta.NumPuntiInt);
}

// The values 0.0005 at three decimals and 0.005 at two are written as 0.001 and 0.01 and stay
// positive, while the damaged table's 0.0004 and 0.004 would become zero. An inner ring whose last
// vertex lies 0.05 from the first keeps it, written 0.1. One with the last vertex 0.00001 away
// loses it as a closing vertex, leaving three. The origin reaches ±1e8 and keeps its tenths when
// far. Perimeter, label and floor values sit exactly on their range ends.
INSTANTIATE_TEST_SUITE_P(
    Casi, ValoreAlLimite,
    testing::Values(
        CasoAlLimite{.nome = "PassoDellaPosizione0e0005",
                     .vecchio = "20.000        100.000       100.000",
                     .nuovo = "0.0005        100.000       100.000",
                     .scritto = "\r\n0.001         100.000       100.000\r\n"},
        CasoAlLimite{.nome = "PassoDiffuso0e005",
                     .vecchio = "25.00         25.00",
                     .nuovo = "0.005         25.00",
                     .scritto = "\r\n0.01          25.00"},
        CasoAlLimite{.nome = "PerimetroInternoUltimoA0e05DalPrimo",
                     .vecchio = "500.0         0.0\r\n 2 \r\n",
                     .nuovo = "0.05          0.0\r\n 2 \r\n",
                     .scritto = "\r\n0.1           0.0\r\n 2 \r\n"},
        CasoAlLimite{.nome = "PerimetroInternoDiQuattroConIlPrimoRipetuto",
                     .vecchio = " 5 \r\n0.0           0.0\r\n0.0           300.0\r\n250.0         300.5\r\n"
                                "500.0         300.0\r\n500.0         0.0\r\n",
                     .nuovo = " 4 \r\n0.0           0.0\r\n0.0           300.0\r\n500.0         300.0\r\n"
                              "0.00001       0.0\r\n",
                     .scritto = " 3 \r\n0.0           0.0\r\n0.0           300.0\r\n500.0         300.0\r\n 2 "},
        // The edges of the range of coordinates and lengths.
        CasoAlLimite{.nome = "OrigineA1e8",
                     .vecchio = "\r\n0.000         0.000\r\n 14 ",
                     .nuovo = "\r\n-1e8          100000000\r\n 14 ",
                     .scritto = "\r\n-100000000.000              100000000.000\r\n 14 ",
                     .origineX = -1e8,
                     .origineY = 1e8},
        // Far from the analysis program's zero, where a float steps by 8 cm.
        CasoAlLimite{.nome = "OrigineLontanaConDecimi",
                     .vecchio = "\r\n0.000         0.000\r\n 14 ",
                     .nuovo = "\r\n99999400.3    -99999433.7\r\n 14 ",
                     .scritto = "\r\n99999400.300  -99999433.700\r\n 14 ",
                     .origineX = 99999400.3,
                     .origineY = -99999433.7},
        CasoAlLimite{.nome = "PerimetroEsternoAlBordo",
                     .vecchio = "\r\n 4 \r\n0.0           0.0\r\n0.0           300.0\r\n",
                     .nuovo = "\r\n 4 \r\n-100000       0.0\r\n0.0           100000\r\n",
                     .scritto = "\r\n 4 \r\n-100000.0     0.0\r\n0.0           100000.0\r\n"},
        CasoAlLimite{.nome = "EtichettaAlBordoDelDisegno",
                     .vecchio = "\r\n-12.345       160.500\r\n20.000",
                     .nuovo = "\r\n-1000000      1000000\r\n20.000",
                     .scritto = "\r\n-1000000.000  1000000.000\r\n20.000"},
        CasoAlLimite{.nome = "SolaioAlBordo",
                     .vecchio = "\r\n 0 \r\n150.000\r\n10.000\r\n",
                     .nuovo = "\r\n 0 \r\n100000\r\n100000\r\n",
                     .scritto = "\r\n 0 \r\n100000.000\r\n100000.000\r\n"}),
    [](const testing::TestParamInfo<CasoAlLimite>& info) { return info.param.nome; });

// Seen: a kept outline listing the wall's own rectangle counter-clockwise
// (with perimeters written the same way) put every distributed bar the cover
// outside the faces. It opens as the wall file's own outline, clockwise,
// and its perimeters with it; the inner one, of five vertices, keeps its
// way round. Written again, no outline is kept: it is the wall file's.
TEST(FileArmature, ContornoAntiorarioDellaPareteLettoInSensoOrario) {
    // The wall's rectangle listed the other way round from PareteCinque's outline.
    const std::vector<Punto> antiorario{{0, 0}, {500, 0}, {500, 300}, {0, 300}};
    std::string testo = Sostituisci(Contenuto(PercorsoFixture("ARMATURA_V7.ARS")), PerimetroEsternoFixture,
                                    Anello(antiorario));
    // Both the outer perimeter and a kept outline get the reversed ring.
    testo = Sostituisci(testo, FineFixture, ConContorno(antiorario));
    Parete p = PareteCinque();
    const Esito esito = LeggiArmatureDaTesto(p, testo, "P5.ARS", 7);
    ASSERT_TRUE(esito.Riuscito()) << esito.Motivo;
    // The kept outline is taken as the wall file's own, so Contorno is the file's outline, and the
    // text written is the plain fixture with no kept outline.
    EXPECT_EQ(p.Contorno, p.ContornoDelFile);
    EXPECT_EQ(p.NumPuntiContorno, 4);
    EXPECT_EQ(p.PerimetroEsterno, p.ContornoDelFile);
    // The inner ring is left as it was, still five vertices.
    EXPECT_EQ(p.NumPuntiInt, 5);
    EXPECT_EQ(TestoArmature(p), ConContornoOriginale(Contenuto(PercorsoFixture("ARMATURA_V7.ARS"))));
}

// A kept outline is written with the wall file's outline it was made on,
// and read back as written.
TEST(FileArmature, ContornoConservatoScrittoColContornoOriginale) {
    Parete p = Letta("ARMATURA_V7.ARS", 7);
    const std::vector<Punto> cinque{{0, 0}, {0, 300}, {250, 300.5f}, {500, 300}, {500, 0}};
    // The same five-vertex ring, closed by Chiuso, becomes the outline and both perimeters, so the
    // outline no longer matches the wall file's and must be kept.
    AnelliParete anelli{Chiuso(cinque), Chiuso(cinque), Chiuso(cinque)};
    ImpostaAnelli(p, anelli);
    const std::string testo = TestoArmature(p);
    // The text must end with the kept outline, then the fixture's rectangle as the original
    // outline, then an empty openings record.
    const std::string coda =
        "CONTORNO\r\n" + Anello(cinque) + "CONTORNO ORIGINALE\r\n" + PerimetroEsternoFixture + NessunaApertura;
    ASSERT_GE(testo.size(), coda.size());
    EXPECT_EQ(testo.substr(testo.size() - coda.size()), coda);

    Parete letta = PareteCinque();
    ASSERT_TRUE(LeggiArmatureDaTesto(letta, testo, "P5.ARS", 7).Riuscito());
    // Read back onto wall 5, the kept outline replaces the wall file's rectangle.
    EXPECT_EQ(letta.Contorno, Chiuso(cinque));
    EXPECT_EQ(TestoArmature(letta), testo);
}

// The fixture with its origin at (100, -50) while the wall file's is at
// (0, 0): every coordinate of the design comes into the wall file's frame,
// 100 cm right and 50 cm down, and the wall keeps its own origin; a level
// mark keeps its level, a dimension its text.
TEST(FileArmature, OrigineDiversaPortaIlProgettoNelRiferimentoDellaParete) {
    const Parete base = Letta("ARMATURA_V7.ARS", 7);
    const std::string testo = Sostituisci(Contenuto(PercorsoFixture("ARMATURA_V7.ARS")),
                                          "\r\n0.000         0.000\r\n 14 ", "\r\n100.000       -50.000\r\n 14 ");
    Parete p = PareteCinque();
    const Esito esito = LeggiArmatureDaTesto(p, testo, "SPOSTATO.ARS", 7);
    ASSERT_TRUE(esito.Riuscito()) << esito.Motivo;
    // The wall keeps the wall file's origin; only the design's coordinates move.
    EXPECT_EQ(p.OrigineX, 0.0);
    EXPECT_EQ(p.OrigineY, 0.0);
    // Every x gains 100 and every y loses 50: a zone point at (250, 10) comes in at (350, -40).
    const auto spostato = [](Punto a) { return Punto{a.X + 100.0f, a.Y - 50.0f}; };
    for (int i = 0; i <= base.UltPosizione; ++i) {
        EXPECT_EQ(p.Posizioni[i].XMin, base.Posizioni[i].XMin + 100.0f) << "Pos. " << i + 1;
        EXPECT_EQ(p.Posizioni[i].YMax, base.Posizioni[i].YMax - 50.0f) << "Pos. " << i + 1;
        EXPECT_EQ(p.Posizioni[i].Vertici[2], spostato(base.Posizioni[i].Vertici[2])) << "Pos. " << i + 1;
        EXPECT_EQ(p.Posizioni[i].XEtichetta, base.Posizioni[i].XEtichetta + 100.0f) << "Pos. " << i + 1;
        EXPECT_EQ(p.Posizioni[i].Richiamo[3], base.Posizioni[i].Richiamo[3] - 50.0f) << "Pos. " << i + 1;
        EXPECT_EQ(p.Posizioni[i].EstDir[1], spostato(base.Posizioni[i].EstDir[1])) << "Pos. " << i + 1;
        EXPECT_EQ(p.Posizioni[i].YBaricentro, base.Posizioni[i].YBaricentro - 50.0f) << "Pos. " << i + 1;
        for (int j = 0; j <= base.Posizioni[i].UltVerticeZona; ++j)
            EXPECT_EQ(p.PoligoniPos[i][j], spostato(base.PoligoniPos[i][j])) << "Pos. " << i + 1 << ", " << j;
    }
    ASSERT_GE(base.UltSezione, 0);
    EXPECT_EQ(p.Sezioni[0].P5, spostato(base.Sezioni[0].P5));
    ASSERT_GE(base.UltQuota, 0);
    EXPECT_EQ(p.Quote[0].XB, base.Quote[0].XB + 100.0f);
    // A dimension's text and a level mark's value are not coordinates and do not move.
    EXPECT_EQ(p.Quote[0].Testo, base.Quote[0].Testo);
    ASSERT_GT(base.NumQuoteLivello, 0);
    EXPECT_EQ(p.QuoteLivello[0].Y, base.QuoteLivello[0].Y - 50.0f);
    EXPECT_EQ(p.QuoteLivello[0].Valore, base.QuoteLivello[0].Valore);
    ASSERT_GE(base.UltSolaio, 0);
    EXPECT_EQ(p.Solai[0].Coordinata, base.Solai[0].Coordinata - 50.0f);
    ASSERT_GE(base.UltParete, 0);
    EXPECT_EQ(p.ParetiTrasversali[0].Coordinata, base.ParetiTrasversali[0].Coordinata + 100.0f);
    // The bound <= NumPuntiEst includes the closing point of the ring.
    for (int i = 0; i <= base.NumPuntiEst; ++i)
        EXPECT_EQ(p.PerimetroEsterno[i], spostato(base.PerimetroEsterno[i])) << i;
    // The outline is the wall file's own and does not move.
    EXPECT_EQ(p.Contorno, base.Contorno);
    // Written again, the origin line is the wall's, (0, 0).
    EXPECT_NE(TestoArmature(p).find("\r\n0.000         0.000\r\n 14 "), std::string::npos);
}

// An origin so far from the wall file's that the design brought into its
// frame would lie beyond the range the file is read back in: refused,
// the wall as it was.
TEST(FileArmature, OrigineTroppoLontanaRifiutata) {
    // With the origin at 99999000 the design would be brought nearly 1e8 cm away, past the ranges
    // the file is read back in. The reason quotes the origin as written, and the wall stays as it
    // was.
    const std::string testo = Sostituisci(Contenuto(PercorsoFixture("ARMATURA_V7.ARS")),
                                          "\r\n0.000         0.000\r\n 14 ", "\r\n99999000.000  0.000\r\n 14 ");
    Parete p = PareteCinque();
    const Parete prima = p;
    const Esito esito = LeggiArmatureDaTesto(p, testo, "LONTANO.ARS", 7);
    EXPECT_EQ(esito.Codice, CodiceArmature::Danneggiato);
    EXPECT_NE(esito.Motivo.find("99999000.000"), std::string::npos) << esito.Motivo;
    EXPECT_EQ(p, prima);
}

// The wall file's outline the design was made on, recorded after the
// transverse walls without an outline of the design's own: the same ring,
// listed from another vertex and the other way round, leaves the design as
// it is; another ring gives way to the wall file's outline, the perimeters
// with it, and tells what the design stood on.
TEST(FileArmature, ContornoOriginaleSenzaContornoProprio) {
    const std::string fixture = Contenuto(PercorsoFixture("ARMATURA_V7.ARS"));
    // Appends an original outline record, with no kept outline of the design's own, and reads it
    // onto a fresh wall 5, collecting the findings in riscontro.
    const auto letta = [&](const std::vector<Punto>& originale, RiscontroContorno& riscontro) {
        Parete p = PareteCinque();
        const Esito esito = LeggiArmatureDaTesto(p, fixture + "CONTORNO ORIGINALE\r\n" + Anello(originale),
                                                 "ORIGINALE.ARS", 7, &riscontro);
        EXPECT_TRUE(esito.Riuscito()) << esito.Motivo;
        return p;
    };
    RiscontroContorno stesso;
    // The same rectangle, starting from another corner, is recorded and nothing is given up: the
    // design equals a plain read of the fixture.
    const Parete uguale = letta({{500, 300}, {500, 0}, {0, 0}, {0, 300}}, stesso);
    EXPECT_TRUE(stesso.Registrato);
    EXPECT_FALSE(stesso.Abbandonati.has_value());
    EXPECT_EQ(uguale.Progetto(), Letta("ARMATURA_V7.ARS", 7).Progetto());

    RiscontroContorno altro;
    const std::vector<Punto> seicento{{0, 0}, {0, 300}, {600, 300}, {600, 0}};
    // A 600-wide ring differs from the wall file's 500. The design's outline and perimeters give
    // way to the wall file's outline, and what was given up comes back in Abbandonati: the closed
    // ring, and the inner perimeter of five vertices closed to six.
    const Parete p = letta(seicento, altro);
    EXPECT_TRUE(altro.Registrato);
    ASSERT_TRUE(altro.Abbandonati.has_value());
    EXPECT_EQ(altro.Abbandonati->Contorno, Chiuso(seicento));
    EXPECT_EQ(altro.Abbandonati->Interno.size(), 6u) << "the inner perimeter read, five vertices";
    EXPECT_EQ(p.Contorno, p.ContornoDelFile);
    EXPECT_EQ(p.PerimetroEsterno, p.ContornoDelFile);
    EXPECT_EQ(p.PerimetroInterno, p.ContornoDelFile);
}

namespace {

// The fixture's wall with the openings given, as its wall file gives them.
Parete PareteCinqueConAperture(const AperturePareti& aperture, double origineX = 0.0, double origineY = 0.0) {
    Parete p = PareteCinque();
    // The openings are set before the origin, as the wall file gives both.
    ImpostaAperture(p, aperture);
    p.OrigineX = origineX;
    p.OrigineY = origineY;
    return p;
}

// A 100 x 100 opening given as a closed ring, its first vertex repeated at the end.
const std::vector<Punto> Foro{{100, 50}, {100, 150}, {200, 150}, {200, 50}, {100, 50}};
// The same opening with a vertex halfway along each side, from another corner.
const std::vector<Punto> ForoRimagliato{{200, 150}, {200, 100}, {200, 50}, {150, 50}, {100, 50},
                                        {100, 100}, {100, 150}, {150, 150}, {200, 150}};

}  // namespace

// The openings the design was made on are written after the outline and read
// back as written; beside a wall file with other openings the reader tells
// how they changed and what they were; one only meshed again along its
// sides, or listed otherwise, is the same opening.
TEST(FileArmature, ApertureOriginaliConfrontatePerContenuto) {
    // The wall file has Foro, so reading the fixture records Foro as the openings the design was
    // made on.
    Parete scritta = PareteCinqueConAperture({Foro});
    ASSERT_TRUE(LeggiArmatureDaTesto(scritta, Contenuto(PercorsoFixture("ARMATURA_V7.ARS")), "F.ARS", 7).Riuscito());
    const std::string testo = TestoArmature(scritta);
    // The opening is written with its count and without the closing repeat: Anello of all but the
    // last point.
    ASSERT_NE(testo.find("APERTURE ORIGINALI\r\n 1 \r\n" + Anello({Foro.begin(), Foro.end() - 1})), std::string::npos);

    struct Caso {
        const char* nome;
        AperturePareti delFile;
        ConfrontoAperture atteso;
    };
    // Changes are listed by opening number from 1. Foro missing from the wall file is Tolte {1}. A
    // second opening in the wall file is Aggiunte {2}. Foro moved 10 cm to the right is Cambiate
    // {1}. Foro meshed again with midpoints, from another corner, is no change.
    const Caso casi[] = {
        {.nome = "uguale", .delFile = {Foro}, .atteso = {}},
        {.nome = "rimagliata", .delFile = {ForoRimagliato}, .atteso = {}},
        {.nome = "tolta", .delFile = {}, .atteso = {.Tolte = {1}}},
        {.nome = "aggiunta", .delFile = {Foro, {{300, 50}, {300, 150}, {400, 150}, {400, 50}, {300, 50}}},
         .atteso = {.Aggiunte = {2}}},
        {.nome = "spostata", .delFile = {{{110, 50}, {110, 150}, {210, 150}, {210, 50}, {110, 50}}},
         .atteso = {.Cambiate = {1}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Parete p = PareteCinqueConAperture(c.delFile);
        RiscontroContorno riscontro;
        ASSERT_TRUE(LeggiArmatureDaTesto(p, testo, "F.ARS", 7, &riscontro).Riuscito());
        EXPECT_EQ(riscontro.Aperture.Cambiate, c.atteso.Cambiate);
        EXPECT_EQ(riscontro.Aperture.Aggiunte, c.atteso.Aggiunte);
        EXPECT_EQ(riscontro.Aperture.Tolte, c.atteso.Tolte);
        // ApertureAbbandonate is filled only when the openings differ, and then holds the recorded
        // ones.
        EXPECT_EQ(riscontro.ApertureAbbandonate.has_value(), !c.atteso.Uguali());
        if (riscontro.ApertureAbbandonate) {
            EXPECT_EQ(*riscontro.ApertureAbbandonate, AperturePareti{Foro});
        }
        EXPECT_FALSE(riscontro.Spostamento.has_value());
        // The design keeps its place: only the openings differ.
        EXPECT_EQ(p.Progetto(), scritta.Progetto());
    }
}

// The same wall moved by one vector, far as the analysis may place it: the
// design goes with it, unmoved in the wall's own frame, and the reader tells
// how far; the recorded openings moved otherwise than the outline are no
// such move.
TEST(FileArmature, StessaPareteSpostataPortaIlProgettoConSe) {
    Parete scritta = PareteCinqueConAperture({Foro});
    ASSERT_TRUE(LeggiArmatureDaTesto(scritta, Contenuto(PercorsoFixture("ARMATURA_V7.ARS")), "F.ARS", 7).Riuscito());
    const std::string testo = TestoArmature(scritta);
    // Each origin moves the wall file, openings included, by the same vector. The reader reports
    // that vector as the move, gives nothing up, and keeps the design in the wall's own frame, up
    // to 1e7 cm away.
    for (const PuntoPreciso v : {PuntoPreciso{100, 50}, PuntoPreciso{-250, -40}, PuntoPreciso{1e7, 1e7}}) {
        SCOPED_TRACE(std::to_string(v.X) + ", " + std::to_string(v.Y));
        Parete p = PareteCinqueConAperture({Foro}, v.X, v.Y);
        RiscontroContorno riscontro;
        const Esito esito = LeggiArmatureDaTesto(p, testo, "F.ARS", 7, &riscontro);
        ASSERT_TRUE(esito.Riuscito()) << esito.Motivo;
        ASSERT_TRUE(riscontro.Spostamento.has_value());
        EXPECT_EQ(*riscontro.Spostamento, v);
        EXPECT_FALSE(riscontro.Abbandonati.has_value());
        EXPECT_FALSE(riscontro.ApertureAbbandonate.has_value());
        EXPECT_EQ(p.Progetto(), scritta.Progetto());
    }
    // The origin moves by (100, 50) but the openings move by 10 more along x. Outline and openings
    // disagree, so no move is reported and the design's outline is given up.
    Parete p = PareteCinqueConAperture({{{110, 50}, {110, 150}, {210, 150}, {210, 50}, {110, 50}}}, 100, 50);
    RiscontroContorno riscontro;
    ASSERT_TRUE(LeggiArmatureDaTesto(p, testo, "F.ARS", 7, &riscontro).Riuscito());
    EXPECT_FALSE(riscontro.Spostamento.has_value());
    EXPECT_TRUE(riscontro.Abbandonati.has_value());
}

// Empty text and a path that does not exist both give Danneggiato; the missing file's reason names
// its path, and the wall stays as it was.
TEST(FileArmature, FileVuotoEFileMancanteDetti) {
    Parete p = PareteCinque();
    const Parete prima = p;
    EXPECT_EQ(LeggiArmatureDaTesto(p, "", "VUOTO.ARS", 7).Codice, CodiceArmature::Danneggiato);
    const Esito mancante = LeggiArmature(p, "/non/esiste/P.ARS", 7);
    EXPECT_EQ(mancante.Codice, CodiceArmature::Danneggiato);
    EXPECT_NE(mancante.Motivo.find("/non/esiste/P.ARS"), std::string::npos);
    EXPECT_EQ(p, prima);
}

TEST(FileArmature, ElenchiVuotiScrittiConiLoroLimiti) {
    Parete p = PareteCinque();
    p.DiamDir1Piu = p.DiamDir1Meno = p.DiamDir2Piu = p.DiamDir2Meno = 12;
    p.PassoDir1Piu = p.PassoDir1Meno = p.PassoDir2Piu = p.PassoDir2Meno = 20.0f;
    // With nothing drawn, the writer writes -1 as the last index for positions, sections,
    // dimensions, floors and transverse walls, and 0 level marks. Both perimeters are written as
    // the outline, and the bend as 0.
    const std::string atteso =
        "VERSIONE  7\r\n08/12/2026 22:45:10\r\n 5 \r\n 0 \r\n0.000         0.000\r\n"
        " 12            12            12            12 \r\n"
        "20.00         20.00         20.00         20.00\r\n"
        "-1 \r\n-1 \r\n-1 \r\n"
        " 4 \r\n0.0           0.0\r\n0.0           300.0\r\n500.0         300.0\r\n500.0         0.0\r\n"
        " 4 \r\n0.0           0.0\r\n0.0           300.0\r\n500.0         300.0\r\n500.0         0.0\r\n"
        " 0 \r\n-1 \r\n-1 \r\nCONTORNO ORIGINALE\r\n" + PerimetroEsternoFixture + NessunaApertura;
    EXPECT_EQ(TestoArmature(p), atteso);

    Parete riletta = PareteCinque();
    // The empty text must read back and write again to the same bytes.
    ASSERT_TRUE(LeggiArmatureDaTesto(riletta, atteso, "VUOTI.ARS", 7).Riuscito());
    EXPECT_EQ(TestoArmature(riletta), atteso);
}

TEST(FileArmature, SenzaPareteNonScriveNulla) {
    CartellaTemporanea cartella;
    const std::filesystem::path file = cartella.Percorso() / "P.ARS";
    // A default Parete writes no file yet reports success, so callers can save with no wall
    // loaded.
    EXPECT_TRUE(ScriviArmature(Parete{}, file.string()).Riuscito());
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Only the text of a dimension follows the user's locale; every number is
// written with a point and read back so.
TEST(FileArmature, NumeriConIlPuntoInOgniLocale) {
    const Parete p = Letta("ARMATURA_V7.ARS", 7);
    const std::string atteso = ConContornoOriginale(Contenuto(PercorsoFixture("ARMATURA_V7.ARS")));
    // The name is copied into a string before the next setlocale call, which may overwrite the
    // text the pointer refers to.
    const char* precedente = std::setlocale(LC_ALL, nullptr);
    const std::string ripristina = precedente ? precedente : "C";
    // The test is skipped on systems without the Italian locale.
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "locale it_IT assente";
    const std::string scritto = TestoArmature(p);
    Parete riletta = PareteCinque();
    const Esito esito = LeggiArmatureDaTesto(riletta, scritto, "IT.ARS", 7);
    // The earlier locale is restored right after the last call that needs the Italian one, before
    // any check.
    std::setlocale(LC_ALL, ripristina.c_str());
    EXPECT_EQ(scritto, atteso);
    EXPECT_TRUE(esito.Riuscito());
    EXPECT_EQ(riletta.Progetto(), p.Progetto());
}

struct CasoProgettoCasuale {
    const char* nome;
    std::uint32_t seme;
    // Each row names a seed and the fixture that holds the bytes written from that seed's design.
    const char* fixture;  // written from the same design before the writer
                          // built its lines in place
};

void PrintTo(const CasoProgettoCasuale& c, std::ostream* os) { *os << c.nome; }

class ProgettoCasualeScritto : public testing::TestWithParam<CasoProgettoCasuale> {};

// Every number kind, Windows-1252 texts and lines of one to four zoned values:
// the bytes stay those the file always had.
TEST_P(ProgettoCasualeScritto, StessiByteDiSempre) {
    // The seed must give the same design on every run, since its text is compared byte for byte
    // with a stored fixture.
    const CasoProgettoCasuale& caso = GetParam();
    const std::string atteso = Contenuto(PercorsoFixture(caso.fixture));
    const Parete p = PareteConProgettoCasuale(caso.seme);
    EXPECT_EQ(TestoArmature(p), atteso);

    CartellaTemporanea cartella;
    const std::string copia = (cartella.Percorso() / "COPIA.ARS").string();
    // Writing to disk must also give the fixture's bytes unchanged.
    ASSERT_TRUE(ScriviArmature(p, copia).Riuscito());
    EXPECT_EQ(Contenuto(copia), atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ProgettoCasualeScritto,
    testing::Values(CasoProgettoCasuale{.nome = "Seme1", .seme = 1,
                                        .fixture = "PROGETTO_CASUALE_1.ARS"},
                    CasoProgettoCasuale{.nome = "Seme2", .seme = 2,
                                        .fixture = "PROGETTO_CASUALE_2.ARS"}),
    [](const testing::TestParamInfo<CasoProgettoCasuale>& info) {
        return std::string(info.param.nome);
    });

}  // namespace
