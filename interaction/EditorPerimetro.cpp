/*
 * Edits an outer or inner perimeter as an ordered list of indexes (OrdineVertici) into a pool of
 * points (PoolVertici), where points within the coincidence tolerance share one entry.
 * CaricaEditorPerimetro fills the pool and the order from the wall. Selection, coordinate entry,
 * insertion and deletion then change only the interface state. AssegnaPerimetro rounds the points
 * as the file keeps them, closes the ring and checks it with RendiContornoRegolare. Only if the
 * check passes does it write the rings into the wall, under a Modifica with undo. UltVerticeLista
 * is the last index of OrdineVertici in use and is kept in step with every insertion and deletion.
 */
#include "interaction/EditorPerimetro.h"

#include "design/Modifica.h"
#include "model/CampoNumerico.h"
#include "model/FileArmature.h"
#include "model/Finestra.h"
#include "model/Numeri.h"
#include "model/NumeroSemplice.h"
#include "model/PuntiCoincidenti.h"
#include "model/RegolaContorno.h"
#include "model/Sessione.h"
#include "model/TestoNumerico.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// An index is valid only within both UltVerticeLista and the vector's size; -1 is never valid.
bool PosizioneValida(const StatoInterfaccia& stato, int i) {
    return i >= 0 && i <= stato.UltVerticeLista && i < static_cast<int>(stato.OrdineVertici.size());
}

// The pool of a perimeter being loaded, each point filed in its cell, twice
// the tolerance wide: a point coincides only with points in the 3 x 3 cells
// around its own, whatever the rounding of the cell numbers, so that loading a perimeter of many vertices looks at a few pool
// points each rather than at the whole pool. Points too far out for a cell
// number (and those that are no number) are looked through one by one.
class PoolPerCelle {
public:
    // Only the points added through Aggiungi are filed in cells, so the pool must be empty at the
    // start; CaricaEditorPerimetro clears it first.
    explicit PoolPerCelle(std::vector<Punto>& pool) : pool_(pool) {}

    // The first pool point p coincides with, as AggiungiVertice finds it;
    // p added when there is none.
    int Aggiungi(Punto p) {
        const std::optional<Cella> cella = CellaDi(p);
        int trovato = -1;
        // Keeping the smallest matching index gives the same answer as AggiungiVertice's linear
        // scan, whatever order the cells are visited in.
        const auto prova = [&](int k) {
            if (PuntiCoincidenti(pool_[k], p) && (trovato < 0 || k < trovato)) trovato = k;
        };
        if (cella) {
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy)
                    if (const auto voce = celle_.find({cella->first + dx, cella->second + dy}); voce != celle_.end())
                        for (const int k : voce->second) prova(k);
        } else {
            for (const int k : lontani_) prova(k);
        }
        if (trovato >= 0) return trovato;
        // A new point is filed under its cell, or among the far points when it has none.
        pool_.push_back(p);
        const int k = static_cast<int>(pool_.size()) - 1;
        if (cella)
            celle_[*cella].push_back(k);
        else
            lontani_.push_back(k);
        return k;
    }

private:
    using Cella = std::pair<long long, long long>;

    static std::optional<Cella> CellaDi(Punto p) {
        constexpr double Limite = 1.0e12;  // cells, far within a long long
        // With cells 2t wide, where t is the tolerance, two points at most t apart differ by at
        // most 1 in each cell number: x = 1.9t is in cell 0 and x = 2.1t is in cell 1.
        constexpr double Lato = 2.0 * static_cast<double>(TolleranzaCoincidenti);
        const double cx = std::floor(p.X / Lato), cy = std::floor(p.Y / Lato);
        // The negated comparison also sends NaN and infinite coordinates to the far list, since
        // comparisons with NaN are false.
        if (!(std::fabs(cx) < Limite) || !(std::fabs(cy) < Limite)) return std::nullopt;
        return Cella{static_cast<long long>(cx), static_cast<long long>(cy)};
    }

    std::vector<Punto>& pool_;
    std::map<Cella, std::vector<int>> celle_;
    std::vector<int> lontani_;
};

}  // namespace

std::string TitoloAvviso() { return "Attenzione!"; }

// Returns the first coincident point. The pool only grows, so a moved or removed vertex leaves its
// old entry unused.
int AggiungiVertice(StatoInterfaccia& stato, Punto p) {
    std::vector<Punto>& pool = stato.PoolVertici;
    for (std::size_t k = 0; k < pool.size(); ++k)
        if (PuntiCoincidenti(pool[k], p)) return static_cast<int>(k);
    pool.push_back(p);
    return static_cast<int>(pool.size()) - 1;
}

std::string TitoloEditorPerimetro(int perimetro) {
    return perimetro == 0 ? "Perimetro esterno" : "Perimetro interno";
}

void CaricaEditorPerimetro(Sessione& sessione, int perimetro) {
    StatoInterfaccia& stato = sessione.stato;
    const Parete& p = sessione.parete;
    const std::vector<Punto>& poligono = perimetro == 0 ? p.PerimetroEsterno : p.PerimetroInterno;
    // Clamped to the vector's size; a negative count gives an empty list via std::max below.
    const int n = std::min(perimetro == 0 ? p.NumPuntiEst : p.NumPuntiInt,
                           static_cast<int>(poligono.size()));
    stato.ModificaPoligono = 1;
    stato.PerimetroInModifica = perimetro;
    stato.PoolVertici.clear();
    stato.OrdineVertici.assign(std::max(n, 0), 0);
    // UltVerticeLista is -1 when the list is empty, and then the selection below becomes -1.
    stato.UltVerticeLista = n - 1;
    PoolPerCelle pool(stato.PoolVertici);
    // Uses the cell index instead of AggiungiVertice, so loading many vertices avoids a scan of
    // the whole pool per point while returning the same indexes.
    for (int i = 0; i < n; ++i) stato.OrdineVertici[i] = pool.Aggiungi(poligono[i]);
    SelezionaVertice(stato, 0);
    stato.Modo = ModoInput::Inattivo;
}

// Precondition: i passes PosizioneValida.
Punto PuntoVertice(const StatoInterfaccia& stato, int i) {
    return stato.PoolVertici[stato.OrdineVertici[i]];
}

std::vector<std::string> RigheVertici(const StatoInterfaccia& stato) {
    std::vector<std::string> righe;
    for (int i = 0; PosizioneValida(stato, i); ++i) {
        const Punto p = PuntoVertice(stato, i);
        // Numbers 1 to 9 get a leading blank so that they align with two-digit ones.
        righe.push_back((i < 9 ? " " : "") + NumeroSemplice(i + 1) + " - X = " +
                        FormatoDec(p.X, 1) + "    Y = " + FormatoDec(p.Y, 1));
    }
    return righe;
}

std::string EtichettaVertice(int i) { return "Vertice " + NumeroSemplice(i + 1) + ":"; }

void SelezionaVertice(StatoInterfaccia& stato, int i) {
    if (!PosizioneValida(stato, i)) {
        stato.VerticeSelezionato = -1;
        return;
    }
    const Punto p = PuntoVertice(stato, i);
    stato.Text1 = {FormatoDec(p.X, 1), FormatoDec(p.Y, 1)};
    stato.VerticeSelezionato = i;
}

bool AssegnaCoordinate(StatoInterfaccia& stato, InterfacciaFinestra& finestra) {
    if (!PosizioneValida(stato, stato.VerticeSelezionato)) return false;
    // The texts must start with a number before the range check. A value out of range puts the
    // stored coordinates back into the boxes.
    if (!IniziaConNumero(stato.Text1[0]) || !IniziaConNumero(stato.Text1[1])) {
        finestra.Messaggio("Coordinate non valide.\nOperazione annullata.", TitoloAvviso(),
                           IconaMessaggio::Esclamazione);
        return false;
    }
    constexpr CampoNumerico campo = CampoCoordinata(DecimaliPerimetro);
    const std::optional<float> x = ValoreCampo(campo, ValoreTesto(stato.Text1[0]));
    const std::optional<float> y = ValoreCampo(campo, ValoreTesto(stato.Text1[1]));
    if (!x || !y) {
        finestra.Messaggio(MessaggioFuoriCampo(), TitoloAvviso(), IconaMessaggio::Esclamazione);
        SelezionaVertice(stato, stato.VerticeSelezionato);
        return false;
    }
    // The new point goes through the pool, so it may share an entry with another vertex it
    // coincides with.
    stato.OrdineVertici[stato.VerticeSelezionato] = AggiungiVertice(stato, Punto{*x, *y});
    SelezionaVertice(stato, stato.VerticeSelezionato);
    return true;
}

namespace {

bool ConfermaNumeroVertici(std::string_view domanda, int vertice, InterfacciaFinestra& finestra) {
    return finestra.Domanda(std::string(domanda) + std::to_string(vertice + 1) +
                                "?\nN.B. la modifica del numero dei vertici può compromettere il "
                                "corretto disegno di pareti o solai già presenti sui bordi.\n"
                                "Vuoi procedere ugulamente?",
                            TitoloAvviso(), IconaMessaggio::Nessuna);
}

}  // namespace

bool InserisciVertice(StatoInterfaccia& stato, InterfacciaFinestra& finestra) {
    const int sel = stato.VerticeSelezionato;
    if (!PosizioneValida(stato, sel)) return false;
    if (!ConfermaNumeroVertici("Vuoi inserire un nuovo vertice dopo il vertice ", sel, finestra))
        return false;
    // After the last vertex, the new one is the midpoint toward the first: after (100,50), with
    // the first at (0,0), it is (50,25), appended at the end.
    const int successivo = sel == stato.UltVerticeLista ? 0 : sel + 1;
    const Punto a = PuntoVertice(stato, sel), b = PuntoVertice(stato, successivo);
    const int k = AggiungiVertice(stato, Punto{(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    stato.OrdineVertici.insert(stato.OrdineVertici.begin() + sel + 1, k);
    ++stato.UltVerticeLista;
    SelezionaVertice(stato, sel + 1);
    return true;
}

bool EliminaVertice(StatoInterfaccia& stato, InterfacciaFinestra& finestra) {
    const int sel = stato.VerticeSelezionato;
    // With UltVerticeLista at 2 or less the list holds at most 3 vertices, and deletion is
    // refused.
    if (stato.UltVerticeLista <= 2 || !PosizioneValida(stato, sel)) return false;
    const bool elimina =
        ConfermaNumeroVertici("Vuoi eliminare il vertice ", sel, finestra);
    if (elimina) {
        stato.OrdineVertici.erase(stato.OrdineVertici.begin() + sel);
        --stato.UltVerticeLista;
    }
    // Selects the vertex before sel, or the first one when sel is 0.
    SelezionaVertice(stato, std::max(sel - 1, 0));
    return elimina;
}

bool AssegnaPerimetro(Sessione& sessione, InterfacciaFinestra& finestra) {
    StatoInterfaccia& stato = sessione.stato;
    Parete& p = sessione.parete;
    const int n = stato.UltVerticeLista + 1;
    std::vector<Punto> poligono;
    // Kept as the reinforcement file keeps them, so that what is saved and
    // reopened (and all that is derived from it) is what the engineer saw.
    for (int i = 0; i < n; ++i) poligono.push_back(VerticeScritto(PuntoVertice(stato, i)));
    // Repeating the first point closes the ring.
    if (n > 0) poligono.push_back(poligono.front());
    const AnelloParete modificato = stato.PerimetroInModifica == 0 ? AnelloParete::Esterno : AnelloParete::Interno;
    const bool esterno = modificato == AnelloParete::Esterno;
    AnelliParete anelli = AnelliDi(p);
    (esterno ? anelli.Esterno : anelli.Interno) = poligono;
    // When the vertex count changes, the other ring and Contorno are replaced by the edited
    // polygon.
    if (n != (esterno ? p.NumPuntiEst : p.NumPuntiInt)) {
        (esterno ? anelli.Interno : anelli.Esterno) = poligono;
        anelli.Contorno = poligono;
    }
    // Only the edited polygon is new, the other rings are as they stood or
    // its copies: a fault is the edited polygon's, and told as such.
    RegolaContorno regola = RendiContornoRegolare(anelli, p.ContornoDelFile);
    // On refusal, neither the wall nor the editor state is changed, and ModificaPoligono stays
    // set.
    if (!regola.Rispettata) {
        regola.Anello = modificato;
        finestra.Messaggio(regola.Frase() + "\nOperazione annullata.", TitoloAvviso(), IconaMessaggio::Esclamazione);
        return false;
    }
    // The change moves the ring beams on the sides it moves.
    Modifica modifica(sessione, finestra, CodaRicalcolo::Completa, PuntoAnnullamento::Si);
    ImpostaAnelli(p, std::move(anelli));
    // Clearing ModificaPoligono ends the editing of the polygon.
    stato.ModificaPoligono = 0;
    modifica.Conferma();
    return true;
}

// Captures the current file and the three rings as they stand.
OrigineEditor OrigineEditorDi(const Parete& parete) {
    return {parete.FileCorrente, parete.PerimetroEsterno, parete.PerimetroInterno, parete.Contorno};
}
