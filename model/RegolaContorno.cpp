#include "model/RegolaContorno.h"

#include "model/FileArmature.h"
#include "model/Parete.h"
#include "model/Poligoni.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>

namespace {

// A vertex on the grid of the tenth of a cm: the files keep no more of it,
// and whole numbers decide every test exactly.
struct PuntoGriglia {
    std::int64_t X = 0;
    std::int64_t Y = 0;

    bool operator==(const PuntoGriglia&) const = default;
    auto operator<=>(const PuntoGriglia&) const = default;
};

using Largo = __int128;
using Griglia = std::vector<PuntoGriglia>;

double PassiPerCm() {
    double passi = 1.0;
    for (int i = 0; i < DecimaliPerimetro; ++i) passi *= 10.0;
    return passi;
}

// Far beyond any coordinate a file or a window takes; products of grid
// differences stay well within 128 bits.
constexpr double LimiteGriglia = 1e15;

// Vertices 0 to n - 1 of the closed ring on the grid; nothing when a
// coordinate is no number or lies beyond any range.
std::optional<Griglia> SullaGriglia(const std::vector<Punto>& anello) {
    const double passi = PassiPerCm();
    Griglia g;
    const std::size_t n = anello.empty() ? 0 : anello.size() - 1;
    g.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = anello[i].X * passi, y = anello[i].Y * passi;
        if (!(std::fabs(x) < LimiteGriglia) || !(std::fabs(y) < LimiteGriglia)) return std::nullopt;
        g.push_back({std::llround(x), std::llround(y)});
    }
    return g;
}

// Twice the signed area of the triangle o, a, b: positive when b lies left of o -> a.
Largo Prodotto(PuntoGriglia o, PuntoGriglia a, PuntoGriglia b) {
    return Largo(a.X - o.X) * Largo(b.Y - o.Y) - Largo(a.Y - o.Y) * Largo(b.X - o.X);
}

int Segno(Largo v) { return (v > 0) - (v < 0); }

// Twice the signed area of the ring: positive counter-clockwise.
Largo DoppiaArea(const Griglia& g) {
    Largo s = 0;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const PuntoGriglia a = g[i], b = g[(i + 1) % g.size()];
        s += Largo(a.X) * Largo(b.Y) - Largo(b.X) * Largo(a.Y);
    }
    return s;
}

bool NelRiquadro(PuntoGriglia a, PuntoGriglia b, PuntoGriglia p) {
    return p.X >= std::min(a.X, b.X) && p.X <= std::max(a.X, b.X) && p.Y >= std::min(a.Y, b.Y) &&
           p.Y <= std::max(a.Y, b.Y);
}

// The closed segments p-q and r-s have a point in common.
bool SiIncontrano(PuntoGriglia p, PuntoGriglia q, PuntoGriglia r, PuntoGriglia s) {
    const int d1 = Segno(Prodotto(r, s, p)), d2 = Segno(Prodotto(r, s, q));
    const int d3 = Segno(Prodotto(p, q, r)), d4 = Segno(Prodotto(p, q, s));
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && NelRiquadro(r, s, p)) || (d2 == 0 && NelRiquadro(r, s, q)) ||
           (d3 == 0 && NelRiquadro(p, q, r)) || (d4 == 0 && NelRiquadro(p, q, s));
}

std::string Numero(std::size_t i) { return std::to_string(i + 1); }

// The ring without its sides of no length (a vertex repeated right after
// itself, which the editor lists and a ring beam's side may be left as):
// each vertex with the first and last of its run in the ring as given.
struct VerticiDistinti {
    Griglia Punti;
    std::vector<std::size_t> Primo, Ultimo;
};

VerticiDistinti SenzaLatiNulli(const Griglia& g) {
    const std::size_t n = g.size();
    std::size_t inizio = 0;
    while (inizio < n && g[inizio] == g[(inizio + n - 1) % n]) ++inizio;
    VerticiDistinti v;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (inizio + k) % n;
        if (!v.Punti.empty() && g[i] == v.Punti.back()) {
            v.Ultimo.back() = i;
            continue;
        }
        v.Punti.push_back(g[i]);
        v.Primo.push_back(i);
        v.Ultimo.push_back(i);
    }
    return v;
}

// Two sides of the ring that meet, the first pair in the order of their
// indexes; the sides that follow each other meet only where they join
// unless one runs back along the other. The vertices are distinct. Sides
// are swept by their left end, so only sides whose x ranges overlap are
// ever compared.
std::optional<std::string> Incrocio(const VerticiDistinti& v) {
    const Griglia& g = v.Punti;
    const std::size_t n = g.size();
    const auto inizio = [&](std::size_t i) { return std::min(g[i].X, g[(i + 1) % n].X); };
    const auto fine = [&](std::size_t i) { return std::max(g[i].X, g[(i + 1) % n].X); };
    std::vector<std::size_t> ordine(n);
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return inizio(a) < inizio(b); });
    std::optional<std::pair<std::size_t, std::size_t>> primo;
    bool ripiegato = false;
    std::vector<std::size_t> aperti;
    for (const std::size_t lato : ordine) {
        std::erase_if(aperti, [&](std::size_t a) { return fine(a) < inizio(lato); });
        for (const std::size_t altro : aperti) {
            const std::size_t i = std::min(lato, altro), j = std::max(lato, altro);
            bool incontro = false, sovrapposti = false;
            if (j == i + 1 || (i == 0 && j == n - 1)) {
                // Joined at one vertex: they overlap when the far ends lie
                // on one ray from it.
                const std::size_t comune = j == i + 1 ? j : 0;
                const PuntoGriglia c = g[comune], u = g[(comune + n - 1) % n], w = g[(comune + 1) % n];
                const Largo scalare = Largo(u.X - c.X) * Largo(w.X - c.X) + Largo(u.Y - c.Y) * Largo(w.Y - c.Y);
                incontro = sovrapposti = Prodotto(c, u, w) == 0 && scalare > 0;
            } else {
                incontro = SiIncontrano(g[i], g[(i + 1) % n], g[j], g[(j + 1) % n]);
            }
            if (incontro && (!primo || std::pair{i, j} < *primo)) {
                primo = std::pair{i, j};
                ripiegato = sovrapposti;
            }
        }
        aperti.push_back(lato);
    }
    if (!primo) return std::nullopt;
    const auto testoLato = [&](std::size_t k) {
        return "il lato dal vertice " + Numero(v.Ultimo[k]) + " al vertice " + Numero(v.Primo[(k + 1) % n]);
    };
    if (ripiegato) {
        const std::size_t comune = primo->second == primo->first + 1 ? primo->second : 0;
        return "torna su se stesso al vertice " + Numero(v.Primo[comune]) +
               ": il lato che vi arriva e quello che ne parte si sovrappongono.";
    }
    return "incrocia se stesso: " + testoLato(primo->first) + " incontra " + testoLato(primo->second) + ".";
}

// What keeps the ring from being a simple polygon of some area; nothing when it is one.
std::optional<std::string> DifettoAnello(const std::vector<Punto>& anello) {
    if (anello.size() < 4) return "ha meno di 3 vertici.";
    const std::optional<Griglia> griglia = SullaGriglia(anello);
    if (!griglia) return "ha coordinate fuori dall'intervallo ammesso.";
    const Griglia& g = *griglia;
    if (std::all_of(g.begin(), g.end(), [&](PuntoGriglia p) { return p == g[0]; }))
        return "non ha area: i suoi vertici coincidono.";
    const VerticiDistinti v = SenzaLatiNulli(g);
    const Griglia& d = v.Punti;
    if (std::all_of(d.begin(), d.end(), [&](PuntoGriglia p) { return Prodotto(d[0], d[1], p) == 0; }))
        return "non ha area: i suoi vertici stanno tutti su una retta.";
    std::vector<std::size_t> ordine(d.size());
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
        return std::pair{d[a], v.Primo[a]} < std::pair{d[b], v.Primo[b]};
    });
    std::optional<std::pair<std::size_t, std::size_t>> doppio;
    for (std::size_t k = 0; k + 1 < d.size(); ++k) {
        const std::size_t a = ordine[k], b = ordine[k + 1];
        const std::pair coppia{v.Primo[a], v.Primo[b]};
        if (d[a] == d[b] && (!doppio || coppia < *doppio)) doppio = coppia;
    }
    if (doppio)
        return "passa due volte per lo stesso punto: i vertici " + Numero(doppio->first) + " e " +
               Numero(doppio->second) + " coincidono.";
    return Incrocio(v);
}

bool Antiorario(const std::vector<Punto>& anello) {
    const std::optional<Griglia> g = SullaGriglia(anello);
    return g && DoppiaArea(*g) > 0;
}

int Vertici(const std::vector<Punto>& anello) { return static_cast<int>(anello.size()) - 1; }

// The closed ring started at its vertex k.
std::vector<Punto> DaVertice(const std::vector<Punto>& anello, int k) {
    const int n = Vertici(anello);
    std::vector<Punto> r(anello.size());
    for (int i = 0; i < n; ++i) r[i] = anello[(i + k) % n];
    r[n] = r[0];
    return r;
}

// The vertex of a at which b starts when they are one ring; none otherwise.
std::optional<int> Scarto(const std::vector<Punto>& a, const std::vector<Punto>& b) {
    if (a.size() != b.size() || a.size() < 2) return std::nullopt;
    const std::optional<Griglia> ga = SullaGriglia(a), gb = SullaGriglia(b);
    if (!ga || !gb) return std::nullopt;
    const std::size_t n = ga->size();
    for (std::size_t k = 0; k < n; ++k) {
        bool uguale = true;
        for (std::size_t i = 0; i < n && uguale; ++i) uguale = (*ga)[(i + k) % n] == (*gb)[i];
        if (uguale) return static_cast<int>(k);
    }
    return std::nullopt;
}

RegolaContorno Rifiuto(AnelloParete anello, std::string problema) {
    return {false, anello, std::move(problema)};
}

}  // namespace

std::string NomeAnello(AnelloParete anello) {
    switch (anello) {
        case AnelloParete::Esterno: return "perimetro esterno";
        case AnelloParete::Interno: return "perimetro interno";
        case AnelloParete::Contorno: break;
    }
    return "contorno della parete";
}

std::string RegolaContorno::Motivo() const {
    return Rispettata ? std::string() : "il " + NomeAnello(Anello) + " " + Problema;
}

std::string RegolaContorno::Frase() const {
    return Rispettata ? std::string() : "Il " + NomeAnello(Anello) + " " + Problema;
}

bool PerimetriCorrispondenti(const Parete& parete) {
    return parete.NumPuntiEst == parete.NumPuntiContorno &&
           parete.NumPuntiInt == parete.NumPuntiContorno;
}

bool StessoAnello(const std::vector<Punto>& a, const std::vector<Punto>& b) {
    return Scarto(a, b).has_value();
}

RegolaContorno RendiContornoRegolare(AnelliParete& anelli, const std::vector<Punto>& contornoDelFile) {
    AnelliParete r = anelli;
    const std::pair<AnelloParete, std::vector<Punto>*> tutti[] = {
        {AnelloParete::Esterno, &r.Esterno}, {AnelloParete::Interno, &r.Interno}, {AnelloParete::Contorno, &r.Contorno}};
    for (const auto& [nome, anello] : tutti)
        if (std::optional<std::string> difetto = DifettoAnello(*anello)) return Rifiuto(nome, std::move(*difetto));

    const int n = Vertici(r.Contorno);
    const auto corrispondente = [n](const std::vector<Punto>& perimetro) { return Vertici(perimetro) == n; };
    if (Antiorario(r.Contorno)) {
        InvertiPunti(r.Contorno);
        for (std::vector<Punto>* perimetro : {&r.Esterno, &r.Interno})
            if (corrispondente(*perimetro)) InvertiPunti(*perimetro);
    }
    // The wall file's outline comes back as the wall file lists it, so that
    // the design saved without it and reopened on it is the one in hand.
    if (const std::optional<int> k = Scarto(r.Contorno, contornoDelFile)) {
        r.Contorno = contornoDelFile;
        for (std::vector<Punto>* perimetro : {&r.Esterno, &r.Interno})
            if (corrispondente(*perimetro)) *perimetro = DaVertice(*perimetro, *k);
    } else if (!contornoDelFile.empty()) {
        for (const auto& [nome, anello] : tutti) {
            if (nome == AnelloParete::Contorno || corrispondente(*anello)) continue;
            return Rifiuto(AnelloParete::Contorno,
                           "ha " + std::to_string(n) + " vertici e il " + NomeAnello(nome) + " " +
                               std::to_string(Vertici(*anello)) + ": devono averne lo stesso numero.");
        }
    }
    // A perimeter that is the outline itself, listed from another vertex
    // (one vertex deleted and put back after the last), matches it again.
    for (std::vector<Punto>* perimetro : {&r.Esterno, &r.Interno})
        if (const std::optional<int> k = Scarto(*perimetro, r.Contorno); k && *k != 0)
            *perimetro = DaVertice(*perimetro, *k);
    for (const auto& [nome, anello] : tutti) {
        if (nome == AnelloParete::Contorno || !Antiorario(*anello)) continue;
        if (corrispondente(*anello)) return Rifiuto(nome, "gira in senso opposto al contorno della parete.");
        InvertiPunti(*anello);
    }
    anelli = std::move(r);
    return {};
}

RegolaContorno RendiContornoRegolare(Parete& parete) {
    AnelliParete anelli = AnelliDi(parete);
    RegolaContorno regola = RendiContornoRegolare(anelli, parete.ContornoDelFile);
    if (regola.Rispettata) ImpostaAnelli(parete, std::move(anelli));
    return regola;
}

std::vector<Punto> AnelloChiuso(const std::vector<Punto>& punti, int n) {
    return {punti.begin(), punti.begin() + std::clamp(n + 1, 0, static_cast<int>(punti.size()))};
}

AnelliParete AnelliDi(std::vector<Punto> contorno, const ProgettoParete& progetto) {
    return {std::move(contorno), AnelloChiuso(progetto.PerimetroEsterno, progetto.NumPuntiEst),
            AnelloChiuso(progetto.PerimetroInterno, progetto.NumPuntiInt)};
}

AnelliParete AnelliDi(const Parete& parete) {
    return AnelliDi(AnelloChiuso(parete.Contorno, parete.NumPuntiContorno), parete);
}

void ImpostaPerimetri(ProgettoParete& progetto, AnelliParete anelli) {
    progetto.NumPuntiEst = Vertici(anelli.Esterno);
    progetto.NumPuntiInt = Vertici(anelli.Interno);
    progetto.PerimetroEsterno = std::move(anelli.Esterno);
    progetto.PerimetroInterno = std::move(anelli.Interno);
}

void ImpostaAnelli(Parete& parete, AnelliParete anelli) {
    parete.NumPuntiContorno = Vertici(anelli.Contorno);
    parete.Contorno = std::move(anelli.Contorno);
    ImpostaPerimetri(parete, std::move(anelli));
}
