// Walls whose outline carries every mesh vertex of its edges (stair slopes,
// an arched wedge, a bent strip, a gable with openings, round walls, six
// round openings, a top meshed every 3 cm, a crenellated top, of 4,000 to
// 32,000 vertices): opening the wall, the wall within the cover that
// bounds the zones and the distributed bars, and a zone dragged over the
// whole wall, up to the dialog's "Ok" and stored as one change. Beside the
// region, the libraries' mitred offsets of the same ring in the same run
// (Clipper's, and GEOS's where it is installed), the yardstick the region is
// held to.

#include "design/CaricaProgetto.h"
#include "design/InternoAlCopriferro.h"
#include "drawing/Vista.h"
#include "interaction/EditorPerimetro.h"
#include "model/Numeri.h"
#include "model/Sessione.h"

#include "ContorniFitti.h"
#include "SupportoBench.h"
#include "TrascinaZona.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>
#ifdef KORVANE_CON_GEOS
#include <geos_c.h>
#endif

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const PareteFitta PareteDelBanco[] = {
    {.nome = "Scala400", .forma = FormaFitta::Scala, .lati = 400},
    {.nome = "Scala4000", .forma = FormaFitta::Scala, .lati = 4000},
    {.nome = "ArcoACuneo400", .forma = FormaFitta::ArcoACuneo, .lati = 400},
    {.nome = "ArcoACuneo2000", .forma = FormaFitta::ArcoACuneo, .lati = 2000},
    {.nome = "StrisciaPiegata800", .forma = FormaFitta::StrisciaPiegata, .lati = 800},
    {.nome = "Capanna300", .forma = FormaFitta::Capanna, .lati = 300},
    {.nome = "Tonda4000", .forma = FormaFitta::Tonda, .lati = 4000},
    {.nome = "Tonda16000", .forma = FormaFitta::Tonda, .lati = 16000},
    {.nome = "Tonda32000", .forma = FormaFitta::Tonda, .lati = 32000},
    {.nome = "ForiTondi4000", .forma = FormaFitta::ForiTondi, .lati = 4000},
    {.nome = "ForiTondi16000", .forma = FormaFitta::ForiTondi, .lati = 16000},
    {.nome = "ForiTondi32000", .forma = FormaFitta::ForiTondi, .lati = 32000},
    {.nome = "CimaFitta4000", .forma = FormaFitta::CimaFitta, .lati = 4000},
    {.nome = "CimaFitta16000", .forma = FormaFitta::CimaFitta, .lati = 16000},
    {.nome = "CimaFitta32000", .forma = FormaFitta::CimaFitta, .lati = 32000},
    {.nome = "Merlata4000", .forma = FormaFitta::Merlata, .lati = 4000},
    {.nome = "Merlata16000", .forma = FormaFitta::Merlata, .lati = 16000},
    {.nome = "Merlata32000", .forma = FormaFitta::Merlata, .lati = 32000},
};

constexpr double Copriferro = 3.0;

std::string ScriviParete(const CartellaBench& cartella, const PareteFitta& p) {
    const std::string file = (cartella.Percorso() / (std::string(p.nome) + ".SET")).string();
    std::ofstream(file, std::ios::binary) << TestoPareteFitta(p.forma, p.lati);
    return file;
}

void Apertura(benchmark::State& stato, const std::string& file) {
    FinestraMuta finestra;
    for (auto _ : stato) {
        Sessione s;
        Vista vista;
        const Esito aperta = CaricaProgetto(s, file, vista, finestra);
        if (!aperta.Riuscito()) {
            stato.SkipWithError(("apertura fallita: " + aperta.Motivo).c_str());
            return;
        }
        benchmark::DoNotOptimize(s.parete.Posizioni.data());
        stato.counters["nodi"] = s.parete.NumNodi;
        stato.counters["vertici"] = s.parete.NumPuntiContorno;
    }
}

void Regione(benchmark::State& stato, const PareteFitta& p) {
    const std::vector<PuntoPreciso> contorno = ContornoFitto(p.forma, p.lati);
    for (auto _ : stato) {
        const RegioneCalcolata r = InternoAlCopriferro(contorno, Copriferro);
        if (r.Stato != StatoRegione::Calcolata) stato.SkipWithError("regione non calcolata");
        benchmark::DoNotOptimize(r.Pezzi.data());
    }
    stato.counters["vertici"] = static_cast<double>(contorno.size());
}

// Clipper's offset of the ring inward by the cover, mitred, on a grid of a
// hundredth of a micron.
void OffsetDellaLibreria(benchmark::State& stato, const PareteFitta& p) {
    constexpr double Scala = 1e5;
    ClipperLib::Path anello;
    for (const PuntoPreciso& v : ContornoFitto(p.forma, p.lati))
        anello.push_back({static_cast<ClipperLib::cInt>(v.X * Scala), static_cast<ClipperLib::cInt>(v.Y * Scala)});
    for (auto _ : stato) {
        ClipperLib::ClipperOffset offset(1e9);
        offset.AddPath(anello, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        ClipperLib::PolyTree albero;
        offset.Execute(albero, -Copriferro * Scala);
        benchmark::DoNotOptimize(albero.Total());
    }
}

#ifdef KORVANE_CON_GEOS
// GEOS's buffer of the ring inward by the cover, mitred, through its C API.
void OffsetGEOS(benchmark::State& stato, const PareteFitta& p) {
    const GEOSContextHandle_t geos = GEOS_init_r();
    const std::vector<PuntoPreciso> contorno = ContornoFitto(p.forma, p.lati);
    GEOSCoordSequence* punti = GEOSCoordSeq_create_r(geos, static_cast<unsigned>(contorno.size() + 1), 2);
    for (std::size_t i = 0; i <= contorno.size(); ++i) {
        const PuntoPreciso& v = contorno[i % contorno.size()];
        GEOSCoordSeq_setXY_r(geos, punti, static_cast<unsigned>(i), v.X, v.Y);
    }
    GEOSGeometry* poligono = GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, punti), nullptr, 0);
    GEOSBufferParams* parametri = GEOSBufferParams_create_r(geos);
    GEOSBufferParams_setJoinStyle_r(geos, parametri, GEOSBUF_JOIN_MITRE);
    GEOSBufferParams_setMitreLimit_r(geos, parametri, 1e6);
    for (auto _ : stato) {
        GEOSGeometry* interno = GEOSBufferWithParams_r(geos, poligono, parametri, -Copriferro);
        if (interno == nullptr) stato.SkipWithError("buffer non calcolato");
        else GEOSGeom_destroy_r(geos, interno);
    }
    GEOSBufferParams_destroy_r(geos, parametri);
    GEOSGeom_destroy_r(geos, poligono);
    GEOS_finish_r(geos);
}
#endif

// The wall opened, and a zone of direction 1 on "lato +" dragged from
// beyond one corner of the wall to beyond the opposite one.
struct ZonaSulMuro {
    Sessione Aperta;
    Trascinamento Zona;
    bool Riuscita = false;

    ZonaSulMuro(const std::string& file, const PareteFitta& p) : Zona{.nome = p.nome} {
        FinestraMuta finestra;
        Vista vista;
        if (!CaricaProgetto(Aperta, file, vista, finestra).Riuscito()) return;
        double xmax = 0.0, ymax = 0.0;
        for (const PuntoPreciso& v : ContornoFitto(p.forma, p.lati)) {
            xmax = std::max(xmax, v.X);
            ymax = std::max(ymax, v.Y);
        }
        Zona.da = {-50.0f, static_cast<float>(ymax) + 50.0f};
        Zona.a = {static_cast<float>(xmax) + 50.0f, -50.0f};
        Riuscita = true;
    }
};

// The drag up to the dialog's "Ok", nothing stored.
void TrascinamentoSulMuro(benchmark::State& stato, const std::string& file, const PareteFitta& p) {
    const ZonaSulMuro muro(file, p);
    if (!muro.Riuscita) {
        stato.SkipWithError("apertura fallita");
        return;
    }
    Sessione s = muro.Aperta;
    for (auto _ : stato) {
        stato.PauseTiming();
        s = muro.Aperta;
        stato.ResumeTiming();
        Trascina(s, muro.Zona);
    }
    // The vertices of the zone the drag clipped: the outline's, for a zone over the whole wall.
    stato.counters["vertici_zona"] = s.stato.UltPuntoCorrente + 1;
}

// The same zone stored as one change: the undo step, the missing areas and
// the bar quantities of the whole wall.
void ZonaMemorizzata(benchmark::State& stato, const std::string& file, const PareteFitta& p) {
    const ZonaSulMuro muro(file, p);
    if (!muro.Riuscita) {
        stato.SkipWithError("apertura fallita");
        return;
    }
    FinestraMuta finestra;
    const ZonaPresa presa{.x1 = muro.Zona.da.X, .y1 = muro.Zona.da.Y, .x2 = muro.Zona.a.X, .y2 = muro.Zona.a.Y};
    Sessione s = muro.Aperta;
    bool memorizzata = false;
    for (auto _ : stato) {
        stato.PauseTiming();
        s = muro.Aperta;
        s.stato.Ritaglio = MemoriaRitaglio{};  // each run clips its zone anew
        PreparaZonaPresa(s.stato, presa);
        s.stato.PosCorrente = PosizioneArm{};
        s.stato.PosCorrente.Diametro = 12;
        stato.ResumeTiming();
        memorizzata = PosaZonaPresa(s, finestra, presa);
    }
    stato.counters["memorizzata"] = memorizzata;
}

// The wall file opened into aperta as the program opens it; false, the run
// skipped, when it does not open.
bool ApriMuro(benchmark::State& stato, const std::string& file, Sessione& aperta) {
    FinestraMuta finestra;
    Vista vista;
    if (CaricaProgetto(aperta, file, vista, finestra).Riuscito()) return true;
    stato.SkipWithError("apertura fallita");
    return false;
}

// The perimeter vertex editor opened on the outer perimeter: its vertices
// filed in the editor's pool, coincident ones once.
void EditorAperto(benchmark::State& stato, const std::string& file) {
    Sessione s;
    if (!ApriMuro(stato, file, s)) return;
    for (auto _ : stato) {
        CaricaEditorPerimetro(s, 0);
        benchmark::DoNotOptimize(s.stato.PoolVertici.data());
    }
    stato.counters["vertici"] = static_cast<double>(s.stato.PoolVertici.size());
}

// The lowest rightmost vertex of the outer perimeter moved 0.5 cm left in the
// perimeter vertex editor and the perimeter assigned: the checks of the
// ring and the change with its undo step and tails.
void VerticeSpostato(benchmark::State& stato, const std::string& file) {
    FinestraMuta finestra;
    Sessione aperta;
    if (!ApriMuro(stato, file, aperta)) return;
    const Parete& p = aperta.parete;
    // The lowest of the rightmost: at a stair's top the slope would cross.
    int k = 0;
    for (int i = 1; i < p.NumPuntiEst; ++i) {
        const Punto v = p.PerimetroEsterno[i], migliore = p.PerimetroEsterno[k];
        if (v.X > migliore.X || (v.X == migliore.X && v.Y < migliore.Y)) k = i;
    }
    const std::string x = FormatoDec(p.PerimetroEsterno[k].X - 0.5f, 1);
    for (auto _ : stato) {
        stato.PauseTiming();
        Sessione s = aperta;
        CaricaEditorPerimetro(s, 0);
        SelezionaVertice(s.stato, k);
        s.stato.Text1[0] = x;
        stato.ResumeTiming();
        if (!AssegnaCoordinate(s.stato, finestra) || !AssegnaPerimetro(s, finestra)) {
            stato.SkipWithError("vertice rifiutato");
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return EseguiBanco(argc, argv, [] {
        const CartellaBench cartella;
        // The recent-file memory of every opening goes to the scratch folder.
        setenv("XDG_CONFIG_HOME", cartella.Percorso().c_str(), 1);
        for (const PareteFitta& p : PareteDelBanco) {
            const std::string file = ScriviParete(cartella, p);
            const std::string nome = std::string("/") + p.nome;
            const auto registra = [&](const std::string& riga, auto funzione, auto... argomenti) {
                benchmark::RegisterBenchmark((riga + nome).c_str(), funzione, argomenti...)
                    ->Unit(benchmark::kMillisecond);
            };
            registra("Apertura", Apertura, file);
            registra("Regione", Regione, p);
            registra("OffsetDellaLibreria", OffsetDellaLibreria, p);
#ifdef KORVANE_CON_GEOS
            registra("OffsetGEOS", OffsetGEOS, p);
#endif
            registra("TrascinamentoSulMuro", TrascinamentoSulMuro, file, p);
            registra("ZonaMemorizzata", ZonaMemorizzata, file, p);
            registra("EditorAperto", EditorAperto, file);
            registra("VerticeSpostato", VerticeSpostato, file);
        }
        benchmark::RunSpecifiedBenchmarks();
    });
}
