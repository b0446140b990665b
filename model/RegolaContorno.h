#pragma once

#include "model/Punto.h"

#include <string>
#include <vector>

struct Parete;
struct ProgettoParete;

// The wall's outline and its two reinforcement perimeters obey one rule
// wherever they are set (the perimeter editor, a slab or wall band, the
// reinforcement file, the wall file): each ring runs clockwise, is simple (no
// side meets another but where two follow each other) and encloses some
// area; a perimeter with as many vertices as the outline runs the same way,
// vertex i beside vertex i; and an outline of the design's own, not the wall
// file's, has as many vertices as each perimeter. A design written before
// the outline was kept may pair the wall file's outline with perimeters of
// other vertex counts: those perimeters are then rings of their own. A
// vertex repeated right after itself (a side of no length, which the editor
// lists and a ring beam's side may be left as) is let be. Rings are judged
// on the tenth of a cm the files keep of them.

// The outline and the two perimeters, each closed (the last element repeats
// the first).
struct AnelliParete {
    std::vector<Punto> Contorno;
    std::vector<Punto> Esterno;
    std::vector<Punto> Interno;

    bool operator==(const AnelliParete&) const = default;
};

enum class AnelloParete { Contorno, Esterno, Interno };

// "contorno della parete", "perimetro esterno", "perimetro interno": the
// names the files and the windows give the rings.
[[nodiscard]] std::string NomeAnello(AnelloParete anello);

struct RegolaContorno {
    bool Rispettata = true;
    AnelloParete Anello = AnelloParete::Contorno;  // the ring at fault
    std::string Problema;  // what is wrong with it, told after its name

    // "il perimetro esterno incrocia se stesso: ...", as a file's message
    // tells it after "Riga n: ".
    [[nodiscard]] std::string Motivo() const;
    // The same as a sentence of a message box: "Il perimetro esterno ...".
    [[nodiscard]] std::string Frase() const;
};

// Makes the rule hold for the rings an entrance sets. An outline listed
// counter-clockwise is reversed, and the perimeters of its vertex count with
// it, each keeping its vertex 0, so that vertex i still matches vertex i; a
// perimeter of another count (beside the wall file's outline) is turned on
// its own. An outline that is the wall file's (contornoDelFile, clockwise;
// empty for a wall no file gave) started at another vertex becomes the wall
// file's own list, and the perimeters of its count start where it does; a
// perimeter that is the outline itself listed from another vertex starts
// where the outline does.
// What cannot be made to hold (a ring of fewer than three vertices, of no
// area, through one point twice or crossing itself, a perimeter running
// against its outline, an outline of the design's own whose vertex count is
// not the perimeters') is refused, the first fault found in the order
// outer perimeter, inner perimeter, outline, and anelli is left as given.
[[nodiscard]] RegolaContorno RendiContornoRegolare(AnelliParete& anelli,
                                                   const std::vector<Punto>& contornoDelFile);

// The same for the wall's outline and perimeters as they stand (a band has
// moved sides of the perimeters): parete is changed only when the rule holds.
[[nodiscard]] RegolaContorno RendiContornoRegolare(Parete& parete);

// True when both perimeters have the outline's vertex count, so that vertex
// i of each goes with vertex i of the outline.
[[nodiscard]] bool PerimetriCorrispondenti(const Parete& parete);

// True when the two closed rings hold the same vertices, to the tenth of a
// cm, in the same cyclic order, whatever vertex each starts at.
[[nodiscard]] bool StessoAnello(const std::vector<Punto>& a, const std::vector<Punto>& b);

// Elements 0 to n of a closed ring (as many as there are).
[[nodiscard]] std::vector<Punto> AnelloChiuso(const std::vector<Punto>& punti, int n);

// The design's perimeters (each cut at its count) beside an outline; the
// wall's outline and perimeters.
[[nodiscard]] AnelliParete AnelliDi(std::vector<Punto> contorno, const ProgettoParete& progetto);
[[nodiscard]] AnelliParete AnelliDi(const Parete& parete);
// The perimeters back into the design, counted; and the outline too into the wall.
void ImpostaPerimetri(ProgettoParete& progetto, AnelliParete anelli);
void ImpostaAnelli(Parete& parete, AnelliParete anelli);
