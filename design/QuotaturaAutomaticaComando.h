#pragma once

class InterfacciaFinestra;
struct Sessione;

// "Quotatura automatica" as one change of the design: when dimensions exist,
// the question "La quotatura automatica annullerà le quote esistenti." /
// "Procedere?" first, and No changes nothing; then the dimension list is
// emptied and the automatic chains and level marks are made. It takes no
// undo step, and like every such change it stays when an undo or a redo
// follows. False when nothing was done (no wall, or No).
bool QuotaturaAutomaticaComando(Sessione& sessione, InterfacciaFinestra& finestra);
