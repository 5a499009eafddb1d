/*
 * Builds the path and starting folder of XML save dialogs from the chosen name and the configured
 * file locations.
 */
#include "common/output_path.h"

namespace kavrel {

std::string withXmlExtension(std::string_view chosenPath) {
    std::string path(chosenPath);
    // The comparison is case-sensitive.
    if (!path.ends_with(".xml")) path += ".xml";
    return path;
}

std::string saveDialogFolder(const DosyaKonumlari& locations, const ProgramFolder& folder,
                             std::string_view screenFolder) {
    if (locations.xc.empty()) return folder.logoXmlFolder();
    return std::string(screenFolder);
}

}  // namespace kavrel
