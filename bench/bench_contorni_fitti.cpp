// Walls whose outline carries every mesh vertex of its edges (stair slopes,
// an arched wedge, a bent strip, a gable with openings, round walls of up
// to 32,000 vertices): opening the wall, the wall within the cover that
// bounds the zones and the distributed bars, and a zone dragged over the
// whole wall. Beside the region, a library's mitred offset of the same ring
// in the same run, the yardstick the region is held to.

#include "design/CaricaProgetto.h"
#include "design/InternoAlCopriferro.h"
#include "drawing/Vista.h"
#include "model/Sessione.h"

#include "ContorniFitti.h"
#include "SupportoBench.h"
#include "TrascinaZona.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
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
    {.nome = "Tonda16000", .forma = FormaFitta::Tonda, .lati = 16000},
    {.nome = "Tonda32000", .forma = FormaFitta::Tonda, .lati = 32000},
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

// A zone of direction 1 on "lato +" dragged from beyond one corner of the
// wall to beyond the opposite one.
void TrascinamentoSulMuro(benchmark::State& stato, const std::string& file, const PareteFitta& p) {
    Sessione aperta;
    {
        FinestraMuta finestra;
        Vista vista;
        if (!CaricaProgetto(aperta, file, vista, finestra).Riuscito()) {
            stato.SkipWithError("apertura fallita");
            return;
        }
    }
    double xmax = 0.0, ymax = 0.0;
    for (const PuntoPreciso& v : ContornoFitto(p.forma, p.lati)) {
        xmax = std::max(xmax, v.X);
        ymax = std::max(ymax, v.Y);
    }
    const Trascinamento t{.nome = p.nome, .angoli = AngoliAssi, .diametro = 12,
                          .da = {-50.0f, static_cast<float>(ymax) + 50.0f},
                          .a = {static_cast<float>(xmax) + 50.0f, -50.0f}};
    Sessione s = aperta;
    for (auto _ : stato) {
        stato.PauseTiming();
        s = aperta;
        stato.ResumeTiming();
        Trascina(s, t);
    }
    // The vertices of the zone the drag clipped: the outline's, for a zone over the whole wall.
    stato.counters["vertici_zona"] = s.stato.UltPuntoCorrente + 1;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        const CartellaBench cartella;
        // The recent-file memory of every opening goes to the scratch folder.
        setenv("XDG_CONFIG_HOME", cartella.Percorso().c_str(), 1);
        for (const PareteFitta& p : PareteDelBanco) {
            const std::string file = ScriviParete(cartella, p);
            const std::string nome = std::string("/") + p.nome;
            benchmark::RegisterBenchmark(("Apertura" + nome).c_str(), Apertura, file)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Regione" + nome).c_str(), Regione, p)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("OffsetDellaLibreria" + nome).c_str(), OffsetDellaLibreria, p)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("TrascinamentoSulMuro" + nome).c_str(), TrascinamentoSulMuro, file, p)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
