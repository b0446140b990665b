/*
 * Draws the closed stirrup of a ring beam and lays out a horizontal developed bar. The stirrup is
 * drawn directly from lines, bars and two texts, with its cut length worked out here. The
 * horizontal bar goes through the shared machinery: CalcolaMisureFerro gives its leg and lap, a
 * VersoFerro fixes its orientation, a CampataFerro plan goes to PianificaPezzi to be split, and
 * FerroSviluppato::Disegna draws the pieces and returns their summed lengths.
 */
#include "drawing/FormeFerri.h"

#include "drawing/FormeFerriComuni.h"
#include "drawing/Primitive.h"
#include "model/Impostazioni.h"
#include "model/Numeri.h"
#include "model/Parete.h"

#include <cmath>

void DisStaffaCordolo(const Parete& parete, int posizione, float y, float x1, float x2,
                      int diametro, float passo, const Bersaglio& b) {
    const float w = x2 - x1;
    // Depth of the stirrup: the clear depth between the two direction-1 meshes. For example, a 30
    // cm wall with 3 cm cover and two 12 mm meshes gives 30 - 6 - 2.4 = 21.6 cm.
    const float h = parete.SpessoreParete - 2.0f * parete.Copriferro -
                    static_cast<float>(parete.DiamDir1Piu + parete.DiamDir1Meno) / 10.0f;
    // The top edge and the right side are plain lines. The bottom edge and the left side go
    // through DisFerro with text sides 1.
    DisLinea(x1, y, x2, y, LayerFerriSezione, 0, b);
    DisFerro(x1, y - h, x2, y - h, 0, LayerFerriSezione, 1, b);
    DisFerro(x1, y, x1, y - h, 1, LayerFerriSezione, 1, b);
    DisLinea(x2, y, x2, y - h, LayerFerriSezione, 0, b);

    // Each hook is a diagonal that moves gancio both along and down, so it runs at 45 degrees.
    // diametro is in mm but is used here as the run in drawing units.
    const float gancio = 1.41f * static_cast<float>(diametro);
    DisLinea(x1 + 1.5f, y, x1 + 1.5f + gancio, y - gancio, LayerFerriSezione, 0, b);
    DisLinea(x1, y - 1.5f, x1 + gancio, y - 1.5f - gancio, LayerFerriSezione, 0, b);

    // 2 d cm with d in mm is the allowance of the two hooks, 10 diameters each.
    const float lunghezza = 2.0f * std::fabs(h) + 2.0f * w + 2.0f * static_cast<float>(diametro);
    const std::string descrizione =
        std::string("St.") + SegnoDiametro + std::to_string(diametro) + "/" + FormatoMisura(passo);
    ScriviTesto(x2 + 7.0f, y + 3.0f, descrizione, 0, LayerTestoFerri, 0, 2, 0.0f, b);
    // Example: w 20, h 21.6 and d 8 give 43.2 + 40 + 16 = 99.2, written with no decimals, followed
    // by the position number.
    const std::string testoLunghezza =
        "L=" + FormatoDec(lunghezza, 0) + "  (" + std::to_string(posizione) + ")";
    ScriviTesto(x2 + 7.0f, y - 10.0f, testoLunghezza, 0, LayerTestoFerri, 0, 2, 0.0f, b);
}

int DisFerroOrizz(const Parete& parete, const Impostazioni& imp, int posizione, int lato,
                  float y, float offX, float x1, float x2, int diametro, float passo,
                  int gambaSinistra, int gambaDestra, const Bersaglio& b) {
    const float campata = x2 - x1;
    // A span under 0.9 cm draws nothing and reports no piece, so the measure pass adds nothing to
    // pezzi.
    if (campata < 0.9f) return 0;
    const MisureFerro misure = CalcolaMisureFerro(parete, imp, posizione, diametro);
    // Face 1 turns the legs downwards; split pieces step down.
    const float gamba = lato == 1 ? -misure.Gamba : misure.Gamba;
    const VersoFerro verso{.Verticale = false,
                           .Sfalsamento = -SfalsamentoPezzi,
                           .Gamba = gamba,
                           .PiegaTraverso = PassoPiega,
                           .PiegaLungo = gamba,
                           .PiegaLatoOpposto = false,
                           .Prefisso = "1",
                           .AngoloTesto = 0.0f};
    const FerroSviluppato ferro{parete, imp, b, posizione, lato, diametro, passo, verso, offX};
    // A leg is planned only at an end that asked for one, with the leg length taken from misure.
    // LungMax and Sovrapposizione set where the plan splits the bar and how long each lap is.
    const CampataFerro piano{
        .Inizio = x1,
        .Fine = x2,
        .Lunghezza = campata,
        .ConGambaIniziale = gambaSinistra != 0,
        .GambaIniziale = gambaSinistra != 0 ? misure.Gamba : 0.0f,
        .TipoFine = gambaDestra != 0 ? FineCampata::Gamba : FineCampata::Libera,
        .Termine = gambaDestra != 0 ? misure.Gamba : 0.0f,
        .LungMax = imp.LungMaxFerri,
        .Sovrapposizione = misure.Sovrapposizione};
    // Drawing starts at piece number 0, so the first piece lies on the line y and every odd piece
    // is shifted by Sfalsamento.
    return ferro.Disegna(PianificaPezzi(piano), y, 0);
}
