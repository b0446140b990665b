#pragma once

#include <span>
#include <string>
#include <vector>

// Texts of the label of an additional-reinforcement zone.

// Length text of one bar from the cut lengths of its pieces, whole cm, as
// the developed bar lays them: "480" for a bar in one piece, "600+362" for
// one split with a lap; no piece (a bar too short to lay) reads "0".
std::string TestoPezziBarra(std::span<const int> pezzi);

// The two label lines of a zone.
struct TestiEtichetta {
    std::string Riga1;
    std::string Riga2;

    bool operator==(const TestiEtichetta&) const = default;
};

// What the sweep of a zone found: its bars and their extreme lengths, cm.
struct BarreZona {
    int Numero = 0;
    float Minima = 0.0f;
    float Massima = 0.0f;
};

// The bars a zone's label describes: how many, and the pieces of the
// shortest and of the longest by the length the bill counts for them.
struct BarreEtichetta {
    int Numero = 0;
    std::vector<int> PezziMinima;
    std::vector<int> PezziMassima;

    bool operator==(const BarreEtichetta&) const = default;
};

// Description (count, diameter sign, diameter "/" spacing) and length text
// ("L=480", "L var. min.250, max.600+362"): on one line when the length text
// is shorter than 7 characters, else on two. A zone without bars has none.
TestiEtichetta TestiEtichettaZona(const BarreEtichetta& barre, int diametro, float passo);
