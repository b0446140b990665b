#pragma once

#include "model/Esito.h"

#include <optional>
#include <string>
#include <string_view>

class InterfacciaFinestra;
struct Sessione;

// The undo history of the open wall: numbered snapshots of the design, state
// n in the file QUVELn.TMP of the history's private folder once it has been
// written (with the reinforcement-file writer, so a snapshot holds what that
// file holds). The file of the current state is written when a change is
// stored on top of it, or when undo leaves it while it is the newest. Every
// state below the current one has its file. A change that takes no step
// ends the redo branch, so the state it changes is the newest and is written
// before an undo leaves it. The numbers only grow while the program runs.
// PrimoAnnulla <= IndiceAnnulla <= UltimoAnnulla <= PrimoAnnulla + MaxPassiAnnulla.
struct StoriaAnnulla {
    int IndiceAnnulla = 0;  // the current state
    int PrimoAnnulla = 0;   // the oldest state kept
    int UltimoAnnulla = 0;  // the newest state
    // The history's own folder (CartelleIstantanee.h), made at its first
    // snapshot and deleted with it: nobody else reads, replaces or deletes
    // what it holds, and the wall's folder may be renamed or deleted.
    std::string CartellaIstantanee = {};
    // A snapshot could not be written and the user was told; set again by the
    // next snapshot written, so a lasting fault is told once.
    bool ErroreIstantaneaSegnalato = false;
    // The design differs from what was last opened or saved: set by every
    // stored undo step and every confirmed change, cleared by a successful
    // open or save (a new history starts unmodified); an undo or a redo sets
    // it unless it comes back to that design. Closing asks first.
    bool Modificata = false;
    // Names the state the design is in: a new number at every undo step
    // stored, change without a step, undo and redo, and when the history is
    // emptied. A canvas edit of several clicks belongs to the state it began
    // in (StatoInterfaccia::StatoInizioModifica). It only grows while the
    // program runs, so no later state takes the number of an earlier one.
    int NumeroStato = 0;

    bool operator==(const StoriaAnnulla&) const = default;
};

// Steps that can be undone; storing one more drops the oldest.
inline constexpr int MaxPassiAnnulla = 20;

// Prefix of the snapshot files.
inline constexpr std::string_view PrefissoIstantanee = "QUVEL";

// prefisso, n in decimal without blanks (a minus sign when negative), ".TMP".
std::string NomeFileTmp(int n, std::string_view prefisso);

// Stores an undo step before a change of the design: the design is written
// as the snapshot of the current state, and the states that could have been
// redone are dropped. Nothing while no wall is loaded; a wall that no folder
// holds (a test's, a benchmark's) keeps no history. A snapshot that cannot
// be written is told (once while the fault lasts), the change goes on and
// cannot be undone: an undo goes back to the newest state whose snapshot
// was written, over every change since that could not be stored.
void MemorizzaModifica(Sessione& sessione, InterfacciaFinestra& finestra);

// A change of the design that takes no undo step (the distributed grid, the
// automatic dimensioning, a level mark deleted): the states that could have
// been redone are dropped, and the changed design stays the current state,
// the newest, which the next undo writes before it leaves it and a redo
// comes back to.
void ModificaSenzaPasso(StoriaAnnulla& storia);

// An undo or a redo has read state n back: it is the current state.
void StatoRipristinato(StoriaAnnulla& storia, int n);

// The same in two halves, for a change that a fault may stop: the step is
// taken before the change and stored once the change stands, so a change
// that does not stand leaves the history and its files as they were.
struct PassoAnnulla {
    bool ConParete = false;                 // no wall loaded: the step stores nothing
    std::optional<std::string> Istantanea = {};  // the design; none when the wall keeps no history
};
[[nodiscard]] PassoAnnulla PreparaModifica(const Sessione& sessione);
void MemorizzaModifica(Sessione& sessione, InterfacciaFinestra& finestra, const PassoAnnulla& passo);

// Writes the design as the snapshot file nome of the history's folder, made
// first under sessione.imp.CartellaTemporanea when the history has none.
[[nodiscard]] Esito SalvaStatoTmp(Sessione& sessione, const std::string& nome);
// Reads the snapshot file nome of the history's folder into the design; a
// file that cannot be read leaves the design as it was.
[[nodiscard]] Esito CaricaStatoTmp(Sessione& sessione, const std::string& nome);

// Deletes the history's folder with every snapshot and starts a new history,
// in a state of a new number.
void SvuotaAnnulla(StoriaAnnulla& storia);
