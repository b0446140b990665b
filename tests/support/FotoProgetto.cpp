/*
 * Snapshots a wall's design and compares two snapshots. Fotografa copies the reinforcement text,
 * the contours, each held position with only the used vertices of its polygon, the lengths and bar
 * counts, the eight distributed totals and each node's missing areas. Differenza reports the first
 * field that differs, the text first.
 */
#include "FotoProgetto.h"

#include "design/ArmaturaPosizioni.h"
#include "model/FileArmature.h"

FotoProgetto Fotografa(const Parete& p) {
    FotoProgetto f;
    f.Testo = TestoArmature(p);
    f.Contorno = p.Contorno;
    f.ContornoDir1 = p.ContornoDir1;
    f.ContornoDir2 = p.ContornoDir2;
    f.ContornoArmatura = p.ContornoArmatura;
    for (int i = 0; i <= p.UltPosizione; ++i) {
        f.Posizioni.push_back(p.Posizioni[i]);
        // Only the vertices up to UltVerticeZona, so storage past the zone never enters the
        // comparison.
        f.Poligoni.emplace_back(p.PoligoniPos[i].begin(), p.PoligoniPos[i].begin() + p.Posizioni[i].UltVerticeZona + 1);
        f.LungPosizioni.push_back(p.Posizioni[i].LungTotale);
        // Counted afresh from the polygon, not read from a stored field.
        f.BarrePosizioni.push_back(ContaBarreZona(p, p.Posizioni[i], p.PoligoniPos[i]).Numero);
    }
    f.Diffusa = {p.LungDir1Piu, p.LungDir1Meno, p.LungDir2Piu, p.LungDir2Meno,
                 p.PesoDir1Piu, p.PesoDir1Meno, p.PesoDir2Piu, p.PesoDir2Meno};
    for (int i = 0; i < p.NumNodi; ++i) f.Mancanti.push_back(p.Nodi[i].Mancante);
    return f;
}

std::string Differenza(const FotoProgetto& a, const FotoProgetto& b) {
    if (a.Testo != b.Testo) {
        std::size_t k = 0;
        while (k < a.Testo.size() && k < b.Testo.size() && a.Testo[k] == b.Testo[k]) ++k;
        const std::size_t da = k > 200 ? k - 200 : 0;
        return "design text at\n" + a.Testo.substr(da, 400) + "\n----\n" + b.Testo.substr(da, 400);
    }
    if (a.Posizioni.size() != b.Posizioni.size()) return "number of positions";
    for (std::size_t i = 0; i < a.Posizioni.size(); ++i)
        if (a.Posizioni[i] != b.Posizioni[i] || a.Poligoni[i] != b.Poligoni[i])
            return "Pos. " + std::to_string(i + 1) + " as held";
    if (a.Contorno != b.Contorno) return "outline";
    if (a.ContornoDir1 != b.ContornoDir1 || a.ContornoDir2 != b.ContornoDir2) return "contours of the layers";
    if (a.ContornoArmatura != b.ContornoArmatura) return "contour of the zones";
    if (a.LungPosizioni != b.LungPosizioni) return "bill of the positions";
    if (a.BarrePosizioni != b.BarrePosizioni) return "bars of the positions";
    if (a.Diffusa != b.Diffusa) {
        std::string t = "distributed bill";
        for (std::size_t k = 0; k < a.Diffusa.size(); ++k)
            t += " " + std::to_string(a.Diffusa[k]) + "/" + std::to_string(b.Diffusa[k]);
        return t;
    }
    if (a.Mancanti != b.Mancanti) return "missing areas";
    return "";
}
