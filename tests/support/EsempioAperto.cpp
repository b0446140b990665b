#include "EsempioAperto.h"

#include "design/CaricaProgetto.h"

#include <gtest/gtest.h>

#include <filesystem>

void EsempioAperto::ApriEsempio() {
    file = (cartella.Percorso() / "P.SET").string();
    std::filesystem::copy_file(PercorsoEsempio("PARETE_ESEMPIO.SET"), file);
    s.imp.CartellaUtente = cartella.Percorso().string();
    vista.LarghezzaTela = 800.0f;
    vista.AltezzaTela = 600.0f;
    Apri();
}

void EsempioAperto::Apri() { ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito()); }
