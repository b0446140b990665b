/*
 * Builds the RTF tables of the bill of quantities: the distributed mesh, the additional positions,
 * the ring beams' longitudinal bars and the ring beams' stirrups. Each table starts with
 * Intestazione, which writes the row definition from the cells' right edges (bordi) and the header
 * row. Then comes one Riga per data item, and FineTabella ends the table so that normal justified
 * paragraphs resume. The three position tables walk Posizioni from 0 through UltPosizione, keep
 * the entries of one Tipo, and add each row's weight to the caller's peso. That peso is never
 * reset here, so the caller sets it and can chain tables into one total.
 */
#include "export/ComputoTabelle.h"

#include "export/ComputoQuantita.h"
#include "export/FrammentiRtf.h"
#include "model/Numeri.h"
#include "model/Parete.h"

#include <initializer_list>
#include <string_view>

namespace {

// Paragraphs after a table are justified like the rest of the document.
constexpr std::string_view FineTabella = "\\pard\\qj\\fs20 ";

// Each cell is closed by "\cell", cells after the first are preceded by two blanks, and "\row "
// closes the row; for example {"a", "b"} gives "a\cell  b\cell\row ".
std::string Celle(std::initializer_list<std::string_view> celle) {
    std::string r;
    for (std::size_t i = 0; i < celle.size(); ++i) {
        if (i > 0) r += "  ";
        r += std::data(celle)[i];
        r += "\\cell";
    }
    return r + "\\row ";
}

// The row definition, written once, serves the header and every data row.
std::string Intestazione(std::initializer_list<int> bordi, std::initializer_list<std::string_view> titoli) {
    // Writes one RtfCella per entry of bordi, so every caller passes as many bordi as titoli and
    // every data row has the same number of cells as the header.
    std::string r = "\\fs18 " + RtfRiga();
    for (int b : bordi) r += RtfCella(b);
    return r + "\\intbl\\nowidctlpar  " + Celle(titoli);
}

// "\intbl" puts the row inside the table, where it reuses the row definition that Intestazione
// wrote.
std::string Riga(std::initializer_list<std::string_view> celle) { return "\\intbl  " + Celle(celle); }

std::string Dec(float x) { return FormatoDec(x, 1); }
std::string Diametro(int d) { return "\u00d8 " + std::to_string(d); }
// Positions are shown counting from 1, so index 0 prints as "1".
std::string Numero(int indice) { return std::to_string(indice + 1); }

bool EUnCordolo(const PosizioneArm& pos) { return pos.Tipo == Cordolo; }

template <typename Azione>
void OgniPosizione(const Parete& parete, Azione azione) {
    // The bound is inclusive of UltPosizione, which must therefore be a valid index into
    // Posizioni.
    for (int i = 0; i <= parete.UltPosizione; ++i) azione(i, parete.Posizioni[i]);
}

}  // namespace

// Non-negative values get a leading blank so that they line up with negative ones: 2 gives " 2"
// and -1 gives "-1".
std::string InteroConSegno(int x) { return (x < 0 ? "" : " ") + std::to_string(x); }

// Only reports the mesh; unlike the position tables it adds nothing to any weight total.
std::string TabellaDiffusa(const Parete& parete) {
    const auto strato = [](std::string_view prefisso1, std::string_view prefisso2, int d, float passo,
                           float lung, float peso) {
        const std::string diam = Diametro(d), p = Dec(passo), l = Dec(lung), w = Dec(peso);
        // An empty prefisso2 gives the five-cell row that matches the five-column single-mesh
        // header.
        return prefisso2.empty() ? Riga({prefisso1, diam, p, l, w})
                                 : Riga({prefisso1, prefisso2, diam, p, l, w});
    };
    const Parete& q = parete;
    std::string r;
    // With MagliaUnica at 0 each face has its own rows for directions 1 and 2; otherwise only the
    // "Meno" fields are listed, one row per direction.
    if (parete.MagliaUnica == 0) {
        r = Intestazione({1050, 2100, 3400, 4700, 6000, 7300},
                         {"Lato", "Dir.", "Diam.(mm)", "Passo (cm)", "L.tot.(cm)", "Peso (kg)"});
        r += strato("lato +", "1", q.DiamDir1Piu, q.PassoDir1Piu, q.LungDir1Piu, q.PesoDir1Piu);
        r += strato("lato +", "2", q.DiamDir2Piu, q.PassoDir2Piu, q.LungDir2Piu, q.PesoDir2Piu);
        r += strato("lato -", "1", q.DiamDir1Meno, q.PassoDir1Meno, q.LungDir1Meno, q.PesoDir1Meno);
        r += strato("lato -", "2", q.DiamDir2Meno, q.PassoDir2Meno, q.LungDir2Meno, q.PesoDir2Meno);
    } else {
        r = Intestazione({1400, 2700, 4000, 5300, 6600},
                         {"Dir.", "Diam.(mm)", "Passo (cm)", "L.tot.(cm)", "Peso (kg)"});
        r += strato("1", "", q.DiamDir1Meno, q.PassoDir1Meno, q.LungDir1Meno, q.PesoDir1Meno);
        r += strato("2", "", q.DiamDir2Meno, q.PassoDir2Meno, q.LungDir2Meno, q.PesoDir2Meno);
    }
    return r + std::string(FineTabella);
}

std::string TabellaPosizioni(const Parete& parete, float& peso) {
    const bool dueLati = parete.MagliaUnica == 0;
    std::string r =
        dueLati ? Intestazione({700, 1400, 2100, 3400, 4700, 6000, 7300},
                               {"Pos.", "Lato", "Dir.", "Diam.(mm)", "Passo (cm)", "L.tot.(cm)", "Peso (kg)"})
                : Intestazione({700, 1400, 2700, 4000, 5300, 6600},
                               {"Pos.", "Dir.", "Diam.(mm)", "Passo (cm)", "L.tot.(cm)", "Peso (kg)"});
    // Lists and weighs only the positions whose Tipo equals tipo, keeping their order in
    // Posizioni.
    const auto righeDelLato = [&](int tipo) {
        OgniPosizione(parete, [&](int i, const PosizioneArm& pos) {
            if (pos.Tipo != tipo) return;
            const float w = PesoPosizione(pos);
            peso += w;
            // Direzione is stored from 0, so Direzione 0 prints as " 1".
            const std::string n = Numero(i), dir = InteroConSegno(pos.Direzione + 1), d = Diametro(pos.Diametro),
                              p = Dec(pos.Passo), l = Dec(pos.LungTotale), kg = Dec(w);
            if (dueLati)
                r += Riga({n, tipo == IntegrativaPiu ? "lato +" : "lato -", dir, d, p, l, kg});
            else
                r += Riga({n, dir, d, p, l, kg});
        });
    };
    // With two faces, all "lato +" rows come before the "lato -" rows. With a single mesh, only
    // IntegrativaMeno positions are listed and weighed.
    if (dueLati) righeDelLato(IntegrativaPiu);
    righeDelLato(IntegrativaMeno);
    return r + std::string(FineTabella);
}

std::string TabellaCorrentiCordoli(const Parete& parete, float& peso) {
    std::string r = Intestazione({1050, 2100, 3400, 4700, 6000, 7300},
                                 {"Pos.", "Num.", "Diam.(mm)", "Lungh.(cm)", "L.tot. (cm)", "Peso (kg)"});
    OgniPosizione(parete, [&](int i, const PosizioneArm& pos) {
        if (!EUnCordolo(pos)) return;
        const float w = PesoCorrentiCordolo(pos);
        peso += w;
        // The count column is always CorrentiCordolo, and the total length is that count times
        // LungTotale.
        r += Riga({Numero(i) + ")", std::to_string(CorrentiCordolo) + " ", Diametro(pos.DiamCorrenti),
                   Dec(pos.LungTotale), Dec(CorrentiCordolo * pos.LungTotale), Dec(w)});
    });
    return r + std::string(FineTabella);
}

std::string TabellaStaffeCordoli(const Parete& parete, float& peso) {
    std::string r = Intestazione({1050, 2100, 3400, 4700, 6000, 7300},
                                 {"Pos.", "Num.", "Diam.(mm)", "Lungh.St (cm)", "L.tot. (cm)", "Peso (kg)"});
    OgniPosizione(parete, [&](int i, const PosizioneArm& pos) {
        if (!EUnCordolo(pos)) return;
        // Uses the per-wall overload, so stirrups cut by the concrete are billed at their mean
        // shortened length; the total length is count times length, for example 10 × 120.0 =
        // 1200.0.
        const StaffeCordolo s = Staffe(parete, i);
        peso += s.Peso;
        r += Riga({Numero(i), std::to_string(s.Numero) + " ", "St. " + Diametro(pos.Diametro),
                   Dec(s.Lunghezza), Dec(static_cast<float>(s.Numero) * s.Lunghezza), Dec(s.Peso)});
    });
    return r + std::string(FineTabella);
}
