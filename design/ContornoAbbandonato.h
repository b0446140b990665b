#pragma once

#include "model/ApertureParete.h"
#include "model/Esito.h"
#include "model/Punto.h"
#include "model/RegolaContorno.h"

#include <optional>
#include <string>

class InterfacciaFinestra;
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

// What the design was made on where the wall file holds another thing, in
// the wall file's frame.
struct ParetePrecedente {
    // The outline and perimeters, when the outline is another one.
    std::optional<AnelliParete> Anelli;
    CausaAdattamento Causa = CausaAdattamento::ContornoCambiato;
    // The openings, when they are other ones, and how they changed.
    std::optional<AperturePareti> Aperture;
    ConfrontoAperture Confronto;
};

// The design of parete, read from its reinforcement file, stood on another
// wall than the wall file's, as prima tells (in the wall file's frame). On
// another outline the wall file's holds, with the perimeters of
// AnelliSulContornoDelFile, and the ring beams follow their sides there by
// geometry (design/CordoliPerimetro.h); on other openings the design's
// outline and perimeters stay. The zones are cut to the new concrete
// (design/ZoneNellaParete.h); a ring beam whose side is gone, or that now
// reaches into an opening, is removed, as a zone left outside the wall or
// wholly in an opening is (one that lay on no side already keeps its stored
// geometry). The dimensions follow the new wall (design/QuoteNellaParete.h).
// The engineer is told why the outline changed and which openings changed,
// then of each removal by its number as the design was opened, the
// dimensions last. A
// zone that cannot be fitted to the wall gives the failure, with parete part
// way: the caller drops it.
[[nodiscard]] Esito AdattaAllaParete(Parete& parete, const ParetePrecedente& prima, const Impostazioni& imp,
                                     InterfacciaFinestra& finestra, const std::string& percorsoParete);

// What the opening tells when the design was fitted to the wall file's
// outline: its outline changed, or the design reached outside it.
[[nodiscard]] std::string MessaggioContornoAbbandonato(const std::string& percorsoParete);
[[nodiscard]] std::string MessaggioArmaturaFuoriDalContorno(const std::string& percorsoParete);

// What the opening tells when the openings the design was made on changed.
[[nodiscard]] std::string MessaggioApertureCambiate(const std::string& percorsoParete, const ConfrontoAperture& confronto);

// What the opening tells when the wall file is the recorded wall moved by
// spostamento (the analysis's cm) and the design went with it.
[[nodiscard]] std::string MessaggioPareteSpostata(const std::string& percorsoParete, PuntoPreciso spostamento);

// The messages that tell that the ring beam of position numero was removed:
// its side is gone, or it reaches into an opening.
[[nodiscard]] std::string MessaggioCordoloEliminato(int numero);
[[nodiscard]] std::string MessaggioCordoloNellApertura(int numero);

// The message that tells that dimension numero no longer measured the wall
// and was removed (design/QuoteNellaParete.h).
[[nodiscard]] std::string MessaggioQuotaEliminata(int numero);
