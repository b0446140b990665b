#pragma once

// A zone dragged as the canvas and the zone dialog hand it to the engine,
// for the benchmarks of the drags.

#include "design/RitagliaZona.h"
#include "drawing/Vista.h"
#include "interaction/FormZonaDati.h"
#include "model/Sessione.h"

#include "SupportoBench.h"
#include "TrascinamentiZona.h"
#include "ZonaPresa.h"

#include <benchmark/benchmark.h>

#include <string>

// A drag as the canvas and the zone dialog hand it to the engine: the
// corners, the nodes inside and the clipping, the dialog's report as it
// opens and after a typed spacing, its "Ok" and the clipping before the
// zone is stored. Nothing is stored: every drag finds the wall as it was.
inline void Trascina(Sessione& s, const Trascinamento& t) {
    FinestraMuta finestra;
    const Vista vista;
    StatoInterfaccia& st = s.stato;
    // A new drag finds no clipping of its zone to take again: the copies of
    // the session the runs start from share the last one.
    st.Ritaglio = MemoriaRitaglio{};
    const ZonaPresa presa{.lato = t.lato, .direzione = t.direzione, .x1 = t.da.X, .y1 = t.da.Y, .x2 = t.a.X,
                          .y2 = t.a.Y};
    s.parete.DiamIntegrativa = t.diametro;
    PreparaZonaPresa(st, presa);
    st.PosCorrente = PosizioneArm{};
    st.PosCorrente.Tipo = t.lato;
    st.PosCorrente.Diametro = t.diametro;
    if (!PrendiZonaPresa(s, finestra, presa)) return;
    st.IndiceCorrente = s.parete.UltPosizione + 1;
    DatiFormZona dati = ApriFormZona(st, s.imp);
    benchmark::DoNotOptimize(BarreZonaDaMemorizzare(dati, s));
    if (t.passo) {
        std::string testo = *t.passo;
        (void)ValidaVoceZona(dati, st, s.imp, vista, finestra, VoceZona::Passo, testo, "");
        benchmark::DoNotOptimize(BarreZonaDaMemorizzare(dati, s));
    }
    OkFormZona(dati, s, finestra);
    benchmark::DoNotOptimize(RitagliaZona(st, s.parete, s.imp));
}

