/*
 * Validates the layer-name table against what a DXF file of each dialect can hold, and words the
 * refusal. Each name is converted to Windows-1252 as it will be on disk, then checked for length
 * and for forbidden or control characters. Minuscola then turns it into a lower-case key, which is
 * compared with the keys of the reserved names and of every earlier name, so names differing only
 * in case count as duplicates. The first failing name is returned as the user wrote it, not in its
 * on-disk form.
 */
#include "export/NomiLayerDxf.h"

#include "model/Codifica.h"

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view CaratteriVietati = "<>/\\\":;?*|=`";
// A refused name longer than this shows its beginning only.
constexpr std::size_t NomeMostrato = 40;

// Lower case of a Windows-1252 byte, as readers compare table names.
char Minuscola(char c) {
    // The cast to unsigned makes bytes above 0x7F compare as their values rather than as negative
    // chars.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return static_cast<char>(b + 0x20);
    switch (b) {
        case 0x8A: case 0x8C: case 0x8E: return static_cast<char>(b + 0x10);  // Š Œ Ž
        case 0x9F: return static_cast<char>(0xFF);                            // Ÿ
        default: return c;
    }
}

// The lowered name serves only for comparison and is never written.
std::string Chiave(std::string nomeCp1252) {
    for (char& c : nomeCp1252) c = Minuscola(c);
    return nomeCp1252;
}

std::size_t NomeLayerMax(bool r12) { return r12 ? NomeLayerMaxR12 : NomeLayerMaxR2000; }

// On disk: a character the code page lacks is written as '?', itself forbidden.
bool NomeScrivibile(const std::string& nomeCp1252, bool r12) {
    // The size is counted in bytes on disk, which in this single-byte code page is characters.
    if (nomeCp1252.empty() || nomeCp1252.size() > NomeLayerMax(r12)) return false;
    for (char c : nomeCp1252) {
        const bool controllo = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        if (controllo || CaratteriVietati.find(c) != std::string_view::npos) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> LayerNonValido(const Impostazioni& imp, bool r12) {
    // Seeding the keys of "0" and "Defpoints" refuses a user name equal to either in any case.
    std::vector<std::string> usati = {Chiave("0"), Chiave("Defpoints")};
    for (const std::string& nome : imp.NomiLayer) {
        const std::string suDisco = Utf8ACp1252(nome);
        const std::string chiave = Chiave(suDisco);
        // An unwritable name is returned before the duplicate search.
        if (!NomeScrivibile(suDisco, r12)) return nome;
        for (const std::string& usato : usati)
            if (usato == chiave) return nome;
        usati.push_back(chiave);
    }
    return std::nullopt;
}

std::string MessaggioLayerNonValido(const std::string& nome, bool r12) {
    const std::string suDisco = Utf8ACp1252(nome);
    // Only a name that is too long gets a detailed message; every other reason shares the generic
    // one.
    if (suDisco.size() > NomeLayerMax(r12)) {
        // A long name is cut to its first 40 bytes on disk, converted back and followed by "...";
        // a name of up to 40 bytes is shown whole.
        const std::string inizio = suDisco.size() > NomeMostrato
                                       ? Cp1252AUtf8(suDisco.substr(0, NomeMostrato)) + "..."
                                       : nome;
        // The reported length is the byte count on disk.
        return "Il nome del layer " + inizio + " \xC3\xA8 lungo " + std::to_string(suDisco.size()) +
               " caratteri: il formato DXF " + (r12 ? "R12" : "R2000") +
               " ne ammette al massimo " + std::to_string(NomeLayerMax(r12)) + ".";
    }
    return "Il nome del layer " + nome + " non \xC3\xA8 valido o \xC3\xA8 gi\xC3\xA0 usato.";
}
