#include "EsempioAperto.h"

#include "design/CaricaProgetto.h"

#include <gtest/gtest.h>


void EsempioAperto::ApriEsempio() { ApriTesto(Contenuto(PercorsoEsempio("PARETE_ESEMPIO.SET"))); }

void EsempioAperto::ApriTesto(const std::string& testo) {
    file = cartella.Scrivi("P.SET", testo);
    s.imp.CartellaUtente = cartella.Percorso().string();
    vista.LarghezzaTela = 800.0f;
    vista.AltezzaTela = 600.0f;
    Apri();
}

void EsempioAperto::Apri() { ASSERT_TRUE(CaricaProgetto(s, file, vista, finestra).Riuscito()); }
