/*
 * Checks the numeric field rules. ValoreCampo turns a typed float into the value the file would
 * store, or refuses it. MotivoRifiuto words the refusal for a named field. AccettaCampo uses both
 * and reports a refusal through a window that records its events. PuntiAmmessi checks a list of
 * points against the coordinate range. Each table pairs a field built by CampoLunghezza,
 * CampoCoordinata or CampoIntero with values on and just past its limits, so a change to rounding
 * or to a limit fails as a named row.
 */
#include "model/CampoNumerico.h"

#include "FinestraRegistrata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// A row expects an optional: nullopt is a refusal, so EXPECT_EQ also catches a value stored where
// a refusal is wanted. A value is stored only when both the typed value and the value as written
// lie within the limits. At 2 decimals with minimum 2, the value 1.999 would print as 2.00 yet is
// refused. At minimum 0.001, the value 0.004 is above the limit but would print as 0.00, and is
// refused. Whole numbers round half to even first and are checked after rounding: 32767.5 becomes
// 32768, past 16 bits.
TEST(ValoreCampo, StoresWhatTheFileWritesWithinTheLimits) {
    struct Caso {
        const char* nome;
        CampoNumerico campo;
        float digitato;
        std::optional<float> memorizzato;  // nothing: refused
    };
    // Infinity is refused even when SenzaLimite leaves the field with no upper bound, and so is
    // NaN.
    const float infinito = std::numeric_limits<float>::infinity();
    const Caso casi[] = {
        // 2.005 as a float is 2.00500011: written "2.01".
        {.nome = "spacing with 2 decimals", .campo = CampoLunghezza(2, 2.0f), .digitato = 2.005f,
         .memorizzato = 2.01f},
        {.nome = "at the lower limit", .campo = CampoLunghezza(2, 2.0f), .digitato = 2.0f, .memorizzato = 2.0f},
        {.nome = "below it although written as it", .campo = CampoLunghezza(2, 2.0f), .digitato = 1.999f,
         .memorizzato = std::nullopt},
        {.nome = "a spacing the file would write as 0", .campo = CampoLunghezza(2, 0.001f),
         .digitato = 0.004f, .memorizzato = std::nullopt},
        {.nome = "at the length range", .campo = CampoLunghezza(1), .digitato = 100000.0f,
         .memorizzato = 100000.0f},
        {.nome = "past the length range", .campo = CampoLunghezza(1), .digitato = 100000.01f,
         .memorizzato = std::nullopt},
        {.nome = "a negative length", .campo = CampoLunghezza(3), .digitato = -0.5f, .memorizzato = std::nullopt},
        {.nome = "a coordinate at the range", .campo = CampoCoordinata(1), .digitato = -100000.0f,
         .memorizzato = -100000.0f},
        {.nome = "a coordinate of 1e9", .campo = CampoCoordinata(1), .digitato = 1e9f,
         .memorizzato = std::nullopt},
        {.nome = "a coordinate kept as typed", .campo = CampoCoordinata(SenzaFile), .digitato = 12.34567f,
         .memorizzato = 12.34567f},
        {.nome = "whole, a half to even", .campo = CampoIntero(6.0f), .digitato = 12.5f, .memorizzato = 12.0f},
        {.nome = "whole, 13.5 to 14", .campo = CampoIntero(6.0f), .digitato = 13.5f, .memorizzato = 14.0f},
        {.nome = "whole, within 16 bits", .campo = CampoIntero(6.0f), .digitato = 32767.4f,
         .memorizzato = 32767.0f},
        {.nome = "whole, rounding past 16 bits", .campo = CampoIntero(6.0f), .digitato = 32767.5f,
         .memorizzato = std::nullopt},
        {.nome = "whole, below its limit", .campo = CampoIntero(6.0f), .digitato = 5.9f,
         .memorizzato = std::nullopt},
        {.nome = "whole, no lower limit", .campo = CampoIntero(-SenzaLimite, 200.0f), .digitato = -32768.0f,
         .memorizzato = -32768.0f},
        {.nome = "infinite", .campo = CampoLunghezza(3, 0.0f, SenzaLimite), .digitato = infinito,
         .memorizzato = std::nullopt},
        {.nome = "not a number", .campo = CampoCoordinata(3), .digitato = std::nanf(""),
         .memorizzato = std::nullopt},
    };
    for (const Caso& c : casi) EXPECT_EQ(ValoreCampo(c.campo, c.digitato), c.memorizzato) << c.nome;
}

// The wording follows which limits the field has. With both limits it says between the two. With
// MinimoEscluso it says greater than the minimum. With no upper limit it says at least. A
// coordinate field instead gets a fixed message about distance from the wall's origin. Whole
// numbers with no limit of their own show the 16-bit ends, -32768 and 32767.
TEST(MotivoRifiuto, NamesTheFieldAndTheRangeItTakes) {
    struct Caso {
        const char* nome;
        CampoNumerico campo;
        const char* motivo;
    };
    // A length with no file decimals still has the range end 100000, as its message shows.
    // MinimoEscluso is set after construction, so 48 itself is refused and the message switches to
    // greater than.
    CampoNumerico oltreAncoraggi = CampoLunghezza(SenzaFile, 48.0f);
    oltreAncoraggi.MinimoEscluso = true;
    const Caso casi[] = {
        {.nome = "both limits", .campo = CampoLunghezza(3, 4.0f, 200.0f),
         .motivo = "Valore non ammesso per \"Campo\": deve essere compreso tra 4 e 200."},
        {.nome = "a whole number within its 16-bit field", .campo = CampoIntero(6.0f),
         .motivo = "Valore non ammesso per \"Campo\": deve essere compreso tra 6 e 32767."},
        {.nome = "a whole number open below", .campo = CampoIntero(-SenzaLimite, 200.0f),
         .motivo = "Valore non ammesso per \"Campo\": deve essere compreso tra -32768 e 200."},
        {.nome = "the lower limit itself refused", .campo = oltreAncoraggi,
         .motivo = "Valore non ammesso per \"Campo\": deve essere maggiore di 48 e al massimo 100000."},
        {.nome = "no upper limit", .campo = CampoLunghezza(3, 0.5f, SenzaLimite),
         .motivo = "Valore non ammesso per \"Campo\": deve essere almeno 0.5."},
        {.nome = "a coordinate about the origin", .campo = CampoCoordinata(SenzaFile),
         .motivo = "Le coordinate devono restare entro 100000 cm dall'origine della parete.\n"
                   "Operazione annullata."},
    };
    for (const Caso& c : casi) EXPECT_EQ(MotivoRifiuto(c.campo, "Campo"), c.motivo) << c.nome;
}

// An accepted value comes back stored, here 12.5 rounded half to even to 12, and records no event.
// A refused one returns nullopt and records exactly one warning message, which names the field as
// passed in.
TEST(AccettaCampo, TellsARefusalOnceAndAnAcceptedValueNever) {
    FinestraRegistrata finestra;
    EXPECT_EQ(AccettaCampo(CampoIntero(6.0f), 12.5f, "Diametro [mm]", finestra), 12.0f);
    EXPECT_TRUE(finestra.Eventi.empty());
    EXPECT_EQ(AccettaCampo(CampoIntero(6.0f), 5.0f, "Diametro [mm]", finestra), std::nullopt);
    EXPECT_EQ(finestra.Eventi,
              std::vector<std::string>{"Messaggio[Attenzione!|esclamazione] Valore non ammesso per "
                                       "\"Diametro [mm]\": deve essere compreso tra 6 e 32767."});
}

// An empty list passes. The ends ±100000 are inside the range. One coordinate past it, on either
// axis, fails the whole list, as 100000.01 and -1e20 do.
TEST(PuntiAmmessi, EveryCoordinateWithinTheRange) {
    EXPECT_TRUE(PuntiAmmessi(std::vector<Punto>{}));
    EXPECT_TRUE(PuntiAmmessi(std::vector<Punto>{{-100000, 100000}, {0, 0}}));
    EXPECT_FALSE(PuntiAmmessi(std::vector<Punto>{{0, 0}, {0, 100000.01f}}));
    EXPECT_FALSE(PuntiAmmessi(std::vector<Punto>{{-1e20f, 0}}));
}

}  // namespace
