// Outline edits drawn by a seed on three walls with openings: a straight
// one, the L with its notch along the axes and skewed. The steps: the
// perimeter editor moving, deleting and inserting vertices on either
// perimeter, moving a side past an opening, a typo that makes sides cross,
// the whole list typed the other way round; ring beams through their dialog;
// slab and transverse-wall bands through the canvas and the slab/wall dialog
// on sides with ring beams; zones; the design saved and opened again every
// few steps. After every step the outline and the perimeters keep their rule,
// no distributed or zone bar lies outside the concrete or inside an opening,
// the sheet of sections marks the bars the plan lays across each section,
// every ring beam lies on its side, and an edit the program refuses is told
// and changes nothing, not even the undo history; reopened, the design is the
// one saved. Some reopenings find the wall file written again by the
// analysis: an opening added, removed, moved or enlarged, or the whole wall
// moved; the engineer is told exactly that, and the design fitted to the
// new concrete or moved with the wall.

#include "design/CaricaProgetto.h"
#include "design/ContornoAbbandonato.h"
#include "design/SalvaParete.h"
#include "drawing/Vista.h"
#include "interaction/EditorPerimetro.h"
#include "model/Numeri.h"
#include "model/Sessione.h"

#include "BandaDaTela.h"
#include "ControlloAnelli.h"
#include "ControlloCordoli.h"
#include "ControlloDiffusa.h"
#include "ControlloTavola.h"
#include "ControlloZone.h"
#include "CordoloDiProva.h"
#include "DigitaVertice.h"
#include "FileParete.h"
#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "FotoProgetto.h"
#include "PareteGenerata.h"
#include "RegioneDiProva.h"
#include "SezioniDiProva.h"
#include "Sorteggio.h"
#include "TestoRiscritto.h"
#include "ZonaPresa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// ---- The walls ----------------------------------------------------------

enum class Muro {
    // 1,000 x 300 with two openings, 150-270 x 80-220 and 780-880 x 60-180,
    // its directions along the axes.
    Dritto,
    // The generated L of 300 nodes: 800 x 400 less the top right 300 x 150,
    // openings 100-220 x 120-260 and 600-700 x 60-180; its directions along
    // the axes, or at 75 and 165 degrees, so the sections and the zones run
    // askew.
    Elle,
    Obliquo,
};

std::string ScriviMuro(const CartellaTemporanea& cartella, Muro muro) {
    if (muro == Muro::Dritto)
        return cartella.Scrivi("DRITTO.SET",
                               TestoPareteRettangolare(1000, 300, {{150, 80, 270, 220}, {780, 60, 880, 180}}));
    const std::string file = (cartella.Percorso() / "MURO.SET").string();
    if (muro == Muro::Elle)
        ScriviPareteGenerata(file, 300);
    else
        ScriviPareteGenerata(file, 300, 75.0f, 165.0f);
    return file;
}

// ---- Helpers --------------------------------------------------------------

std::string Testo(Punto p) { return "(" + FormatoDec(p.X, 1) + ", " + FormatoDec(p.Y, 1) + ")"; }

// The editor's list.
std::vector<Punto> Lista(const StatoInterfaccia& st) {
    std::vector<Punto> r;
    for (int i = 0; i <= st.UltVerticeLista; ++i) r.push_back(PuntoVertice(st, i));
    return r;
}

// The ring beams of the wall in list order, with the side each lies on (-1
// none) and that side's ends.
struct CordoloVisto {
    int Indice = 0;
    int Lato = -1;
    Punto A, B;
};

std::vector<CordoloVisto> Cordoli(const Parete& p) {
    std::vector<CordoloVisto> r;
    for (int i = 0; i <= p.UltPosizione; ++i) {
        const PosizioneArm& pos = p.Posizioni[i];
        if (pos.Tipo != Cordolo) continue;
        CordoloVisto c;
        c.Indice = i;
        c.Lato = pos.PoligonoLato == -1 ? pos.LatoPerimetro : -1;
        if (c.Lato >= 0 && c.Lato < p.NumPuntiEst) {
            c.A = p.PerimetroEsterno[c.Lato];
            c.B = p.PerimetroEsterno[c.Lato + 1];
        }
        r.push_back(c);
    }
    return r;
}

bool Coincidono(Punto a, Punto b) { return std::fabs(a.X - b.X) < 0.001f && std::fabs(a.Y - b.Y) < 0.001f; }

// The side of the outer perimeter from a to b or from b to a; -1 none.
int LatoTra(const Parete& p, Punto a, Punto b) {
    for (int k = 0; k < p.NumPuntiEst; ++k) {
        const Punto u = p.PerimetroEsterno[k], v = p.PerimetroEsterno[k + 1];
        if ((Coincidono(u, a) && Coincidono(v, b)) || (Coincidono(u, b) && Coincidono(v, a))) return k;
    }
    return -1;
}

bool Orizzontale(Punto a, Punto b) { return std::fabs(a.Y - b.Y) < 0.05f && std::fabs(a.X - b.X) > 1.0f; }
bool Verticale(Punto a, Punto b) { return std::fabs(a.X - b.X) < 0.05f && std::fabs(a.Y - b.Y) > 1.0f; }

// ---- The property test ------------------------------------------------------

class Prova {
public:
    // The rewrites draw from their own seed, so that the edits of a seed
    // stay the ones that found the faults named below.
    Prova(Muro muro, unsigned seme) : c_(seme), riscritture_(seme + 7919) {
        file_ = ScriviMuro(cartella_, muro);
        s_.imp.CartellaUtente = cartella_.Percorso().string();
        vista_.LarghezzaTela = 800.0f;
        vista_.AltezzaTela = 600.0f;
    }

    void Esegui(int passi) {
        ASSERT_NO_FATAL_FAILURE(Apri());
        ASSERT_NO_FATAL_FAILURE(Sezioni());
        ASSERT_NO_FATAL_FAILURE(SalvaERiapri());
        for (int m = 0; m < passi; ++m) {
            const std::vector<CordoloVisto> prima = Cordoli(s_.parete);
            const int numPrima = s_.parete.NumPuntiEst;
            std::string descrizione;
            Passo(descrizione);
            SCOPED_TRACE("step " + std::to_string(m + 1) + ": " + descrizione);
            if (testing::Test::HasFatalFailure()) return;
            Controlla();
            ControllaCordoli(prima, numPrima);
            if (m % 3 == 2) {
                if (riscritture_.Intero(0, 2) == 0)
                    Riscrivi();
                else
                    SalvaERiapri();
            }
            if (testing::Test::HasFailure()) return;
        }
    }

private:
    void Apri() {
        FinestraRegistrata finestra;
        const Esito esito = CaricaProgetto(s_, file_, vista_, finestra);
        ASSERT_TRUE(esito.Riuscito()) << esito.Motivo;
    }

    // A vertical and a horizontal section through the middle of the first
    // opening, placed as the canvas places them.
    void Sezioni() {
        const Parete& p = s_.parete;
        const int n = p.PuntiApertura[0];
        Punto centro{0, 0};
        for (int j = 0; j < n; ++j) centro = {centro.X + p.XApertura(0, j) / n, centro.Y + p.YApertura(0, j) / n};
        SezioniPer(s_.parete, centro);
    }

    // Saved with the program's save and opened again in the same session,
    // as the open command does.
    void SalvaERiapri() {
        FinestraRegistrata finestra;
        const Esito salvata = SalvaParete(s_, file_, finestra);
        ASSERT_TRUE(salvata.Riuscito()) << salvata.Motivo;
        const FotoProgetto salvato = Fotografa(s_.parete);
        ASSERT_NO_FATAL_FAILURE(Apri());
        const FotoProgetto riaperto = Fotografa(s_.parete);
        EXPECT_TRUE(riaperto == salvato) << "reopened: " << Differenza(riaperto, salvato);
    }

    // ---- The wall file written again ----

    // An opening that stands in the wall file's outline at least 20 cm from
    // its sides and from the other openings (all but salta), with no vertex
    // of the outline within it.
    bool AperturaAmmessa(const AnelloFile& foro, const std::vector<AnelloFile>& altre, std::size_t salta) const {
        const Parete& p = s_.parete;
        AnelloEsatto contorno;
        for (const Punto& v : p.ContornoDelFile) contorno.push_back({p.OrigineX + v.X, p.OrigineY + v.Y});
        contorno.pop_back();
        double x1 = foro[0].X, x2 = x1, y1 = foro[0].Y, y2 = y1;
        for (const PuntoFile& v : foro) {
            x1 = std::min(x1, v.X), x2 = std::max(x2, v.X), y1 = std::min(y1, v.Y), y2 = std::max(y2, v.Y);
            const PuntoPreciso q{v.X, v.Y};
            if (PosizioneNellAnello(contorno, q) != PosizioneInAnello::Dentro || DistanzaDalBordo(contorno, q) < 20.0)
                return false;
        }
        for (const PuntoPreciso& v : contorno)
            if (v.X > x1 - 20 && v.X < x2 + 20 && v.Y > y1 - 20 && v.Y < y2 + 20) return false;
        for (std::size_t k = 0; k < altre.size(); ++k) {
            if (k == salta) continue;
            for (const PuntoFile& v : altre[k])
                if (v.X > x1 - 20 && v.X < x2 + 20 && v.Y > y1 - 20 && v.Y < y2 + 20) return false;
            double a1 = altre[k][0].X, a2 = a1, b1 = altre[k][0].Y, b2 = b1;
            for (const PuntoFile& v : altre[k])
                a1 = std::min(a1, v.X), a2 = std::max(a2, v.X), b1 = std::min(b1, v.Y), b2 = std::max(b2, v.Y);
            if (a1 < x2 + 20 && x1 < a2 + 20 && b1 < y2 + 20 && y1 < b2 + 20) return false;
        }
        return true;
    }

    // The wall file as the analysis writes it again, from the one the save
    // left: its openings changed one way (what changed in confronto), or
    // the whole wall moved (by spostamento); nothing when no change drawn
    // fits the wall.
    std::optional<std::string> TestoRiscritto(std::string& descrizione, ConfrontoAperture& confronto,
                                              std::optional<PuntoPreciso>& spostamento) {
        Sorteggio& c = riscritture_;
        const std::string testo = Contenuto(file_);
        std::vector<AnelloFile> fori = ApertureDelTesto(testo);
        const int tipo = c.Intero(0, 4);
        if (tipo == 0) {
            // Never (0, 0), which is no move.
            const double dx = c.Intero(-300, 300), dy = c.Intero(1, 300) * (c.Moneta() ? 1 : -1);
            spostamento = c.Intero(0, 4) == 0 ? PuntoPreciso{1e7, -1e7} : PuntoPreciso{dx, dy};
            descrizione = "the whole wall moved by (" + std::to_string(spostamento->X) + ", " +
                          std::to_string(spostamento->Y) + ")";
            return Spostato(testo, spostamento->X, spostamento->Y);
        }
        const std::size_t k = static_cast<std::size_t>(c.Intero(0, static_cast<int>(fori.size()) - 1));
        if (tipo == 1 && fori.size() > 1) {
            fori.erase(fori.begin() + static_cast<std::ptrdiff_t>(k));
            confronto.Tolte = {static_cast<int>(k) + 1};
            descrizione = "opening " + std::to_string(k + 1) + " removed";
            return ConAperture(testo, fori);
        }
        for (int prova = 0; prova < 20; ++prova) {
            AnelloFile nuovo;
            if (tipo <= 2) {
                const Parete& p = s_.parete;
                const double x = p.OrigineX + c.Intero(0, 1000), y = p.OrigineY + c.Intero(0, 500);
                nuovo = RettangoloFile(x, y, x + c.Intero(40, 150), y + c.Intero(40, 150));
            } else {
                const double dx = c.Intero(-60, 60), dy = c.Intero(-60, 60), cresce = c.Intero(5, 40);
                nuovo = fori[k];
                double cx = 0, cy = 0;
                for (const PuntoFile& v : nuovo) cx += v.X / nuovo.size(), cy += v.Y / nuovo.size();
                for (PuntoFile& v : nuovo) {
                    if (tipo == 3) v = {v.X + dx, v.Y + dy};
                    else v = {v.X + (v.X < cx ? -cresce : cresce), v.Y + (v.Y < cy ? -cresce : cresce)};
                }
            }
            if (!AperturaAmmessa(nuovo, fori, tipo <= 2 ? fori.size() : k)) continue;
            if (tipo <= 2) {
                fori.push_back(nuovo);
                confronto.Aggiunte = {static_cast<int>(fori.size())};
                descrizione = "an opening added at (" + std::to_string(nuovo[0].X) + ", " + std::to_string(nuovo[0].Y) + ")";
            } else {
                fori[k] = nuovo;
                confronto.Cambiate = {static_cast<int>(k) + 1};
                descrizione = "opening " + std::to_string(k + 1) + (tipo == 3 ? " moved" : " enlarged");
            }
            return ConAperture(testo, fori);
        }
        return std::nullopt;
    }

    // Saved, the wall file written again a day later, and the design opened
    // beside it ("Vuoi conservarla?" answered Yes): the engineer is told the
    // wall moved, or which openings changed and then only of removals;
    // every bar and zone lies in the new concrete, and the design saved and
    // opened again is the one fitted.
    void Riscrivi() {
        FinestraRegistrata salva;
        ASSERT_TRUE(SalvaParete(s_, file_, salva).Riuscito());
        std::string descrizione;
        ConfrontoAperture confronto;
        std::optional<PuntoPreciso> spostamento;
        const std::optional<std::string> testo = TestoRiscritto(descrizione, confronto, spostamento);
        if (!testo) return SalvaERiapri();
        SCOPED_TRACE("wall file written again: " + descrizione);
        namespace fs = std::filesystem;
        const fs::file_time_type quando = fs::last_write_time(file_);
        {
            std::ofstream f(file_, std::ios::binary | std::ios::trunc);
            f << *testo;
        }
        fs::last_write_time(file_, quando + std::chrono::hours(24));
        FinestraRegistrata finestra;
        finestra.RisposteDomande = {true};
        const Esito esito = CaricaProgetto(s_, file_, vista_, finestra);
        ASSERT_TRUE(esito.Riuscito()) << esito.Motivo;
        const std::vector<std::string> messaggi = finestra.Messaggi();
        if (spostamento) {
            EXPECT_EQ(messaggi, std::vector<std::string>{MessaggioPareteSpostata(file_, *spostamento)});
        } else {
            ASSERT_FALSE(messaggi.empty());
            EXPECT_EQ(messaggi[0], MessaggioApertureCambiate(file_, confronto));
            for (std::size_t k = 1; k < messaggi.size(); ++k)
                EXPECT_TRUE(messaggi[k].rfind("La zona della Pos. ", 0) == 0 ||
                            messaggi[k].rfind("Il cordolo della Pos. ", 0) == 0)
                    << messaggi[k];
        }
        Controlla();
        SalvaERiapri();
    }

    void Passo(std::string& descrizione) {
        switch (c_.Intero(0, 9)) {
            case 0:
            case 1:
            case 2:
            case 3: return Ritocco(descrizione);
            case 4: return ApertureFuori(descrizione);
            case 5: return Refuso(descrizione);
            case 6: return Rovescio(descrizione);
            case 7: return NuovoCordolo(descrizione);
            case 8: return Bande(descrizione);
            default:
                descrizione = "a zone";
                ZonaACaso(s_, c_);
        }
    }

    // ---- Edits in the perimeter editor ----

    // "Assegna perimetro" on the list as it stands, with what the rule says
    // of it judged apart: a list that crosses itself or has no area is
    // refused, told, with nothing changed, no undo step and the editor left
    // open; so is one of the perimeter's vertex count running the other way
    // round from the outline (which vertex would go with which is unknown);
    // any other is assigned.
    void Assegna(std::string& descrizione) {
        StatoInterfaccia& st = s_.stato;
        const std::vector<Punto> lista = Lista(st);
        std::vector<Punto> chiusa = lista;
        chiusa.push_back(lista.front());
        const AnelloEsatto anello = InDecimi(chiusa, static_cast<int>(lista.size()));
        const int numPerimetro = st.PerimetroInModifica == 0 ? s_.parete.NumPuntiEst : s_.parete.NumPuntiInt;
        std::optional<std::string> rifiuto = DifettoAnello(anello);
        if (!rifiuto && static_cast<int>(lista.size()) == numPerimetro && DoppiaAreaConSegno(anello) > 0.0)
            rifiuto = "runs against the outline";
        const Parete prima = s_.parete;
        const StoriaAnnulla storia = s_.storia;
        FinestraRegistrata finestra;
        const bool assegnato = AssegnaPerimetro(s_, finestra);
        if (!rifiuto) {
            EXPECT_TRUE(assegnato) << descrizione << ": refused with "
                                   << testing::PrintToString(finestra.Messaggi());
            return;
        }
        descrizione += ", refused (" + *rifiuto + ")";
        EXPECT_FALSE(assegnato) << descrizione;
        EXPECT_EQ(finestra.Messaggi().size(), 1u) << descrizione;
        EXPECT_TRUE(s_.parete == prima) << descrizione;
        EXPECT_TRUE(s_.storia == storia) << descrizione;
        EXPECT_EQ(st.ModificaPoligono, 1) << descrizione;
        st.ModificaPoligono = 0;
    }

    // The editor opened on the outer or the inner perimeter.
    void Perimetro(std::string& descrizione) {
        const int perimetro = c_.Intero(0, 1);
        CaricaEditorPerimetro(s_, perimetro);
        descrizione = perimetro == 0 ? "outer perimeter: " : "inner perimeter: ";
    }

    // A vertex moved along one axis or both, deleted, or a new one inserted
    // after it and moved off the side.
    void Ritocco(std::string& descrizione) {
        StatoInterfaccia& st = s_.stato;
        Perimetro(descrizione);
        const int n = st.UltVerticeLista + 1;
        const int i = c_.Intero(0, n - 1);
        const int tipo = c_.Intero(0, 3);
        const auto scarto = [&] { return static_cast<float>(c_.Intero(-150, 150)); };
        const Punto v = PuntoVertice(st, i);
        FinestraRegistrata finestra;
        finestra.RisposteDomande = {true};
        descrizione += "vertex " + std::to_string(i + 1);
        if (tipo <= 1) {
            const Punto nuovo{v.X + scarto(), tipo == 0 ? v.Y : v.Y + scarto()};
            DigitaVertice(st, finestra, i, nuovo);
            descrizione += " moved to " + Testo(nuovo);
        } else if (tipo == 2) {
            SelezionaVertice(st, i);
            if (!EliminaVertice(st, finestra)) {
                descrizione += " kept: no fewer than three vertices";
                st.ModificaPoligono = 0;
                return;
            }
            descrizione += " deleted";
        } else {
            SelezionaVertice(st, i);
            EXPECT_TRUE(InserisciVertice(st, finestra));
            const Punto medio = PuntoVertice(st, i + 1);
            const Punto nuovo{std::round(medio.X + scarto() / 2), std::round(medio.Y + scarto() / 2)};
            DigitaVertice(st, finestra, i + 1, nuovo);
            descrizione += " followed by a new vertex at " + Testo(nuovo);
        }
        Assegna(descrizione);
    }

    // The side of the list farthest one way (every vertex at the list's
    // largest or smallest x or y) moved past an opening: beyond its near
    // edge, so that it lies wholly outside, or within it.
    void ApertureFuori(std::string& descrizione) {
        StatoInterfaccia& st = s_.stato;
        const Parete& p = s_.parete;
        Perimetro(descrizione);
        const int k = c_.Intero(0, p.NumAperture - 1);
        const int verso = c_.Intero(0, 3);  // the side moved: right, left, top, bottom
        const bool lungoX = verso <= 1, massimo = verso % 2 == 0;
        const auto coordinata = [&](Punto q) { return lungoX ? q.X : q.Y; };
        float daA = INFINITY, finoA = -INFINITY;
        for (int j = 0; j < p.PuntiApertura[k]; ++j) {
            const float a = coordinata({p.XApertura(k, j), p.YApertura(k, j)});
            daA = std::min(daA, a);
            finoA = std::max(finoA, a);
        }
        const std::vector<Punto> lista = Lista(st);
        float estremo = coordinata(lista[0]);
        for (const Punto q : lista)
            estremo = massimo ? std::max(estremo, coordinata(q)) : std::min(estremo, coordinata(q));
        const bool tutta = c_.Moneta();
        const float vicino = massimo ? daA : finoA;
        const float nuova = tutta ? vicino + (massimo ? -1.0f : 1.0f) * static_cast<float>(c_.Intero(0, 30))
                                  : static_cast<float>(c_.Intero(static_cast<int>(daA), static_cast<int>(finoA)));
        FinestraRegistrata finestra;
        for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
            if (std::fabs(coordinata(lista[i]) - estremo) > 0.05f) continue;
            DigitaVertice(st, finestra, i, lungoX ? Punto{nuova, lista[i].Y} : Punto{lista[i].X, nuova});
        }
        descrizione += std::string(massimo ? "the largest " : "the smallest ") + (lungoX ? "x" : "y") +
                       " moved to " + FormatoDec(nuova, 1) + (tutta ? ", opening " : " across opening ") +
                       std::to_string(k + 1) + (tutta ? " outside" : "");
        Assegna(descrizione);
    }

    // A vertex's x typed as if mirrored across the wall, 50 cm beyond: its
    // sides mostly cross others.
    void Refuso(std::string& descrizione) {
        StatoInterfaccia& st = s_.stato;
        Perimetro(descrizione);
        const std::vector<Punto> lista = Lista(st);
        const int i = c_.Intero(0, static_cast<int>(lista.size()) - 1);
        float xmin = INFINITY, xmax = -INFINITY;
        for (const Punto q : lista) {
            xmin = std::min(xmin, q.X);
            xmax = std::max(xmax, q.X);
        }
        const float x = lista[i].X;
        const Punto nuovo{xmin + xmax - x + (x <= (xmin + xmax) / 2 ? 50.0f : -50.0f), lista[i].Y};
        FinestraRegistrata finestra;
        DigitaVertice(st, finestra, i, nuovo);
        descrizione += "vertex " + std::to_string(i + 1) + " typed at " + Testo(nuovo);
        Assegna(descrizione);
    }

    // The whole list typed again from its last vertex to its first, the
    // ring listed counter-clockwise; after deleting a vertex, or not.
    void Rovescio(std::string& descrizione) {
        StatoInterfaccia& st = s_.stato;
        Perimetro(descrizione);
        FinestraRegistrata finestra;
        finestra.RisposteDomande = {true};
        if (c_.Moneta()) {
            const int i = c_.Intero(0, st.UltVerticeLista);
            SelezionaVertice(st, i);
            if (EliminaVertice(st, finestra)) descrizione += "vertex " + std::to_string(i + 1) + " deleted, ";
        }
        const std::vector<Punto> lista = Lista(st);
        const int n = static_cast<int>(lista.size());
        for (int i = 0; i < n; ++i) DigitaVertice(st, finestra, i, lista[n - 1 - i]);
        descrizione += "the list typed in reverse";
        Assegna(descrizione);
    }

    // ---- Ring beams and bands ----

    // A ring beam on a side of the outer perimeter that has none, one along
    // an axis where there is such a side.
    void NuovoCordolo(std::string& descrizione) {
        const Parete& p = s_.parete;
        std::vector<int> liberi, assiali;
        for (int j = 0; j < p.NumPuntiEst; ++j) {
            const Punto a = p.PerimetroEsterno[j], b = p.PerimetroEsterno[j + 1];
            if (std::hypot(b.X - a.X, b.Y - a.Y) < 60.0f) continue;
            const auto cordoli = Cordoli(p);
            if (std::any_of(cordoli.begin(), cordoli.end(), [&](const CordoloVisto& c) { return c.Lato == j; }))
                continue;
            liberi.push_back(j);
            if (Orizzontale(a, b) || Verticale(a, b)) assiali.push_back(j);
        }
        const std::vector<int>& scelta = assiali.empty() ? liberi : assiali;
        if (scelta.empty()) {
            descrizione = "no side for a ring beam";
            return;
        }
        const int lato = scelta[static_cast<std::size_t>(c_.Intero(0, static_cast<int>(scelta.size()) - 1))];
        descrizione = "a ring beam on side " + std::to_string(lato + 1);
        FinestraRegistrata finestra;
        (void)MettiCordolo(s_, finestra, lato);
    }

    // A new slab or transverse wall on a side of the outline along an axis,
    // one whose outer perimeter side carries a ring beam where there is one;
    // or a band there changed or taken away.
    void Bande(std::string& descrizione) {
        const Parete& p = s_.parete;
        FinestraRegistrata finestra;
        BandaDaTela bande(s_, vista_, finestra);
        const int solai = p.UltSolaio + 1, pareti = p.UltParete + 1;
        if (solai + pareti > 0 && c_.Intero(0, 2) == 0) {
            const bool solaio = c_.Intero(1, solai + pareti) <= solai;
            const int k = c_.Intero(0, (solaio ? solai : pareti) - 1);
            const bool elimina = c_.Moneta();
            PassoBanda passo{.k = k};
            if (elimina) {
                passo.tipo = solaio ? Banda::EliminaSolaio : Banda::EliminaParete;
            } else {
                passo.tipo = solaio ? Banda::ModificaSolaio : Banda::ModificaParete;
                passo.spessore1 = static_cast<float>(c_.Intero(10, 30));
                passo.spessore2 = static_cast<float>(c_.Intero(10, 30));
            }
            descrizione = std::string(solaio ? "slab " : "transverse wall ") + std::to_string(k + 1) +
                          (elimina ? " deleted" : " widened to " + FormatoDec(passo.spessore1, 0) + "/" +
                                                      FormatoDec(passo.spessore2, 0));
            Banda(bande, passo, descrizione);
            return;
        }
        std::vector<int> lati, conCordolo;
        const auto cordoli = Cordoli(p);
        for (int j = 0; j < p.NumPuntiContorno; ++j) {
            const Punto a = p.Contorno[j], b = p.Contorno[j + 1];
            if (!Orizzontale(a, b) && !Verticale(a, b)) continue;
            lati.push_back(j);
            if (std::any_of(cordoli.begin(), cordoli.end(), [&](const CordoloVisto& c) { return c.Lato == j; }))
                conCordolo.push_back(j);
        }
        const std::vector<int>& scelta = conCordolo.empty() ? lati : conCordolo;
        if (scelta.empty()) {
            descrizione = "no side for a band";
            return;
        }
        const int lato = scelta[static_cast<std::size_t>(c_.Intero(0, static_cast<int>(scelta.size()) - 1))];
        const Punto a = p.Contorno[lato], b = p.Contorno[lato + 1];
        const bool solaio = Orizzontale(a, b);
        const PassoBanda passo{.tipo = solaio ? Banda::NuovoSolaio : Banda::NuovaParete,
                               .coordinata = solaio ? a.Y : a.X,
                               .spessore1 = static_cast<float>(c_.Intero(10, 30)),
                               .spessore2 = static_cast<float>(c_.Intero(10, 30))};
        descrizione = std::string(solaio ? "a slab" : "a transverse wall") + " on side " +
                      std::to_string(lato + 1) + " at " + FormatoDec(passo.coordinata, 1) + ", " +
                      FormatoDec(passo.spessore1, 0) + "/" + FormatoDec(passo.spessore2, 0);
        Banda(bande, passo, descrizione);
    }

    // A band refused leaves the design as it was.
    void Banda(BandaDaTela& bande, const PassoBanda& passo, std::string& descrizione) {
        const ProgettoParete prima = s_.parete.Progetto();
        if (bande.Esegui(passo)) return;
        descrizione += ", refused";
        EXPECT_TRUE(s_.parete.Progetto() == prima) << descrizione;
    }

    // ---- The checks ----

    void Controlla() {
        const Parete& p = s_.parete;
        EXPECT_TRUE(AnelliRegolari(p));
        const EsameDiffusa diffusa = EsaminaDiffusa(p, s_.imp);
        EXPECT_EQ(diffusa.Fuori, 0) << "distributed bars, of " << diffusa.Totale << "; first: " << diffusa.Prima;
        ControllaZone(p, s_.imp);
        ControllaTavola(p, s_.imp);
    }

    // Every ring beam with a side lies on it. A side whose two ends are
    // still a side keeps its ring beams; a perimeter of the same count with
    // no side of no length leaves no ring beam without a side. (The list of
    // positions is sorted anew after a change: ring beams are counted, not
    // followed by index.)
    void ControllaCordoli(const std::vector<CordoloVisto>& prima, int numPrima) {
        const Parete& p = s_.parete;
        const std::vector<CordoloVisto> dopo = Cordoli(p);
        std::vector<int> attesi(static_cast<std::size_t>(p.NumPuntiEst), 0), trovati = attesi;
        int conLatoPrima = 0, conLatoDopo = 0;
        for (const CordoloVisto& c : prima) {
            if (c.Lato < 0) continue;
            ++conLatoPrima;
            if (const int lato = LatoTra(p, c.A, c.B); lato >= 0) ++attesi[static_cast<std::size_t>(lato)];
        }
        for (const CordoloVisto& c : dopo) {
            if (c.Lato < 0) continue;
            ++conLatoDopo;
            EXPECT_TRUE(CordoloSulLato(p, c.Indice));
            if (c.Lato < p.NumPuntiEst) ++trovati[static_cast<std::size_t>(c.Lato)];
        }
        for (int lato = 0; lato < p.NumPuntiEst; ++lato)
            EXPECT_GE(trovati[static_cast<std::size_t>(lato)], attesi[static_cast<std::size_t>(lato)])
                << "side " << lato + 1 << " " << Testo(p.PerimetroEsterno[lato]) << "-"
                << Testo(p.PerimetroEsterno[lato + 1]) << " lost its ring beam";
        bool latiNulli = false;
        for (int lato = 0; lato < p.NumPuntiEst; ++lato)
            latiNulli = latiNulli || Coincidono(p.PerimetroEsterno[lato], p.PerimetroEsterno[lato + 1]);
        if (p.NumPuntiEst == numPrima && !latiNulli) {
            EXPECT_GE(conLatoDopo, conLatoPrima) << "ring beams left without a side";
        }
    }

    CartellaTemporanea cartella_;
    std::string file_;
    Sessione s_;
    Vista vista_;
    Sorteggio c_;
    Sorteggio riscritture_;
};

struct Caso {
    const char* nome;
    Muro muro = Muro::Elle;
    unsigned seme = 0;
    int passi = 12;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class ContornoProprieta : public testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(ContornoProprieta, OgniPassoTieneLaRegolaEIlProgettoRiapertoEQuelloSalvato) {
    Prova(GetParam().muro, GetParam().seme).Esegui(GetParam().passi);
}

// Seeds that found a fault keep it in their names; the steps of a seed are
// the same on the L along the axes and askew.
INSTANTIATE_TEST_SUITE_P(
    Semi, ContornoProprieta,
    testing::Values(
        Caso{.nome = "Dritto1", .muro = Muro::Dritto, .seme = 1},
        // An outer vertex typed past the right side: direction 1 took the
        // top side from the outer perimeter and the right one from the
        // inner, and laid vertical bars up to 45 cm above the wall.
        Caso{.nome = "Dritto2_VerticeEsternoOltreIlLato", .muro = Muro::Dritto, .seme = 2},
        // Outer vertex 3 typed at (893, 315): vertical bars right of x = 893
        // ran up to y = 312, far outside the outer perimeter.
        Caso{.nome = "Dritto3_SpigoloEsternoRientrato", .muro = Muro::Dritto, .seme = 3},
        Caso{.nome = "Dritto4", .muro = Muro::Dritto, .seme = 4},
        // A slab taken away moved a vertex back along a leaning side to a
        // point no file keeps: reopened, the section through it was cut
        // 0.016 cm elsewhere.
        Caso{.nome = "Dritto1015_SolaioTolto", .muro = Muro::Dritto, .seme = 1015, .passi = 20},
        // A vertex inserted on the line of the horizontal section: the
        // section shrank to 50 cm at the left side, and the sheet lost the
        // bars the plan lays across the wall.
        Caso{.nome = "Dritto1044_SezioneSuUnVertice", .muro = Muro::Dritto, .seme = 1044, .passi = 20},
        Caso{.nome = "Elle1", .muro = Muro::Elle, .seme = 11},
        Caso{.nome = "Elle2", .muro = Muro::Elle, .seme = 12},
        Caso{.nome = "Elle3", .muro = Muro::Elle, .seme = 13},
        Caso{.nome = "Elle4", .muro = Muro::Elle, .seme = 14},
        // The outline edited down to a sliver narrower than two covers all
        // over: its reinforcement outline, turned inside out, passed for a
        // true one, and 50 bars lay in and beyond it.
        Caso{.nome = "Elle1003_ScheggiaSottile", .muro = Muro::Elle, .seme = 1003, .passi = 20},
        // An outer vertex typed into the notch's floor, a slit narrower than
        // two covers: the reinforcement outline beside it ran askew and
        // vertical bars stopped 2.83 cm from the face.
        Caso{.nome = "Elle2354_FessuraStretta", .muro = Muro::Elle, .seme = 2354, .passi = 30},
        Caso{.nome = "Obliquo1", .muro = Muro::Obliquo, .seme = 21},
        Caso{.nome = "Obliquo2", .muro = Muro::Obliquo, .seme = 22},
        // The inner perimeter's right side moved across the left opening:
        // direction 2 took the notch's floor from it, turned round, and laid
        // horizontal bars across the notch.
        Caso{.nome = "Obliquo3_PerimetroInternoNellaTacca", .muro = Muro::Obliquo, .seme = 23},
        // The inner perimeter's top moved below the right opening: direction
        // 2 laid horizontal bars up to 1,165 cm, beyond the wall.
        Caso{.nome = "Obliquo4_PerimetroInternoAbbassato", .muro = Muro::Obliquo, .seme = 24}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

namespace {

// Forty more walks of each wall, twenty steps each.
std::vector<Caso> Percorsi() {
    static const std::vector<std::string> nomi = [] {
        std::vector<std::string> r;
        for (const char* muro : {"Dritto", "Elle", "Obliquo"})
            for (unsigned seme = 100; seme < 140; ++seme) r.push_back(std::string(muro) + std::to_string(seme));
        return r;
    }();
    std::vector<Caso> casi;
    std::size_t k = 0;
    for (const Muro muro : {Muro::Dritto, Muro::Elle, Muro::Obliquo})
        for (unsigned seme = 100; seme < 140; ++seme)
            casi.push_back(Caso{.nome = nomi[k++].c_str(), .muro = muro, .seme = seme, .passi = 20});
    return casi;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Percorsi, ContornoProprieta, testing::ValuesIn(Percorsi()),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });
