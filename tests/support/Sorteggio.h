#pragma once

// Seeded random draws for the property tests: the same seed gives the same
// draws in the same order.

#include <cstddef>
#include <random>
#include <string>
#include <vector>

// Picks among the limits of a field and ordinary values.
class Sorteggio {
public:
    explicit Sorteggio(unsigned seme) : motore_(seme) {}

    float Tra(float a, float b) { return std::uniform_real_distribution<float>(a, b)(motore_); }
    int Intero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(motore_); }
    bool Moneta() { return Intero(0, 1) == 1; }
    std::string Uno(const std::vector<std::string>& scelte) {
        return scelte[static_cast<std::size_t>(Intero(0, static_cast<int>(scelte.size()) - 1))];
    }
    std::string Numero(float a, float b) { return std::to_string(Tra(a, b)); }

private:
    std::mt19937 motore_;
};
