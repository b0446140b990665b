/*
 * Checks a wall's bill of quantities at three levels. The first is the quantities worked out per
 * position: stirrups, ring-beam bars, net area, volume and incidence. The second is the RTF text
 * that CopuRTF adds between IniziaComputo and ChiudiComputo. The third is the file and batch
 * layer, which proposes file names, saves in Windows-1252 and sums several walls. Most tests start
 * from PareteComputo and either call a quantity function on one of its positions or search the
 * finished RTF for an exact row. The name cases run as a parameterized suite, one named instance
 * per table row.
 */
#include "export/Computo.h"
#include "export/ComputoDocumento.h"
#include "export/ComputoFile.h"
#include "export/ComputoQuantita.h"
#include "export/NomeEsportazione.h"
#include "interaction/TestoFormZona.h"
#include "model/Impostazioni.h"
#include "model/Numeri.h"
#include "model/Parete.h"
#include "model/StatoInterfaccia.h"

#include "Fixture.h"
#include "FinestraRegistrata.h"
#include "LottoComputo.h"
#include "PareteComputo.h"
#include "PareteDiProva.h"
#include "ZoneDiProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <regex>
#include <span>
#include <string>
#include <vector>

namespace {

// Builds the whole RTF for one wall: IniziaComputo opens the document, CopuRTF fills it, and the
// document is then moved into ChiudiComputo, which returns the text.
std::string Documento(const Parete& p) {
    DocumentoComputo doc = IniziaComputo();
    CopuRTF(p, doc);
    return ChiudiComputo(std::move(doc));
}

// Overlapping matches count too, because each search resumes one character after the last hit; for
// example "aa" is found twice in "aaa", at 0 and at 1.
int Conta(const std::string& testo, const std::string& cosa) {
    int n = 0;
    for (auto i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + 1)) ++n;
    return n;
}

// Collects, in order, every value written as "<prima> = " followed by digits and dots; an entry
// such as "Incidenza = n.d." matches nothing and adds no value.
std::vector<float> Numeri(const std::string& testo, const std::string& prima) {
    std::vector<float> v;
    const std::regex r(prima + " = ([0-9.]+)");
    for (auto it = std::sregex_iterator(testo.begin(), testo.end(), r); it != std::sregex_iterator(); ++it)
        v.push_back(std::stof((*it)[1]));
    return v;
}

}  // namespace

// The count is the division rounded down, as the 16.67 to 16 case shows. The weight is the bar
// area times the specific weight times length times count, here 100 cm x 25 stirrups of 8 mm.
TEST(ComputoQuantita, StaffeContateVersoIlBassoELunghezzaConVentiDiametri) {
    const Parete p = PareteComputo(0);
    EXPECT_EQ(Staffe(p.Posizioni[3], p).Numero, 25);
    EXPECT_EQ(Staffe(p.Posizioni[4], p).Numero, 16);  // 500 / 30 = 16.67
    EXPECT_FLOAT_EQ(Staffe(p.Posizioni[3], p).Lunghezza, 100.0f);
    EXPECT_NEAR(Staffe(p.Posizioni[3], p).Peso, 9.8646f, 1e-3f);
}

// A ring beam of cover 2 on a wall of cover 3 (20 thick): its stirrups run
// within its own cover, 2 x 30 + 2 x 20 - 4 x 2 - 4 + 16 = 104 cm, not the
// 100 the wall's cover gives.
TEST(ComputoQuantita, StaffeColCopriferroDelCordolo) {
    Parete p = PareteComputo(0);
    // The worked 104 cm assumes a wall cover of 3, so the test stops here if the sample wall ever
    // changes it.
    ASSERT_FLOAT_EQ(p.Copriferro, 3.0f);
    p.Posizioni[3].CopriferroCordolo = 2.0f;
    const StaffeCordolo s = Staffe(p.Posizioni[3], p);
    EXPECT_FLOAT_EQ(s.Lunghezza, 104.0f);
    EXPECT_EQ(s.Numero, 25);
    EXPECT_NEAR(s.Peso, AreaBarra(8) * PesoSpecificoFerro * 104.0f * 25, 1e-4f);
    // The bill row shows the same numbers: length 104.0 and total 104 x 25 = 2600.0.
    EXPECT_NE(Documento(p).find("\\cell  St. \u00d8 8\\cell  104.0\\cell  2600.0\\cell"), std::string::npos);
}

// The ring-beam dialog and the bill count the same longitudinal bars, four,
// with stirrups of 2 legs or of 4: "4 + 4" in the dialog against 4 bars in
// the bill was the fault.
TEST(ComputoQuantita, CorrentiDelCordoloComeNelDialogo) {
    for (const int bracci : {2, 4}) {
        SCOPED_TRACE(bracci);
        Parete p = PareteComputo(0);
        StatoInterfaccia stato;
        // The dialog reads the position from the interface state and the bill reads it from the
        // wall, so both copies get the same number of legs.
        stato.PosCorrente = p.Posizioni[3];
        stato.PosCorrente.NumBracci = bracci;
        p.Posizioni[3].NumBracci = bracci;
        std::smatch m;
        const std::string dialogo = TestoFormCordolo(p, stato);
        // Captures the two counts written before the 16 mm diameter, in the form "a + b Ø16\par ",
        // so their sum can be compared with the bill.
        const std::regex correnti(R"(\s?(\d+) \+\s?(\d+) )" + std::string("\u00d8") + R"(16\\par )");
        ASSERT_TRUE(std::regex_search(dialogo, m, correnti)) << dialogo;
        const int nelDialogo = std::stoi(m[1]) + std::stoi(m[2]);
        EXPECT_EQ(nelDialogo, 4);
        const std::string documento = Documento(p);
        // The bill's ring-beam bar row for position 4) must show the count the dialog gave.
        EXPECT_NE(documento.find("\\intbl  4)\\cell  " + std::to_string(nelDialogo) + " \\cell  \u00d8 16"),
                  std::string::npos);
        // 500 cm each: 2000 cm of 16 mm bars.
        EXPECT_FLOAT_EQ(PesoCorrentiCordolo(p.Posizioni[3]),
                        static_cast<float>(500.0 * AreaBarra(16) * PesoSpecificoFerro * nelDialogo));
    }
}

TEST(ComputoQuantita, PassoNulloNonDaStaffeInveceDiDividerePerZero) {
    Parete p = PareteComputo(0);
    // Only count and weight fall to 0; the stirrup length is still worked out from the geometry.
    p.Posizioni[3].Passo = 0.0f;
    EXPECT_EQ(Staffe(p.Posizioni[3], p), (StaffeCordolo{.Numero = 0, .Lunghezza = 100.0f, .Peso = 0.0f}));
}

TEST(ComputoQuantita, AreaNettaEVolumeQualunqueSiaIlVersoDeiPoligoni) {
    Parete p = PareteComputo(0);
    // The sample wall nets 10 m2, and at 20 cm thick that is 10 x 0.20 = 2 mc.
    EXPECT_FLOAT_EQ(AreaNetta(p), 10.0f);
    EXPECT_FLOAT_EQ(VolumeCalcestruzzo(p), 2.0f);
    // 400 x 300 = 12 m2, less the 100 x 200 opening, leaves 10 m2; times 0.20 m that gives the
    // same 2 mc after the outer ring is reversed.
    Parete antiorario = PareteRettangolare(400, 300);
    std::reverse(antiorario.PerimetroEsterno.begin(), antiorario.PerimetroEsterno.end());
    AggiungiApertura(antiorario, {{100, 50}, {200, 50}, {200, 250}, {100, 250}});
    antiorario.SpessoreParete = 20.0f;
    EXPECT_FLOAT_EQ(VolumeCalcestruzzo(antiorario), 2.0f);
}

// Seen: outer vertices 5 and 6 of the sample wall moved to x = 560 left the
// right opening (600-700 x 60-180) outside the wall, and the bill still took
// its 12,000 cm2 off the concrete. The wall (0, 0), (0, 400), (500, 400),
// (500, 250), (x, 250), (x, 0) has 500 x 400 + (x - 500) x 250 cm2; the left
// opening, 120 x 140 = 16,800 cm2, lies inside it.
TEST(ComputoQuantita, AreaNettaTogliePerOgniAperturaSoloLaParteNelMuro) {
    struct Caso {
        const char* nome;
        float destra;  // x of the right side, cm
        float attesa;  // m2
    };
    const Caso casi[] = {
        // 200,000 + 300 x 250 - 16,800 - 12,000 = 246,200.
        {.nome = "openings inside", .destra = 800, .attesa = 24.62f},
        // 200,000 + 150 x 250 - 16,800 - 50 x 120 = 214,700.
        {.nome = "right opening half outside", .destra = 650, .attesa = 21.47f},
        // 200,000 + 60 x 250 - 16,800 = 198,200.
        {.nome = "right opening outside", .destra = 560, .attesa = 19.82f},
    };
    for (const Caso& c : casi) {
        Parete p;
        // The ring repeats its first point at the end, while NumPuntiEst counts the six distinct
        // vertices.
        p.PerimetroEsterno = {{0, 0}, {0, 400}, {500, 400}, {500, 250}, {c.destra, 250}, {c.destra, 0}, {0, 0}};
        p.NumPuntiEst = 6;
        AggiungiApertura(p, {{100, 120}, {100, 260}, {220, 260}, {220, 120}});
        // This opening spans x 600 to 700, so it is inside the wall, half outside or fully outside
        // depending on destra.
        AggiungiApertura(p, {{600, 60}, {600, 180}, {700, 180}, {700, 60}});
        EXPECT_FLOAT_EQ(AreaNetta(p), c.attesa) << c.nome;
    }
}

TEST(ComputoQuantita, IncidenzaSenzaVolumeNonDisponibile) {
    // 168 / 2.0 = 84.0, printed to one decimal; a zero volume gives n.d. whatever the weight.
    EXPECT_EQ(RigaIncidenza(168.0f, 2.0f), "Incidenza = 84.0 kg/mc\\par ");
    EXPECT_EQ(RigaIncidenza(168.0f, 0.0f), "Incidenza = n.d.\\par ");
    EXPECT_EQ(RigaIncidenza(0.0f, 0.0f), "Incidenza = n.d.\\par ");
}

TEST(ComputoDocumento, RigheDiStaffeECorrentiComeLeColonneDocumentate) {
    const std::string t = Documento(PareteComputo(0));
    // Stirrup rows read position, count, diameter, length, total length and weight. Bar rows put
    // ")" after the position. Integrative rows also carry the side.
    EXPECT_NE(t.find("\\intbl  4\\cell  25 \\cell  St. \u00d8 8\\cell  100.0\\cell  2500.0\\cell  9.9\\cell\\row "),
              std::string::npos);
    EXPECT_NE(t.find("\\intbl  5)\\cell  4 \\cell  \u00d8 12\\cell  500.0\\cell  2000.0\\cell  17.8\\cell\\row "),
              std::string::npos);
    EXPECT_NE(t.find("\\intbl  2\\cell  lato -\\cell   2\\cell  \u00d8 16\\cell  25.0\\cell  600.0\\cell  9.5\\cell\\row "),
              std::string::npos);
    // The title is written bold at \fs24 and carries the wall's number.
    EXPECT_NE(t.find("\\plain\\f3\\fs24\\cf0\\b Parete in c.a. n. 7\\par "), std::string::npos);
}

TEST(ComputoDocumento, OgniRigaChiudeLUltimaCellaEOgniTabellaTornaGiustificata) {
    const std::string t = Documento(PareteComputo(0));
    // Fifteen rows: the distributed table's header plus 4, the integrative header plus 3, and
    // header plus 2 in each of the two ring-beam tables.
    EXPECT_EQ(Conta(t, "\\row "), 5 + 4 + 3 + 3);
    EXPECT_EQ(Conta(t, "\\cell\\row "), Conta(t, "\\row "));
    // There are four tables (four \trowd), and each \pard resets paragraphs to justified \fs20
    // text.
    EXPECT_EQ(Conta(t, "\\pard"), 4);
    EXPECT_EQ(Conta(t, "\\pard\\qj\\fs20 "), 4);
    EXPECT_EQ(Conta(t, "\\trowd"), 4);
    // The text ends with a paragraph mark and the closing brace, the 6 characters "\par }".
    EXPECT_EQ(t.substr(t.size() - 6), "\\par }");
}

TEST(ComputoDocumento, TotaliDellaPareteConVolumeEIncidenza) {
    const std::string t = Documento(PareteComputo(0));
    EXPECT_NE(t.find("\\par Peso totale dei ferri = 168.0 kg\\par Volume calcestruzzo = 2.0 mc\\par "
                     "Incidenza = 84.0 kg/mc\\par "),
              std::string::npos);
}

TEST(ComputoDocumento, MagliaUnicaSenzaLatoPiuNeColonnaLato) {
    // With a single mesh only the lato - bars remain, and the side column disappears entirely:
    // neither the "lato +" rows nor the "Lato" header appear.
    const std::string t = Documento(PareteComputo(-1));
    EXPECT_EQ(t.find("lato +"), std::string::npos);
    EXPECT_EQ(t.find("Lato"), std::string::npos);
    EXPECT_NE(t.find("\\intbl  2\\cell   2\\cell  \u00d8 16\\cell  25.0\\cell  600.0\\cell  9.5\\cell\\row "),
              std::string::npos);
    EXPECT_NE(t.find("Peso totale dei ferri = 135.2 kg"), std::string::npos);
}

TEST(ComputoDocumento, SoloArmatureATaglioDannoLaTabellaConLaSolaIntestazione) {
    Parete p = PareteComputo(0);
    // Keeps only Posizioni[5] and sets UltPosizione to match the single entry.
    p.Posizioni = {p.Posizioni[5]};
    p.UltPosizione = 0;
    const std::string t = Documento(p);
    EXPECT_NE(t.find("\\par Armatura integrativa:\\par "), std::string::npos);
    // The 5 rows of the distributed table plus the bare integrative header; the kept position adds
    // no row, and with no ring beam the Cordoli tables are not written.
    EXPECT_EQ(Conta(t, "\\row "), 5 + 1);
    EXPECT_EQ(t.find("Cordoli"), std::string::npos);
}

TEST(ComputoDocumento, SpessoreNulloDaIncidenzaNonDisponibile) {
    Parete p = PareteComputo(0);
    p.SpessoreParete = 0.0f;
    const std::string t = Documento(p);
    // A zero thickness gives a zero volume, and the incidence falls back to n.d. instead of
    // dividing.
    EXPECT_NE(t.find("Volume calcestruzzo = 0.0 mc\\par Incidenza = n.d.\\par "), std::string::npos);
}

namespace {

// One row of the name table: the case name, the wall's path, the export extension and the path
// expected back.
struct CasoNome {
    const char* nome;
    const char* parete;
    const char* estensione;
    const char* proposto;
};

// A failing row names itself in the test output.
void PrintTo(const CasoNome& c, std::ostream* os) { *os << c.nome; }

// The folder and base name are kept, and only the last extension is replaced, by the given one as
// written. A dot in a folder name is left alone. An empty path or "Anonimo" proposes nothing.
const CasoNome CasiNome[] = {
    {.nome = "ComputoAccanto", .parete = "/dati/P1.SET", .estensione = "rtf",
     .proposto = "/dati/P1.rtf"},
    {.nome = "DisegnoAccanto", .parete = "/dati/P1.set", .estensione = "DXF",
     .proposto = "/dati/P1.DXF"},
    {.nome = "SoloLUltimaEstensione", .parete = "/dati/A.B.SET", .estensione = "rtf",
     .proposto = "/dati/A.B.rtf"},
    {.nome = "CartellaConPunto", .parete = "/da.ti/PARETE.SET", .estensione = "DXF",
     .proposto = "/da.ti/PARETE.DXF"},
    {.nome = "NessunaParete", .parete = "", .estensione = "rtf", .proposto = ""},
    {.nome = "Anonimo", .parete = "Anonimo", .estensione = "DXF", .proposto = ""},
};

class NomeEsportazione : public testing::TestWithParam<CasoNome> {};

TEST_P(NomeEsportazione, LaCartellaEIlNomeDellaParete) {
    EXPECT_EQ(FileEsportazioneDaParete(GetParam().parete, GetParam().estensione),
              GetParam().proposto);
}

// Each instance is named after its nome, which gtest requires to hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casi, NomeEsportazione, testing::ValuesIn(CasiNome),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

TEST(ComputoFile, SenzaParetiSiProponeComputoParete) {
    // An empty previous name gives the default; any other name comes back unchanged.
    EXPECT_EQ(NomeComputoProposto(""), "ComputoParete.rtf");
    EXPECT_EQ(NomeComputoProposto("/d/PARETI.rtf"), "/d/PARETI.rtf");
}

TEST(ComputoFile, SalvatoInWindows1252) {
    CartellaTemporanea cartella;
    const auto file = cartella.Percorso() / "c.rtf";
    const std::string testo = Documento(PareteComputo(0));
    ASSERT_TRUE(SalvaComputo(file, testo).Riuscito());
    const std::string byte = Contenuto(file.string());
    // Ø must be stored as the single Windows-1252 byte 0xD8, and its two-byte UTF-8 form must not
    // be in the file.
    EXPECT_NE(byte.find("\\cell  \xD8 12\\cell"), std::string::npos);
    EXPECT_EQ(byte.find("\xC3\x98"), std::string::npos);
    // Each Ø goes from two bytes in the UTF-8 text to one in the file, so the size drops by
    // exactly the number of Ø; every other character keeps its single byte.
    EXPECT_EQ(byte.size(), testo.size() - static_cast<std::size_t>(Conta(testo, "\u00d8")));
}

TEST(ComputoFile, SalvataggioFallitoLoDiceENonScriveNulla) {
    CartellaTemporanea cartella;
    // The subfolder does not exist, and SalvaComputo must not create it.
    const auto file = cartella.Percorso() / "manca" / "c.rtf";
    const Esito esito = SalvaComputo(file, "{\\rtf1 x}");
    EXPECT_FALSE(esito.Riuscito());
    EXPECT_NE(esito.Motivo.find("c.rtf"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(cartella.Percorso() / "manca"));
}

TEST(ComputoLotto, PareteRifiutataSaltataDopoIlMessaggioERiepilogoDellePareteComputate) {
    CartellaTemporanea cartella;
    // The batch built in the temporary folder holds one file that is not a wall; that file is
    // reported once through the window and skipped.
    const std::vector<std::string> lotto = LottoComputo(cartella);
    Impostazioni imp;
    ValoriDefault(imp);
    FinestraRegistrata finestra;
    const std::string t = ComputoPareti(lotto, imp, finestra);

    const std::vector<std::string> messaggi = finestra.Messaggi();
    EXPECT_EQ(std::count(messaggi.begin(), messaggi.end(), "Il file non \u00e8 di una parete."), 1);
    EXPECT_EQ(Conta(t, "Parete in c.a. n."), 2);
    EXPECT_NE(t.find("Pareti c.a. computate:  2\\par "), std::string::npos);
    // The ring beam's length is measured again: the reinforcement file does not
    // keep it. Its band lies on no side of the wall and tells no cover, so it
    // takes the wall's: 2 x 30 + 2 x 20 - 4 x 3 - 4 + 16 = 100 cm a stirrup,
    // where a cover of 0 gave 112.
    EXPECT_NE(t.find("\\cell  25 \\cell  St. \u00d8 8\\cell  100.0\\cell  2500.0\\cell"), std::string::npos);
    // Three totals: one per computed wall, then the summary's.
    const std::vector<float> pesi = Numeri(t, "Peso totale dei ferri");
    const std::vector<float> volumi = Numeri(t, "Volume calcestruzzo");
    ASSERT_EQ(pesi.size(), 3u);
    ASSERT_EQ(volumi.size(), 3u);
    EXPECT_GT(pesi[0], 0.0f);
    EXPECT_GT(pesi[1], 0.0f);
    // Each figure is printed to one decimal, so the summary can differ from the sum of the printed
    // values by three roundings of up to 0.05 each; 0.11 allows for that.
    EXPECT_NEAR(pesi[2], pesi[0] + pesi[1], 0.11f);
    EXPECT_NEAR(volumi[2], volumi[0] + volumi[1], 0.11f);
}

TEST(ComputoLotto, UnaSolaPareteSenzaRiepilogo) {
    CartellaTemporanea cartella;
    const std::vector<std::string> lotto = LottoComputo(cartella);
    Impostazioni imp;
    ValoriDefault(imp);
    FinestraRegistrata finestra;
    // Only the first file of the batch: one wall, so no Riepilogo section is written.
    const std::string t = ComputoPareti(std::span(lotto).first(1), imp, finestra);
    EXPECT_EQ(Conta(t, "Parete in c.a. n. 5"), 1);
    EXPECT_EQ(t.find("Riepilogo"), std::string::npos);
}

TEST(ComputoParete, MisuraDiNuovoLeQuantitaDellaPareteAperta) {
    Parete p = PareteAssiArmata(400, 300);
    AggiungiZona(p, {{50, 50}, {50, 250}, {250, 250}, {250, 50}}, IntegrativaPiu, 0, 12, 20.0f, {60, 50},
                 {60, 250}, {60, 20});
    Impostazioni imp;
    ValoriDefault(imp);
    // An edit whose quantities have not been measured yet.
    p.LungDir1Piu = 0.0f;
    p.Posizioni[0].LungTotale = 0.0f;
    // ComputoParete takes the wall by reference and writes the measured lengths back into it, as
    // the next two assertions check.
    const std::string t = ComputoParete(p, imp);
    ASSERT_GT(p.Posizioni[0].LungTotale, 0.0f);
    ASSERT_GT(p.LungDir1Piu, 0.0f);
    // The bill must print the lengths it has just measured, to the one decimal FormatoDec gives.
    EXPECT_NE(t.find("\\cell  20.0\\cell  " + FormatoDec(p.Posizioni[0].LungTotale, 1) + "\\cell"),
              std::string::npos);
    EXPECT_NE(t.find("\\intbl  lato +\\cell  1\\cell  \u00d8 10\\cell  20.0\\cell  " +
                     FormatoDec(p.LungDir1Piu, 1) + "\\cell"),
              std::string::npos);
}
