#pragma once

// A wall opened as the window opens it, on the canvas machine with its mode
// families and the window's hit tests, its dialogs answered with values and
// ways out drawn by a seeded Sorteggio: the edits reach the design through
// the calls the window makes.

#include "FinestraRegistrata.h"
#include "Fixture.h"
#include "ModificheCasuali.h"
#include "TelaRegistrata.h"
#include "drawing/Vista.h"
#include "interaction/FamiglieModi.h"
#include "interaction/StatoMacchina.h"
#include "model/Sessione.h"

#include <memory>
#include <optional>
#include <string>

// The zone and ring-beam dialogs: mostly "Ok" with drawn values, now and
// then "Annulla"; a new zone now and then with its twin on the other face.
// With SoloOk, "Ok" on the values they open with; with ModificaPerimetro,
// the zone dialog's next answer is "Modifica perimetro"; with Zona, the zone
// dialog's answer is "Ok" after the spacing typed, if any, and the twin
// ticked where it is offered.
class PortaDialoghi : public PortaTela {
public:
    PortaDialoghi(Sessione& s, const Vista& v, FinestraRegistrata& f, Sorteggio& c)
        : s_(s), v_(v), f_(f), c_(c) {}

    struct RispostaZona {
        std::optional<std::string> Passo;  // typed in "Passo [cm]"
        bool Gemella = false;              // "Armatura uguale sull'altro opposto"
    };

    bool SoloOk = false;
    bool ModificaPerimetro = false;
    std::optional<RispostaZona> Zona;

    void Ridisegna() override {}
    void ImpostaPrompt(const std::string&) override {}
    void InfoNodo(int) override {}
    void RipetiComando(int) override {}
    void MostraDialogoZona() override;
    void MostraDialogoCordolo() override;

private:
    Sessione& s_;
    const Vista& v_;
    FinestraRegistrata& f_;
    Sorteggio& c_;
};

// A copy of the wall file origine in a folder of its own, opened with
// CaricaProgetto on an 800 x 600 canvas (its undo history and profile
// folder there too), shown in "Disponi armature integrative" on face
// "Lato +", direction 1. The slab/wall dialog and the dimension visibility
// dialog confirm with drawn values.
struct TavoloFinestra {
    TavoloFinestra(const std::string& origine, Sorteggio& sorte);

    // The face and direction selectors.
    void Faccia(int lato, int direzione);

    float Px(float x) const { return XSchermo(vista, x); }
    float Py(float y) const { return YSchermo(vista, y); }
    // Left-button events at model points.
    void Premi(Punto p, int pulsante = Pulsante::Sinistro);
    void Muovi(Punto p, int pulsanti = Pulsante::Sinistro);
    void Rilascia(Punto p);
    void Clic(Punto p);
    // A point drawn in the wall's box; a vertex of the outer perimeter.
    Punto Dentro();
    Punto VerticeEsterno();
    // Where a click picks dimension k.
    Punto SullaQuota(int k) const;

    Sorteggio& c;
    CartellaTemporanea cartella;
    std::string file;
    Sessione s;
    Vista vista;
    TelaRegistrata tela{800, 600};
    FinestraRegistrata finestra;
    PortaDialoghi porta{s, vista, finestra, c};
    ServiziModi servizi = ServiziTela();
    std::unique_ptr<FamiglieModi> famiglie;
    std::unique_ptr<MacchinaTela> macchina;

private:
    void DialogoSolaio(Sessione& sessione, InterfacciaFinestra& f);
};
