/*
 * Reads the wall with LeggiParete, then records the file as current and its folder as the working
 * folder, whatever the read returned.
 */
#include "ApriDalFile.h"

#include "design/LeggiParete.h"
#include "model/Sessione.h"

#include <filesystem>

Esito ApriDalFile(Sessione& sessione, const std::string& file, InterfacciaFinestra& finestra) {
    const Esito esito = LeggiParete(sessione, file, finestra);
    sessione.parete.FileCorrente = file;
    sessione.parete.CartellaLavoro = std::filesystem::path(file).parent_path().string();
    return esito;
}
