#include "model/CoordinateAssolute.h"
#include "model/Numeri.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CasoDecimo {
    const char* nome;
    double letto;
    double atteso;
};

void PrintTo(const CasoDecimo& c, std::ostream* os) { *os << c.nome; }

class Decimo : public testing::TestWithParam<CasoDecimo> {};

struct CasoFormato {
    const char* nome;
    double x;
    int decimali;
    std::string atteso;
};

void PrintTo(const CasoFormato& c, std::ostream* os) { *os << c.nome; }

class Formato : public testing::TestWithParam<CasoFormato> {};

}  // namespace

// Near the zero the float as stored is rounded, as the wall reader always
// did; beyond, the value as written, to its tenth.
TEST_P(Decimo, ComeIlFileLoScrive) { EXPECT_EQ(DecimoAssoluto(GetParam().letto), GetParam().atteso); }

INSTANTIATE_TEST_SUITE_P(
    Tabella, Decimo,
    testing::Values(
        // 1400.35 is stored as 1400.3499756: 1400.3, as a float.
        CasoDecimo{.nome = "MezzoDelFloat", .letto = 1400.35, .atteso = 1400.3f},
        CasoDecimo{.nome = "DecimoVicino", .letto = 1000.04, .atteso = 1000.0f},
        CasoDecimo{.nome = "AppenaSottoIlLimite", .letto = 131071.96, .atteso = 131072.0f},
        // The float would step by 8 cm: 99999400.3 is no float.
        CasoDecimo{.nome = "Quasi1e8", .letto = 99999400.33, .atteso = 99999400.3},
        CasoDecimo{.nome = "Meno1e8", .letto = -99999900.71, .atteso = -99999900.7},
        CasoDecimo{.nome = "AlLimite", .letto = 131072.04, .atteso = 131072.0}),
    [](const auto& info) { return std::string(info.param.nome); });

// A far coordinate comes back from the float kept relative to the origin as
// the tenth the file gave; a near one as the float sum, as always.
TEST(CoordinataAssoluta, TornaAlDecimoDelFile) {
    const double origine = 99999400.3;
    const float relativa = static_cast<float>(99999650.1 - origine);  // 249.8 within 1.5e-5
    EXPECT_EQ(CoordinataAssoluta(origine, relativa), 99999650.1);
    EXPECT_EQ(CoordinataAssoluta(-origine, -relativa), -99999650.1);
    // The float sum 1000 + 100.2f.
    EXPECT_EQ(CoordinataAssoluta(1000.0, 100.2f), static_cast<float>(1000.0f + 100.2f));
}

// The files write near coordinates as they always have, with the float's
// text, and far ones with the double's.
TEST_P(Formato, TestoDelleCoordinate) {
    EXPECT_EQ(FormatoAssoluto(GetParam().x, GetParam().decimali), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, Formato,
    testing::Values(
        CasoFormato{.nome = "Vicina", .x = 1400.3f, .decimali = 6, .atteso = "1400.300000"},
        // The float's shortest text, 2.675, rounds up where its binary value would not.
        CasoFormato{.nome = "VicinaTestoDelFloat", .x = 2.675f, .decimali = 2, .atteso = "2.68"},
        CasoFormato{.nome = "Quasi1e8", .x = 99999400.3, .decimali = 3, .atteso = "99999400.300"},
        CasoFormato{.nome = "Meno1e8", .x = -99999650.1, .decimali = 6,
                    .atteso = "-99999650.100000"},
        CasoFormato{.nome = "Esattamente1e8", .x = -1e8, .decimali = 3,
                    .atteso = "-100000000.000"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FormatoDecDoppia, ArrotondaIlTestoPiuBreve) {
    EXPECT_EQ(FormatoDecDoppia(99999400.35, 1), "99999400.4");  // halves away from zero
    EXPECT_EQ(FormatoDecDoppia(-0.0004, 3), "0.000");
    EXPECT_EQ(FormatoDecDoppia(999.9996, 3), "1000.000");
    EXPECT_EQ(FormatoDecDoppia(123456789012.5, 0), "123456789013");
}
