#pragma once

struct Impostazioni;
struct PosizioneArm;

// Spacing in cm proposed for a new zone of bars of diametro mm that must
// supply area cm2/m: below 10 cm to half cm downwards, 10 to 15 cm to whole
// cm, 15 to 100 cm to 5 cm downwards, at most 100 and at least 1. Where
// nothing is missing, PassoMaxIntegrativa.
float PassoArrotondato(const Impostazioni& imp, int diametro, float area);

// The width across the bars of the zone quadrilateral in pos.Vertici, its
// bars running along direction 1 for direzione 0, else along direction 2.
float LarghezzaTrattoZona(const PosizioneArm& pos, int direzione);

// The spacing offered to the engineer for a zone (a new one, and "Ricalcola
// passo"): PassoArrotondato, but never above the settings' largest spacing
// PassoMaxIntegrativa, nor above half the band across the bars, larghezza
// cm, which then holds two bars at least and is kept by the dialog's
// snapping of the band to the spacing; half a band, the band taken at the
// decimals the file keeps of the zone's corners, is rounded down as
// PassoArrotondato rounds, so equal bands propose equal spacings. At least 1.
float PassoProposto(const Impostazioni& imp, int diametro, float area, float larghezza);
