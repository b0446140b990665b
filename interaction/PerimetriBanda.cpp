/*
 * Keeps a band edit of the two perimeters in line with the file. The caller snapshots both
 * perimeters with PerimetriDi before the band changes them. PerimetriDellaBanda then rewrites,
 * through VerticeScritto, only the vertices that changed, and reports whether the contour rule
 * holds.
 */
#include "interaction/PerimetriBanda.h"

#include "model/FileArmature.h"
#include "model/Finestra.h"
#include "model/Parete.h"
#include "model/RegolaContorno.h"

namespace {

// The vertices of perimetro that differ from prima, as the file keeps them.
void VerticiSpostatiScritti(std::vector<Punto>& perimetro, const std::vector<Punto>& prima) {
    // A vertex past the end of the old perimeter counts as moved; an unchanged vertex is left
    // untouched.
    for (std::size_t i = 0; i < perimetro.size(); ++i)
        if (i >= prima.size() || perimetro[i] != prima[i])
            perimetro[i] = VerticeScritto(perimetro[i]);
}

}  // namespace

PerimetriPrima PerimetriDi(const Parete& parete) {
    return {parete.PerimetroEsterno, parete.PerimetroInterno};
}

bool PerimetriDellaBanda(Parete& parete, const PerimetriPrima& prima,
                         InterfacciaFinestra& finestra) {
    VerticiSpostatiScritti(parete.PerimetroEsterno, prima.Esterno);
    VerticiSpostatiScritti(parete.PerimetroInterno, prima.Interno);
    // Only this result decides acceptance; on failure the message is shown and false is returned.
    const RegolaContorno regola = RendiContornoRegolare(parete);
    if (regola.Rispettata) return true;
    finestra.Messaggio(regola.Frase() + "\nModifica annullata!", "Attenzione!",
                       IconaMessaggio::Critica);
    return false;
}
