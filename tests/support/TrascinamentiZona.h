#pragma once

// New zones of additional bars dragged on the generated wall of 300 nodes
// (an L with a notch and two openings) with its directions along the axes
// or turned: the drags that once froze the program, and a seeded table of
// drags over the wall and a margin around it. The zone property test and
// the benchmark of the worst drag share them. Standard library only.

#include "model/Punto.h"

#include "Sorteggio.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The angles of the two directions as the wall file gives them.
struct AngoliParete {
    float Dir1 = 90.0f, Dir2 = 90.0f;

    bool operator==(const AngoliParete&) const = default;
};
inline constexpr AngoliParete AngoliAssi{};
inline constexpr AngoliParete AngoliObliqui{75.0f, 165.0f};
inline constexpr AngoliParete AngoliMoltoObliqui{40.0f, 10.0f};
inline constexpr AngoliParete AngoliSghembi{60.0f, 100.0f};

struct Trascinamento {
    const char* nome;
    AngoliParete angoli;
    int lato = 0;       // 0 "Lato +", 1 "Lato -"
    int direzione = 0;  // 0 "Direzione 1", 1 "Direzione 2"
    int diametro = 12;  // of additional bars, the wall's default, mm
    std::optional<std::string> passo{};  // typed in the dialog, else the one proposed
    bool gemella = false;               // "Armatura uguale sull'altro opposto"
    Punto da, a;                        // the drag, model cm
};

inline void PrintTo(const Trascinamento& t, std::ostream* os) { *os << t.nome; }

// The drags that froze the program.
inline std::vector<Trascinamento> TrascinamentiCongelati() {
    return {
        // With 10 mm bars the zone, widened by their anchorage, crossed the
        // outline by two points 0.014 cm apart at the notch's corner (497, 397).
        {.nome = "Obliqui75_165", .angoli = AngoliObliqui, .diametro = 10, .da = {141, 85}, .a = {528, 284}},
        {.nome = "Obliqui75_165AlDecimo", .angoli = AngoliObliqui, .diametro = 10,
         .da = {141.290894f, 84.806282f}, .a = {527.558472f, 283.916534f}},
        // With 18 mm bars at the 20 cm typed in the dialog, the zone the
        // dialog rebuilt as a box along x and y about its centre froze the
        // same way (that zone is kept in the clipping's own tests).
        {.nome = "MoltoObliqui40_10", .angoli = AngoliMoltoObliqui, .diametro = 18, .passo = "20",
         .da = {148, 256}, .a = {593, 356}},
        // Two more found by random drags.
        {.nome = "Obliqui75_165LatoMenoDirezione2", .angoli = AngoliObliqui, .lato = 1, .direzione = 1,
         .diametro = 7, .da = {525.871399f, 59.6298981f}, .a = {765.751404f, 363.476746f}},
        {.nome = "Sghembi60_100LatoMeno", .angoli = AngoliSghembi, .lato = 1, .diametro = 23,
         .da = {193.315125f, 309.98938f}, .a = {173.431534f, 375.191772f}},
    };
}

// quanti drags on the wall at angoli: corners at whole and at fractional cm,
// both faces and directions, bars of 8 to 20 mm, the spacing proposed or
// typed, with and without the twin.
inline std::vector<Trascinamento> TrascinamentiSorteggiati(AngoliParete angoli, unsigned seme, int quanti) {
    Sorteggio c(seme);
    std::vector<Trascinamento> r;
    for (int i = 0; i < quanti; ++i) {
        Trascinamento t{.nome = "seeded", .angoli = angoli, .da = {}, .a = {}};
        const bool decimali = c.Moneta();
        const auto coordinata = [&](int da, int a) {
            return decimali ? c.Tra(static_cast<float>(da), static_cast<float>(a)) : static_cast<float>(c.Intero(da, a));
        };
        t.da = {coordinata(-50, 850), coordinata(-50, 450)};
        t.a = {coordinata(-50, 850), coordinata(-50, 450)};
        t.lato = c.Intero(0, 1);
        t.direzione = c.Intero(0, 1);
        t.diametro = 8 + 2 * c.Intero(0, 6);
        if (c.Moneta()) t.passo = c.Uno({"10", "12.5", "20", c.Numero(8, 40)});
        t.gemella = c.Moneta();
        r.push_back(t);
    }
    return r;
}

// The walls of the seeded table and the seed of each.
inline const std::vector<std::pair<AngoliParete, unsigned>>& PareteDelleTabelle() {
    static const std::vector<std::pair<AngoliParete, unsigned>> pareti{
        {AngoliObliqui, 1u}, {AngoliMoltoObliqui, 2u}, {AngoliSghembi, 3u}, {AngoliAssi, 4u}};
    return pareti;
}
inline constexpr int TrascinamentiPerParete = 150;
