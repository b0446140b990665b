/*
 * Builds the label texts of an additional-reinforcement zone: TestoPezziBarra joins a bar's piece
 * lengths with "+", and TestiEtichettaZona uses it for the shortest and longest bar and picks one
 * label line or two.
 */
#include "design/ArmaturaPosizioniTesti.h"

#include "drawing/Primitive.h"
#include "model/Numeri.h"

#include <numeric>

std::string TestoPezziBarra(std::span<const int> pezzi) {
    if (pezzi.empty()) return "0";
    std::string testo = std::to_string(pezzi.front());
    for (const int pezzo : pezzi.subspan(1)) testo += "+" + std::to_string(pezzo);
    return testo;
}

namespace {

// Summed in long long so that a long list of pieces cannot overflow int.
long long Somma(const std::vector<int>& pezzi) {
    return std::accumulate(pezzi.begin(), pezzi.end(), 0LL);
}

}  // namespace

TestiEtichetta TestiEtichettaZona(const BarreEtichetta& barre, int diametro, float passo) {
    if (barre.Numero <= 0) return {};
    const std::string massima = TestoPezziBarra(barre.PezziMassima);
    // The bars are told apart by their total length, not by their pieces: {600,362} and {962} both
    // sum to 962, so the label reads "L=600+362".
    const std::string lunghezza =
        Somma(barre.PezziMinima) != Somma(barre.PezziMassima)
            ? "L var. min." + TestoPezziBarra(barre.PezziMinima) + ", max." + massima
            : "L=" + massima;
    const std::string descrizione = std::to_string(barre.Numero) + SegnoDiametro +
                                    std::to_string(diametro) + "/" + FormatoDec(passo, 0);
    // "L=480" has 5 characters, so it joins the description on the first line.
    if (NumeroCaratteri(lunghezza) < 7) return {descrizione + " " + lunghezza, ""};
    return {descrizione, lunghezza};
}
