/*
 * Checks a number typed into a field against its CampoNumerico, turns it into what the field's
 * file will store, and builds the refusal text a window shows. ValoreCampo tests the typed value,
 * converts it (through Intero16Bit for a whole field, as typed for SenzaFile, else ValoreScritto
 * at the field's decimals) and tests the result again. AccettaCampo chains ValoreCampo with
 * MotivoRifiuto and SegnalaRifiuto, so each refused value produces one message.
 */
#include "model/CampoNumerico.h"

#include "model/Finestra.h"
#include "model/InteroGriglia.h"
#include "model/Numeri.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// No file keeps an infinite value, whatever the field's own limits.
bool NeiLimiti(const CampoNumerico& campo, float x) {
    const bool sopra = campo.MinimoEscluso ? x > campo.Minimo : x >= campo.Minimo;
    // isfinite is what refuses +infinity when Massimo is SenzaLimite, since infinity <= infinity
    // holds; NaN already fails both lower-limit comparisons.
    return std::isfinite(x) && sopra && x <= campo.Massimo;
}

// A limit in its shortest decimal form, never in exponent form (100000, 0.001).
std::string Limite(float x) {
    std::array<char, 64> testo{};
    const auto [fine, errore] = std::to_chars(testo.data(), testo.data() + testo.size(), x,
                                              std::chars_format::fixed);
    // Should to_chars fail, FormatoDec with no decimals writes the limit instead.
    return errore == std::errc{} ? std::string(testo.data(), fine) : FormatoDec(x, 0);
}

}  // namespace

std::optional<float> ValoreCampo(const CampoNumerico& campo, float digitato) {
    if (!NeiLimiti(campo, digitato)) return std::nullopt;
    float scritto = 0.0f;
    if (campo.Intero) {
        const std::optional<int> intero = Intero16Bit(digitato);
        if (!intero) return std::nullopt;
        scritto = static_cast<float>(*intero);
    } else if (campo.Decimali == SenzaFile) {
        scritto = digitato;
    } else {
        scritto = ValoreScritto(digitato, campo.Decimali);
    }
    // Checked again because the written form can leave the range even when the typed one was
    // inside it, as with a spacing whose written form is 0 against an excluded minimum of 0.
    if (!NeiLimiti(campo, scritto)) return std::nullopt;
    return scritto;
}

std::string MessaggioFuoriCampo() {
    return "Le coordinate devono restare entro " + FormatoDec(CoordinataMassima, 0) +
           " cm dall'origine della parete.\nOperazione annullata.";
}

std::string MotivoRifiuto(const CampoNumerico& campo, std::string_view didascalia) {
    // A non-integer field equal to CampoCoordinata at its own decimals is a plain coordinate, and
    // gets the message about the wall's origin instead of a range.
    if (!campo.Intero && campo == CampoCoordinata(campo.Decimali)) return MessaggioFuoriCampo();
    float minimo = campo.Minimo, massimo = campo.Massimo;
    if (campo.Intero) {
        // A whole field's range is narrowed to what int16 holds, so CampoIntero(1) with an open
        // maximum reads "compreso tra 1 e 32767".
        minimo = std::max(minimo, static_cast<float>(std::numeric_limits<std::int16_t>::min()));
        massimo = std::min(massimo, static_cast<float>(std::numeric_limits<std::int16_t>::max()));
    }
    const bool conMinimo = std::isfinite(minimo), conMassimo = std::isfinite(massimo);
    std::string regola;
    if (conMinimo && conMassimo && !campo.MinimoEscluso) {
        regola = "compreso tra " + Limite(minimo) + " e " + Limite(massimo);
    } else {
        // With an excluded minimum each finite side is told alone, joined by "e": minimum 0
        // excluded and maximum 100 read "maggiore di 0 e al massimo 100".
        if (conMinimo) regola = (campo.MinimoEscluso ? "maggiore di " : "almeno ") + Limite(minimo);
        if (conMinimo && conMassimo) regola += " e ";
        if (conMassimo) regola += "al massimo " + Limite(massimo);
    }
    return "Valore non ammesso per \"" + std::string(didascalia) + "\": deve essere " + regola + ".";
}

void SegnalaRifiuto(InterfacciaFinestra& finestra, const std::string& motivo) {
    finestra.Messaggio(motivo, "Attenzione!", IconaMessaggio::Esclamazione);
}

std::optional<float> AccettaCampo(const CampoNumerico& campo, float digitato,
                                  std::string_view didascalia, InterfacciaFinestra& finestra) {
    const std::optional<float> valore = ValoreCampo(campo, digitato);
    if (!valore) SegnalaRifiuto(finestra, MotivoRifiuto(campo, didascalia));
    return valore;
}
