#pragma once

#include <optional>
#include <string>
#include <string_view>

class InterfacciaFinestra;
struct Impostazioni;
struct Parete;
struct StatoInterfaccia;
struct Vista;

// The display state that follows from the view mode, the face and the
// direction (ModoVista, LatoCorrente, DirezioneCorrente): StatoVista,
// TipoMappa, VistaCorrente, LatoAttivo, the colour-scale range of the
// required-area and excess maps, and the extents of the view (the sheet's
// in the sheet preview, the elevation's otherwise) as the settings imp draw
// it on the canvas of tela. Values the mode does not concern are kept.
// Fitting the view and redrawing are the caller's.
void DerivaStatoVista(StatoInterfaccia& stato, const Impostazioni& imp, const Vista& tela,
                      Parete& parete);

// The extents of what the display state shows into Estensione, measured
// from what it draws: the sheet's in the sheet preview (view id 5); the
// elevation's with its title, dimensions, legend or table and the sections
// under it in the views of one elevation (0-3); the elevation's frame in the
// maps (display states 2-13), drawn with the settings imp, which decide
// what the labels say, at the scale of their fit on the canvas of tela.
// "Vista totale" fits them.
void AggiornaEstensioneVista(const StatoInterfaccia& stato, const Impostazioni& imp, const Vista& tela,
                             Parete& parete);

// True when the shown map has an editable colour-scale range (required area
// or excess): the modes whose range boxes follow the state.
[[nodiscard]] bool MappaConScala(const StatoInterfaccia& stato);

// "Default": the range of the shown map's own layer (required area: its
// largest and smallest required area; excess: its excess range; nil on a
// wall without nodes, which has no range), which from now on follows the
// data. Another map type keeps the range.
void ScalaDefault(StatoInterfaccia& stato, const Parete& parete);

// After a change of the design or an open: the range of a shown map with a
// range follows the data as "Default" gives it, unless the engineer typed it.
void SeguiDatiScala(StatoInterfaccia& stato, const Parete& parete);

// The text a range box shows for a value: two decimals with a point.
[[nodiscard]] std::string TestoScala(float valore);

// What the two range boxes show: the range in force, or nothing on a wall
// without nodes.
struct TestiScala {
    std::string Max;
    std::string Min;

    bool operator==(const TestiScala&) const = default;
};
[[nodiscard]] TestiScala TestiRiquadroScala(const StatoInterfaccia& stato, const Parete& parete);

// Why a typed range cannot be the map's, or nothing when it can: both boxes
// must hold a number (a decimal comma accepted), "Min." 0 or more, "Max."
// above "Min." by what the legend's two decimals tell apart and no higher
// than the legend prints whole. The text says which box is wrong.
[[nodiscard]] std::optional<std::string> ControllaScala(std::string_view testoMax,
                                                        std::string_view testoMin);

// What "Range" and Enter made of the two boxes.
enum class EsitoScala {
    Presa,      // the typed range is in force, the engineer's (ScalaImpostata)
    Invariata,  // the boxes still showed the range in force: nothing to take
    Rifiutata,  // told with its reason; the range in force stays, for the
                // boxes to show again
};

// "Range" and Enter alike: the two boxes checked as one range
// (ControllaScala). A refusal is told ("Attenzione!") and changes nothing.
// The view is kept.
[[nodiscard]] EsitoScala ApplicaScala(StatoInterfaccia& stato, const Parete& parete,
                                      std::string_view testoMax, std::string_view testoMin,
                                      InterfacciaFinestra& finestra);
