#pragma once

#include "model/ApertureParete.h"
#include "model/Esito.h"
#include "model/LineaSezione.h"
#include "model/PosizioneArm.h"
#include "model/Punto.h"
#include "model/Quota.h"
#include "model/RegolaContorno.h"
#include "model/ScritturaAtomica.h"

#include <optional>
#include <span>
#include <string>

struct Parete;

// The reinforcement file ("*.ARS") and the undo snapshots: the design of one
// wall as a sequential text file, current version 7. Older versions (0 to 7)
// are read with the fields they lack left as they were.
inline constexpr int VersioneArmature = 7;

// Decimals the file keeps of the distributed spacings, of a position's
// spacing, of the perimeter vertices and of a ring beam's width: a value read
// must survive them.
inline constexpr int DecimaliPassoDiffusa = 2;
inline constexpr int DecimaliPassoPosizione = 3;
inline constexpr int DecimaliPerimetro = 1;
inline constexpr int DecimaliLarghezzaCordolo = 1;
// ... and of every coordinate of a position: its zone, leader, label,
// extremes and centroid.
inline constexpr int DecimaliPosizione = 3;
// ... and of the points of a section line, a dimension and a level mark.
inline constexpr int DecimaliDisegno = 3;

// A perimeter vertex as the file gives it back (DecimaliPerimetro decimals).
[[nodiscard]] Punto VerticeScritto(Punto p);

// A position and its zone polygon as the file gives them back. A position
// is stored so when it is made (clipped, cut, laid out, its label moved):
// the design in memory, after an undo and after a reopen is one and the
// same, to the last bar. The fields the file does not keep stay as they are.
[[nodiscard]] PosizioneArm PosizioneScritta(PosizioneArm pos);
void PoligonoScritto(std::span<Punto> poligono);

// A section line, a dimension and a level mark as the file gives them back
// (DecimaliDisegno decimals), stored so when made or moved, as a position is:
// one deleted by mistake comes back from the undo snapshot as it was.
[[nodiscard]] LineaSezione SezioneScritta(LineaSezione s);
[[nodiscard]] Quota QuotaScritta(Quota q);
[[nodiscard]] QuotaLivello QuotaLivelloScritta(QuotaLivello q);

// The line that opens the outline of the design, written after the
// transverse walls when the outline is not the wall file's (ContornoDelFile)
// as a ring: its vertex count and its vertices follow, as a perimeter's. A
// file without it gives the wall file's outline back; an older reader reads
// past it.
inline constexpr const char* RigaContorno = "CONTORNO";
// The line that opens the wall file's outline the design was made on, as the
// wall file gave it at the save: after the outline of the design when there
// is one, else right after the transverse walls. Every file of a wall that a
// wall file gave holds it, so that a wall file written again with another
// outline is known by what it holds: read on a wall file whose outline is
// another one, the wall file's outline holds, with perimeters equal to it.
// A file without it (written before it was kept) keeps its outline whatever
// the wall file holds; older readers read past it.
inline constexpr const char* RigaContornoOriginale = "CONTORNO ORIGINALE";
// The line that opens the wall file's openings the design was made on, right
// after that outline: their count, then each as a perimeter. A file without
// it (written before the openings were kept) compares no openings; older
// readers read past it.
inline constexpr const char* RigaAperture = "APERTURE ORIGINALI";

// What reading told of the wall file's outline the design was made on.
struct RiscontroContorno {
    // The file records it (RigaContornoOriginale).
    bool Registrato = false;
    // It is another outline than the wall file's: the outline and perimeters
    // the design stood on, in the wall file's frame, for the caller to fit the
    // design to the wall file's outline, which the wall now holds.
    std::optional<AnelliParete> Abbandonati;
    // The file records the openings the design was made on, and they are
    // not the wall file's (compared by content, model/ApertureParete.h):
    // those openings, in the wall file's frame, and how they changed.
    std::optional<AperturePareti> ApertureAbbandonate;
    ConfrontoAperture Aperture;
    // The wall file is the recorded wall (outline and openings) moved by one
    // vector: the design moved with it by this much, in the analysis's
    // coordinates.
    std::optional<PuntoPreciso> Spostamento;
};

// Outcome codes of LeggiArmature besides 0.
namespace CodiceArmature {
enum : int {
    Danneggiato = 1,  // missing values, text where a number belongs, a value out of range
    AltraParete = 2,  // the file belongs to another wall number
};
}

// The whole file of the current design, bytes as stored on disk.
std::string TestoArmature(const Parete& parete);

// Writes the current design to percorso, replacing the file atomically.
// Does nothing while no wall is loaded.
[[nodiscard]] Esito ScriviArmature(const Parete& parete, const std::string& percorso,
                                   Persistenza persistenza = Persistenza::Disco);

// Reads a file of the given version (its first line already recognised as a
// version line) into the design, the origin and the outline of parete. The
// design is read into a copy and taken over only when the whole file has
// been read and it belongs to parete's wall number; otherwise parete is left
// untouched and the outcome names the file and the fault. Coordinates and
// lengths must lie in the ranges of LimitiFile.h: the geometry within
// CoordinataMassima of the origin, what the drawing places beside it within
// CoordinataDisegnoMassima. A section line whose cut runs across the axis
// its orientation names (TaglioLungoIlSuoAsse) is refused at its line too,
// and so is a perimeter or a kept outline that breaks the rule of
// model/RegolaContorno.h, which the outline and perimeters read are made to
// keep. On a wall that a wall file gave, the wall's origin holds and the
// design is brought into its frame (model/SpostaProgetto.h), refused when
// that takes it beyond the ranges; on any other wall the file's origin is
// taken. A wall file whose outline and openings are the recorded ones moved
// by one vector is the same wall moved: the design moves with it, whole. A
// design recorded as made on another outline of the wall file than parete's
// gives way to the wall file's, with perimeters equal to it: riscontro, when
// given, tells what the design stood on.
[[nodiscard]] Esito LeggiArmature(Parete& parete, const std::string& percorso, int versione,
                                  RiscontroContorno* riscontro = nullptr);
// The same from the file's bytes; percorso only names the file in messages.
[[nodiscard]] Esito LeggiArmatureDaTesto(Parete& parete, const std::string& contenuto,
                                         const std::string& percorso, int versione,
                                         RiscontroContorno* riscontro = nullptr);
