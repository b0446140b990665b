/*
 * Checks numbers that a file reader takes through LettoreSequenziale before anything is built from
 * them: counts and last indices against whole bounds, coordinates and lengths against ranges in
 * cm, and spacings against the decimals the file keeps. Every check does nothing once the reader
 * is in error. Otherwise it reports at a line, naming cosa and the value as the file held it. The
 * Leggi functions then give minimo or 0 instead of the value, so reading can go on and the caller
 * tests InErrore once.
 */
#include "model/LimitiFile.h"

#include "model/CoordinateAssolute.h"
#include "model/LettoreSequenziale.h"
#include "model/Numeri.h"

#include <array>
#include <charconv>
#include <cmath>

int LeggiConteggio(LettoreSequenziale& lettore, const std::string& cosa, int minimo, int massimo) {
    const int valore = lettore.LeggiIntero16();
    // A failed read gives minimo without a second message; for LeggiUltimoIndice that is -1, an
    // empty list.
    if (lettore.InErrore()) return minimo;
    if (valore < minimo || valore > massimo) {
        lettore.SegnalaErroreRiga(cosa + ": " + std::to_string(valore) +
                                  " non è ammesso (da " + std::to_string(minimo) + " a " +
                                  std::to_string(massimo) + ").");
        return minimo;
    }
    return valore;
}

int LeggiUltimoIndice(LettoreSequenziale& lettore, const std::string& cosa, int massimo) {
    return LeggiConteggio(lettore, cosa, -1, massimo);
}

namespace {

template <typename T>
std::string TestoPiuBreve(T valore) {
    std::array<char, 32> testo{};
    // Without a precision, chars_format::general gives the shortest text that reads back as the
    // same value, so 0.1f shows as 0.1; 32 chars hold any float or double written this way.
    const auto fine = std::to_chars(testo.data(), testo.data() + testo.size(), valore,
                                    std::chars_format::general).ptr;
    return std::string(testo.data(), fine);
}

}  // namespace

std::string TestoLetto(float valore) { return TestoPiuBreve(valore); }

std::string TestoLetto(double valore) { return TestoPiuBreve(valore); }

void VerificaPassoScritto(LettoreSequenziale& lettore, float passo, const std::string& cosa,
                          int decimali) {
    // Zero, negative and NaN fail !(passo > 0) and are left to the caller. Example with 2
    // decimals: 0.0004 is written "0.00", reads back as 0 and is refused; 0.005 rounds half away
    // from zero to "0.01" and passes.
    if (lettore.InErrore() || !(passo > 0.0f) || ValoreScritto(passo, decimali) > 0.0f) return;
    lettore.SegnalaErroreRiga(cosa + " di " + TestoLetto(passo) +
                              " troppo piccolo: il file lo conserverebbe come " +
                              FormatoDec(passo, decimali) + ".");
}

namespace {

// In double: the bounds of a far origin are not all floats.
template <typename T>
void VerificaIntervallo(LettoreSequenziale& lettore, int riga, const std::string& cosa,
                        T valore, double minimo, double massimo) {
    // A NaN fails both comparisons, so it is refused like a value out of range.
    if (lettore.InErrore() || (valore >= minimo && valore <= massimo)) return;
    lettore.SegnalaErroreRiga(riga, cosa + ": " + TestoLetto(valore) + " non è ammesso (da " +
                                        FormatoDecDoppia(minimo, 0) + " a " +
                                        FormatoDecDoppia(massimo, 0) + " cm).");
}

}  // namespace

void VerificaCoordinata(LettoreSequenziale& lettore, int riga, const std::string& cosa,
                        float valore, float origine, float massimo) {
    VerificaIntervallo(lettore, riga, cosa, valore, static_cast<double>(origine) - massimo,
                       static_cast<double>(origine) + massimo);
}

void VerificaCoordinataAssoluta(LettoreSequenziale& lettore, int riga, const std::string& cosa,
                                double valore, double origine) {
    const double minimo = origine - CoordinataMassima, massimo = origine + CoordinataMassima;
    // Near the zero the value is the float the wall keeps, told by its own text.
    if (std::fabs(valore) < LimiteAssolutaFloat)
        VerificaIntervallo(lettore, riga, cosa, static_cast<float>(valore), minimo, massimo);
    else
        VerificaIntervallo(lettore, riga, cosa, valore, minimo, massimo);
}

void VerificaLunghezza(LettoreSequenziale& lettore, const std::string& cosa, float valore,
                       float minimo, float massimo) {
    VerificaIntervallo(lettore, lettore.NumeroRiga(), cosa, valore, minimo, massimo);
}

float LeggiCoordinata(LettoreSequenziale& lettore, const std::string& cosa, float massimo) {
    const float valore = lettore.LeggiReale();
    VerificaCoordinata(lettore, lettore.NumeroRiga(), cosa, valore, 0.0f, massimo);
    // Gives 0 whenever the reader is in error, whether from this read, this check or an earlier
    // field.
    return lettore.InErrore() ? 0.0f : valore;
}

double LeggiCoordinataAssoluta(LettoreSequenziale& lettore, const std::string& cosa) {
    const double valore = lettore.LeggiNumero();
    // Bounded around the program's zero rather than an origin, and compared in double so a far
    // value is not first rounded to a float.
    VerificaIntervallo(lettore, lettore.NumeroRiga(), cosa, valore, -OrigineMassima,
                       OrigineMassima);
    return lettore.InErrore() ? 0.0 : valore;
}

Punto LeggiPuntoAmmesso(LettoreSequenziale& lettore, const std::string& cosa, float massimo) {
    Punto p;
    // If x puts the reader in error, the check of y is skipped and y also comes back 0.
    p.X = LeggiCoordinata(lettore, cosa + ", x", massimo);
    p.Y = LeggiCoordinata(lettore, cosa + ", y", massimo);
    return p;
}

float LeggiLunghezza(LettoreSequenziale& lettore, const std::string& cosa, float minimo,
                     float massimo) {
    const float valore = lettore.LeggiReale();
    VerificaLunghezza(lettore, cosa, valore, minimo, massimo);
    return lettore.InErrore() ? 0.0f : valore;
}
