/*
 * Exports a list of wall files into a single DXF drawing. EsportaDxf first derives the upper
 * layer, then refuses an empty list or an invalid layer name before doing any work. NewFileDXF
 * then reads each file into its own Sessione, recomputes geometry and reinforcement, and draws the
 * sheet view into a shared entity stream. After each drawn wall it shifts the X offset by the
 * sheet width plus 200 cm, so the sheets sit side by side. The file is written, as R12 or R2000,
 * only when at least one wall was drawn. Progress goes to an optional callback, which is reset to
 * 0 on each failure and set to 100 on success.
 */
#include "export/EsportaDxf.h"

#include "design/LeggiParete.h"
#include "design/Modifica.h"
#include "design/Ridisegna.h"
#include "export/CorniceDxf.h"
#include "export/FinestraLotto.h"
#include "export/FlussoEntitaDxf.h"
#include "export/HandleDxf.h"
#include "export/NomiLayerDxf.h"
#include "export/SezioniDxfProgramma.h"
#include "model/Sessione.h"

#include <memory>
#include <system_error>

namespace {

constexpr int VistaTavola = 5;
constexpr float DistanzaPareti = 200.0f;  // cm between one sheet and the next

// The callback is optional: an empty one is skipped.
void Avanza(const AvanzamentoDxf& avanzamento, int percento) {
    if (avanzamento) avanzamento(percento);
}

// These three errors mean the target cannot be written at all, and they get a fixed message
// instead of the system's wording.
bool CartellaNegata(const std::error_code& errore) {
    return errore == std::errc::permission_denied ||
           errore == std::errc::operation_not_permitted ||
           errore == std::errc::read_only_file_system;
}

}  // namespace

int NewFileDXF(std::span<const std::string> percorsi, const Impostazioni& imp, StatoDxf& stato,
               FlussoDxf& flusso, InterfacciaFinestra& finestra,
               const AvanzamentoDxf& avanzamento) {
    // Only the reader's messages reach the window: the open wall's face
    // buttons, label and title stay as they are.
    FinestraLotto soloMessaggi(finestra);
    // Resetting the offset makes the first sheet start at X = 0 whatever the state held before.
    stato.OffsetXDxf = 0.0f;
    int disegnate = 0;
    const int numero = static_cast<int>(percorsi.size());
    for (int i = 0; i < numero; ++i) {
        auto sessione = std::make_unique<Sessione>();
        sessione->imp = imp;
        // A file that fails to read is skipped without stopping the loop, and its messages still
        // reach the window.
        if (LeggiParete(*sessione, percorsi[i], soloMessaggi).Riuscito()) {
            CodaGeometria(sessione->parete, sessione->stato);
            CodaArmatura(sessione->parete, sessione->imp);
            sessione->stato.VistaCorrente = VistaTavola;
            Ridisegna(*sessione, DestinazioneDxf{flusso, stato});
            // The offset grows only for drawn walls, so skipped files leave no gap between sheets.
            stato.OffsetXDxf += sessione->parete.LarghezzaFoglio + DistanzaPareti;
            ++disegnate;
        }
        // Dividing by numero + 1 leaves the last step for the write: with 3 files the loop reports
        // 25, 50 and 75.
        Avanza(avanzamento, static_cast<int>((i + 1) * 100.0 / (numero + 1)));
    }
    return disegnate;
}

std::string MessaggioScritturaDxf(const std::filesystem::path& fileDxf, const Esito& esito) {
    if (CartellaNegata(esito.ErroreSistema)) return std::string(MessaggioCartellaNegata);
    // Prefers the system error's text, and falls back to Motivo when there is no system error or
    // its text is empty.
    std::string motivo = esito.ErroreSistema ? esito.ErroreSistema.message() : esito.Motivo;
    if (motivo.empty()) motivo = esito.Motivo;
    return "Errore nella scrittura del file:\n" + fileDxf.string() + ": " + motivo + "\n" +
           std::string(OperazioneAnnullata);
}

Esito EsportaDxf(std::span<const std::string> percorsi, const std::filesystem::path& fileDxf,
                 Impostazioni& imp, bool r12, InterfacciaFinestra& finestra,
                 const AvanzamentoDxf& avanzamento) {
    Avanza(avanzamento, 0);
    // Deriving the upper layer before the check means the derived entry is validated too.
    DerivaLayerSuperiore(imp);
    if (percorsi.empty()) return Esito::Errore(std::string(MessaggioNessunFileDxf));
    // A settings file may hold names a DXF file cannot: refuse before any work.
    if (const auto nome = LayerNonValido(imp, r12))
        return Esito::Errore(MessaggioLayerNonValido(*nome, r12) + "\n" + std::string(OperazioneAnnullata));

    StatoDxf stato;
    stato.DxfR12 = r12 ? 1 : 0;
    HandleDxf handle;
    FileDxf file;
    // The entities and blocks go into file, and the same handle counter is later handed to the
    // R2000 writer.
    FlussoEntitaDxf flusso{file.Entita(), file.Blocchi(), handle, stato, imp};
    // When no wall was drawn, nothing is written.
    if (NewFileDXF(percorsi, imp, stato, flusso, finestra, avanzamento) == 0) {
        Avanza(avanzamento, 0);
        return Esito::Errore(std::string(MessaggioNessunaParete));
    }

    Esito scritto = Esito::Ok();
    if (r12) {
        scritto = ScriviFileDxfR12(fileDxf, file, imp);
    } else {
        SezioniDxfProgramma sezioni(imp);
        scritto = ScriviFileDxfR2000(fileDxf, file, handle, sezioni);
    }
    if (!scritto.Riuscito()) {
        Avanza(avanzamento, 0);
        // Keeps the system error code alongside the worded message.
        return Esito::ErroreDiSistema(scritto.ErroreSistema, MessaggioScritturaDxf(fileDxf, scritto));
    }
    Avanza(avanzamento, 100);
    return Esito::Ok();
}
