/*
 * Checks LayerNonValido, which returns the first layer name a DXF file of the chosen dialect
 * cannot hold, or nullopt when all fit, and MessaggioLayerNonValido, which builds the message
 * naming that layer. Each case writes a few names into a default Impostazioni and runs
 * DerivaLayerSuperiore so the derived layer follows layer 2. It then asks R12, R2000 or both.
 * Lengths are counted in characters, not bytes: at most 31 in R12 and 255 in R2000.
 */
#include "export/NomiLayerDxf.h"
#include "model/Impostazioni.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One name written into imp.NomiLayer: the layer index and the name it takes.
struct Rinomina {
    int indice;
    std::string nome;
};

// The dialects a row holds for.
enum class Dialetti { Entrambi, SoloR12, SoloR2000 };

// Concatenates pezzo volte times; zero or a negative count gives an empty string. For example,
// Ripeti("LAYER", 51) gives 5 × 51 = 255 characters.
std::string Ripeti(const std::string& pezzo, int volte) {
    std::string s;
    for (int i = 0; i < volte; ++i) s += pezzo;
    return s;
}

}  // namespace

TEST(NomiLayerDxf, TheFirstNameADxfFileCannotHold) {
    // "à" is two bytes inside the program and one character on disk.
    const std::string r12Pieno = "L" + Ripeti("à", 30);      // 31 characters
    // Exactly the R2000 limit. Adding "X" gives 256 characters, which both dialects refuse.
    const std::string r2000Pieno = Ripeti("LAYER", 51);      // 255 characters
    const struct {
        const char* caso;
        std::vector<Rinomina> nomi;
        // The name LayerNonValido must return, or nullopt when every name fits. A dialetti left at
        // Entrambi asks both dialects.
        std::optional<std::string> rifiutato;
        Dialetti dialetti = Dialetti::Entrambi;
    } casi[] = {
        {.caso = "31 characters in R12", .nomi = {{5, r12Pieno}}, .rifiutato = std::nullopt},
        {.caso = "32 characters in R12",
         .nomi = {{5, r12Pieno + "X"}},
         .rifiutato = r12Pieno + "X",
         .dialetti = Dialetti::SoloR12},
        {.caso = "32 characters in R2000",
         .nomi = {{5, r12Pieno + "X"}},
         .rifiutato = std::nullopt,
         .dialetti = Dialetti::SoloR2000},
        {.caso = "255 characters in R2000",
         .nomi = {{5, r2000Pieno}},
         .rifiutato = std::nullopt,
         .dialetti = Dialetti::SoloR2000},
        {.caso = "256 characters", .nomi = {{5, r2000Pieno + "X"}}, .rifiutato = r2000Pieno + "X"},
        {.caso = "5000 characters", .nomi = {{0, Ripeti("A", 5000)}}, .rifiutato = Ripeti("A", 5000)},
        {.caso = "layer 2 of 27 characters gives a derived layer of 31 in R12",
         .nomi = {{Layer::PerimPilastri, Ripeti("P", 27)}},
         .rifiutato = std::nullopt},
        {.caso = "layer 2 of 28 characters gives a derived layer of 32 in R12",
         .nomi = {{Layer::PerimPilastri, Ripeti("P", 28)}},
         .rifiutato = Ripeti("P", 28) + "_SUP",
         .dialetti = Dialetti::SoloR12},
        {.caso = "the defaults", .nomi = {}, .rifiutato = std::nullopt},
        {.caso = "accented letters and blanks",
         .nomi = {{5, "PARETI à 1°"}, {6, "Ø ferri"}},
         .rifiutato = std::nullopt},
        {.caso = "empty", .nomi = {{3, ""}}, .rifiutato = ""},
        {.caso = "less-than", .nomi = {{0, "A<B"}}, .rifiutato = "A<B"},
        {.caso = "greater-than", .nomi = {{0, "A>B"}}, .rifiutato = "A>B"},
        {.caso = "slash", .nomi = {{1, "A/B"}}, .rifiutato = "A/B"},
        {.caso = "backslash", .nomi = {{1, "A\\B"}}, .rifiutato = "A\\B"},
        {.caso = "double quote", .nomi = {{1, "A\"B"}}, .rifiutato = "A\"B"},
        {.caso = "colon", .nomi = {{1, "A:B"}}, .rifiutato = "A:B"},
        {.caso = "semicolon", .nomi = {{1, "A;B"}}, .rifiutato = "A;B"},
        {.caso = "question mark", .nomi = {{1, "A?B"}}, .rifiutato = "A?B"},
        {.caso = "asterisk", .nomi = {{1, "A*B"}}, .rifiutato = "A*B"},
        {.caso = "bar", .nomi = {{1, "A|B"}}, .rifiutato = "A|B"},
        {.caso = "equals", .nomi = {{1, "A=B"}}, .rifiutato = "A=B"},
        {.caso = "backquote", .nomi = {{1, "A`B"}}, .rifiutato = "A`B"},
        {.caso = "a tab would break the line of the file",
         .nomi = {{7, "A\tB"}},
         .rifiutato = "A\tB"},
        {.caso = "a character the code page lacks is written as '?'",
         .nomi = {{7, "ARM \xE2\x88\x9A"}},
         .rifiutato = "ARM \xE2\x88\x9A"},
        {.caso = "the fixed layer 0", .nomi = {{9, "0"}}, .rifiutato = "0"},
        {.caso = "the fixed layer Defpoints in any case",
         .nomi = {{9, "DEFPOINTS"}},
         .rifiutato = "DEFPOINTS"},
        {.caso = "another layer's name in another case: the later one",
         .nomi = {{4, "Muri"}, {11, "MURI"}},
         .rifiutato = "MURI"},
        {.caso = "case of accented letters too",
         .nomi = {{4, "Città"}, {11, "CITTÀ"}},
         .rifiutato = "CITTÀ"},
        {.caso = "the derived layer 24",
         .nomi = {{Layer::PerimPilastri, "PIL"}, {6, "pil_sup"}},
         .rifiutato = "PIL_SUP"},
        {.caso = "the first fault of the table is told",
         .nomi = {{2, "X?"}, {20, ""}},
         .rifiutato = "X?"},
    };
    for (const auto& c : casi) {
        Impostazioni imp;
        // A later entry with the same index overwrites the earlier one. Indices not listed keep
        // their defaults, so "the defaults" row must pass. Names clash regardless of case,
        // accented letters included, and the later index is the one returned. When several names
        // fault, the lowest index is told: layer 2 before layer 20.
        for (const auto& r : c.nomi) imp.NomiLayer[r.indice] = r.nome;
        // This must run before the check so the derived layer, built as layer 2's name plus
        // "_SUP", is judged too. For example, 28 "P" plus "_SUP" gives 32 characters, which only
        // R12 refuses.
        DerivaLayerSuperiore(imp);
        // SoloR2000 rows skip the R12 call; SoloR12 rows skip the R2000 call.
        if (c.dialetti != Dialetti::SoloR2000) {
            EXPECT_EQ(LayerNonValido(imp, true), c.rifiutato) << c.caso << ", R12";
        }
        if (c.dialetti != Dialetti::SoloR12) {
            EXPECT_EQ(LayerNonValido(imp, false), c.rifiutato) << c.caso << ", R2000";
        }
    }
}

// The message counts characters. "PIÙ" adds one, so the R12 name is 32. A 300-character name is
// cut to its first 40 characters plus "...", by characters rather than bytes: 40 "À" take 80
// bytes.
TEST(NomiLayerDxf, MessageNamesTheLayer) {
    const struct {
        const char* caso;
        std::string nome;
        bool r12;
        std::string messaggio;
    } casi[] = {
        {.caso = "a forbidden character",
         .nome = "A?B",
         .r12 = false,
         .messaggio = "Il nome del layer A?B non \xC3\xA8 valido o \xC3\xA8 gi\xC3\xA0 usato."},
        {.caso = "too long for R12, counted in characters",
         .nome = "ARMATURA_INTEGRATIVA_LATO_PI\xC3\x99_12",
         .r12 = true,
         .messaggio = "Il nome del layer ARMATURA_INTEGRATIVA_LATO_PI\xC3\x99_12 \xC3\xA8 lungo 32 "
                      "caratteri: il formato DXF R12 ne ammette al massimo 31."},
        {.caso = "a long name shows its first 40 characters",
         .nome = Ripeti("\xC3\x80", 41) + Ripeti("B", 259),
         .r12 = false,
         .messaggio = "Il nome del layer " + Ripeti("\xC3\x80", 40) +
                      "... \xC3\xA8 lungo 300 caratteri: il formato DXF R2000 ne ammette al "
                      "massimo 255."},
    };
    for (const auto& c : casi) EXPECT_EQ(MessaggioLayerNonValido(c.nome, c.r12), c.messaggio) << c.caso;
}
