#pragma once

#include "model/Esito.h"

#include <string>

class InterfacciaFinestra;
struct AnelliParete;
struct Impostazioni;
struct Parete;

// The reinforcement file gave up the outline it kept for the wall file's
// (the analysis wrote the wall again with another outline, model/
// FileArmature.h): parete holds the wall file's outline with perimeters
// equal to it, abbandonati the outline and perimeters the design stood on.
// The zones are cut to the wall file's outline and the ring beams follow
// their sides as an edit of the outline has them, and the engineer is told that the outline changed and then of
// each zone removed. A zone that cannot be fitted to the wall gives the
// failure, with parete part way: the caller drops it.
[[nodiscard]] Esito AdattaAlContornoDelFile(Parete& parete, const AnelliParete& abbandonati,
                                            const Impostazioni& imp, InterfacciaFinestra& finestra,
                                            const std::string& percorsoParete);

// What the opening tells when the kept outline gave way.
[[nodiscard]] std::string MessaggioContornoAbbandonato(const std::string& percorsoParete);
