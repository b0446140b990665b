/*
 * Keeps a wall's position list and its parallel polygon table in step, with UltPosizione marking
 * the last index in use while both vectors may run longer. All storing goes through
 * MemorizzaPosizione, which grows both tables and writes the record and its vertices in their file
 * form. ConfermaPosizione rounds the edit buffer's polygon, derives the label geometry, stores and
 * sorts, saving the buffer first so that AggiungiPosizioneCorrente can then append the other-face
 * copy from it. Removal shifts later entries down by one, and copies onto the other face take
 * their Tipo from TipoOpposto.
 */
#include "design/ListaPosizioni.h"

#include "design/EtichettaPosizione.h"
#include "design/OrdinaPosizioni.h"
#include "model/FileArmature.h"
#include "model/Parete.h"
#include "model/Poligoni.h"
#include "model/StatoInterfaccia.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

// Makes room for index i in the list and in the polygon table.
void GaranticiPosto(Parete& parete, int i) {
    // For example, i = 4 gives n = 5, so indices 0 to 4 exist; tables already that long are never
    // shrunk.
    const size_t n = static_cast<size_t>(i) + 1;
    if (parete.Posizioni.size() < n) parete.Posizioni.resize(n);
    // New polygon rows start with one default vertex rather than empty.
    if (parete.PoligoniPos.size() < n) parete.PoligoniPos.resize(n, std::vector<Punto>(1));
}

// The edit buffer as ConfermaPosizione must leave it for the copy on the other face.
struct BufferPosizione {
    PosizioneArm Pos;
    std::vector<Punto> Poligono;
    int UltPunto = 0;
};

}  // namespace

void MemorizzaPosizione(Parete& parete, int i, const PosizioneArm& pos,
                        const std::vector<Punto>& poligono, int ultimo) {
    GaranticiPosto(parete, i);
    parete.Posizioni[i] = PosizioneScritta(pos);
    std::vector<Punto>& riga = parete.PoligoniPos[i];
    CopiaVertici(poligono, ultimo, riga);
    // The span covers vertices 0 to ultimo, clamped at zero so that a negative ultimo marks
    // nothing; ultimo 3 covers four vertices.
    PoligonoScritto(std::span(riga).first(static_cast<std::size_t>(std::max(ultimo + 1, 0))));
}

void PoligonoBufferScritto(StatoInterfaccia& stato) {
    std::vector<Punto>& poligono = stato.PoligonoCorrente;
    // The min keeps a UltPuntoCorrente beyond the buffer from reaching past its end.
    PoligonoScritto(std::span(poligono).first(
        std::min(poligono.size(), static_cast<std::size_t>(std::max(stato.UltPuntoCorrente + 1, 0)))));
}

bool EsistePosizione(const Parete& parete, int i) {
    return i >= 0 && i <= parete.UltPosizione && i < static_cast<int>(parete.Posizioni.size()) &&
           i < static_cast<int>(parete.PoligoniPos.size());
}

int TipoOpposto(int tipo) { return tipo == IntegrativaPiu ? IntegrativaMeno : IntegrativaPiu; }

bool PostoPerPosizioni(const Parete& parete, int nuove) {
    // For example, UltPosizione 9 (ten positions) with nuove 2 needs MaxPosizioniZona of at least
    // 12.
    return parete.UltPosizione + 1 + nuove <= MaxPosizioniZona;
}

int PosizioniNuoveConferma(const Parete& parete, const StatoInterfaccia& stato) {
    // Counting the copy here lets ConfermaPosizione refuse up front, so a stored position is never
    // left without room for its copy.
    return (stato.IndiceCorrente > parete.UltPosizione ? 1 : 0) + (stato.DuplicaOpposto != 0 ? 1 : 0);
}

EsitoPosizione ConfermaPosizione(Parete& parete, StatoInterfaccia& stato) {
    if (stato.IndiceCorrente < 0) return EsitoPosizione::IndiceNonValido;
    if (!PostoPerPosizioni(parete, PosizioniNuoveConferma(parete, stato))) return EsitoPosizione::ListaPiena;

    // What derives from the polygon comes from the polygon as stored.
    PoligonoBufferScritto(stato);
    // Kinds below Cordolo take their derived geometry from the directions, the others from
    // CalcolaPosRuotata.
    if (stato.PosCorrente.Tipo < Cordolo) {
        CalcolaPosDirezioni(stato, parete);
    } else {
        CalcolaPosRuotata(stato);
    }
    // The sort uses the buffer as its scratch space.
    std::optional<BufferPosizione> confermato;
    if (stato.DuplicaOpposto != 0)
        confermato = BufferPosizione{stato.PosCorrente, stato.PoligonoCorrente, stato.UltPuntoCorrente};

    // A new position always follows the last one: a list with gaps would
    // hold records that nobody filled.
    const int indice = std::min(stato.IndiceCorrente, parete.UltPosizione + 1);
    // For example, with UltPosizione 5, IndiceCorrente 9 stores at 6 and raises the last index to
    // 6, while IndiceCorrente 2 overwrites index 2 and leaves it at 5.
    parete.UltPosizione = std::max(parete.UltPosizione, indice);
    MemorizzaPosizione(parete, indice, stato.PosCorrente, stato.PoligonoCorrente, stato.UltPuntoCorrente);
    OrdinaPosizioni(parete, stato);
    stato.NuovoElemento = 0;

    // Putting back the saved buffer undoes what OrdinaPosizioni left in it, so the copy is made
    // from the confirmed position.
    if (confermato) {
        stato.PosCorrente = confermato->Pos;
        stato.PoligonoCorrente = std::move(confermato->Poligono);
        stato.UltPuntoCorrente = confermato->UltPunto;
    }
    return EsitoPosizione::Memorizzata;
}

EsitoPosizione AggiungiPosizioneCorrente(Parete& parete, StatoInterfaccia& stato) {
    if (stato.DuplicaOpposto == 0) return EsitoPosizione::Nessuna;
    if (!PostoPerPosizioni(parete, 1)) return EsitoPosizione::ListaPiena;
    PosizioneArm copia = stato.PosCorrente;
    copia.Tipo = stato.LatoOpposto;
    // The copy goes after the sorted list and is not sorted in.
    ++parete.UltPosizione;
    MemorizzaPosizione(parete, parete.UltPosizione, copia, stato.PoligonoCorrente, stato.UltPuntoCorrente);
    stato.NuovoElemento = 0;
    // Clearing the flag keeps a second call from appending another copy.
    stato.DuplicaOpposto = 0;
    return EsitoPosizione::Memorizzata;
}

int TrovaPosizioneNodi(const Parete& parete, const StatoInterfaccia& stato) {
    const PosizioneArm& cercata = stato.PosCorrente;
    // The bound keeps the scan inside Posizioni even when UltPosizione runs past its size.
    const int ultima = std::min(parete.UltPosizione, static_cast<int>(parete.Posizioni.size()) - 1);
    for (int p = 0; p <= ultima; ++p) {
        const PosizioneArm& pos = parete.Posizioni[p];
        if (pos.Tipo == Cordolo && pos.LatoPerimetro == cercata.LatoPerimetro &&
            pos.PoligonoLato == cercata.PoligonoLato) {
            return p;
        }
    }
    return -1;
}

bool EliminaPosizione(Parete& parete, int i) {
    if (!EsistePosizione(parete, i)) return false;
    for (int p = i; p < parete.UltPosizione; ++p) {
        // Shifting stops at the first slot whose tables are too short; UltPosizione still drops by
        // one.
        if (!EsistePosizione(parete, p + 1)) break;
        // Vertices are copied before the record, counted by the source's UltVerticeZona.
        CopiaVertici(parete.PoligoniPos[p + 1], parete.Posizioni[p + 1].UltVerticeZona, parete.PoligoniPos[p]);
        parete.Posizioni[p] = parete.Posizioni[p + 1];
    }
    --parete.UltPosizione;
    return true;
}

bool CopiaPosizioneLatoOpposto(Parete& parete, int src, int dst) {
    if (!EsistePosizione(parete, src) || !EsistePosizione(parete, dst)) return false;
    parete.Posizioni[dst] = parete.Posizioni[src];
    parete.Posizioni[dst].Tipo = TipoOpposto(parete.Posizioni[src].Tipo);
    CopiaVertici(parete.PoligoniPos[src], parete.Posizioni[src].UltVerticeZona, parete.PoligoniPos[dst]);
    return true;
}

bool AggiungiCopiaLatoOpposto(Parete& parete, int src) {
    if (!EsistePosizione(parete, src) || !PostoPerPosizioni(parete, 1)) return false;
    const int nuova = parete.UltPosizione + 1;
    // Growing the tables before raising UltPosizione lets EsistePosizione accept the new index in
    // CopiaPosizioneLatoOpposto.
    GaranticiPosto(parete, nuova);
    parete.UltPosizione = nuova;
    return CopiaPosizioneLatoOpposto(parete, src, nuova);
}
