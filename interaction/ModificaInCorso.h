#pragma once

class InterfacciaFinestra;
struct Sessione;

// A canvas edit of several clicks belongs to the state of the design it began
// in: a dimension's first click, a chain's base and a dimension's pick take
// the undo step that covers the clicks completing them, and a chain or a
// moved dimension holds the index of a dimension, a zone taken up to be
// copied, moved or reshaped the index of a position. A drag whose release
// stores its change (a label, a section placed or moved) is one too: undo
// and redo wait for its release, but a release lost to another window lets
// them through. When an undo, a redo or another change makes the design
// another state before the edit is complete, the edit is over: its next
// event starts the command again, so the state the engineer saw meanwhile
// is never changed under an old step, and no element is changed in place of
// the one picked.

// The edit in progress begins, or goes on, in the design's current state:
// called by the click that takes its step or picks its element, and by a
// click that completes a part of it and goes on (a chain's link).
void IniziaModificaInCorso(Sessione& sessione);

// The click that begins an edit of several clicks takes the undo step that
// covers them; they complete it only while the design stays in the state
// the step led to.
void IniziaModificaConPasso(Sessione& sessione, InterfacciaFinestra& finestra);

// The mode an edit in progress in mode modo starts again from: a dimension
// tool its first click, a chain its base, a dimension move its pick, a label
// or a section moved their pick, a zone under edit and a new section the
// idle mode; -1 for a mode that holds no edit in progress.
[[nodiscard]] int RipresaModificaInCorso(int modo);

// Ends the edit in progress when it began in another state of the design:
// the mode goes back to where the command starts again, with no dimension
// selected and no new element pending. True when it ended one.
bool ChiudiModificaScaduta(Sessione& sessione);
