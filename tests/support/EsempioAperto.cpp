/*
 * Every opening path writes the wall file into the temporary folder, then goes through Apri, which
 * loads it as the program does and stops the test on failure.
 */
#include "EsempioAperto.h"

#include "design/CaricaProgetto.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

void EsempioAperto::ApriEsempio() { ApriTesto(Contenuto(PercorsoEsempio("PARETE_ESEMPIO.SET"))); }

void EsempioAperto::ApriTesto(const std::string& testo) {
    file = cartella.Scrivi("P.SET", testo);
    s.imp.CartellaUtente = cartella.Percorso().string();
    vista.LarghezzaTela = 800.0f;
    vista.AltezzaTela = 600.0f;
    Apri();
}

void EsempioAperto::Apri() { ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito()); }

void EsempioAperto::Riscrivi(const std::string& testo) {
    namespace fs = std::filesystem;
    const fs::file_time_type salvato = fs::last_write_time(file);
    cartella.Scrivi("P.SET", testo);
    // The rewritten file is dated a day past its earlier time, so it reads as changed after the
    // design was saved beside it.
    fs::last_write_time(file, salvato + std::chrono::hours(24));
    finestra = FinestraRegistrata{};
    finestra.RisposteDomande = {true};
    Apri();
}
