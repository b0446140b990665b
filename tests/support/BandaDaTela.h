#pragma once

#include "TelaRegistrata.h"
#include "drawing/BersaglioSchermo.h"
#include "interaction/ContestoModi.h"

class InterfacciaFinestra;
struct Sessione;
struct Vista;

enum class Banda { NuovoSolaio, NuovaParete, ModificaSolaio, ModificaParete, EliminaSolaio, EliminaParete };

// One slab or transverse-wall band through the canvas and the slab/wall
// dialog: a new one placed by a click on coordinata (which the canvas takes
// to an edge within 4 cm), or band k picked for editing or deletion; the
// dialog confirmed with the two widths.
struct PassoBanda {
    Banda tipo = Banda::NuovaParete;
    float coordinata = 0.0f;  // a new band's click
    int k = 0;                // the band edited or deleted
    float spessore1 = 0.0f, spessore2 = 0.0f;
};

// The canvas modes of the bands over a session shown in vista, the hit
// tests finding the band the step names.
class BandaDaTela {
public:
    BandaDaTela(Sessione& sessione, Vista& vista, InterfacciaFinestra& finestra);
    BandaDaTela(const BandaDaTela&) = delete;
    BandaDaTela& operator=(const BandaDaTela&) = delete;

    // True when the step stored its band, or took it away.
    bool Esegui(const PassoBanda& passo);

private:
    Sessione& sessione_;
    Vista& vista_;
    TelaRegistrata tela_{800.0f, 600.0f};
    BersaglioSchermo transitorio_;
    ServiziModi servizi_;
    ContestoModi contesto_;
    PassoBanda dialogo_;
    bool confermato_ = false;
};
