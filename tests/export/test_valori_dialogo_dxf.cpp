/*
 * Checks AggiornaFormDXF, which fills the DXF dialog values from Impostazioni, and Leggi, which
 * takes the edited values back. Leggi returns the refused layer name, or nullopt when none is
 * refused. A refused scale box instead shows one message in the window and falls back to its
 * default. A refused name leaves every setting and the dialect flag as they were, and shows no
 * event. The last suite writes and rereads the settings file to check that a scale is kept only
 * when the file gives it back as a valid scale.
 */
#include "export/ValoriDialogoDxf.h"

#include "model/FileIni.h"
#include "model/Sessione.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The baseline each case starts from and compares against: an Impostazioni after ValoriDefault.
Impostazioni ImpDefault() {
    Impostazioni imp;
    ValoriDefault(imp);
    return imp;
}

}  // namespace

TEST(ValoriDialogoDxf, MostraLeImpostazioniEArrotondaLaScala) {
    Impostazioni imp = ImpDefault();
    imp.ScalaMm = 2.5f;
    // A second argument of 1 sets the dialog's R12 switch. Unit keeps its default of 10.
    const ValoriDialogoDxf v = AggiornaFormDXF(imp, 1);
    EXPECT_EQ(v.ScalaMm, "2.5");
    EXPECT_EQ(v.ScalaUnita, "10");
    EXPECT_TRUE(v.R12);
    EXPECT_EQ(v.Nomi[2], imp.NomiLayer[2]);
    EXPECT_EQ(v.Colori[23], imp.ColoriLayer[23]);
}

TEST(ValoriDialogoDxf, ScalaDiStampa) {
    struct Caso {
        const char* nome;
        std::string mm, unita;
        float attesoMm, attesoUnita, testi;
        std::string boxMm;
        std::vector<std::string> messaggi{};  // a refused box says why, once
    };
    const std::string mmRifiutato = "Valore non ammesso per \"mm\": deve essere almeno 0.001.";
    // A comma is taken as the decimal point, and the box keeps the text as typed. In these cases
    // ScalaTestiDxf equals unità / (10 × mm), for example 10 / 25 = 0.4, and ScalaDxf is twice
    // that. When both boxes are refused, both messages come in box order and both scales fall back
    // to 1 and 10.
    const Caso casi[] = {
        {.nome = "virgola", .mm = "2,5", .unita = "10", .attesoMm = 2.5f, .attesoUnita = 10.0f,
         .testi = 0.4f, .boxMm = "2,5"},
        {.nome = "testo", .mm = "abc", .unita = "5", .attesoMm = 1.0f, .attesoUnita = 5.0f,
         .testi = 0.5f, .boxMm = "1", .messaggi = {mmRifiutato}},
        {.nome = "negativo", .mm = "-2", .unita = "10", .attesoMm = 1.0f, .attesoUnita = 10.0f,
         .testi = 1.0f, .boxMm = "1", .messaggi = {mmRifiutato}},
        {.nome = "entrambi", .mm = "0", .unita = "-1", .attesoMm = 1.0f, .attesoUnita = 10.0f,
         .testi = 1.0f, .boxMm = "1",
         .messaggi = {mmRifiutato, "Valore non ammesso per \"unit\xC3\xA0\": deve essere almeno 0.001."}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Impostazioni imp = ImpDefault();
        ValoriDialogoDxf v = AggiornaFormDXF(imp, 0);
        v.ScalaMm = caso.mm;
        v.ScalaUnita = caso.unita;
        int r12 = 0;
        FinestraRegistrata finestra;
        // A refused scale never makes Leggi return a value; only a refused name does.
        ASSERT_FALSE(Leggi(v, imp, r12, finestra).has_value());
        EXPECT_EQ(finestra.Messaggi(), caso.messaggi);
        EXPECT_FLOAT_EQ(imp.ScalaMm, caso.attesoMm);
        EXPECT_FLOAT_EQ(imp.ScalaUnita, caso.attesoUnita);
        EXPECT_FLOAT_EQ(imp.ScalaTestiDxf, caso.testi);
        EXPECT_FLOAT_EQ(imp.ScalaDxf, 2.0f * caso.testi);
        EXPECT_EQ(v.ScalaMm, caso.boxMm);
    }
}

// Only the first blank becomes "_": "ARM DIFFUSA 1" becomes "ARM_DIFFUSA 1", and the box is
// rewritten to match. Colour, draw flag and the R12 switch, which sets r12 to 1, are taken as
// well. No event is shown on success.
TEST(ValoriDialogoDxf, SoloIlPrimoSpazioDiventaTrattino) {
    Impostazioni imp = ImpDefault();
    ValoriDialogoDxf v = AggiornaFormDXF(imp, 0);
    v.Nomi[5] = "ARM DIFFUSA 1";
    v.Nomi[2] = "PERIM";
    v.Colori[5] = 200;
    v.Disegna[5] = false;
    v.R12 = true;
    int r12 = 0;
    FinestraRegistrata finestra;
    ASSERT_FALSE(Leggi(v, imp, r12, finestra).has_value());
    EXPECT_TRUE(finestra.Eventi.empty());
    EXPECT_EQ(imp.NomiLayer[5], "ARM_DIFFUSA 1");
    EXPECT_EQ(v.Nomi[5], "ARM_DIFFUSA 1");
    EXPECT_EQ(imp.ColoriLayer[5], 200);
    EXPECT_EQ(imp.LayerDxf[5], 0);
    // The derived layer is rebuilt from layer 2's new name "PERIM".
    EXPECT_EQ(imp.NomiLayer[LayerDerivato], "PERIM_SUP");
    EXPECT_EQ(r12, 1);
}

// A name of 32 characters: the R2000 file holds it, the R12 one does not.
TEST(ValoriDialogoDxf, IlNomeLungoDipendeDalDialettoScelto) {
    // Leggi judges the length by the dialog's R12 switch (v.R12), not by the r12 out-parameter,
    // which starts at 0 in both runs.
    const std::string nome(32, 'L');
    for (const bool r12 : {false, true}) {
        SCOPED_TRACE(r12 ? "R12" : "R2000");
        Impostazioni imp = ImpDefault();
        ValoriDialogoDxf v = AggiornaFormDXF(imp, 0);
        v.Nomi[3] = nome;
        v.R12 = r12;
        int dialetto = 0;
        FinestraRegistrata finestra;
        const auto rifiutato = Leggi(v, imp, dialetto, finestra);
        EXPECT_EQ(rifiutato, r12 ? std::optional<std::string>(nome) : std::nullopt);
        EXPECT_EQ(imp.NomiLayer[3], r12 ? ImpDefault().NomiLayer[3] : nome);
    }
}

TEST(ValoriDialogoDxf, NomeRifiutatoNonCambiaNulla) {
    struct Caso {
        const char* nome;
        int riga;
        std::string digitato;
        std::string rifiutato;
    };
    const Impostazioni base = ImpDefault();
    // In "come il derivato", row 7's blank becomes "_" before the check. The name then equals
    // layer 2's derived "_SUP" layer and is refused in its converted form. "0" and "DEFPOINTS" are
    // the fixed layer names.
    const Caso casi[] = {
        {.nome = "vuoto", .riga = 3, .digitato = "", .rifiutato = ""},
        {.nome = "carattere vietato", .riga = 3, .digitato = "A:B", .rifiutato = "A:B"},
        {.nome = "accento grave", .riga = 3, .digitato = "A`B", .rifiutato = "A`B"},
        {.nome = "come un altro", .riga = 4, .digitato = base.NomiLayer[3], .rifiutato = base.NomiLayer[3]},
        {.nome = "come il derivato", .riga = 7, .digitato = base.NomiLayer[2] + " SUP",
         .rifiutato = base.NomiLayer[2] + "_SUP"},
        {.nome = "zero", .riga = 0, .digitato = "0", .rifiutato = "0"},
        {.nome = "defpoints", .riga = 1, .digitato = "DEFPOINTS", .rifiutato = "DEFPOINTS"},
        // The switch of the dialog is on: R12 holds 31 characters.
        {.nome = "32 caratteri in R12", .riga = 3, .digitato = std::string(32, 'L'),
         .rifiutato = std::string(32, 'L')},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Impostazioni imp = base;
        ValoriDialogoDxf v = AggiornaFormDXF(imp, 0);
        v.Nomi[caso.riga] = caso.digitato;
        v.ScalaMm = "3";
        v.R12 = true;
        int r12 = 0;
        FinestraRegistrata finestra;
        const auto rifiutato = Leggi(v, imp, r12, finestra);
        // Nothing is taken: not the names, not ScalaMm despite the valid "3", and not the R12
        // switch.
        EXPECT_TRUE(finestra.Eventi.empty()) << "the caller tells the name";
        ASSERT_TRUE(rifiutato.has_value());
        EXPECT_EQ(*rifiutato, caso.rifiutato);
        EXPECT_EQ(imp.NomiLayer, base.NomiLayer);
        EXPECT_EQ(imp.ScalaMm, base.ScalaMm);
        EXPECT_EQ(r12, 0);
    }
}

namespace {

// A print scale typed into the dialog against what the settings file keeps
// (3 decimals): taken only when the file gives it back as a valid scale.
struct CasoScalaNelFile {
    const char* nome;
    std::string mm, unita;
    bool presa;
    // Either 1 after a refusal, or the typed value rounded to the file's three decimals.
    float rilettaMm;  // ScalaMm read back from the settings file
};

// Makes gtest print a case by its name instead of its bytes.
void PrintTo(const CasoScalaNelFile& c, std::ostream* os) { *os << c.nome; }

class ScalaNelFile : public testing::TestWithParam<CasoScalaNelFile> {};

// A refused scale gives exactly one message and resets both boxes and settings to 1 and 10. The
// settings are then written and reread, and the reread must raise no message.
TEST_P(ScalaNelFile, PresaSoloSeIlFileLaRestituisce) {
    const CasoScalaNelFile& c = GetParam();
    CartellaTemporanea cartella;
    Sessione s;
    s.imp = ImpDefault();
    s.imp.CartellaUtente = cartella.Percorso().string();
    ValoriDialogoDxf v = AggiornaFormDXF(s.imp, 0);
    v.ScalaMm = c.mm;
    v.ScalaUnita = c.unita;
    int r12 = 0;
    FinestraRegistrata rifiuti;
    ASSERT_FALSE(Leggi(v, s.imp, r12, rifiuti).has_value());
    EXPECT_EQ(rifiuti.Messaggi().size(), c.presa ? 0u : 1u);
    if (!c.presa) {
        EXPECT_FLOAT_EQ(s.imp.ScalaMm, 1.0f);
        EXPECT_FLOAT_EQ(s.imp.ScalaUnita, 10.0f);
        EXPECT_EQ(v.ScalaMm, "1");
        EXPECT_EQ(v.ScalaUnita, "10");
    }
    FinestraRegistrata finestra;
    ASSERT_TRUE(ScriviIni(s, finestra).Riuscito());
    Sessione riletta;
    riletta.imp.CartellaUtente = s.imp.CartellaUtente;
    ASSERT_TRUE(LeggiIni(riletta, finestra).Riuscito()) << testing::PrintToString(finestra.Eventi);
    EXPECT_TRUE(finestra.Messaggi().empty()) << testing::PrintToString(finestra.Eventi);
    EXPECT_FLOAT_EQ(riletta.imp.ScalaMm, c.rilettaMm);
}

// Each name also names the test instance, so it holds only letters and digits. A dot in "0.0004"
// could not be used, hence "Mm0e0004".
INSTANTIATE_TEST_SUITE_P(
    Casi, ScalaNelFile,
    testing::Values(
        CasoScalaNelFile{.nome = "Mm0e0004", .mm = "0.0004", .unita = "10", .presa = false, .rilettaMm = 1.0f},
        CasoScalaNelFile{.nome = "Unita0e0004", .mm = "1", .unita = "0,0004", .presa = false, .rilettaMm = 1.0f},
        // The smallest the file keeps: written "0.001".
        CasoScalaNelFile{.nome = "Mm0e0005", .mm = "0.0005", .unita = "10", .presa = true, .rilettaMm = 0.001f},
        CasoScalaNelFile{.nome = "Mm0e001", .mm = "0.001", .unita = "10", .presa = true, .rilettaMm = 0.001f},
        // Valid as typed, beyond the float range once 0.0014 is kept as 0.001.
        CasoScalaNelFile{.nome = "RapportoOltreIlFloatComeScritto", .mm = "0.0014", .unita = "4e36",
                         .presa = false, .rilettaMm = 1.0f}),
    [](const testing::TestParamInfo<CasoScalaNelFile>& info) { return info.param.nome; });

}  // namespace
