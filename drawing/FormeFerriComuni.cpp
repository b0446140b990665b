/*
 * Works out a bar's end-leg and lap lengths, builds piece labels, and draws a planned developed
 * bar. Disegna walks the pieces and, for each one, draws its legs and straight parts through Gamba
 * and Ferro, writes its label and reports its counted length to the target. Ferro maps the along
 * and across coordinates onto x and y according to verso.Verticale and rounds each segment to
 * whole cm. Because of this, what is drawn, labelled and billed all comes from the same sums.
 */
#include "drawing/FormeFerriComuni.h"

#include "drawing/FormeFerri.h"
#include "drawing/Primitive.h"
#include "model/Geometria.h"
#include "model/Impostazioni.h"
#include "model/Numeri.h"
#include "model/Parete.h"
#include "model/Sovrapposizione.h"

#include <cmath>

MisureFerro CalcolaMisureFerro(const Parete& parete, const Impostazioni& imp, int posizione,
                               int diametro) {
    // The anchorage length is both the single-mesh leg and the base of the lap.
    const float ancoraggio = static_cast<float>(LunghezzaSovrapposizione(imp, diametro, 0));
    MisureFerro m;
    if (parete.MagliaUnica != 0) {
        m.Gamba = ancoraggio;
    } else {
        // Clear depth between the two direction-1 meshes.
        m.Gamba = parete.SpessoreParete - 2.0f * parete.Copriferro -
                  static_cast<float>(parete.DiamDir1Piu + parete.DiamDir1Meno) / 10.0f;
        // Only numbered positions are capped at the anchorage length; position 0 keeps the full
        // clear depth.
        if (posizione > 0 && m.Gamba > ancoraggio) m.Gamba = ancoraggio;
    }
    const float d = static_cast<float>(diametro);
    m.Sovrapposizione = 2.0f * ancoraggio;
    // SovrappMin and SovrappMax count bar diameters, and d/10 turns mm into cm. For example, with
    // SovrappMin 40 and d 12 the minimum is 48 cm, so an anchorage of 30 gives a lap of 60 cm.
    // That stays 60 under a SovrappMax of 60, whose limit is 72 cm.
    const float minimo = static_cast<float>(imp.SovrappMin) * d / 10.0f;
    const float massimo = static_cast<float>(imp.SovrappMax) * d / 10.0f;
    if (m.Sovrapposizione < minimo) m.Sovrapposizione = minimo;
    if (m.Sovrapposizione > massimo) m.Sovrapposizione = massimo;
    return m;
}

std::string SuffissoLato(int lato) { return lato != 0 ? " (-)" : " (+)"; }

std::string EtichettaPezzo(const Impostazioni& imp, const std::string& prefisso,
                           bool pezzoIntero, int diametro, float passo,
                           const std::string& lunghezza, int posizione, int lato) {
    // Only a whole piece gets a space after the diameter sign; the face suffix is added only when
    // IndicaLato is set.
    std::string testo = prefisso + SegnoDiametro + (pezzoIntero ? " " : "") +
                        std::to_string(diametro) + "/" + FormatoMisura(passo) + " L=" +
                        lunghezza;
    if (posizione > 0) testo += " (" + std::to_string(posizione) + ")";
    if (imp.IndicaLato != 0) testo += SuffissoLato(lato);
    return testo;
}

int FerroSviluppato::Disegna(std::span<const PezzoFerro> pezzi, float linea,
                             int primoPezzo) const {
    int totale = 0;
    int numero = primoPezzo;
    for (const PezzoFerro& p : pezzi) {
        // Pieces alternate across the line by their running number. Passing primoPezzo lets a
        // caller carry that alternation on from earlier pieces.
        const float t = numero % 2 == 0 ? 0.0f : verso.Sfalsamento;
        int somma = 0;
        if (p.Tipo == TipoPezzo::Accorciato) {
            // Drawn before its start leg.
            somma += Ferro(linea, p.Inizio, t, p.Fine, t, 0);
            if (p.GambaIniziale) somma += Gamba(linea, p.Inizio, t, true);
        } else {
            if (p.GambaIniziale) somma += Gamba(linea, p.Inizio, t, true);
            // A single piece with an extension draws bar and extension as one segment with one
            // length. A last piece draws the extension as a separate, separately measured segment.
            const bool inLinea = p.Tipo == TipoPezzo::Unico && p.Prolunga != 0.0f;
            somma += Ferro(linea, p.Inizio, t, inLinea ? p.Fine + p.Prolunga : p.Fine, t, 0);
            if (p.Tipo == TipoPezzo::Ultimo && p.Prolunga != 0.0f)
                somma += Ferro(linea, p.Fine, t, p.Fine + p.Prolunga, t, 0);
            if (p.GambaFinale) somma += Gamba(linea, p.Fine, t, false);
        }
        // What the piece counts in the bill is what its label says.
        const int contata = p.LunghezzaContata.value_or(somma);
        Etichetta(p, linea, t, contata);
        b.PezzoContato(contata);
        totale += contata;
        numero += 1;
    }
    return totale;
}

int FerroSviluppato::Ferro(float linea, float lungo1, float traverso1, float lungo2,
                           float traverso2, int latoTesto) const {
    // The segment length is rounded to the nearest whole cm before it is drawn and summed, so a
    // piece's total is a sum of rounded parts.
    const int lunghezza =
        static_cast<int>(std::nearbyint(Distanza(lungo1, traverso1, lungo2, traverso2)));
    const float a1 = origine + lungo1, a2 = origine + lungo2;
    const float t1 = linea + traverso1, t2 = linea + traverso2;
    if (verso.Verticale)
        return DisFerroMisurato(t1, a1, t2, a2, lunghezza, latoTesto, LayerFerriSezione,
                                LayerTestoFerri, b);
    return DisFerroMisurato(a1, t1, a2, t2, lunghezza, latoTesto, LayerFerriSezione,
                            LayerTestoFerri, b);
}

int FerroSviluppato::Gamba(float linea, float lungo, float traverso, bool iniziale) const {
    const int latoTesto = iniziale ? 1 : 0;
    // In a two-mesh wall the leg is a straight segment across the line, verso.Gamba long, whose
    // sign sets its side.
    if (parete.MagliaUnica == 0)
        return Ferro(linea, lungo, traverso, lungo, traverso + verso.Gamba, latoTesto);
    // In a single-mesh wall without PiegaAncoraggio no leg is drawn and the leg counts 0.
    if (parete.PiegaAncoraggio == 0) return 0;
    const float a = traverso + verso.PiegaTraverso;
    // The bent part is as long whichever way it turns: the face only chooses
    // the side it is drawn on, never what the bar counts.
    const float piega = std::fabs(verso.PiegaLungo) / 2.0f - PassoPiega;
    // For a start leg the return runs toward the bar's end, and for an end leg toward its start; a
    // negative PiegaLungo reverses both. For example, |PiegaLungo| 40 gives a return of 20 minus
    // PassoPiega.
    const float segno = verso.PiegaLungo < 0.0f ? -1.0f : 1.0f;
    const float ritorno = iniziale ? lungo + segno * piega : lungo - segno * piega;
    return Ferro(linea, lungo, traverso, lungo, a,
                 verso.PiegaLatoOpposto ? 1 - latoTesto : latoTesto) +
           Ferro(linea, lungo, a, ritorno, a, 1);
}

void FerroSviluppato::Etichetta(const PezzoFerro& p, float linea, float traverso,
                                int lunghezza) const {
    // The measure target gets no text, but Disegna has already counted the piece.
    if (b.Misura()) return;
    const std::string testo =
        EtichettaPezzo(imp, verso.Prefisso, p.Tipo == TipoPezzo::Intero, diametro, passo,
                       std::to_string(lunghezza), posizione, lato);
    // The label sits at the piece's own across offset plus ScostamentoEtichetta, centred at
    // CentroEtichetta along the bar from the origin.
    const float t = linea + traverso + p.ScostamentoEtichetta;
    const float lungo = origine + p.CentroEtichetta;
    const float x = verso.Verticale ? t : lungo;
    const float y = verso.Verticale ? lungo : t;
    ScriviTesto(x, y, testo, 0, LayerTestoFerri, 1, 0, verso.AngoloTesto, b);
}
