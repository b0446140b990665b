#pragma once

#include "model/Esito.h"

#include <string>

class InterfacciaFinestra;
struct AnelliParete;
struct Impostazioni;
struct Parete;

// Why the design is fitted to the wall file's outline on opening.
enum class CausaAdattamento {
    // The wall file's outline is not the one the reinforcement file records
    // the design was made on: the analysis wrote the wall again.
    ContornoCambiato,
    // A reinforcement file written before it recorded that outline reaches
    // outside the wall file's (model/FileArmature.h, ProgettoFuoriDalContorno).
    ArmaturaFuori,
};

// The wall file's outline with the perimeters brought onto it, each with the
// bands of the design's slabs and transverse walls whose line still lies on
// one of its sides, at the tenth of a cm the files keep; perimeters equal to
// the outline where those bands would break the outline's rule.
[[nodiscard]] AnelliParete AnelliSulContornoDelFile(const Parete& parete);

// For a reinforcement file that does not record the outline it was made on:
// true when the design does not stand on the wall file's outline, so that
// the analysis must have written the wall again: its outline, its outer
// perimeter (which bounds the zones) or a zone reaches outside the wall
// file's outer perimeter as AnelliSulContornoDelFile gives it (beyond the
// file's thousandth of a cm). The inner perimeter, which an engineer may
// have nudged past the face, and a perimeter of another vertex count, which
// an older design may pair with the wall file's outline, tell nothing.
[[nodiscard]] bool ProgettoFuoriDalContorno(const Parete& parete);

// The design of parete, read from its reinforcement file, stood on another
// outline than the wall file's, with the outline and perimeters abbandonati
// (in the wall file's frame): the wall file's outline holds, with the
// perimeters of AnelliSulContornoDelFile; the ring beams follow their sides
// there by geometry (design/CordoliPerimetro.h) and the zones are cut to the
// wall (design/ZoneNellaParete.h); a ring beam whose side is gone is
// removed, as a zone left outside the wall is (one that lay on no side
// already keeps its stored geometry). The engineer is told why the outline
// changed, then of each removal by its number as the design was opened. A
// zone that cannot be fitted to the wall gives the failure, with parete part
// way: the caller drops it.
[[nodiscard]] Esito AdattaAlContornoDelFile(Parete& parete, const AnelliParete& abbandonati, CausaAdattamento causa,
                                            const Impostazioni& imp, InterfacciaFinestra& finestra,
                                            const std::string& percorsoParete);

// What the opening tells when the design was fitted to the wall file's
// outline: its outline changed, or the design reached outside it.
[[nodiscard]] std::string MessaggioContornoAbbandonato(const std::string& percorsoParete);
[[nodiscard]] std::string MessaggioArmaturaFuoriDalContorno(const std::string& percorsoParete);

// The message that tells that the ring beam of position numero was removed.
[[nodiscard]] std::string MessaggioCordoloEliminato(int numero);
