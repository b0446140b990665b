#include "design/PassoZona.h"
#include "model/Impostazioni.h"
#include "model/Numeri.h"

#include <gtest/gtest.h>

#include <string>

TEST(PassoArrotondato, RoundsTheSpacingDownInItsBand) {
    struct Caso {
        std::string nome;
        int diametro;
        float area;
        float atteso;
    };
    // AreaBarra(12) = 1.130973 cm2: s = 113.0973 / area.
    const Caso casi[] = {
        {.nome = "56.55 in steps of 5", .diametro = 12, .area = 2.0f, .atteso = 55.0f},
        {.nome = "28.27 in steps of 5", .diametro = 12, .area = 4.0f, .atteso = 25.0f},
        {.nome = "12.57 to whole cm", .diametro = 12, .area = 9.0f, .atteso = 12.0f},
        {.nome = "9.42 to half cm", .diametro = 12, .area = 12.0f, .atteso = 9.0f},
        {.nome = "226 capped", .diametro = 12, .area = 0.5f, .atteso = 100.0f},
        {.nome = "nothing missing", .diametro = 12, .area = 0.0f, .atteso = 30.0f},
        {.nome = "0.565 raised to 1", .diametro = 12, .area = 200.0f, .atteso = 1.0f},
        {.nome = "tiny area", .diametro = 12, .area = 1e-38f, .atteso = 100.0f},
    };
    Impostazioni imp;
    ValoriDefault(imp);
    imp.PassoMaxIntegrativa = 30.0f;
    for (const Caso& c : casi) EXPECT_FLOAT_EQ(PassoArrotondato(imp, c.diametro, c.area), c.atteso) << c.nome;
}

// 25.0 is the half step of 20 and 30 and goes down; 25.1 is above it.
TEST(PassoArrotondato, HalfStepGoesDown) {
    Impostazioni imp;
    ValoriDefault(imp);
    const float barra = AreaBarra(10) * 100.0f;
    const float area25 = barra / 25.0f;
    ASSERT_FLOAT_EQ(barra / area25, 25.0f);
    EXPECT_FLOAT_EQ(PassoArrotondato(imp, 10, area25), 20.0f);
    EXPECT_FLOAT_EQ(PassoArrotondato(imp, 10, barra / 25.1f), 25.0f);
}

// The proposal keeps within the settings' largest spacing and leaves two bars
// at least in the band: never above half of it.
TEST(PassoProposto, WithinTheSettingsAndHalfTheBand) {
    struct Caso {
        const char* nome;
        float area;       // cm2/m, 12 mm bars: s = 113.0973 / area
        float larghezza;  // of the band across the bars, cm
        float passoMax;   // "Passo massimo (cm)"
        float atteso;
    };
    const Caso casi[] = {
        {.nome = "28.27 rounded as ever", .area = 4.0f, .larghezza = 200, .passoMax = 30, .atteso = 25},
        // The sample wall's band: 0.1 cm2/m missing gave 100 over a band of 140.
        {.nome = "a tiny area capped by the settings", .area = 0.1f, .larghezza = 140, .passoMax = 30,
         .atteso = 30},
        {.nome = "nothing missing", .area = 0.0f, .larghezza = 140, .passoMax = 30, .atteso = 30},
        {.nome = "a user's largest spacing kept as typed", .area = 0.0f, .larghezza = 140,
         .passoMax = 27.5f, .atteso = 27.5f},
        {.nome = "half the band, exactly", .area = 0.1f, .larghezza = 140, .passoMax = 100, .atteso = 70},
        // 47 / 2 = 23.5, down to 5 cm.
        {.nome = "half the band rounded down", .area = 0.1f, .larghezza = 47, .passoMax = 30, .atteso = 20},
        // 25 / 2 = 12.5, down to whole cm.
        {.nome = "a narrow band", .area = 0.0f, .larghezza = 25, .passoMax = 30, .atteso = 12},
        {.nome = "no band at all", .area = 0.0f, .larghezza = 0, .passoMax = 30, .atteso = 1},
    };
    Impostazioni imp;
    ValoriDefault(imp);
    for (const Caso& c : casi) {
        imp.PassoMaxIntegrativa = c.passoMax;
        EXPECT_FLOAT_EQ(PassoProposto(imp, 12, c.area, c.larghezza), c.atteso) << c.nome;
    }
}

// Half the band governs (nothing missing, a largest spacing above it): the
// band is taken at the thousandth the file keeps of the zone's corners, so a
// band the corners give a float step off a round width proposes what the
// round width does. Half a band s goes: below 10 to a half cm, downwards, of
// s at two decimals (hundredths up to 50 give the whole cm, from 51 the
// half); 10 to 15 to the whole cm below; above 15 to 5 cm, as 10 x s/10 to a
// half; exactly 10 and 15 are kept.
TEST(PassoProposto, EqualBandsAtTheFilesDecimalsProposeEqualSpacings) {
    struct Caso {
        const char* nome;
        float larghezza;  // cm
        float atteso;     // cm
    };
    const Caso casi[] = {
        // 10 / 2 = 5; 9.999 / 2 = 4.9995, 5.00 at two decimals: 5; 10.001 / 2 = 5.0005: 5.
        {.nome = "band 10", .larghezza = 10.0f, .atteso = 5.0f},
        {.nome = "band 10 a float step below", .larghezza = 9.99999f, .atteso = 5.0f},
        {.nome = "band 9.999", .larghezza = 9.999f, .atteso = 5.0f},
        {.nome = "band 10.001", .larghezza = 10.001f, .atteso = 5.0f},
        // 11 / 2 = 5.5, hundredths 50: 5; 11.02 / 2 = 5.51: 5.5.
        {.nome = "band 11", .larghezza = 11.0f, .atteso = 5.0f},
        {.nome = "band 11.02", .larghezza = 11.02f, .atteso = 5.5f},
        // 15 / 2 = 7.5, hundredths 50: 7; 15.001 / 2 = 7.5005, 7.50: 7; 15.02 / 2 = 7.51: 7.5.
        {.nome = "band 15", .larghezza = 15.0f, .atteso = 7.0f},
        {.nome = "band 15 a float step above", .larghezza = 15.00001f, .atteso = 7.0f},
        {.nome = "band 15.001", .larghezza = 15.001f, .atteso = 7.0f},
        {.nome = "band 15.02", .larghezza = 15.02f, .atteso = 7.5f},
        // 20 / 2 = 10, kept; 19.999 / 2 = 9.9995, 10.00: 10; 20.001 / 2 = 10.0005 to the whole cm: 10.
        {.nome = "band 20", .larghezza = 20.0f, .atteso = 10.0f},
        {.nome = "band 20 a float step below", .larghezza = 19.99999f, .atteso = 10.0f},
        {.nome = "band 19.999", .larghezza = 19.999f, .atteso = 10.0f},
        {.nome = "band 20.001", .larghezza = 20.001f, .atteso = 10.0f},
        // 30 / 2 = 15, kept. Seen: the corners gave 29.99998, whose half
        // 14.99999 went to the whole cm, 14; a float step above 30, 15.00001
        // went to 10 x (1.500001 at two decimals, 1.50: 1) = 10.
        {.nome = "band 30", .larghezza = 30.0f, .atteso = 15.0f},
        {.nome = "band 30 as the corners gave it", .larghezza = 29.99998f, .atteso = 15.0f},
        {.nome = "band 30 a float step above", .larghezza = 30.00002f, .atteso = 15.0f},
        // Neighbours the file tells apart: 29.999 / 2 = 14.9995 to the whole
        // cm, 14; 30.001 / 2 = 15.0005, 10 x (1.50005 at two decimals: 1) = 10.
        {.nome = "band 29.999", .larghezza = 29.999f, .atteso = 14.0f},
        {.nome = "band 30.001", .larghezza = 30.001f, .atteso = 10.0f},
    };
    Impostazioni imp;
    ValoriDefault(imp);
    imp.PassoMaxIntegrativa = 100.0f;
    for (const Caso& c : casi) EXPECT_FLOAT_EQ(PassoProposto(imp, 12, 0.0f, c.larghezza), c.atteso) << c.nome;
}
