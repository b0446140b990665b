/*
 * Builds a test wall and its sheet of sections, then reads the drawn entities back from the
 * recording DXF stream. The constructor sets up the wall, the section methods append lines and
 * make the last one current, and Disegna computes the reinforcement contours before drawing. The
 * readers filter the recorded LINE, CIRCLE and TEXT entities by layer, size or text, so they see
 * only what Disegna has drawn into Banco.
 */
#include "TavolaDiProva.h"

#include "PareteDiProva.h"
#include "ZoneDiProva.h"
#include "design/ContorniArmatura.h"
#include "drawing/TavolaSezioni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Coordinates match within 1e-3 cm, which lets the same face drawn by several edges merge into one
// value.
bool Vicini(float a, float b) { return std::fabs(a - b) < 1e-3f; }

void AggiungiUnico(std::vector<float>& v, float x) {
    // A linear search keeps first-seen order and drops any x within the tolerance of one already
    // kept.
    if (std::none_of(v.begin(), v.end(), [&](float y) { return Vicini(x, y); })) v.push_back(x);
}

}  // namespace

TavolaDiProva::TavolaDiProva(float larghezza, float altezza) {
    // Scale 1 makes entity coordinates read back in model cm.
    Banco.Imp.ScalaDxf = 1.0f;
    P = PareteAssiArmata(larghezza, altezza);
    P.SpessoreParete = 20.0f;
    P.Copriferro = 3.0f;
    P.AngoloArm2 = std::numbers::pi_v<float> / 2.0f;
    P.YminCornice = 0.0f;
    P.YmaxCornice = altezza;
    P.Sezioni.clear();
    // The wall has no sections and no current one (-1) until a test adds them.
    P.UltSezione = -1;
}

void TavolaDiProva::Sezione(Punto da, Punto a, int orizzontale) {
    LineaSezione s;
    s.P0 = da;
    s.P1 = a;
    s.Orizzontale = orizzontale;
    P.Sezioni.push_back(s);
    // The section just appended becomes the current one.
    P.UltSezione = static_cast<int>(P.Sezioni.size()) - 1;
}

void TavolaDiProva::Verticale(float x) {
    // The line runs 25 cm beyond the wall's box at both ends, so it crosses the whole wall.
    Sezione({x, P.YminParete - 25.0f}, {x, P.YmaxParete + 25.0f}, 0);
}

void TavolaDiProva::Orizzontale(float y) {
    Sezione({P.XminParete - 25.0f, y}, {P.XmaxParete + 25.0f, y}, 1);
}

int TavolaDiProva::Zona(const std::vector<Punto>& poligono, int tipo, int direzione,
                        int diametro, float passo) {
    return AggiungiZona(P, poligono, tipo, direzione, diametro, passo, {}, {}, {});
}

int TavolaDiProva::Rettangolo(float x1, float y1, float x2, float y2, int tipo, int direzione,
                              int diametro, float passo) {
    // The corners go (x1,y1), (x1,y2), (x2,y2), (x2,y1), which is clockwise when x1 < x2 and y1 <
    // y2.
    return Zona({{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}, tipo, direzione, diametro, passo);
}

void TavolaDiProva::Disegna(float x0, float y0) {
    // As the geometry tail leaves the wall after any change of it.
    CalcolaContorniArmatura(P);
    DisTavolaSezioni(P, x0, y0, Banco.InDxf());
}

std::vector<float> TavolaDiProva::FacceVerticali() const {
    std::vector<float> facce;
    for (const EntitaDxf& e : Linee("PERIM_SEZIONI")) {
        const auto& v = e.Valori;
        // A horizontal edge (both y equal) exactly one wall thickness long marks the end of a
        // vertical view, and its left x, v[0], is the face.
        if (Vicini(v[1], v[3]) && Vicini(v[2] - v[0], P.SpessoreParete)) AggiungiUnico(facce, v[0]);
    }
    return facce;
}

std::vector<float> TavolaDiProva::FacceOrizzontali() const {
    std::vector<float> facce;
    for (const EntitaDxf& e : Linee("PERIM_SEZIONI")) {
        const auto& v = e.Valori;
        // A vertical edge whose start lies one thickness above its end marks a horizontal view,
        // and its upper y, v[1], is the face.
        if (Vicini(v[0], v[2]) && Vicini(v[1] - v[3], P.SpessoreParete)) AggiungiUnico(facce, v[1]);
    }
    return facce;
}

std::vector<Punto> TavolaDiProva::Marcatori() const {
    std::vector<Punto> centri;
    for (const EntitaDxf& e : Banco.Flusso.DiTipo("CIRCLE"))
        if (Vicini(e.Valori[2], 0.6f)) centri.push_back({e.Valori[0], e.Valori[1]});
    return centri;
}

std::vector<EntitaDxf> TavolaDiProva::Linee(const std::string& layer) const {
    std::vector<EntitaDxf> linee;
    for (const EntitaDxf& e : Banco.Flusso.DiTipo("LINE")) {
        if (e.Layer != layer) continue;
        const auto& v = e.Valori;
        const float lunghezza = std::hypot(v[2] - v[0], v[3] - v[1]);
        // Only on "QUOTE" are 4 cm lines skipped as marker arms; on every other layer each line is
        // kept.
        if (layer == "QUOTE" && Vicini(lunghezza, 4.0f)) continue;
        linee.push_back(e);
    }
    return linee;
}

std::vector<EntitaDxf> TavolaDiProva::Etichette(const std::string& prefisso) const {
    std::vector<EntitaDxf> testi;
    // rfind(prefisso, 0) == 0 tests that the text starts with prefisso.
    for (const EntitaDxf& e : Banco.Flusso.DiTipo("TEXT"))
        if (e.Layer == "TESTO_FERRI" && e.Testo.rfind(prefisso, 0) == 0 &&
            e.Testo.find("L=") == std::string::npos)
            testi.push_back(e);
    return testi;
}

std::vector<EntitaDxf> TavolaDiProva::TestiCon(const std::string& parte) const {
    std::vector<EntitaDxf> testi;
    for (const EntitaDxf& e : Banco.Flusso.DiTipo("TEXT"))
        if (e.Layer == "TESTO_FERRI" && e.Testo.find(parte) != std::string::npos)
            testi.push_back(e);
    return testi;
}
