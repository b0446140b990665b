/*
 * Rewrites the text of a wall file line by line. Righe splits the text into lines, Parole splits a
 * line into words, and numbers go back out fixed with three decimals. ConAperture swaps the block
 * of opening rings and drops nodes inside the new openings, rewriting the node count, while
 * Spostato shifts vertex and node coordinates. The rebuilt texts end every line in CR LF.
 */
#include "TestoRiscritto.h"

#include <algorithm>
#include <charconv>
#include <sstream>

std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    std::istringstream flusso(testo);
    for (std::string riga; std::getline(flusso, riga);) {
        // getline strips the LF and a trailing CR is removed too, so CR LF and LF texts give the
        // same lines.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(riga);
    }
    return righe;
}

namespace {

bool Finisce(const std::string& riga, const std::string& parola) {
    return riga.size() >= parola.size() && riga.compare(riga.size() - parola.size(), parola.size(), parola) == 0;
}

std::string Numero(double v) {
    char testo[64];
    // The number is written fixed with three decimals, so 12.5 gives 12.500.
    const auto fine = std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, 3).ptr;
    return std::string(testo, fine);
}

std::string Riga(PuntoFile p) { return Numero(p.X) + " " + Numero(p.Y) + " Vertice"; }

// The words of a line; the first ones numbers.
std::vector<std::string> Parole(const std::string& riga) {
    std::vector<std::string> parole;
    std::istringstream flusso(riga);
    for (std::string p; flusso >> p;) parole.push_back(p);
    return parole;
}

bool Dentro(const AnelloFile& anello, PuntoFile p) {
    bool dentro = false;
    // Even-odd ray casting where j trails i, so each pair (i, j) is one side; an empty ring gives
    // false.
    for (std::size_t i = 0, j = anello.size() - 1; i < anello.size(); j = i++) {
        const PuntoFile a = anello[i], b = anello[j];
        const double lato = (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
        // A point exactly on a side does not count as inside, so a node on an opening's edge is
        // kept.
        if (lato == 0.0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
            p.Y <= std::max(a.Y, b.Y))
            return false;
        // Flips for each side that straddles p's y and lies to the right of p, that is, each
        // crossing of the ray from p towards +x.
        if ((a.Y > p.Y) != (b.Y > p.Y) && (lato > 0) == (b.Y > a.Y)) dentro = !dentro;
    }
    return dentro;
}

std::string Unite(const std::vector<std::string>& righe) {
    std::string t;
    for (const std::string& r : righe) t += r + "\r\n";
    return t;
}

}  // namespace

std::vector<AnelloFile> ApertureDelTesto(const std::string& testo) {
    std::vector<AnelloFile> aperture;
    const std::vector<std::string> righe = Righe(testo);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // An opening block starts with a line "n Vertici apertura" followed by n vertex lines, and
        // n is its first word.
        if (!Finisce(righe[i], "Vertici apertura")) continue;
        const int n = std::stoi(Parole(righe[i])[0]);
        AnelloFile a;
        for (int j = 1; j <= n; ++j) {
            // The n lines after the header must exist, and x and y are their first two words.
            const std::vector<std::string> p = Parole(righe[i + static_cast<std::size_t>(j)]);
            a.push_back({std::stod(p[0]), std::stod(p[1])});
        }
        aperture.push_back(a);
    }
    return aperture;
}

std::string ConAperture(const std::string& testo, const std::vector<AnelloFile>& aperture) {
    std::vector<std::string> scritte, nodi;
    std::size_t rigaNodi = 0;
    bool inAperture = false;
    for (const std::string& riga : Righe(testo)) {
        // From the first opening header up to the line ending in "Fine aperture" the old lines are
        // dropped, and the new rings are written just before that closing line, which is kept.
        if (Finisce(riga, "Vertici apertura")) inAperture = true;
        if (Finisce(riga, "Fine aperture")) {
            for (const AnelloFile& a : aperture) {
                scritte.push_back(std::to_string(a.size()) + " Vertici apertura");
                for (const PuntoFile& v : a) scritte.push_back(Riga(v));
            }
            inAperture = false;
        }
        if (inAperture) continue;
        // Remembers where the node-count line lands in the output, so it can be rewritten once the
        // kept nodes are known.
        if (Finisce(riga, " Nodi")) rigaNodi = scritte.size();
        if (Finisce(riga, "Nodo")) {
            const std::vector<std::string> p = Parole(riga);
            const PuntoFile n{std::stod(p[1]), std::stod(p[2])};
            bool fuori = true;
            // A node is dropped when it lies strictly inside any of the new openings.
            for (const AnelloFile& a : aperture) fuori = fuori && !Dentro(a, n);
            if (!fuori) continue;
            nodi.push_back(riga);
        }
        scritte.push_back(riga);
    }
    scritte[rigaNodi] = std::to_string(nodi.size()) + " Nodi";
    return Unite(scritte);
}

std::string Spostato(const std::string& testo, double dx, double dy) {
    std::vector<std::string> scritte;
    for (const std::string& riga : Righe(testo)) {
        const std::vector<std::string> p = Parole(riga);
        // Vertex lines have exactly three words (x, y and the keyword); other lines ending the
        // same way are copied unchanged.
        if (Finisce(riga, " Vertice") && p.size() == 3) {
            scritte.push_back(Riga({std::stod(p[0]) + dx, std::stod(p[1]) + dy}));
        } else if (Finisce(riga, " Nodo") && p.size() >= 4) {
            // A node keeps its number and every word after x and y; only x and y are shifted and
            // rewritten with three decimals.
            std::string nuova = p[0] + " " + Numero(std::stod(p[1]) + dx) + " " + Numero(std::stod(p[2]) + dy);
            for (std::size_t k = 3; k < p.size(); ++k) nuova += " " + p[k];
            scritte.push_back(nuova);
        } else {
            scritte.push_back(riga);
        }
    }
    return Unite(scritte);
}

AnelloFile RettangoloFile(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
}
