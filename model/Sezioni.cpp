#include "model/Sezioni.h"

#include "model/FileArmature.h"
#include "model/Geometria.h"
#include "model/Parete.h"
#include "model/StatoInterfaccia.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace {

// Section frame: u along the line, v across it.
struct PuntoSezione {
    float u = 0.0f;
    float v = 0.0f;
};

// How far the cut line runs past the outermost crossings, and the end marks.
constexpr float Sporgenza = 25.0f;
constexpr float ScostamentoMarca = 10.0f;
constexpr float ProfonditaMarca = 30.0f;
constexpr float ProfonditaMarcaInterna = 50.0f;
// A trial cut reaches at least this far either side of its centre, and on a
// longer wall this far beyond the farthest vertex of the outer perimeter (cm).
constexpr double MezzaLineaProva = 10000.0;
constexpr double MargineLineaProva = 100.0;
// A stored cut may fall short of its two run-outs along its own axis by the
// rounding of the file's decimals at the edge of the coordinate range (cm).
constexpr float ScartoCorsa = 0.1f;
// Below this share of its length along the section's axis a trial direction
// runs across the section.
constexpr float QuasiTraverso = 1e-3f;
// Within this angle (radians, as its sine) a stored line, or the crossings of
// a record written by an earlier version, lie along the section's direction:
// far above the rounding of the file's 3 decimals over a few cm. The ends of
// such a record, tilted by the run-outs, lie farther off, and the nearer of
// the two lines is taken.
constexpr double ScartoVerso = 1e-3;

void OrdinaPerChiave(std::vector<LineaSezione>& lista, bool orizzontali) {
    const auto chiave = [orizzontali](const LineaSezione& s) {
        return orizzontali ? s.P1.Y : s.P1.X;
    };
    const int n = static_cast<int>(lista.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (chiave(lista[i]) > chiave(lista[j])) {
                std::swap(lista[i], lista[j]);
            }
        }
    }
}

// The ends P0 and P1 of the cut of s in its section frame.
std::pair<PuntoSezione, PuntoSezione> EstremiNelTelaio(const LineaSezione& s) {
    PuntoSezione inizio, fine;
    RuotaInDirezione(s.Orizzontale, s.P0.X, s.P0.Y, inizio.u, inizio.v);
    RuotaInDirezione(s.Orizzontale, s.P1.X, s.P1.Y, fine.u, fine.v);
    return {inizio, fine};
}

// A vertex this near the cut line lies on it (cm).
constexpr double TolleranzaLinea = 0.001;

// The vertices of the outer perimeter where it passes through the cut line:
// a vertex on the line (within TolleranzaLinea), between the cut's ends,
// whose nearest vertices off the line before and after it lie on opposite
// sides. No side crosses the line inside itself there, yet the wall goes on
// beyond; a vertex where the perimeter only touches the line is none.
void VerticiAttraversati(const Parete& parete, const LineaSezione& s,
                         std::vector<PuntoSezione>& trovati) {
    const auto [inizio, fine] = EstremiNelTelaio(s);
    const double du = static_cast<double>(fine.u) - inizio.u;
    const double dv = static_cast<double>(fine.v) - inizio.v;
    const double lunghezza = std::hypot(du, dv);
    if (!(lunghezza > 0.0)) return;
    const int n = std::min(parete.NumPuntiEst, static_cast<int>(parete.PerimetroEsterno.size()));
    const auto nelTelaio = [&](int k) {
        const Punto& v = parete.PerimetroEsterno[k];
        PuntoSezione p;
        RuotaInDirezione(s.Orizzontale, v.X, v.Y, p.u, p.v);
        return p;
    };
    // -1 or +1 by the side of the line the vertex lies on, 0 on it.
    const auto lato = [&](int k) {
        const PuntoSezione p = nelTelaio(k);
        const double scarto = ((p.v - inizio.v) * du - (p.u - inizio.u) * dv) / lunghezza;
        return std::fabs(scarto) <= TolleranzaLinea ? 0 : (scarto > 0.0 ? 1 : -1);
    };
    for (int k = 0; k < n; ++k) {
        if (lato(k) != 0) continue;
        const PuntoSezione p = nelTelaio(k);
        const double lungo = ((p.u - inizio.u) * du + (p.v - inizio.v) * dv) / lunghezza;
        if (lungo < -TolleranzaLinea || lungo > lunghezza + TolleranzaLinea) continue;
        int prima = 0, dopo = 0;
        for (int j = 1; j < n && prima == 0; ++j) prima = lato((k - j + n) % n);
        for (int j = 1; j < n && dopo == 0; ++j) dopo = lato((k + j) % n);
        if (prima * dopo < 0) trovati.push_back(p);
    }
}

// Crossings of the cut line with the outer perimeter, in the section frame:
// with its sides, and at its vertices where it passes through the line.
std::vector<PuntoSezione> Attraversamenti(const Parete& parete, const LineaSezione& s) {
    std::vector<PuntoSezione> trovati;
    const int n = parete.NumPuntiEst;
    for (int k = 0; k < n; ++k) {
        const Punto& a = parete.PerimetroEsterno[k];
        const Punto& b = parete.PerimetroEsterno[k + 1 < n ? k + 1 : 0];
        float xi = 0.0f, yi = 0.0f, xo = 0.0f, yo = 0.0f;
        int stato = 0;
        IntersezioneSegmenti(s.P0.X, s.P0.Y, s.P1.X, s.P1.Y, a.X, a.Y, b.X, b.Y,
                             xi, yi, stato, xo, yo);
        if (stato == StatoIntersezione::Interna) {
            PuntoSezione p;
            RuotaInDirezione(s.Orizzontale, xi, yi, p.u, p.v);
            trovati.push_back(p);
        }
    }
    VerticiAttraversati(parete, s, trovati);
    return trovati;
}

Punto DalTelaio(int orizzontale, float u, float v) {
    Punto p;
    RuotaDaDirezione(orizzontale, u, v, p.X, p.Y);
    return p;
}

// The outer perimeter's vertices in use.
std::span<const Punto> VerticiEsterni(const Parete& parete) {
    const int n = std::min(parete.NumPuntiEst, static_cast<int>(parete.PerimetroEsterno.size()));
    return std::span(parete.PerimetroEsterno).first(static_cast<std::size_t>(std::max(n, 0)));
}

// Half the length of a trial cut through (cx, cy): 100 m, or on a longer
// wall past every vertex of the outer perimeter, so that the cut crosses the
// whole wall up to the coordinate range.
double MezzaLunghezzaProva(const Parete& parete, double cx, double cy) {
    double mezza = MezzaLineaProva;
    for (const Punto& v : VerticiEsterni(parete))
        mezza = std::max(mezza, std::hypot(v.X - cx, v.Y - cy) + MargineLineaProva);
    return mezza;
}

// How far the cut of s runs along the first axis of its section frame (cm).
double CorsaLungoLAsse(const LineaSezione& s) {
    const auto [inizio, fine] = EstremiNelTelaio(s);
    return static_cast<double>(fine.u) - inizio.u;
}

// The direction a new section of the orientation runs along: its
// reinforcement direction (direction 2 for a horizontal section, else
// direction 1), or the section's own axis when that direction runs square
// across it (the two directions parallel, as on a wall read with angles
// 90 / 0), where it would cut a stub at the wall's edge.
Punto VersoSezione(const Parete& parete, int orizzontale) {
    Punto verso{static_cast<float>(orizzontale != 0 ? parete.CosDir2 : parete.CosDir1),
                static_cast<float>(orizzontale != 0 ? parete.SinDir2 : parete.SinDir1)};
    PuntoSezione telaio;
    RuotaInDirezione(orizzontale, verso.X, verso.Y, telaio.u, telaio.v);
    if (std::fabs(telaio.u) < QuasiTraverso) RuotaDaDirezione(orizzontale, 1.0f, 0.0f, verso.X, verso.Y);
    return verso;
}

// The sine of the angle between the line (du, dv) of the section frame and
// the direction verso (model frame), either way along them.
double ScartoDalVerso(int orizzontale, double du, double dv, Punto verso) {
    PuntoSezione v;
    RuotaInDirezione(orizzontale, verso.X, verso.Y, v.u, v.v);
    return std::fabs(du * v.v - dv * v.u) / (std::hypot(du, dv) * std::hypot(v.u, v.v));
}

// The line a cut runs along, in the model frame: its direction (a unit
// vector) and its offset across it, the line holding the points p with
// Cos p.Y - Sin p.X = Scostamento.
struct RettaTaglio {
    double Cos = 1.0, Sin = 0.0;
    double Scostamento = 0.0;
};

// Along a skewed direction the offset of a section's line keeps steps of
// these cm, half of which is more than rounding its ends to the file's
// decimals can move the offset of the line they give (0.0014 cm for ends
// within 80 m of the origin), and far below what a drawing shows.
constexpr double PassoScostamento = 0.004;

// The line of a cut through (x, y) that runs along (du, dv) in the section
// frame of o. One along the section's direction, as every line the program
// cuts runs to the rounding of its ends, runs along that direction exactly,
// and its offset keeps a step that its rounded ends tell again without fail:
// along an axis, where the offset is a coordinate of the ends, the file's
// decimals, else PassoScostamento. So the ends a record stores give back the
// line they were cut on, and cutting it again gives them back: over the few
// cm that a line nearly across its axis runs along it, their rounding would
// turn it, and carry its far ends on at every cut.
RettaTaglio RettaDelTaglio(const Parete& parete, int o, double du, double dv, double x, double y) {
    Punto verso = VersoSezione(parete, o);
    const bool lungoLaDirezione = ScartoDalVerso(o, du, dv, verso) <= ScartoVerso;
    if (!lungoLaDirezione) {
        const double corsa = std::hypot(du, dv);
        RuotaDaDirezione(o, static_cast<float>(du / corsa), static_cast<float>(dv / corsa), verso.X,
                         verso.Y);
    }
    const double lunghezza = std::hypot(static_cast<double>(verso.X), static_cast<double>(verso.Y));
    RettaTaglio r{verso.X / lunghezza, verso.Y / lunghezza};
    r.Scostamento = r.Cos * y - r.Sin * x;
    if (lungoLaDirezione) {
        const bool lungoUnAsse = verso.X == 0.0f || verso.Y == 0.0f;
        const double passo = lungoUnAsse ? std::pow(10.0, -DecimaliDisegno) : PassoScostamento;
        r.Scostamento = std::nearbyint(r.Scostamento / passo) * passo;
    }
    return r;
}

// The line of the cut s, through the middle of its ends.
RettaTaglio RettaDelTaglio(const Parete& parete, const LineaSezione& s, double du, double dv) {
    return RettaDelTaglio(parete, s.Orizzontale, du, dv, (static_cast<double>(s.P0.X) + s.P1.X) / 2.0,
                          (static_cast<double>(s.P0.Y) + s.P1.Y) / 2.0);
}

// In the section frame of o, the level v at which r passes u; none for a
// line that runs across the axis.
std::optional<float> LivelloSullaRetta(const RettaTaglio& r, int o, double u) {
    // The direction and the point of the line nearest the origin, in the frame.
    const double fu = o == 0 ? r.Sin : r.Cos, fv = o == 0 ? -r.Cos : r.Sin;
    const double pu = o == 0 ? r.Cos * r.Scostamento : -r.Sin * r.Scostamento;
    const double pv = o == 0 ? r.Sin * r.Scostamento : r.Cos * r.Scostamento;
    if (fu == 0.0) return std::nullopt;
    return static_cast<float>(pv + (u - pu) * fv / fu);
}

// The ends run on 25 cm along the axis past the outermost crossings, on the
// cut's own line r: a section along a skewed direction then cuts the sheet
// where it crosses the plan, and its ends never land on the line of a wall
// edge. Along the axes the line is level and the ends keep their
// crossings' level.
void Ritaglia(LineaSezione& s, const std::vector<PuntoSezione>& attraversamenti, const RettaTaglio& r) {
    PuntoSezione primo = attraversamenti.front();
    PuntoSezione ultimo = attraversamenti.front();
    for (const PuntoSezione& p : attraversamenti) {
        if (p.u < primo.u) primo = p;
        if (p.u > ultimo.u) ultimo = p;
    }
    const int o = s.Orizzontale;
    const float a = primo.u - Sporgenza;
    const float b = ultimo.u + Sporgenza;
    const float va = LivelloSullaRetta(r, o, a).value_or(primo.v);
    const float vb = LivelloSullaRetta(r, o, b).value_or(ultimo.v);
    s.P0 = DalTelaio(o, a, va);
    s.P1 = DalTelaio(o, b, vb);
    s.P2 = DalTelaio(o, a - ScostamentoMarca, va - ProfonditaMarca);
    s.P3 = DalTelaio(o, a, va - ProfonditaMarcaInterna);
    s.P4 = DalTelaio(o, b, vb - ProfonditaMarcaInterna);
    s.P5 = DalTelaio(o, b + ScostamentoMarca, vb - ProfonditaMarca);
}

// The trial cut along r, across the whole wall: centred on the point of the
// line nearest the middle of the outer perimeter's box, so that one line on
// one wall is always one cut, whatever point of it the cut came from.
LineaSezione LineaLungo(const Parete& parete, int orizzontale, const RettaTaglio& r) {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    const std::span<const Punto> vertici = VerticiEsterni(parete);
    if (!vertici.empty()) {
        const auto [minX, maxX] = std::ranges::minmax(vertici | std::views::transform(&Punto::X));
        const auto [minY, maxY] = std::ranges::minmax(vertici | std::views::transform(&Punto::Y));
        xmin = minX, xmax = maxX, ymin = minY, ymax = maxY;
    }
    const double lungo = r.Cos * (xmin + xmax) / 2.0 + r.Sin * (ymin + ymax) / 2.0;
    const double cx = lungo * r.Cos - r.Scostamento * r.Sin;
    const double cy = lungo * r.Sin + r.Scostamento * r.Cos;
    const double mezza = MezzaLunghezzaProva(parete, cx, cy);
    LineaSezione prova;
    prova.Orizzontale = orizzontale;
    prova.P0 = {static_cast<float>(cx - mezza * r.Cos), static_cast<float>(cy - mezza * r.Sin)};
    prova.P1 = {static_cast<float>(cx + mezza * r.Cos), static_cast<float>(cy + mezza * r.Sin)};
    return prova;
}

// The trial cut that re-cuts a stored section along its own line, the line
// through P0 and P1. Records written by earlier versions of the program
// kept each end at its crossing's level, 25 cm past it along the axis, so
// that on a skewed direction P0-P1 ran flatter than the section: such a
// record is recognised by its crossings (P0 and P1 with the run-outs taken
// back) lying along the section's direction where its ends do not, and is
// cut along the line through them, the line it was placed on.
LineaSezione LineaDelTaglio(const Parete& parete, const LineaSezione& s) {
    const int o = s.Orizzontale;
    const auto [inizio, fine] = EstremiNelTelaio(s);
    double du = static_cast<double>(fine.u) - inizio.u;
    const double dv = static_cast<double>(fine.v) - inizio.v;
    if (dv != 0.0 && du > 2.0 * Sporgenza) {
        const Punto verso = VersoSezione(parete, o);
        const double scartoLinea = ScartoDalVerso(o, du, dv, verso);
        const double scartoIncroci = ScartoDalVerso(o, du - 2.0 * Sporgenza, dv, verso);
        if (scartoIncroci <= ScartoVerso && scartoIncroci < scartoLinea)
            du -= 2.0 * Sporgenza;
    }
    if (!(std::hypot(du, dv) > 0.0)) return s;  // a point: it crosses nothing
    return LineaLungo(parete, o, RettaDelTaglio(parete, s, du, dv));
}

// Within this every point of a re-cut record counts as unchanged (cm): far
// below what a drawing shows, far above the rounding of a re-cut, and above
// the 3 decimals of the reinforcement file.
constexpr float TolleranzaTaglio = 0.01f;

bool StessoPunto(const Punto& a, const Punto& b) {
    return std::fabs(a.X - b.X) <= TolleranzaTaglio && std::fabs(a.Y - b.Y) <= TolleranzaTaglio;
}

bool StessoTaglio(const LineaSezione& a, const LineaSezione& b) {
    return StessoPunto(a.P0, b.P0) && StessoPunto(a.P1, b.P1) && StessoPunto(a.P2, b.P2) &&
           StessoPunto(a.P3, b.P3) && StessoPunto(a.P4, b.P4) && StessoPunto(a.P5, b.P5);
}

}  // namespace

bool RitagliaSezione(const Parete& parete, LineaSezione& s) {
    const std::vector<PuntoSezione> attraversamenti = Attraversamenti(parete, s);
    if (attraversamenti.empty()) return false;
    const auto [inizio, fine] = EstremiNelTelaio(s);
    Ritaglia(s, attraversamenti,
             RettaDelTaglio(parete, s, static_cast<double>(fine.u) - inizio.u,
                            static_cast<double>(fine.v) - inizio.v));
    s = SezioneScritta(s);
    return true;
}

LineaSezione LineaDiProva(const Parete& parete, int orizzontale, Punto centro) {
    PuntoSezione verso;
    const Punto direzione = VersoSezione(parete, orizzontale);
    RuotaInDirezione(orizzontale, direzione.X, direzione.Y, verso.u, verso.v);
    return LineaLungo(parete, orizzontale,
                      RettaDelTaglio(parete, orizzontale, verso.u, verso.v, centro.X, centro.Y));
}

bool TaglioLungoIlSuoAsse(const LineaSezione& s) {
    return std::fabs(CorsaLungoLAsse(s)) >= 2.0 * Sporgenza - ScartoCorsa;
}

void OrdinaSezioni(Parete& parete) {
    if (parete.UltSezione < 1) return;
    std::vector<LineaSezione> verticali;
    std::vector<LineaSezione> orizzontali;
    for (int i = 0; i <= parete.UltSezione; ++i) {
        // Any non-zero flag is horizontal, as in the section frame, so that
        // no record falls out of the list.
        const LineaSezione& s = parete.Sezioni[i];
        (s.Orizzontale == 0 ? verticali : orizzontali).push_back(s);
    }
    OrdinaPerChiave(verticali, false);
    OrdinaPerChiave(orizzontali, true);
    int k = 0;
    for (const LineaSezione& s : verticali) parete.Sezioni[k++] = s;
    for (const LineaSezione& s : orizzontali) parete.Sezioni[k++] = s;
}

void EliminaSezione(Parete& parete, int i) {
    if (i < 0 || i > parete.UltSezione) return;
    for (int k = i; k < parete.UltSezione; ++k) {
        parete.Sezioni[k] = parete.Sezioni[k + 1];
    }
    --parete.UltSezione;
}

void AggiornaSezioni(Parete& parete, StatoInterfaccia& stato) {
    // The loop runs on the edit buffers of the section tools, as it always
    // has: afterwards they hold the count and the last orientation kept.
    stato.IndiceSezione = 0;
    while (stato.IndiceSezione <= parete.UltSezione) {
        LineaSezione& s = parete.Sezioni[stato.IndiceSezione];
        LineaSezione taglio = LineaDelTaglio(parete, s);
        if (!RitagliaSezione(parete, taglio)) {
            // The next record moves into this place and is examined next.
            EliminaSezione(parete, stato.IndiceSezione);
            continue;
        }
        // A record whose crossings are where it says stays as it is, so that
        // opening and saving a design never rewrites it by rounding alone.
        if (!StessoTaglio(taglio, s)) s = taglio;
        stato.OrientSezione = s.Orizzontale;
        ++stato.IndiceSezione;
    }
}
