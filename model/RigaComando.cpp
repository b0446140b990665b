/*
 * Reads the command-line argument into the wall file to open. Quotes are stripped, and the
 * argument must name an existing regular file. The path is then cut just after the first ".SET" of
 * its file name, and that cut path must name an existing file too. A problem yields a warning text
 * instead of a path; an empty argument or one without ".SET" yields neither.
 */
#include "model/RigaComando.h"

#include "model/Cartelle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace {

namespace fs = std::filesystem;

std::string SenzaApici(std::string s) {
    if (!s.empty() && s.front() == '"') s.erase(0, 1);
    // A quote is dropped here only when it is the last one left and ends the string, so "a b"
    // loses both quotes while a"b"c keeps its inner ones.
    if (!s.empty() && s.find('"') == s.size() - 1) s.pop_back();
    return s;
}

// Where the file name's first ".SET" ends (any letter case), or npos.
std::size_t FineEstensioneSet(const std::string& percorso) {
    constexpr std::string_view set = ".SET";
    // Only '/' counts as a separator, so the search starts after the last slash.
    const std::size_t separatore = percorso.rfind('/');
    const std::size_t nome = separatore == std::string::npos ? 0 : separatore + 1;
    const auto uguale = [](char a, char b) {
        // Only the path's character is upper-cased, since ".SET" already is.
        return std::toupper(static_cast<unsigned char>(a)) == b;
    };
    const auto trovato =
        std::search(percorso.begin() + static_cast<std::ptrdiff_t>(nome), percorso.end(),
                    set.begin(), set.end(), uguale);
    // A name must come before the extension.
    if (trovato == percorso.end() || trovato == percorso.begin() + static_cast<std::ptrdiff_t>(nome))
        return std::string::npos;
    return static_cast<std::size_t>(trovato - percorso.begin()) + set.size();
}

// Why percorso is no file to open, or empty when it is one.
std::string AvvisoFile(const std::string& percorso) {
    std::error_code errore;
    const fs::file_status stato = fs::status(percorso, errore);
    if (fs::is_regular_file(stato)) return {};
    if (fs::is_directory(stato)) return percorso + " non è un file!";
    if (errore == std::errc::permission_denied) return TestoAccessoNegato(percorso);
    return percorso + " non trovato!";
}

}  // namespace

PercorsoRigaComando LeggiRigaComando(const std::string& rigaComando) {
    const std::string percorso = SenzaApici(rigaComando);
    if (percorso.empty()) return {};
    if (std::string avviso = AvvisoFile(percorso); !avviso.empty()) return {.Avviso = avviso};
    const std::size_t fine = FineEstensioneSet(percorso);
    if (fine == std::string::npos) return {};
    // For "dir/muro.set.bak" this gives "dir/muro.set", which must exist as well.
    std::string parete = percorso.substr(0, fine);
    if (std::string avviso = AvvisoFile(parete); !avviso.empty()) return {.Avviso = avviso};
    return {.Parete = parete};
}

std::string FiltraApici(const std::string& rigaComando) {
    return LeggiRigaComando(rigaComando).Parete;
}
