#pragma once

#include "model/CampoNumerico.h"
#include "model/Impostazioni.h"

#include <array>
#include <optional>
#include <string>

// The settings dialog has one row per editable layer; entry 24 has none.
inline constexpr int RigheLayer = LayerDerivato;

// What the left column and the three frames of the settings dialog show:
// the swatch colours (ColoriForm), the layer flags, names (shown only), the
// dimension snap flags, the background, the node tolerance and the icon size.
// Option indexes are 0 or 1; the tolerances as the boxes hold them.
struct ValoriControlli {
    std::array<std::string, RigheLayer> Nomi{};
    std::array<int, RigheLayer> Colori{};
    std::array<int, RigheLayer> Visibili{};
    std::array<int, NumGruppiOsnap> Osnap{};
    int SfondoBianco = 0;
    int ModoTolleranza = 0;
    std::string TolleranzaPerc;
    std::string TolleranzaFissa;
    int IconeGrandi = 0;

    bool operator==(const ValoriControlli&) const = default;
};

// AggiornaForm2: the settings as the controls show them.
[[nodiscard]] ValoriControlli ValoriDaImpostazioni(const Impostazioni& imp);

// The node tolerances. A percentage of the required area lies within 0 to
// 100. A fixed tolerance lies within 0 and the most a node can need: a layer
// of 40 mm bars side by side gives 12.57 x 100 / 4 = 314 cm2/m, so no node can
// need more than this bound, and a tolerance beyond it would only turn the
// node check off. The settings file keeps DecimaliTolleranze decimals.
inline constexpr float TolleranzaFissaMassima = 1000.0f;  // cm2/m
inline constexpr CampoNumerico CampoTolleranzaPerc{
    .Minimo = 0.0f, .Massimo = 100.0f, .Decimali = DecimaliTolleranze};
inline constexpr CampoNumerico CampoTolleranzaFissa{
    .Minimo = 0.0f, .Massimo = TolleranzaFissaMassima, .Decimali = DecimaliTolleranze};

// LeggiF: the controls back into the settings. The names are not read back
// (the DXF export dialog edits them). A tolerance is taken as the settings
// file keeps it; a box holding no number, or one outside its field, is
// refused: the setting keeps its value, the box shows it again, and the
// message returned tells every refused box by its caption ("In percentuale",
// "Fissa (cmq/m)") and range, as every refused field is told, the rest
// being taken over.
[[nodiscard]] std::optional<std::string> LeggiF(Impostazioni& imp, ValoriControlli& controlli);

// "Colori default": the background chosen in the dialog, then the screen
// colours, layer flags and snap flags for it.
void ColoriDefault(Impostazioni& imp, int sfondoBianco);
